// The console program's command line: usage, errors and their exit codes,
// run as a process in a test installation.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "console_run.h"

namespace {

using console_test::ConsoleRoot;
using console_test::RunOptions;

// Read in binary mode, so that the comparison is exact to the byte. A file that cannot be opened
// gives an empty string.
std::string Golden(const char* name) {
    std::ifstream in(std::string(VESKARCMD_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CommandLine, NoArgumentWritesTheUsageTextAlone) {
    // Built without the terrain model: the usage text is written before anything of the
    // installation is needed.
    ConsoleRoot root(false);
    const console_test::Run run = root.Start({});
    EXPECT_EQ(run.status, 1);
    const std::string usage = Golden("usage.txt");
    // The version line with the build time, the command line, the usage.
    const std::vector<std::string> lines = console_test::Lines(run.err);
    // ASSERT rather than EXPECT, because the next checks index the first two lines.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("VESKAR_NI Version ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], root.path() + "/bin/veskarcmd");
    // Lines drops the line ends, so 2 is added for the two newlines; all that follows has to be
    // the usage text and nothing more.
    EXPECT_EQ(run.err.substr(lines[0].size() + lines[1].size() + 2), usage);
    EXPECT_EQ(run.out, "");
}

// One command line with what it has to produce; the table below is run row by row.
struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> texts;  // expected on standard error
    bool usage;                      // the usage text follows
    bool abnormal;                   // the "Abnormales Ende" lines
};

TEST(CommandLine, ArgumentsGiveTheirExitCodesAndTexts) {
    ConsoleRoot root;
    root.WriteFile("in.utm", console_test::kUtmPoints);
    const std::string in = root.File("in.utm"), out = root.File("out.gk");
    // The rows fall into groups. Errors in the words themselves give 1 with the usage text; a
    // transformation that is not accepted gives 7 and a Land that is not accepted gives 6, both
    // without it; a file that cannot be opened gives 1 with a log line but no abnormal end. The
    // row "-2D -? -x" shows that parsing stops at "-?", since "-x" would be an error. "ni" and
    // "bw" are reported as NISA and BAWU, while "Bw" comes back unmapped.
    const Case cases[] = {
        {{"-?"}, 1, {}, true, false},
        {{"-2D", "-?", "-x"}, 1, {}, true, false},
        {{"-alf", "x"}, 1, {"Exception 1: Option '-alf' nicht verfuegbar, TODO"}, true, true},
        {{"-alf"}, 1, {"Exception 1: Option '-alf' ohne Argument verwendet"}, true, true},
        {{"-als", "-2D"}, 1, {"Exception 1: Option '-als' ohne Argument verwendet"}, true, true},
        {{"-l", "auto", "-t", "ETLS"}, 1, {"Land: 'AUTO' nicht zulaeesig"}, true, true},
        {{"a", "b", "c"}, 1, {"zu viele File Optionen: c"}, true, true},
        {{"-x"}, 1, {"Unbekannte Option: -x"}, true, true},
        {{"-n"}, 1, {"rcv_id ist ungueltig."}, true, true},
        {{"-al"}, 1, {"autostate-Datei ist ungueltig."}, true, true},
        {{"-l"}, 1, {"Kein Bundesland gegeben."}, true, true},
        {{"-nh", "abc"}, 1, {"Ungueltige Hoehe gegeben."}, true, true},
        {{"-nh"}, 1, {"Ungueltige Hoehe gegeben."}, true, true},
        {{"-st", "3x"}, 1, {"Kein Streifen oder keine Zonenkennziffer gegeben."}, true, true},
        {{"-l", "NISA7P_P53", "-t"},
         7,
         {"Exception 7: Transformation ist nicht gueltig"},
         false,
         true},
        {{"-l", "NISA7P_P53", "-t", "ETDB"}, 7, {"Transformation ist nicht gueltig"}, false, true},
        {{"-l", "ni", "-t", "ETLS", "-2D", in, out},
         6,
         {"Exception 6: Bundesland NISA ist ungueltig.", "for help see: veskar -?"},
         false,
         true},
        {{"-l", "bw", "-t", "ETLS", in, out}, 6, {"Bundesland BAWU ist ungueltig."}, false, true},
        {{"-l", "Bw", "-t", "ETLS", in, out}, 6, {"Bundesland Bw ist ungueltig."}, false, true},
        {{"-l", "NISA7P_P53", "-t", "ETLS", root.File("missing.utm")},
         1,
         {"Fehler beim Oeffnen der Input Datei " + root.File("missing.utm") + "."},
         false,
         false},
        {{"-l", "NISA7P_P53", "-t", "ETLS", in, root.File("no/such/dir/out.gk")},
         1,
         {"Fehler beim Oeffnen der Output Datei " + root.File("no/such/dir/out.gk")},
         false,
         false},
        // "-v" takes no option word as its value: both take effect.
        {{"-v", "-2D", "-l", "NISA7P_P53", "-t", "ETLS"},
         0,
         {"Spezieller Pirel-Sorvan Modus von VESKAR_NI aktiviert.", "Normales Ende"},
         false,
         false},
        // Ignored options, and "-t" with its value in any case.
        {{"+l", "-ntv2", "-alp1", "-l", "NISA7P_P53", "-t", "etls"},
         0,
         {"Spezieller 3D Transformations-Modus von VESKAR_NI aktiviert.", "Normales Ende"},
         false,
         false},
    };
    const std::string usage = Golden("usage.txt");
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        // Names the command line in the message of a failed check, as all rows share the same
        // checks.
        SCOPED_TRACE(joined);
        const console_test::Run run = root.Start(c.args);
        EXPECT_EQ(run.status, c.status);
        for (const std::string& text : c.texts) EXPECT_TRUE(Contains(run.err, text)) << run.err;
        // The size is compared first because substr throws when its start lies beyond the end,
        // which a shorter output would cause.
        const bool endsWithUsage = run.err.size() >= usage.size() &&
                                   run.err.substr(run.err.size() - usage.size()) == usage;
        EXPECT_EQ(endsWithUsage, c.usage) << run.err;
        EXPECT_EQ(Contains(run.err, "Abnormales Ende"), c.abnormal) << run.err;
        // The search is case-sensitive, so "Abnormales Ende" does not count as a match.
        EXPECT_EQ(Contains(run.err, "Normales Ende\n"), c.status == 0) << run.err;
    }
    // The output is opened before the set-up is checked: nothing is written.
    EXPECT_EQ(root.ReadFile("out.gk"), "");
}

// The list needs neither "-l" nor "-t".
TEST(CommandLine, ListsTheStatesWithoutReadingInput) {
    ConsoleRoot root;
    RunOptions options;
    // This line is no point, so reading it would log a warning; the check for "Warning" below
    // shows that the input was left alone.
    options.input = "P1 not a point\n";
    // "-v" as the last word has no value and keeps level 1, so both rounds are complete command
    // lines.
    for (const char* twoD : {"-v", "-2D"}) {
        SCOPED_TRACE(twoD);
        const console_test::Run run = root.Start({"-s", twoD}, options);
        EXPECT_EQ(run.status, 0);
        // The whole output is compared, so the list must hold just the one patch that ConsoleRoot
        // writes.
        EXPECT_EQ(run.out,
                  "Verfuegbare Laender:\n"
                  " NR         ID NAME\n"
                  "000 NISA7P_P53 Hannover\n");
        EXPECT_FALSE(Contains(run.err, "Warning")) << run.err;
        EXPECT_FALSE(Contains(run.err, "3D Transformations-Modus")) << run.err;
    }
}

TEST(CommandLine, QuietSilencesTheErrorStream) {
    ConsoleRoot root;
    // The order matters: "-q" redirects before "-x" throws, so the exception line and the usage
    // text vanish while exit code 1 remains.
    const console_test::Run quiet = root.Start({"-q", "-x"});
    EXPECT_EQ(quiet.status, 1);
    // Only the version and command lines come before the option is read.
    EXPECT_EQ(console_test::Lines(quiet.err).size(), 2u) << quiet.err;

    RunOptions closed;
    closed.closeStderr = true;
    // With descriptor 2 closed the redirection throws code -99, whose low byte is 157.
    EXPECT_EQ(root.Start({"-q", "-s"}, closed).status, 157);
    // Without "-q" a closed error stream changes nothing.
    EXPECT_EQ(root.Start({"-s"}, closed).status, 0);
}

TEST(CommandLine, RootComesFromTheProgramFile) {
    // The second root only serves as a wrong value for the variable; it has no terrain model.
    ConsoleRoot root, other(false);
    RunOptions options;
    options.input = console_test::kUtmPoints;
    // The variable points away from the program's own root. The warning shows that it was noticed,
    // and the three output lines, one for each input point, that the run still succeeded.
    options.globalDir = other.path();
    const console_test::Run run = root.Start({"-l", "NISA7P_P53", "-t", "ETLS"}, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(
        Contains(run.err, "*** Warning: ignoring existing variables TARVO_GLOBAL_DIR, ... ***\n"))
        << run.err;
    EXPECT_EQ(console_test::Lines(run.out).size(), 3u) << run.out;

    // A variable that already names the program's own root gives no warning.
    options.globalDir = root.path();
    EXPECT_FALSE(Contains(root.Start({"-s"}, options).err, "ignoring existing variables"));
}

TEST(ExitCode, KeepsTheLowByteAndNeverExitsAFailureAsSuccess) {
    // 2103 is 8 * 256 + 55 and 1335 is 5 * 256 + 55, so both exit as 55. 256, 512 and -256 have a
    // low byte of 0 and become 255, while 0 itself stays 0.
    const int table[][2] = {{0, 0},     {1, 1},    {7, 7},     {255, 255}, {256, 255}, {512, 255},
                            {2103, 55}, {-1, 255}, {-99, 157}, {1335, 55}, {-256, 255}};
    for (const auto& row : table) EXPECT_EQ(veskarcmd::ProcessExitCode(row[0]), row[1]) << row[0];
}

}  // namespace
