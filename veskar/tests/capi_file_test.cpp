// Coordinate files through the C interface: the loop's bytes against the
// point reader and the point writers, and its results and refusals.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "agency_model_writer.h"
#include "capi_scenario.h"
#include "trafokern/kv_point.h"
#include "wx_log_capture.h"

namespace {

namespace fs = std::filesystem;
using capi_test::CapiScenario;

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the point reader, the point call and the point writers make of input
// on the handle's current set-up: the file loop's oracle.
std::string Oracle(capi_test::CapiLibrary& lib, void* handle, const std::string& input,
                   bool geographicOutput, bool twoD = false) {
    wxMemoryInputStream in(input.data(), input.size());
    wxMemoryOutputStream bytes;
    wxTextOutputStream out(bytes);
    CXKvPoint point;
    for (;;) {
        const int read = point.ReadPoint(in, &out, twoD, true, nullptr);
        if (read == 2) break;
        if (read == 1) continue;
        CXKvPoint transformed(point);
        if (lib.VeskarStructEx2(handle, point.GetKoord(), transformed.GetKoord()) != 0) continue;
        if (geographicOutput)
            transformed.PunktOutLLh(out);
        else
            transformed.PunktOutSol(out);
    }
    std::string text(bytes.GetLength(), '\0');
    bytes.CopyTo(text.data(), text.size());
    return text;
}

// Geographic ETRS89 lines around Hannover in degrees, minutes and seconds,
// with comment lines, points without height and lines that are no point
// among them: more output than one block of the writer.
std::string GeneratedInput(int points) {
    std::string text;
    char line[128];
    for (int i = 0; i < points; ++i) {
        if (i % 7 == 0) text += "# block " + std::to_string(i) + " \xc3\xa4\n";
        if (i % 53 == 0) text += "lonely\n";
        const int minutes = i % 60, seconds = (i * 7) % 60;
        if (i % 11 == 0)
            std::snprintf(line, sizeof line, "P%05d 52 %02d %02d.12345 9 %02d 30.5\n", i, minutes,
                          seconds, minutes);
        else
            std::snprintf(line, sizeof line, "P%05d 52 %02d %02d.12345 9 %02d 30.5 %d.25\n", i,
                          minutes, seconds, minutes, i % 400);
        text += line;
    }
    return text;
}

TEST_F(CapiScenario, FileCalls) {
    StartPlainHandle();
    const fs::path dir = installation.root.path();
    const fs::path in = dir / "in.txt", out = dir / "out.txt";

    // A comment, two points and one without height, which the plain handle
    // cannot take (13): that point is left out, and the result says so.
    WriteFile(in,
              "# Hannover\n"
              "A 52 22 33.24 9 43 55.2 100\n"
              "B 53 06 00 8 48 00 30\n"
              "C 52 30 00 7 12 00\n");
    WriteFile(out, "earlier content\n");
    EXPECT_EQ(
        lib->VeskarFileEx(handle, "NISA7P_P53", "ETLS", 0, 0, 0.0, in.c_str(), out.c_str(), 0, 0),
        13);
    // The pipelines' oracle gives 3549920.752288 5804981.769606 56.361536 and
    // 3486673.554507 5885325.945077 -11.845304; the library lies within
    // 7e-5 m of it.
    const std::string gk = ReadFile(out);
    EXPECT_EQ(gk,
              "earlier content\n"
              "# Hannover\n"
              "           A   3549920.7523  5804981.7697     56.3615\n"
              "           B   3486673.5545  5885325.9451    -11.8453\n");

    // Back into ETRS89, in degrees, minutes and seconds.
    const fs::path back = dir / "back.txt";
    WriteFile(in, gk.substr(gk.find('\n') + 1));
    EXPECT_EQ(lib->VeskarFile(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, in.c_str(), back.c_str()),
              0);
    EXPECT_EQ(ReadFile(back),
              "# Hannover\n"
              "           A   52 22 33.24000    9 43 55.20000    100.0000\n"
              "           B   53  6  0.00000    8 48  0.00000     30.0000\n");

    // One file for both sides is refused and stays as it was.
    WxLogCapture log;
    EXPECT_EQ(
        lib->VeskarFileEx(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, in.c_str(), in.c_str(), 0, 0),
        2);
    const fs::path link = dir / "link.txt";
    fs::create_symlink(in, link);
    EXPECT_EQ(lib->VeskarFile(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, in.c_str(), link.c_str()),
              2);
    EXPECT_EQ(ReadFile(in), gk.substr(gk.find('\n') + 1));

    // A missing input is named with its full path and creates no output.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    EXPECT_EQ(lib->VeskarFile(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, "missing.txt", "new.txt"),
              1);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().text, "exception 1: Error while open file " +
                                           (fs::canonical(dir) / "missing.txt").string() + ".");
    EXPECT_FALSE(fs::exists(dir / "new.txt"));
    // So is a directory, which opens but is no file to read.
    fs::create_directory(dir / "folder");
    EXPECT_EQ(lib->VeskarFile(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, "folder", "new.txt"), 1);
    EXPECT_EQ(log.lines().back().text, "exception 1: Error while open file " +
                                           (fs::canonical(dir) / "folder").string() + ".");
    EXPECT_FALSE(fs::exists(dir / "new.txt"));
    // Outputs that cannot be opened or written.
    EXPECT_EQ(lib->VeskarFile(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, in.c_str(),
                              (dir / "no" / "such.txt").c_str()),
              2);
    EXPECT_EQ(lib->VeskarFile(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, in.c_str(), "/dev/full"), 2);
    EXPECT_EQ(lib->VeskarFile(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, nullptr, back.c_str()), 1);
    EXPECT_EQ(lib->VeskarFile(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, in.c_str(), nullptr), 2);
    // The set-up comes first: its code, before any file is looked at.
    EXPECT_EQ(lib->VeskarFile(handle, "XXXX", "LSET", 0, 0, 0.0, "missing.txt", "new.txt"), 6);
    EXPECT_EQ(lib->VeskarFile(nullptr, "NISA7P_P53", "LSET", 0, 0, 0.0, in.c_str(), "new.txt"), 4);
}

// work() on a thread whose affinity mask holds the first CPU alone: the file
// calls then take the serial loop.
template <class Work>
auto OnOneCpu(Work work) {
    decltype(work()) result{};
    std::thread thread([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(0, &one);
        pthread_setaffinity_np(pthread_self(), sizeof one, &one);
        result = work();
    });
    thread.join();
    return result;
}

// More lines than three batches of the file road: on every CPU and on one,
// the bytes of the point reader's and writers' loop.
TEST_F(CapiScenario, FileLoopBytes) {
    StartPlainHandle();
    const fs::path dir = installation.root.path();
    const fs::path in = dir / "in.txt", gk = dir / "gk.txt", gkOne = dir / "gk1.txt",
                   back = dir / "back.txt";
    const std::string input = GeneratedInput(12000);
    WriteFile(in, input);
    ASSERT_EQ(
        lib->VeskarFileEx(handle, "NISA7P_P53", "ETLS", 0, 0, 0.0, in.c_str(), gk.c_str(), 0, 0),
        13);
    EXPECT_EQ(OnOneCpu([&] {
                  return lib->VeskarFileEx(handle, "NISA7P_P53", "ETLS", 0, 0, 0.0, in.c_str(),
                                           gkOne.c_str(), 0, 0);
              }),
              13);
    const std::string projected = ReadFile(gk);
    ASSERT_GT(projected.size(), 2 * 64 * 1024u);
    EXPECT_EQ(projected, Oracle(*lib, handle, input, false));
    EXPECT_TRUE(ReadFile(gkOne) == projected);

    ASSERT_EQ(lib->VeskarFile(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, gk.c_str(), back.c_str()),
              0);
    EXPECT_EQ(ReadFile(back), Oracle(*lib, handle, projected, true));

    // A value that is no number ends the call with its code, everything
    // before it written.
    const fs::path bad = dir / "bad.txt", partial = dir / "partial.txt";
    const size_t cut = input.find("\nP09000 ") + 1;
    WriteFile(bad, input.substr(0, cut) + "P09000 52 x 9 0 0 10\n" + input.substr(cut));
    WxLogCapture log;
    EXPECT_EQ(lib->VeskarFileEx(handle, "NISA7P_P53", "ETLS", 0, 0, 0.0, bad.c_str(),
                                partial.c_str(), 0, 0),
              1);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().text, "exception 1: error while reading point");
    EXPECT_TRUE(ReadFile(partial) == Oracle(*lib, handle, input.substr(0, cut), false));
}

// The terrain-model handle takes two-dimensional lines and completes their
// heights; a point where the model has no tile fails with its code.
TEST_F(CapiScenario, FileCallsWithDgm) {
    germany_test::WritePatch(installation, "p53.bin", capi_test::NisaPatch(53),
                             capi_test::kConstantGrid, capi_test::ConstantField);
    const fs::path dir = installation.root.path();
    fs::create_directories(dir / "components" / "veskar" / "dgm");
    agency_model::Write(agency_model::StandardModel(),
                        (dir / "components" / "veskar" / "dgm" / "ostavdgm.idx").string());
    lib = Load();
    int status = -1;
    handle = lib->VeskarInit2DTo3D(&status);
    ASSERT_EQ(status, 0);

    const fs::path in = dir / "in.txt", out = dir / "out.txt", outOne = dir / "out1.txt";
    // G1 in the tile of constant 42 m, G2 in the missing tile; enough of them
    // for workers of their own, which share the one terrain model.
    std::string input = "G1 3501500 5800500\nG2 3501500 5801500\n";
    for (int i = 0; i < 6000; ++i)
        input += "G1_" + std::to_string(i) + " 3501" + std::to_string(100 + i % 800) +
                 " 5800500\nG2_" + std::to_string(i) + " 3501500 5801500\n";
    WriteFile(in, input);
    EXPECT_EQ(lib->VeskarFile(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, in.c_str(), out.c_str()),
              15);
    EXPECT_EQ(OnOneCpu([&] {
                  return lib->VeskarFile(handle, "NISA7P_P53", "LSET", 0, 0, 0.0, in.c_str(),
                                         outOne.c_str());
              }),
              15);
    const std::string written = ReadFile(out);
    EXPECT_EQ(written.find("G2"), std::string::npos);
    EXPECT_NE(written.find("G1"), std::string::npos);
    EXPECT_TRUE(written == Oracle(*lib, handle, input, true, true));
    EXPECT_TRUE(ReadFile(outOne) == written);
}

}  // namespace
