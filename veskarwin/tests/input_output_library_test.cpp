// The file run on the service library itself, in the test installation of
// library_service: the output file holds what direct calls of the library
// give, written as the point writers write them.
#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <GeographicLib/UTMUPS.hpp>
#include <cmath>
#include <string>

#include "gui_harness.h"
#include "input_output.h"
#include "library_service.h"
#include "text_table.h"
#include "trafokern/kv_point.h"
#include "veskar_daten.h"
#include "veskar_settings.h"

namespace {

using library_service::Handle;
using library_service::ScopedLibraryService;

// The library fills a plain char buffer, which is zeroed first and then read as UTF-8.
wxString LibraryMessage(capi_test::CapiLibrary& library, int code) {
    char buffer[1024] = {};
    library.VeskarGetErrorMsg(code, buffer, sizeof buffer);
    return wxString::FromUTF8(buffer);
}

// The order of the members matters: home comes first, so HOME is already replaced when the service
// is set up, and dir comes before the two paths built from it.
struct LibraryRun {
    ScopedHome home;
    ScopedLibraryService service;
    SSettings settings;
    CVeskarDaten request;
    std::string dir = MakeTempDir();
    std::string input = dir + "/in.txt";
    std::string output = dir + "/out.txt";

    LibraryRun(int inFrame, int inType, int outFrame, int outType) {
        settings[SSettings::m_nInFrame] = inFrame;
        settings[SSettings::m_nInCoordType] = inType;
        settings[SSettings::m_nOutFrame] = outFrame;
        settings[SSettings::m_nOutCoordType] = outType;
        request.SetSettings(&settings);
        request.SetInputLand("NISA7P_P53");
        request.SetOutputLand("NISA7P_P53");
    }
    // Runs the file and expects exactly one message box with the given text. The log name is kept
    // in the struct because the run object ends with this function, while the tests read the log
    // later.
    int Run(void* handle, bool twoDimensional, bool projectedOutput, const wxString& message) {
        CInputOutput run(input, output, twoDimensional);
        // The factory returns null, so the run has to work without a progress object.
        run.SetProgressFactory([] { return nullptr; });
        logName = run.GetLogFileName()->GetFullPath().utf8_string();
        // Starts at -1, a value the tests do not expect, so a run that did not deliver a result
        // cannot pass as 0.
        int result = -1;
        wxTEST_DIALOG(result = run.TransformFile(handle, &request, projectedOutput, true),
                      ExpectMessage(message));
        return result;
    }
    std::string logName;
};

}  // namespace

TEST(FileRunOnTheLibrary, OutputEqualsDirectCallsAndRefusedPointsAreProtocolled) {
    LibraryRun run(2, 2, 0, 1);  // Gauss-Krueger of NISA7P_P53 to ETRS89 geographic
    WriteBytes(run.input,
               "# Gauss-Krueger points, one far outside the patch\n"
               "A 3549920.752288 5804981.769606 56.361536\n"
               "B 3550120.5 5805181.25 60.0 0.01 0.02 0.03\n"
               "Far 3550000.0 4000000.0 50.0\n"
               "C 3549720.0 5804781.0 40.125 0.01 0.01 0.02 0.1 0.2 0.3\n");
    Handle handle;
    ASSERT_EQ(handle.status(), 0);
    // One refused point changes the message to texts 412 and 413, but the result stays 0: the run
    // as a whole counts as done.
    EXPECT_EQ(run.Run(handle.get(), false, false, VeskarText(412) + "\n" + VeskarText(413)), 0);

    // What the library gives for each point, written by the text-stream
    // writer of the point.
    Handle direct;
    // The same input is read again and transformed point by point through a second handle, so the
    // expected text does not depend on state left in the first one.
    wxFileInputStream in(wxString::FromUTF8(run.input));
    wxString expected;
    wxStringOutputStream expectedStream(&expected);
    wxTextOutputStream writer(expectedStream, wxEOL_UNIX, wxConvUTF8);
    std::string refusals;
    CXKvPoint point;
    int read = 0, transformed = 0;
    // ReadPoint returns 2 at the end of the file. The comment line at the top is skipped, so five
    // lines give four points.
    while (point.ReadPoint(in, false, false, nullptr) != 2) {
        ++read;
        const DB_koord from = point.get_db_koord();
        DB_koord to;
        // "LSET" goes from Gauss-Krueger to geographic coordinates; the two-dimensional test below
        // uses the opposite, "ETLS".
        const int code = run.service->VeskarStructEx(direct.get(), "NISA7P_P53", "LSET", 0, 0, 0.0,
                                                     &from, &to, 0, 0);
        if (code != 0) {
            // Rebuilds the protocol line of a refused point: name, colon, six blanks and the
            // library's message. Such a point is left out of the expected output.
            refusals += std::string(point.GetName().utf8_str()) + ":      " +
                        std::string(LibraryMessage(*run.service, code).utf8_str()) + "\n";
            continue;
        }
        ++transformed;
        // Assigns the result to the base part alone, so whatever CXKvPoint itself adds stays as it
        // was read.
        static_cast<CXKvKoord&>(point) = to;
        point.PunktOutLLh(writer);
    }
    // The text has to be flushed into the string before it is compared.
    writer.Flush();
    // The counts guard the comparison below, which would also hold if nothing had been read and
    // both texts were empty.
    ASSERT_EQ(read, 4);
    ASSERT_EQ(transformed, 3);
    EXPECT_EQ(ReadBytes(run.output), std::string(expected.utf8_str()));
    const std::string log = ReadBytes(run.logName);
    // The refusals must stand directly before the summary, so the search covers both as one piece
    // of text.
    EXPECT_NE(log.find(refusals + "\nVon 4 Punkten wurden 3 Punkte erfolgreich transformiert.\n"),
              std::string::npos)
        << log;
}

TEST(FileRunOnTheLibrary, TwoDimensionalRunTakesTheTerrainHeight) {
    LibraryRun run(0, 2, 2, 2);  // ETRS89 UTM without heights to Gauss-Krueger
    // The line holds a name and two coordinates without a height; to_string writes six decimals.
    const std::string line = "U1 " + std::to_string(library_service::kUtmEasting) + " " +
                             std::to_string(library_service::kUtmNorthing) + "\n";
    WriteBytes(run.input, line);
    Handle handle(true);
    ASSERT_EQ(handle.status(), 0);
    // Text 411 is the message of a run in which no point was refused.
    EXPECT_EQ(run.Run(handle.get(), true, true, VeskarText(411)), 0);

    double lat, lon;
    // The easting carries the zone number in front, so 32e6 is taken off: 32550000 would become
    // 550000 in zone 32. The results are degrees, which kDeg scales for the record.
    GeographicLib::UTMUPS::Reverse(32, true, library_service::kUtmEasting - 32e6,
                                   library_service::kUtmNorthing, lat, lon);
    // The height goes in as 0, so the terrain height checked below can only come from the service.
    const DB_koord from =
        library_service::Record(lat * library_service::kDeg, lon * library_service::kDeg, 0);
    DB_koord to;
    ASSERT_EQ(run.service->VeskarStructEx(handle.get(), "NISA7P_P53", "ETLS", 0, 0, 0.0, &from, &to,
                                          0, 0),
              0);
    EXPECT_EQ(to.z, library_service::kTerrainHeight);
    // The output is read back as a point, so the check does not depend on the exact layout of the
    // line.
    wxStringInputStream written(wxString::FromUTF8(ReadBytes(run.output)));
    CXKvPoint point;
    ASSERT_EQ(point.ReadPoint(written, false, false, nullptr), 0) << ReadBytes(run.output);
    EXPECT_EQ(point.GetName(), "U1");
    const DB_koord got = point.get_db_koord();
    // The writer prints four decimals.
    EXPECT_NEAR(got.x, to.x, 0.6e-4);
    // Rounding to four decimals can shift a value by up to 0.5e-4; the tolerance of 0.6e-4 leaves
    // a little room for floating-point error.
    EXPECT_NEAR(got.y, to.y, 0.6e-4);
    EXPECT_EQ(got.z, library_service::kTerrainHeight);
}
