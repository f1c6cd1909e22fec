// The console program's file loop against the service library's own road
// for the same file: the point reader of the core library, the mode object
// and the object's writer, in this process.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <string>
#include <vector>

#include "console_fixture.h"
#include "nh_model.h"
#include "tr_veskar_de.h"
#include "tr_veskar_niedersachsen.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"

namespace {

using console_test::ConsoleRoot;

// The library's road: every line read with ReadPoint, results 100 written.
std::string LibraryRoad(const std::string& file, const char* mode, int inFormat, int outFormat) {
    CXTrVeskarNiedersachsen nisa(1);
    nisa.Init();
    nisa.SetNHModel(veskar::CreateNHModel(1, nullptr, 1, 0));
    veskar::ModeChoice choice = veskar::CreateModeObject(mode, &nisa);
    nisa.SetTransformation(mode);
    EXPECT_EQ(
        nisa.InitTransformation("NISA7P_P53", 0, 0, false, 0, 0, 0, inFormat, outFormat, false, 0),
        0);
    wxFileInputStream in(file);
    wxMemoryOutputStream bytes;
    wxTextOutputStream out(bytes, wxEOL_UNIX);
    CXKvPoint point, result;
    int lines = 0;
    while (!in.Eof()) {
        try {
            if (point.ReadPoint(in, &out, false, false, &lines) != 0) continue;
        } catch (CXKvException* e) {
            delete e;
            continue;
        }
        if (choice.mode->TransformPoint(&point, &result) != 100) continue;
        result.SetStochFlag(false);
        nisa.WritePoint(&result, &out);
    }
    std::string text(bytes.GetSize(), '\0');
    bytes.CopyTo(text.data(), text.size());
    return text;
}

TEST(LibraryRoad, ConsoleWritesWhatTheLibraryWrites) {
    ConsoleRoot root;
    setenv("TARVO_USER_DIR", root.path().c_str(), 1);
    setenv("TARVO_GLOBAL_DIR", root.path().c_str(), 1);
    root.WriteFile(
        "in.utm",
        std::string("# survey 7\n") + console_test::kUtmPoints +
            "\n# middle comment\nbad line here\nP5 32547733.184 5794636.635 60.5 0.01 0.02 "
            "0.03\nP6 x 1 2\nÜ7 32550120.500 5803410.250 61.2");
    const console_test::Run there =
        root.Start({"-l", "NISA7P_P53", "-t", "ETLS", root.File("in.utm"), root.File("out.gk")});
    ASSERT_EQ(there.status, 0) << there.err;
    const std::string gk = root.ReadFile("out.gk");
    EXPECT_EQ(gk, LibraryRoad(root.File("in.utm"), "ETLS", 2, 2));
    EXPECT_NE(gk.find("Ü7"), std::string::npos) << gk;

    // Geographic output takes the other writer.
    const console_test::Run back = root.Start(
        {"-l", "NISA7P_P53", "-t", "LSET", "-llh", root.File("out.gk"), root.File("back.llh")});
    ASSERT_EQ(back.status, 0) << back.err;
    const std::string llh = root.ReadFile("back.llh");
    EXPECT_EQ(llh, LibraryRoad(root.File("out.gk"), "LSET", 2, 1));
    EXPECT_EQ(console_test::Lines(llh).size(), console_test::Lines(gk).size());
}

}  // namespace
