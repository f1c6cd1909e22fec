// Patches supplied by patch libraries; the stand-ins (patch_T001 to
// patch_T004) are found through LD_LIBRARY_PATH.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "raster_test_support.h"
#include "trafokern/veskar_patch_dll.h"

namespace {

using raster_test::Catch;
using raster_test::Thrown;

// What the stand-ins supply for component k: 3 rows of 4 nodes, raw value
// 100 row + 7 col + 1 + 1000 k, with the component's scale and offset.
constexpr double kScale[] = {1000.0, 3600.0, 100.0};
constexpr double kOffset[] = {0.5, -0.01, 40.0};

double Expected(int k, int row, int col) {
    return (100 * row + 7 * col + 1 + 1000 * k) / kScale[k] + kOffset[k];
}

void ExpectComponent(const CXRasterDouble& r, int k) {
    ASSERT_EQ(r.GetNY(), 3u);
    ASSERT_EQ(r.GetNNodes(), 12u);
    EXPECT_EQ(r.GetNX(0), 4u);
    EXPECT_EQ(r.GetOriginX(), 52.0);
    EXPECT_EQ(r.GetOriginY(), 9.0);
    EXPECT_EQ(r.GetWidhtX(), 0.25);
    EXPECT_EQ(r.GetWidhtY(), 0.25);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_DOUBLE_EQ(r.GetValue(4 * row + col), Expected(k, row, col))
                << "component " << k << " row " << row << " col " << col;
}

bool IsMapped(const char* file) {
    void* h = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

// The Y component exists only because GetParamsYPatch found the record as
// GetParamsXPatch had left it, and X only because the record came zeroed.
TEST(PatchLibrary, FillsTheComponentsFromTheLibrary) {
    auto patch = std::make_unique<CXVeskarPatchDll>();
    EXPECT_TRUE(patch->IsPatchDll());
    patch->Create("patch_T001");
    EXPECT_TRUE(patch->IsPatchDll());
    ExpectComponent(*patch->GetComponentX_Native(), 0);
    ExpectComponent(*patch->GetComponentY_Native(), 1);
    ExpectComponent(*patch->GetComponentZ_Native(), 2);
    double value = 0;
    ASSERT_TRUE(patch->GetComponentY()->InterpolBilinear(52.125, 9.375, value));
    EXPECT_DOUBLE_EQ(
        value, (Expected(1, 1, 0) + Expected(1, 1, 1) + Expected(1, 2, 0) + Expected(1, 2, 1)) / 4);
    EXPECT_EQ(patch->GetPatchID(), "");
    // The library stays loaded as long as the patch lives.
    EXPECT_TRUE(IsMapped("patch_T001.so"));
    patch.reset();
    EXPECT_FALSE(IsMapped("patch_T001.so"));
}

TEST(PatchLibrary, AComponentTheLibraryRefusesStaysEmpty) {
    CXVeskarPatchDll patch;
    patch.Create("patch_T003");
    ExpectComponent(*patch.GetComponentX_Native(), 0);
    ExpectComponent(*patch.GetComponentY_Native(), 1);
    EXPECT_EQ(patch.GetComponentZ_Native()->GetNNodes(), 0u);
    double value = 1;
    for (double x : {52.0, 52.125, 52.5})
        EXPECT_FALSE(patch.GetComponentZ()->InterpolBilinear(x, 9.125, value));
    EXPECT_EQ(value, 0);
}

TEST(PatchLibrary, RefusesWhatCannotServe) {
    const std::string file = std::string(TEST_PATCHLIB_DIR) + "/patch_T001.so";
    struct Case {
        std::string name;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"patch_T002", 1701, "error while loading dll patch_T002"},  // no GetDllVersion
        {"patch_T999", 1702, "could not load dll patch_T999"},
        {file, 1702, "could not load dll " + file},  // a path, not a name
        {"./patch_T001", 1702, "could not load dll ./patch_T001"},
        {"patch_T004", 1700, "not enough memory"},  // Z of 65536 x 65536 nodes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CXVeskarPatchDll patch;
        const Thrown thrown = Catch([&] { patch.Create(c.name); });
        EXPECT_EQ(thrown.code, c.code);
        EXPECT_EQ(thrown.message, c.message);
        EXPECT_TRUE(patch.IsPatchDll());
    }
}

}  // namespace
