// What a state does beyond its catalogue values: clones, file patches and
// library patches, the polynomial height, the terrain model and the Berlin
// Soldner system and area.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "states_bran.h"
#include "states_dhdn.h"
#include "states_frames.h"
#include "states_patchlib.h"
#include "trafokern/kv_koord.h"
#include "veskar_test_support.h"
#include "wx_log_capture.h"

namespace {

using veskar_test::Grids;
using veskar_test::Polynomials;
using veskar_test::ThrownCode;
using veskar_test::Utf8;

// Answers one value at every position and reports success, so a patch can have components without
// any grid data. The using declaration keeps the base's overloads of InterpolBilinear visible,
// which the override would otherwise hide.
class ConstantRaster : public CXRaster {
  public:
    explicit ConstantRaster(double value) : m_value(value) {}
    bool InterpolBilinear(const double&, const double&, double& value) override {
        value = m_value;
        return true;
    }
    using CXRaster::InterpolBilinear;

  private:
    double m_value;
};

// A patch whose data load is counted and answers `result`; its components
// appear once a load succeeded. With `library` it claims to come from a patch
// library, and counts its deletion.
class FakePatch : public CXVeskarPatchRO {
  public:
    // The counter behind deleted must outlive the patch, because the destructor writes through it;
    // null turns the counting off.
    explicit FakePatch(long result, bool library = false, int* deleted = nullptr)
        : m_result(result), m_library(library), m_deleted(deleted) {}
    ~FakePatch() override {
        if (m_deleted) ++*m_deleted;
    }
    bool IsPatchDll() override { return m_library; }
    wxString GetPatchFileName() override { return "fake.bin"; }
    // Counts the call whether it succeeds or not, so a test can tell a load that was skipped from
    // one that failed. A result of 0 stands for failure and leaves the components null.
    long ReadRasterBin(long offset) override {
        ++reads;
        EXPECT_EQ(offset, 0);
        if (m_result) m_loaded = true;
        return m_result;
    }
    CXRaster* GetComponentX() override { return m_loaded ? &x : nullptr; }
    CXRaster* GetComponentY() override { return m_loaded ? &y : nullptr; }
    CXRaster* GetComponentZ() override { return m_loaded ? &z : nullptr; }
    // Makes the components appear without a read, so reads stays as it was.
    void MarkLoaded() { m_loaded = true; }

    int reads = 0;
    ConstantRaster x{1}, y{2}, z{3};

  private:
    long m_result;
    bool m_library;
    int* m_deleted;
    bool m_loaded = false;
};

std::unique_ptr<CTrVeskarState> Nisa() {
    return std::make_unique<CTrVeskar_NISA>(Grids(), Polynomials());
}

TEST(StatesPatch, CloneOfAPatchedStateHasNoPatch) {
    FakePatch patch(1);  // outlives the state, as the patch cache does
    CTrVeskar_BERS bers(Grids(), Polynomials());
    // Without this flag LoadPatch would answer true without reading the patch, and the components
    // asserted below would still be null.
    bers.SetPatchFromFile(true);
    bers.SetPatch(&patch);
    ASSERT_TRUE(bers.LoadPatch());
    ASSERT_NE(bers.GetXPatch(), nullptr);

    std::unique_ptr<CTrVeskarState> clone(bers.CloneWithoutPatch());
    // The copy must have the concrete class, not just the common base, or its virtual answers
    // would be those of another state.
    ASSERT_NE(dynamic_cast<CTrVeskar_BERS*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetXPatch(), nullptr);
    EXPECT_EQ(clone->GetYPatch(), nullptr);
    EXPECT_EQ(clone->GetZPatch(), nullptr);
    EXPECT_FALSE(clone->IsPatchFromFile());
    EXPECT_EQ(Utf8(clone->GetPatchFileName()), "");
    EXPECT_EQ(Utf8(clone->GetDescription()), "Berlin (Soldner)");
    // The rasters and the polynomial are compared by pointer: the clone borrows the same objects
    // and does not copy the grids.
    EXPECT_EQ(clone->GetPosDiffB(), bers.GetPosDiffB());
    EXPECT_EQ(clone->GetRestfehlerL(), bers.GetRestfehlerL());
    EXPECT_EQ(clone->GetPolynom(), bers.GetPolynom());
    EXPECT_EQ(clone->GetValue(), bers.GetValue());
    EXPECT_TRUE(clone->IsDhdn());
    // Unlike the rasters, the sub-state is not shared; the clone holds an object of its own.
    EXPECT_NE(clone->Get7PState(), bers.Get7PState());

    // The Soldner systems are kept, in the state and in its sub-state.
    for (CTrVeskarState* s : {clone.get(), clone->Get7PState()}) {
        for (CXLuskSysDtm* sys : {s->GetSysDtmSource(), s->GetSysDtmTarget()}) {
            // The record is packed: its fields are compared as values (+).
            EXPECT_EQ(+sys->m_sys.pjc.pjc_id, 3);
            EXPECT_EQ(+sys->m_sys.pjc.lat0, 52.41864827777778);
            EXPECT_EQ(+sys->m_sys.pjc.lon0, 13.627203666666666);
            EXPECT_EQ(+sys->m_sys.pjc.false_easting, 40000);
            EXPECT_EQ(+sys->m_sys.pjc.false_northing, 10000);
        }
    }
    // A second load of the original reads no more.
    EXPECT_TRUE(bers.LoadPatch());
    // The single read is the one made by the first LoadPatch. Cloning did not read either, nor did
    // it take the patch away from the original.
    EXPECT_EQ(patch.reads, 1);
}

// A state whose sub-state has a sub-state of its own: a fault, which a copy
// reports and does not carry on.
class DeepState : public CTrVeskarStateCloneable<DeepState, CTrVeskarState> {
  public:
    // A CTrVeskar_DHDN brings its own sub-state along, so attaching one here makes a chain of two
    // levels below DeepState.
    DeepState() { Set7PState(new CTrVeskar_DHDN(Grids(), Polynomials())); }
};

TEST(StatesPatch, CopyDropsASubStatesSubState) {
    DeepState deep;
    ASSERT_NE(deep.Get7PState()->Get7PState(), nullptr);
    // The capture starts only after the state is built, so the line found in it comes from the
    // copying.
    WxLogCapture log;
    std::unique_ptr<CTrVeskarState> clone(deep.CloneWithoutPatch());
    // This has to stop the test when it fails, since back() on an empty container is undefined.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().text, "VESKAR: BUG, rhs.m_7PState->m_7PState != 0");
    CTrVeskarState* sub = clone->Get7PState();
    // The first level survives the copy with its class; only the level below it is dropped. Asking
    // for that missing level throws code 10 instead of returning null.
    EXPECT_NE(dynamic_cast<CTrVeskar_DHDN*>(sub), nullptr);
    EXPECT_EQ(ThrownCode([sub] { sub->Get7PState(); }), 10);
}

// Calls LoadPatch twice in each case, because the number of reads after two calls is what
// separates a kept load from a repeated one. A load that worked is kept, which gives 1 read; a
// load that answered 0 leaves nothing behind, so the second call tries again and the count is 2.
TEST(StatesPatch, LoadPatchReadsAFilePatchOnce) {
    const struct {
        const char* what;
        bool attach, fromFile;
        long result;
        bool expected;
        int readsAfterTwo;
        bool components;
    } cases[] = {
        {"no patch", false, true, 1, true, 0, false},
        {"file patch read", true, true, 1, true, 1, true},
        {"file patch fails, nothing kept", true, true, 0, false, 2, false},
        {"patch not from a file is not read", true, false, 1, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto state = Nisa();
        FakePatch patch(c.result);
        state->SetPatchFromFile(c.fromFile);
        if (c.attach) state->SetPatch(&patch);
        EXPECT_EQ(state->LoadPatch(), c.expected);
        EXPECT_EQ(state->LoadPatch(), c.expected);
        EXPECT_EQ(patch.reads, c.readsAfterTwo);
        // A true answer from LoadPatch does not promise components. With no patch, or with one
        // that is not marked as coming from a file, there was nothing to read: the answer is true
        // and the components are null.
        EXPECT_EQ(state->GetXPatch() != nullptr, c.components);
        if (c.components) {
            EXPECT_EQ(state->GetXPatch(), &patch.x);
            EXPECT_EQ(state->GetYPatch(), &patch.y);
            EXPECT_EQ(state->GetZPatch(), &patch.z);
        }
        EXPECT_TRUE(state->UnloadPatch());
        // The patch is declared after the state and is destroyed before it, so it is detached here
        // to leave the state no pointer to a dead object.
        state->SetPatch(nullptr);
    }
}

// Follows one counter through the replacements. Replacing the first library patch makes it 1,
// replacing the file patch leaves it at 1, and the end of the state's life, with the second
// library patch still held, makes it 2.
TEST(StatesPatch, OnlyLibraryPatchesAreDeletedByTheState) {
    int deleted = 0;
    // This patch lives on the stack, so a delete by the state would be an error in itself. It
    // shares the counter so that such a delete would also show as a wrong count, and it is
    // declared outside the block so that its own destructor runs after the last check.
    FakePatch file(1, false, &deleted);
    {
        auto state = Nisa();
        state->SetPatch(new FakePatch(1, true, &deleted));
        state->SetPatch(&file);  // replaces and deletes the library patch
        EXPECT_EQ(deleted, 1);
        file.MarkLoaded();
        state->SetPatch(&file);
        // No LoadPatch was called: a patch that already has its components gives them to the state
        // through SetPatch alone.
        EXPECT_EQ(state->GetXPatch(), &file.x);
        state->SetPatch(new FakePatch(1, true, &deleted));  // the file patch stays
        EXPECT_EQ(deleted, 1);
    }
    EXPECT_EQ(deleted, 2);  // the destructor deleted the held library patch
}

TEST(StatesPatch, LoadPatchDllKeepsAHeldFilePatch) {
    auto state = Nisa();
    FakePatch file(1);
    state->SetPatch(&file);
    // No such library: it is not even looked for.
    EXPECT_TRUE(state->LoadPatchDll("patch_none"));
    // The name still comes from the fake, which shows that the file patch was kept. For a state
    // without one, a library that does not exist ends in an exception, as the HAN2 case further
    // down shows.
    EXPECT_EQ(Utf8(state->GetPatchFileName()), "fake.bin");
    // The file patch is destroyed before the state, as it was declared later, so it is detached
    // first.
    state->SetPatch(nullptr);
}

TEST(StatesPatch, PatchLibraryStates) {
    const struct {
        std::function<CTrVeskarState*()> make;
        const char* code;
        const char* name;
        const char* description;
        const char* year;
        int patched;
        // Tells which Land state the rasters and the height shift are compared with: NOWE if true,
        // NISA if false.
        bool nowe;
    } cases[] = {
        {[] { return new CTrVeskar_DDOR(Grids(), Polynomials()); }, "DDOR", "Duesseldorf",
         "Duesseldorf, Patch", "2010", 2, true},
        {[] { return new CTrVeskar_D001(Grids(), Polynomials()); }, "D001", "D\xc3\xbcsseldorf",
         "D\xc3\xbcsseldorf, Patch D001", "", 2, true},
        {[] { return new CTrVeskar_D002(Grids(), Polynomials()); }, "D002", "D\xc3\xbcsseldorf",
         "D\xc3\xbcsseldorf, Patch D002", "", 2, true},
        {[] { return new CTrVeskar_D003(Grids(), Polynomials()); }, "D003", "D\xc3\xbcsseldorf",
         "D\xc3\xbcsseldorf, Patch D003", "", 2, true},
        {[] { return new CTrVeskar_HAN1(Grids(), Polynomials()); }, "HAN1", "Hannover",
         "Hannover, Patch HAN1", "", 0, false},
        {[] { return new CTrVeskar_HAN2(Grids(), Polynomials()); }, "HAN2", "Hannover",
         "Hannover, Patch HAN2", "", 0, false},
        {[] { return new CTrVeskar_NI01(Grids(), Polynomials()); }, "NI01", "Niedersachsen",
         "Niedersachsen, Patch NI01", "", 0, false},
        {[] { return new CTrVeskar_NI02(Grids(), Polynomials()); }, "NI02", "Niedersachsen",
         "Niedersachsen, Patch NI02", "", 0, false},
        {[] { return new CTrVeskar_NI03(Grids(), Polynomials()); }, "NI03", "Niedersachsen",
         "Niedersachsen, Patch NI03", "", 0, false},
    };
    CTrVeskar_NOWE nowe(Grids(), Polynomials());
    CTrVeskar_NISA nisa(Grids(), Polynomials());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        std::unique_ptr<CTrVeskarState> state(c.make());
        // The cast is needed because the two operands are of sibling classes; the conditional
        // operator finds a common type only once one of them is a reference to the base.
        CTrVeskarState& base = c.nowe ? static_cast<CTrVeskarState&>(nowe) : nisa;
        EXPECT_EQ(Utf8(state->GetCode()), c.code);
        EXPECT_EQ(Utf8(state->GetShortCode()), c.code);
        EXPECT_EQ(Utf8(state->GetName()), c.name);
        EXPECT_EQ(Utf8(state->GetDescription()), c.description);
        EXPECT_EQ(Utf8(state->GetInfo().year), c.year);
        EXPECT_EQ(state->GetPatched(), c.patched);
        // The D states share rasters and height shift with NOWE but not its datum text: the
        // catalogue test has NETZ77 for NOWE, while DHDN is expected here for all nine.
        EXPECT_EQ(Utf8(state->GetDatum()), "DHDN");
        EXPECT_EQ(Utf8(state->GetEllipsoid()), "BESSEL");
        EXPECT_EQ(Utf8(state->GetProjection()), "GK");
        EXPECT_EQ(Utf8(state->GetPositionStatus()), "");
        EXPECT_EQ(Utf8(state->GetHeightSystem()), "");
        EXPECT_EQ(state->GetPosDiffB(), base.GetPosDiffB());
        EXPECT_EQ(state->GetValue(), base.GetValue());
        EXPECT_EQ(state->GetXPatch(), nullptr);  // until LoadPatch
        // The code is asked of the clone again, because a copy that fell back to the base Land
        // state would still pass on rasters and shift.
        std::unique_ptr<CTrVeskarState> clone(state->CloneWithoutPatch());
        EXPECT_EQ(Utf8(clone->GetCode()), c.code);
    }
}

// The stand-in libraries are found through LD_LIBRARY_PATH: patch_HAN1 and
// patch_D001 are complete, patch_NI01 lacks its version entry point and
// patch_HAN2 does not exist.
TEST(StatesPatch, PatchFromTheStandInLibrary) {
    // Both lambdas are wrapped in std::function explicitly, since each has a type of its own and
    // the loop could not deduce one element type from the bare list.
    for (auto make : {std::function<CTrVeskarState*()>(
                          [] { return new CTrVeskar_HAN1(Grids(), Polynomials()); }),
                      std::function<CTrVeskarState*()>(
                          [] { return new CTrVeskar_D001(Grids(), Polynomials()); })}) {
        std::unique_ptr<CTrVeskarState> state(make());
        SCOPED_TRACE(Utf8(state->GetCode()));
        ASSERT_TRUE(state->LoadPatch());
        ASSERT_NE(state->GetXPatch(), nullptr);
        ASSERT_NE(state->GetZPatch(), nullptr);
        // Node (0, 0) of the stand-in: raw 1, X scale 1000 and offset 0.5;
        // raw 2001 for Z, scale 100 and offset 40.
        double value = 0;
        EXPECT_TRUE(state->GetXPatch()->InterpolBilinear(52.0, 9.0, value));
        // The raw value is divided by the scale and the offset is added: 1 / 1000 + 0.5 = 0.501.
        EXPECT_NEAR(value, 0.501, 1e-12);
        EXPECT_TRUE(state->GetZPatch()->InterpolBilinear(52.0, 9.0, value));
        // By the same rule 2001 / 100 + 40 = 60.01. X and Z differ in raw value, scale and offset,
        // so a mix-up of the components would show.
        EXPECT_NEAR(value, 60.01, 1e-12);
        // Becoming current again replaces the library patch.
        ASSERT_TRUE(state->LoadPatch());
        // The raster is fetched again instead of being kept from before, because the second load
        // replaced the patch it belonged to.
        EXPECT_TRUE(state->GetXPatch()->InterpolBilinear(52.0, 9.0, value));
        EXPECT_NEAR(value, 0.501, 1e-12);
    }
}

TEST(StatesPatch, MissingOrIncompleteLibraryIsLoggedAndPassedOn) {
    const struct {
        std::function<CTrVeskarState*()> make;
        const char* library;
        int code;
    } cases[] = {
        {[] { return new CTrVeskar_HAN2(Grids(), Polynomials()); }, "patch_HAN2", 1702},
        {[] { return new CTrVeskar_NI01(Grids(), Polynomials()); }, "patch_NI01", 1701},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CTrVeskarState> state(c.make());
        // Started after the state is built, so the lines come from the load alone.
        WxLogCapture log;
        EXPECT_EQ(ThrownCode([&] { state->LoadPatch(); }), c.code) << c.library;
        ASSERT_FALSE(log.lines().empty());
        const std::string& line = log.lines().back().text;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix such as "error 1702: ".
        EXPECT_EQ(line.rfind("error " + std::to_string(c.code) + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(std::string(" while init ") + c.library), std::string::npos) << line;
        // A failed load leaves the state without components, just as before the call, and the
        // state stays usable for further queries.
        EXPECT_EQ(state->GetXPatch(), nullptr);
    }
}

TEST(StatesPolynomial, PolynomialHeight) {
    // No polynomial: 0 in general, 100 in the Brandenburg UTM family.
    CXPolynomeDE empty;
    empty.ClearHeightPolynome();
    CTrVeskar_BRAN branEmpty(Grids(), &empty);
    CTrVeskar_BRA7 bra7Empty(Grids(), &empty);
    CTrVeskar_NISA nisaEmpty(Grids(), &empty);
    CTrVeskar_NISA7P nisa7p(Grids(), Polynomials());
    // The height of 7 tells the two answers apart: an empty polynomial yields the plain constant,
    // not z plus the constant, which would be 107 for BRAN.
    DB_koord p{3550000, 5600000, 7, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(branEmpty.GetPolynomHeight(&p), 100.0);
    EXPECT_EQ(bra7Empty.GetPolynomHeight(&p), 100.0);
    EXPECT_EQ(nisaEmpty.GetPolynomHeight(&p), 0.0);
    // This state was given the full polynomials yet answers 0, because it does not borrow any of
    // them; its catalogue row has kNoPoly.
    EXPECT_EQ(nisa7p.GetPolynomHeight(&p), 0.0);
    // With no polynomial the record is left alone. This differs from the case below, where z is
    // overwritten.
    EXPECT_EQ(p.z, 7);

    // With polynomial: z plus its value; BRAN's takes the northing first and
    // leaves the coordinates as they came.
    CTrVeskar_NISA nisa(Grids(), Polynomials());
    CTrVeskar_BRAN bran(Grids(), Polynomials());
    CXPolynom* dhdn = Polynomials()->GetPolynomHeightDHDN();
    CXPolynom* branPoly = Polynomials()->GetPolynomHeightBRAN();
    DB_koord gk{3550000, 5600000, 7, 0, 0, 0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(nisa.GetPolynomHeight(&gk), 7 + dhdn->GetPolynomValue(3550000, 5600000));
    DB_koord utm{33400000, 5800000, 7, 0, 0, 0, 0, 0, 0};
    // The arguments are swapped against the record, whose x holds the easting 33400000 and whose y
    // holds the northing 5800000.
    const double expected = 7 + branPoly->GetPolynomValue(5800000, 33400000);
    EXPECT_DOUBLE_EQ(bran.GetPolynomHeight(&utm), expected);
    EXPECT_EQ(utm.x, 33400000);
    EXPECT_EQ(utm.y, 5800000);
    // The height is also written back into z. A second call with the same record would therefore
    // start from the raised value and add the polynomial again.
    EXPECT_EQ(utm.z, expected);
}

// Weights the first coordinate by 1000 so that the order of the arguments shows: 3.5 and 0.25 give
// 3500.25, swapped they would give 253.5.
class SumDgm : public CDgm {
  public:
    double GetValue(double& first, double& second) override { return first * 1000 + second; }
    ~SumDgm() override = default;
};

TEST(StatesDgm, TerrainHeightOnlyWithAModel) {
    auto state = Nisa();
    const double xy[2] = {3.5, 0.25};
    double h = -1;
    EXPECT_FALSE(state->GetDgmHeight(xy, &h));
    // The output is set even when there is no model: the -1 put in before has become 0.
    EXPECT_EQ(h, 0);
    SumDgm dgm;
    state->SetDgm(&dgm);
    EXPECT_EQ(state->GetDgm(), &dgm);
    EXPECT_TRUE(state->GetDgmHeight(xy, &h));
    EXPECT_EQ(h, 3500.25);
    std::unique_ptr<CTrVeskarState> clone(state->CloneWithoutPatch());
    // The model is shared by pointer, so the clone depends on the same object as the original.
    EXPECT_EQ(clone->GetDgm(), &dgm);
}

TEST(StatesSoldner, OriginMapsToEasting40000Northing10000) {
    CTrVeskar_BERS bers(Grids(), Polynomials());
    for (CTrVeskarState* s : {static_cast<CTrVeskarState*>(&bers), bers.Get7PState()}) {
        CXKvKoord p(52.41864827777778 * M_PI / 180, 13.627203666666666 * M_PI / 180, 0, 0, 0, 0, 0,
                    0, 0);
        // The latitude and longitude are the origin of the projection itself, so nothing but the
        // false northing and easting remains in the result. An answer of 0 means that the
        // conversion succeeded.
        ASSERT_EQ(p.tr_BLh2HRh(*s->GetSysDtmSource()), 0);
        EXPECT_NEAR(p.x(), 10000, 1e-6);  // northing
        EXPECT_NEAR(p.y(), 40000, 1e-6);  // easting
    }
}

// The bounds are the radian values of 51.49 to 53.51 N and 12.49 to 14.51 E
// as the system has always written them (the upper ones a unit in the last
// place below a product in double), both included.
TEST(StatesSoldner, AreaBoundsAreInclusive) {
    CTrVeskar_BERS bers(Grids(), Polynomials());
    CTrVeskar_BERL berl(Grids(), Polynomials());
    const double d = M_PI / 180;
    // Written as literals because the edge must be hit to the last bit: 53.51 * d would already
    // lie just above maxB and count as outside. Stepping one representable value outwards with
    // nextafter gives the nearest point that must be refused.
    const double minB = 0.8986700318518803, maxB = 0.9339256827421656;
    const double minL = 0.21799162357409174, maxL = 0.25324727446437717;
    const double b = 52.5 * d, l = 13.5 * d;
    const struct {
        double b, l;  // radians
        bool inside;
    } cases[] = {
        {51.49 * d, l, true},
        {51.48 * d, l, false},
        {std::nextafter(minB, 0), l, false},
        {maxB, l, true},
        {53.52 * d, l, false},
        {std::nextafter(maxB, 1), l, false},
        {b, 12.49 * d, true},
        {b, 12.48 * d, false},
        {b, std::nextafter(minL, 0), false},
        {b, minL, true},
        {b, maxL, true},
        {b, 14.52 * d, false},
        {b, std::nextafter(maxL, 1), false},
        {b, l, true},
    };
    for (const auto& c : cases) {
        const double bl[2] = {c.b, c.l};
        EXPECT_EQ(bers.IsInside(bl), c.inside) << c.b / d << " " << c.l / d;
        // Only the Soldner state has this area. BERL accepts the same points, those outside the
        // bounds included.
        EXPECT_TRUE(berl.IsInside(bl));
    }
}

}  // namespace
