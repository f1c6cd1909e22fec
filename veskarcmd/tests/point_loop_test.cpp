// The console program's point loop, run as a process in a test
// installation: standard streams and files, the terrain heights, the
// per-point warnings and the output file's rules.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console_fixture.h"
#include "trafokern/point_line_reader.h"

namespace {

using console_test::ConsoleRoot;
using console_test::Lines;
using console_test::RunOptions;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Counts matches that may overlap, because the search resumes one character after the last hit:
// "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// One output line as read back: the name, then the three numbers in column order. For projected
// results these are easting, northing and height.
struct Point {
    std::string name;
    double x, y, z;
};

// Reads back the lines that begin with a name and three numbers; columns after those are ignored.
// Other lines drop out without a failure, so a test that cares about them must also check the
// number of lines. "# Hannover" is dropped because "#" is taken as the name and "Hannover" is no
// number. A point line without a height drops out too.
std::vector<Point> Points(const std::string& text) {
    std::vector<Point> points;
    for (const std::string& line : Lines(text)) {
        std::istringstream in(line);
        Point p;
        if (in >> p.name >> p.x >> p.y >> p.z) points.push_back(p);
    }
    return points;
}

// Options only, no file names: a test that reads from a file appends the path to its own copy, and
// without one the program reads standard input.
const std::vector<std::string> kEtls2D = {"-l", "NISA7P_P53", "-t", "ETLS", "-2D"};

TEST(PointLoop, TwoDimensionalRoadFromStandardInput) {
    ConsoleRoot root;
    RunOptions options;
    // P4 is appended straight to the shared points, so their text must end with a line end, or P4
    // would merge into the last of them. P4 has the position of the first point but no height,
    // which the comparison of points[0] with points[3] relies on.
    options.input =
        std::string("# Hannover\n") + console_test::kUtmPoints + "P4 32547733.184 5794636.635\n";
    const console_test::Run run = root.Start(kEtls2D, options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
    const std::vector<std::string> lines = Lines(run.out);
    // The echoed comment, the three shared points and P4.
    ASSERT_EQ(lines.size(), 5u) << run.out;
    EXPECT_EQ(lines[0], "# Hannover");
    const std::vector<Point> points = Points(run.out);
    ASSERT_EQ(points.size(), 4u);
    for (const Point& p : points) {
        SCOPED_TRACE(p.name);
        // This looks at the whole output, so it proves the padding and the four decimals but not
        // that this point has them. The height of the point itself is checked by the next line,
        // and the count after the loop ties the number of such line ends to four.
        EXPECT_TRUE(Contains(run.out, "     42.0000\n"));
        EXPECT_EQ(p.z, 42.0);
        // Zone 3 eastings carry the prefix 3 and a false easting of 500 km, so the range means 40
        // to 60 km east of the 9 degree meridian. A UTM easting such as 32547733 passed through
        // unchanged would fall outside it.
        EXPECT_GT(p.x, 3540000);
        EXPECT_LT(p.x, 3560000);
    }
    // The height of the input is not looked at.
    EXPECT_EQ(points[0].x, points[3].x);
    EXPECT_EQ(points[0].y, points[3].y);
    EXPECT_EQ(Count(run.out, " 42.0000\n"), 4u);
    for (const char* line :
         {"Spezieller Pirel-Sorvan Modus von VESKAR_NI aktiviert.",
          "2D Eingabe: Koordinaten werden mit DGM-Hoehe transformiert.",
          "            Ausgabe ist 3D. Wird verwendet zum Verschneiden",
          "            von 2D Koordinaten mit DGM-Hoehe.", "VESKAR-Modell initialisiert."})
        EXPECT_TRUE(Contains(run.err, line)) << line;
}

// The second run reads the file the first one wrote, so a failed first run has to stop the test.
// The two runs also give -t and -l in opposite order, and both orders must be accepted.
TEST(PointLoop, FilesThereAndBackReproduceThePositions) {
    ConsoleRoot root;
    root.WriteFile("in.utm", console_test::kUtmPoints);
    const console_test::Run there =
        root.Start({"-l", "NISA7P_P53", "-t", "ETLS", root.File("in.utm"), root.File("out.gk")});
    ASSERT_EQ(there.status, 0) << there.err;
    EXPECT_EQ(there.out, "");
    const console_test::Run back =
        root.Start({"-t", "LSET", "-l", "NISA7P_P53", root.File("out.gk"), root.File("back.utm")});
    ASSERT_EQ(back.status, 0) << back.err;
    const std::vector<Point> in = Points(console_test::kUtmPoints),
                             gk = Points(root.ReadFile("out.gk")),
                             out = Points(root.ReadFile("back.utm"));
    // The loop below indexes all three lists with one counter, so unequal sizes must stop the test
    // here.
    ASSERT_EQ(gk.size(), in.size());
    ASSERT_EQ(out.size(), in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        SCOPED_TRACE(in[i].name);
        EXPECT_EQ(out[i].name, in[i].name);
        // The remainder by one million removes the zone prefix, 32547733.184 becoming 547733.184,
        // so only the easting within the zone is compared, to one millimetre.
        EXPECT_NEAR(std::fmod(out[i].x, 1e6), std::fmod(in[i].x, 1e6), 1e-3);
        EXPECT_NEAR(out[i].y, in[i].y, 1e-3);
        EXPECT_NEAR(out[i].z, in[i].z, 1e-3);
        // A real transformation: the Landessystem differs by the datum.
        EXPECT_GT(std::fabs(gk[i].y - in[i].y), 100);
    }
}

// One run of the program and what it must give. `fromFile` decides whether `input` is written to a
// file named on the command line or fed to standard input; results are expected on standard output
// either way.
struct LoopCase {
    const char* what;
    std::vector<std::string> options;
    std::string input;
    bool fromFile;
    int status;
    std::vector<std::string> written;  // names of the points written, in order
    std::vector<std::string> texts;    // on standard error
    bool normalEnd = true;
};

// The exit code is 0 only when every point succeeded, else the code of the
// last point that failed; every dropped point says why.
TEST(PointLoop, ExitCodesAndLogLinesOfPointsThatFail) {
    const std::vector<std::string> etls = {"-l", "NISA7P_P53", "-t", "ETLS"};
    // With "Q1 " in front, the line has 13 bytes more than the bound before its line end. The
    // joined-line case cuts off that line end to put a continuation mark there instead.
    const std::string overlong = "Q1 " + std::string(trafokern::PointLineReader::kMaxLineBytes + 10, '7') + "\n";
    const LoopCase cases[] = {
        {"no height, last line without a line end",
         etls,
         "P1 32547733.184 5794636.635 60\nP2 32547733.184 5794636.635 -1000000000",
         true,
         13,
         {"P1"},
         {"Warnung: Koordinatenwerte von Punkt P2 liegen ausserhalb des DGM",
          "Ergebniscode 13: 3D-Transformation ist nicht moeglich"}},
        {"no height, then a line end: the empty read keeps the failure",
         etls,
         "P2 32547733.184 5794636.635 -1000000000\n",
         true,
         13,
         {},
         {"Warnung: Koordinatenwerte von Punkt P2 liegen ausserhalb des DGM",
          "Ergebniscode 13: "}},
        {"a failure before a success keeps its code",
         etls,
         "P2 32547733.184 5794636.635 -1000000000\nP1 32547733.184 5794636.635 60\n\n",
         false,
         13,
         {"P1"},
         {"Ergebniscode 13: "}},
        {"every point fails: eastings without the zone prefix",
         etls,
         "P1 547733.184 5794636.635 0\n",
         false,
         112,
         {},
         {"Warnung: Koordinatenwerte von Punkt P1 liegen ausserhalb des DGM",
          "Ergebniscode 112: Fehlerhafter Wertebereich der Eingangswerte"}},
        {"a line that is no point, counted over comments and empty lines",
         etls,
         "# comment\n\nP9 1 2 3 4 5 6 7 8 9 10 11 12\nP1 32547733.184 5794636.635 60\n",
         true,
         1,
         {"P1"},
         {"Warning: Could not read line 3. Check format and transformation."}},
        {"a two-dimensional line without -2D",
         etls,
         "P1 32547733.184 5794636.635\n",
         false,
         1,
         {},
         {"Warning: Could not read line 1. Check format and transformation."}},
        {"a value that is no number, from a file",
         etls,
         "P1 32547733.184 5794636.635 60\nP7 3254x733.184 5794636.635 60\nP3 32541880.000 "
         "5790950.000 55.0",
         true,
         1,
         {"P1", "P3"},
         {"Exception 1: ", " Point number: P7"}},
        {"a value that is no number, from standard input",
         etls,
         "P7 3254x733.184 5794636.635 60\nP3 32541880.000 5790950.000 55.0\n",
         false,
         1,
         {"P3"},
         {". Point number: P7"}},
        {"outside the terrain model",
         kEtls2D,
         "P1 32547733.184 5794636.635\nP8 32600000.000 5900000.000\nP3 32541880.000 5790950.000\n",
         false,
         15,
         {"P1", "P3"},
         {"Exception 15: ", "Point number: P8"}},
        {"a line past the bound is skipped, named and the run goes on",
         etls,
         "P1 32547733.184 5794636.635 60\n" + overlong + "P3 32541880.000 5790950.000 55.0",
         true,
         1,
         {"P1", "P3"},
         {"Warning: Could not read line 2. Check format and transformation."}},
        {"a joined line past the bound ends where its continuation ends",
         etls,
         "Q1 \\\n" + overlong.substr(0, overlong.size() - 1) + " \\\n1 2 3\n" +
             "P3 32541880.000 5790950.000 55.0\n",
         false,
         1,
         {"P3"},
         {"Warning: Could not read line 3. Check format and transformation."}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new installation for each case, so that no input file or other trace of one case
        // reaches the next.
        ConsoleRoot root;
        std::vector<std::string> args = c.options;
        RunOptions options;
        if (c.fromFile) {
            root.WriteFile("in.txt", c.input);
            // Only the input is named, no output file, so the results still arrive on standard
            // output and are checked the same way as for standard input.
            args.push_back(root.File("in.txt"));
        } else {
            options.input = c.input;
        }
        const console_test::Run run = root.Start(args, options);
        EXPECT_EQ(run.status, c.status) << run.err;
        std::vector<std::string> names;
        for (const Point& p : Points(run.out)) names.push_back(p.name);
        // Compares names and order together: a dropped point must be missing without disturbing
        // its neighbours.
        EXPECT_EQ(names, c.written) << run.out;
        for (const std::string& text : c.texts) EXPECT_TRUE(Contains(run.err, text)) << run.err;
        // Failed points alone do not make the end abnormal: the run reports a normal end although
        // its exit code is not 0.
        EXPECT_TRUE(Contains(run.err, "Normales Ende")) << run.err;
    }
}

// Runs that cannot transform anything end before the point loop.
TEST(PointLoop, InputsThatCannotBeTransformedEndBeforeTheLoop) {
    // Without the terrain model, -2D has no source of heights, and the program must say which
    // index file it looked for.
    ConsoleRoot root(false);
    root.WriteFile("in.utm", console_test::kUtmPoints);
    const std::string index = root.File("components/veskar/dgm/ostavdgm.idx");
    RunOptions points;
    points.input = console_test::kUtmPoints;
    const console_test::Run noModel = root.Start(kEtls2D, points);
    EXPECT_EQ(noModel.status, 16) << noModel.err;
    EXPECT_EQ(noModel.out, "");
    EXPECT_TRUE(Contains(noModel.err, "Exception 16: ")) << noModel.err;
    EXPECT_TRUE(Contains(noModel.err, index)) << noModel.err;
    EXPECT_TRUE(Contains(noModel.err, "Abnormales Ende")) << noModel.err;
    // The warning given for single points must be absent, since no point may have been tried.
    EXPECT_FALSE(Contains(noModel.err, "liegen ausserhalb des DGM")) << noModel.err;
    // The search is case-sensitive, so "Abnormales Ende" does not count as a match for "Normales
    // Ende".
    EXPECT_FALSE(Contains(noModel.err, "Normales Ende\n")) << noModel.err;

    // A directory is refused where it is opened, as a missing file is.
    for (const std::string& input : {root.path(), root.File("missing.utm")}) {
        SCOPED_TRACE(input);
        const console_test::Run run =
            root.Start({"-l", "NISA7P_P53", "-t", "ETLS", input, root.File("out.gk")});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(Count(run.err, "Fehler beim Oeffnen der Input Datei " + input + "."), 1u)
            << run.err;
        // On Linux error 21 is EISDIR, which reading a directory gives. Its absence shows that the
        // directory was refused before any read was attempted.
        EXPECT_FALSE(Contains(run.err, "error 21")) << run.err;
        EXPECT_FALSE(Contains(run.err, "Normales Ende")) << run.err;
    }
}

TEST(PointLoop, StochasticOutputOnlyWithTheOption) {
    ConsoleRoot root;
    RunOptions options;
    // The three values after the height are accuracies. Both runs get this same line, so the
    // option alone accounts for the difference in their output.
    options.input = "P1 32547733.184 5794636.635 60.5 0.01 0.02 0.03\n";
    const std::vector<std::string> etls = {"-l", "NISA7P_P53", "-t", "ETLS"};
    const console_test::Run plain = root.Start(etls, options);
    std::vector<std::string> withS = etls;
    withS.push_back("+S");
    const console_test::Run stochastic = root.Start(withS, options);
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(stochastic.status, 0) << stochastic.err;
    // Without the option the accuracies are left out and the point stays on one line.
    EXPECT_EQ(Lines(plain.out).size(), 1u) << plain.out;
    EXPECT_GT(Lines(stochastic.out).size(), 1u) << stochastic.out;
    // The same line, continued by the accuracies.
    EXPECT_EQ(Lines(stochastic.out)[0], Lines(plain.out)[0] + " \\");
}

TEST(PointLoop, OutputIsAppendedAndNeverTheInputItself) {
    ConsoleRoot root;
    root.WriteFile("in.utm", console_test::kUtmPoints);
    const std::vector<std::string> lset = {"-t", "ETLS", "-l", "NISA7P_P53", "-time"};
    std::vector<std::string> args = lset;
    args.insert(args.end(), {root.File("in.utm"), root.File("out.gk")});

    // A child process inherits this mask, and the mode checked below depends on it: 0666 without
    // the bits of 022 is 0644. The mask stays set for the rest of the test process.
    umask(022);
    const console_test::Run first = root.Start(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(Contains(first.err, "Zeit: ")) << first.err;
    EXPECT_TRUE(Contains(first.err, " Millisekunden")) << first.err;
    struct stat info {};
    ASSERT_EQ(stat(root.File("out.gk").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    const std::string once = root.ReadFile("out.gk");
    EXPECT_EQ(Points(once).size(), 3u);
    // The same arguments again: the second run must add its results after the first ones, byte for
    // byte the same, and not replace them.
    ASSERT_EQ(root.Start(args).status, 0);
    EXPECT_EQ(root.ReadFile("out.gk"), once + once);

    // The same file, also through another name.
    ::symlink(root.File("in.utm").c_str(), root.File("alias.utm").c_str());
    // The second name is a symbolic link to the input, so comparing the two paths as text would
    // not be enough to refuse it.
    for (const char* output : {"in.utm", "alias.utm"}) {
        SCOPED_TRACE(output);
        args = lset;
        args.insert(args.end(), {root.File("in.utm"), root.File(output)});
        const console_test::Run same = root.Start(args);
        EXPECT_EQ(same.status, 1);
        EXPECT_TRUE(Contains(same.err, "Fehler beim Oeffnen der Output Datei " + root.File(output)))
            << same.err;
        // The refusal must come before anything is written: the input is neither emptied nor
        // appended to.
        EXPECT_EQ(root.ReadFile("in.utm"), console_test::kUtmPoints);
    }
}

}  // namespace

namespace {

TEST(PointLoop, StreamFailuresEndTheRunAsFailures) {
    ConsoleRoot root;
    root.WriteFile("in.utm", console_test::kUtmPoints);
    // A standard input that cannot be read: no normal end.
    RunOptions directory;
    // A directory can be opened for reading but not read, so unlike a directory named as the input
    // file, this one fails only inside the point loop.
    directory.inputPath = root.path();
    const console_test::Run unreadableInput =
        root.Start({"-l", "NISA7P_P53", "-t", "ETLS"}, directory);
    EXPECT_EQ(unreadableInput.status, 1);
    EXPECT_EQ(Count(unreadableInput.err, "read error in point stream"), 1u) << unreadableInput.err;
    EXPECT_TRUE(Contains(unreadableInput.err, "Fehler beim Lesen der Eingabe"));

    // Results that cannot be written are no normal end.
    const console_test::Run full =
        root.Start({"-l", "NISA7P_P53", "-t", "ETLS", root.File("in.utm"), "/dev/full"});
    EXPECT_EQ(full.status, 1);
    EXPECT_TRUE(Contains(full.err, "Fehler beim Schreiben der Ausgabe")) << full.err;
    EXPECT_FALSE(Contains(full.err, "Normales Ende")) << full.err;
}

}  // namespace

namespace {

// The log without its time stamps.
std::string Untimed(const std::string& log) {
    std::string text;
    for (const std::string& line : Lines(log))
        if (line.find("Version") == std::string::npos)
            text += (line.size() > 10 && line[2] == ':' && line[5] == ':' ? line.substr(10) : line) +
                    "\n";
    return text;
}

// The program on every CPU and, as under "taskset -c 0", on one: the same
// output, log and exit code over more lines than the file road's batches.
TEST(PointLoop, EveryCpuGivesWhatOneCpuGives) {
    ConsoleRoot root;
    std::string input = console_test::RandomUtmPoints(12000);
    // Failing lines at the very end, after all the good points, with a comment between them. P8
    // has no height and lies outside the terrain model, so it fails in both modes, but for
    // different reasons.
    input += "P9 1 2 3 4 5 6 7 8 9 10 11 12\n# end\nP8 32600000.000 5900000.000\n";
    root.WriteFile("in.utm", input);
    for (const bool twoD : {false, true}) {
        SCOPED_TRACE(twoD ? "-2D" : "3D");
        std::vector<std::string> args =
            twoD ? kEtls2D : std::vector<std::string>{"-l", "NISA7P_P53", "-t", "ETLS"};
        args.push_back(root.File("in.utm"));
        const console_test::Run all = root.Start(args);
        console_test::Run one;
        // The affinity is set on a thread of its own, and the program started from that thread
        // inherits it. The test's main thread keeps its CPUs, so the next round's unrestricted run
        // is not confined as well.
        std::thread thread([&] {
            cpu_set_t first;
            CPU_ZERO(&first);
            CPU_SET(0, &first);
            pthread_setaffinity_np(pthread_self(), sizeof first, &first);
            one = root.Start(args);
        });
        // `one` is written by the thread and may be read only after this join.
        thread.join();
        // The last failing point sets the code, and that is P8. In 3D it is a line that cannot be
        // read, code 1; with -2D it is read but has no terrain height, code 15.
        EXPECT_EQ(all.status, twoD ? 15 : 1) << all.err;
        EXPECT_EQ(one.status, all.status);
        // The two failing lines write nothing, and the echoed "# end" is not parsed as a point.
        EXPECT_EQ(Points(all.out).size(), 12000u);
        // Compared as a condition, so a failure reports only that the outputs differ instead of
        // printing two texts of 12000 lines.
        EXPECT_TRUE(one.out == all.out);
        // Compares the order of the messages too, so warnings from parallel work must appear in
        // the order of the input lines.
        EXPECT_EQ(Untimed(one.err), Untimed(all.err));
    }
}

}  // namespace
