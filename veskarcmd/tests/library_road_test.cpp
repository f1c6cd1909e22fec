// The console program's file loop against the service library's own file
// call for the same file, on a copy of the library in the same installation.
#include <gtest/gtest.h>

#include <string>

#include "capi_library.h"
#include "console_fixture.h"

namespace {

using console_test::ConsoleRoot;

// VeskarFileEx on the Land and mode; type 2 keeps both sides projected,
// type 0 makes the ETRS89 side geographic.
std::string LibraryRoad(const ConsoleRoot& root, const char* mode, int type,
                        const std::string& in) {
    static capi_test::CapiLibrary lib(root.path());
    int status = -1;
    void* handle = lib.VeskarInit(&status);
    EXPECT_EQ(status, 0);
    const std::string out = root.File(std::string("library.") + mode);
    EXPECT_EQ(
        lib.VeskarFileEx(handle, "NISA7P_P53", mode, type, 0, 0.0, in.c_str(), out.c_str(), 0, 0),
        0);
    EXPECT_EQ(lib.VeskarDestroy(handle), 0);
    return root.ReadFile(std::string("library.") + mode);
}

// Lines that are not points end the library's file call (an exception), while
// the console goes on: the file holds points and comments only. The library
// writes the stochastic values a point carries, the console with "+S".
TEST(LibraryRoad, ConsoleWritesWhatTheLibraryWrites) {
    ConsoleRoot root;
    root.WriteFile("in.utm", std::string("# survey 7\n") + console_test::kUtmPoints +
                                 "\n# middle comment\nP5 32547733.184 5794636.635 60.5 0.01 0.02 "
                                 "0.03\nÜ7 32550120.500 5803410.250 61.2");
    const console_test::Run there = root.Start(
        {"-l", "NISA7P_P53", "-t", "ETLS", "+S", root.File("in.utm"), root.File("out.gk")});
    ASSERT_EQ(there.status, 0) << there.err;
    const std::string gk = root.ReadFile("out.gk");
    EXPECT_EQ(gk, LibraryRoad(root, "ETLS", 2, root.File("in.utm")));
    EXPECT_NE(gk.find("Ü7"), std::string::npos) << gk;

    // Geographic output takes the other writer.
    const console_test::Run back = root.Start({"-l", "NISA7P_P53", "-t", "LSET", "-llh", "+S",
                                               root.File("out.gk"), root.File("back.llh")});
    ASSERT_EQ(back.status, 0) << back.err;
    const std::string llh = root.ReadFile("back.llh");
    EXPECT_EQ(llh, LibraryRoad(root, "LSET", 0, root.File("out.gk")));
    EXPECT_EQ(console_test::Lines(llh).size(), console_test::Lines(gk).size());
}

}  // namespace
