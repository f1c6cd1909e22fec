// The patch directory and its process-wide cache. The cache lasts as long as
// the process, so every test here needs a process of its own (ctest runs
// each test alone).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "patch_file_builder.h"
#include "raster_test_support.h"
#include "trafokern/veskar_patch_files.h"
#include "wx_log_capture.h"

namespace {

namespace fs = std::filesystem;
using patch_fixture::PatchFileBuilder;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

// Points the library at a patch directory below the test's own temporary directory and offers
// helpers to fill it and to read patch names back. SetUp does not create that directory:
// WritePatch makes it on the first write, so a test that writes nothing starts with a missing one.
class PatchDirectory : public raster_test::TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // A second test in the same process would be served the patches cached by the first, so it
        // is skipped instead of failing for a misleading reason. The flag is static because each
        // test gets a fresh fixture object.
        static bool processUsed = false;
        if (processUsed) GTEST_SKIP() << "needs a process of its own for the patch cache";
        processUsed = true;
        // Cleared so that settings of the machine running the tests cannot choose the directory.
        // HOME is redirected as well, since it is the last fallback.
        for (const char* name : {"TARVO_USER_DIR", "TARVO_GLOBAL_DIR", "TARVO_ROOT_DIR"})
            unsetenv(name);
        setenv("HOME", Path("home").c_str(), 1);
        setenv("TARVO_USER_DIR", Path("user").c_str(), 1);
        // Must agree with what the library appends to TARVO_USER_DIR, the first row of the rules
        // table below.
        m_patchDir = m_dir / "user" / "components" / "veskar" / "patch";
    }

    std::string PatchPath(const std::string& file) const { return (m_patchDir / file).string(); }
    // The library prints the directory with a closing slash, which m_patchDir does not have, so it
    // is added here.
    std::string DirLine(const char* reading) const {
        return std::string(reading) + " from directory: " + m_patchDir.string() + "/\n";
    }

    // The version ends up in the patch name, so version 2 is later seen as NISA7P_P02 and tells
    // which file was read. The builder is taken by value, so setting its version leaves the
    // caller's copy alone.
    void WritePatch(const std::string& file, std::uint32_t version,
                    PatchFileBuilder builder = PatchFileBuilder()) const {
        // Uses the parent of the full path and not m_patchDir, so a name such as "sub/c.bin" also
        // gets its subdirectory.
        fs::create_directories(fs::path(PatchPath(file)).parent_path());
        builder.patch.header.patchVersion = version;
        builder.Write(PatchPath(file));
    }

    static std::vector<std::string> Names(const XVeskarPatchList& list) {
        std::vector<std::string> names;
        for (CXVeskarPatchRO* patch : list) names.emplace_back(patch->GetPatchName().utf8_str());
        return names;
    }

    fs::path m_patchDir;
};

// Every directory here is missing, which leaves the cache unfilled and lets
// the rules be tried one after another.
TEST_F(PatchDirectory, EnvironmentChoosesTheDirectory) {
    struct Rule {
        const char* user;  // null: not set
        const char* global;
        const char* root;
        std::string directory;
    };
    const std::string base = m_dir.string();
    // User comes before global, global before root, and HOME is the last resort; an empty variable
    // counts as unset. Root gets no "components" level and HOME gets ".tarvo" instead. Surplus
    // slashes collapse: "r//x//" gives "/r/x/".
    const Rule rules[] = {
        {"u", "g", "r", base + "/u/components/veskar/patch/"},
        {"", "g", "r", base + "/g/components/veskar/patch/"},
        {nullptr, "g/", "r", base + "/g/components/veskar/patch/"},
        {nullptr, "", "r", base + "/r/veskar/patch/"},
        {nullptr, nullptr, "r//x//", base + "/r/x/veskar/patch/"},
        {"", "", "", base + "/home/.tarvo/veskar/patch/"},
        {nullptr, nullptr, nullptr, base + "/home/.tarvo/veskar/patch/"},
    };
    auto set = [&](const char* name, const char* value) {
        // An empty value is passed on as empty. Prefixing it with the base would turn it into a
        // real directory and the fallback rows would test nothing.
        if (!value)
            unsetenv(name);
        else
            setenv(name, *value ? (base + "/" + value).c_str() : "", 1);
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.directory);
        set("TARVO_USER_DIR", rule.user);
        set("TARVO_GLOBAL_DIR", rule.global);
        set("TARVO_ROOT_DIR", rule.root);
        // A new object for each rule, because the directory is fixed at construction. The
        // variables therefore have to be set before this line.
        CVeskarPatchFiles files;
        files.SetVerbose(1);
        CaptureStderr();
        files.ReadAllPatches();
        EXPECT_EQ(GetCapturedStderr(),
                  "reading all patches from directory: " + rule.directory + "\n");
        EXPECT_TRUE(files.GetPatches()->empty());
    }

    // Chosen once, when the object is made.
    set("TARVO_USER_DIR", "first");
    CVeskarPatchFiles files;
    files.SetVerbose(1);
    set("TARVO_USER_DIR", "second");
    CaptureStderr();
    files.ReadAllPatchesHeader();
    EXPECT_EQ(GetCapturedStderr(), "reading all patch headers from directory: " + base +
                                       "/first/components/veskar/patch/\n");
}

// Each file has its own version, so a wrongly accepted one would show by number, for example
// NISA7P_P05 for the hidden file. The extension matches in either case. The expected order ignores
// case too: by plain byte value "B.Bin" would come before "a.BIN".
TEST_F(PatchDirectory, ReadsTheBinFilesOfTheDirectoryItselfInNameOrder) {
    WritePatch("B.Bin", 2);
    WritePatch("a.BIN", 1);
    WritePatch("a.dll", 3);
    WritePatch("a.bin.bak", 4);
    WritePatch(".hidden.bin", 5);
    WritePatch("sub/c.bin", 6);
    // Makes a directory whose own name ends in .bin; it must be neither read as a patch nor
    // searched.
    WritePatch("d.bin/e.bin", 7);
    // Neither a pipe (which would block the read) nor a dangling link is a file.
    ASSERT_EQ(mkfifo(PatchPath("pipe.bin").c_str(), 0600), 0);
    fs::create_symlink(PatchPath("nowhere"), PatchPath("dangling.bin"));

    CVeskarPatchFiles files;
    files.ReadAllPatchesHeader();
    const XVeskarPatchList& list = *files.GetPatches();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"NISA7P_P01", "NISA7P_P02"}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetPatchFileName(), PatchPath("a.BIN"));
    EXPECT_EQ(list[1]->GetPatchFileName(), PatchPath("B.Bin"));
}

TEST_F(PatchDirectory, FullScanSkipsBrokenFilesWithALogLine) {
    // Byte 1737 is the low byte of the first x value: 1659 header bytes, 54 of fixed component
    // fields, 8 of counts and 16 of offsets precede it. The flip turns 100 into 101, so all sizes
    // still fit and just the digest check can notice.
    WritePatch("bad.bin", 1, PatchFileBuilder().CorruptByte(1737));
    WritePatch("good.bin", 2);
    CVeskarPatchFiles files;
    files.SetVerbose(1);
    WxLogCapture log;
    CaptureStdout();
    CaptureStderr();
    files.ReadAllPatches();
    const std::string err = GetCapturedStderr();
    const std::string out = GetCapturedStdout();

    EXPECT_EQ(Names(*files.GetPatches()), std::vector<std::string>{"NISA7P_P02"});
    // A full scan loads the data along with the header, so the components exist.
    EXPECT_NE(files.GetPatches()->at(0)->GetComponentX(), nullptr);
    const std::string bad = PatchPath("bad.bin");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, wxLOG_Info);
    EXPECT_EQ(log.lines()[0].text, "exception while reading file\n" + bad +
                                       "\n9: checksum error while reading patch " + bad);
    // The full scan announces each file on stdout, before reading it, so the broken file is named
    // too. The header scan below writes its loading lines to stderr.
    EXPECT_EQ(out, "loading patch file: " + bad + "\nloading patch file: " + PatchPath("good.bin") +
                       "\n");
    EXPECT_EQ(err, DirLine("reading all patches") + "storing all patches to static cache\n");
}

// The header scan leaves the digests to the data load: only files that end
// inside their header are skipped.
TEST_F(PatchDirectory, HeaderScanSkipsShortFiles) {
    // The same damage that the full scan rejects; here the file is listed as NISA7P_P01.
    WritePatch("bad.bin", 1, PatchFileBuilder().CorruptByte(1737));
    // 1000 bytes end inside the comment field, well before the header's 1659.
    WritePatch("cut.bin", 2, PatchFileBuilder().CutAt(1000));
    WritePatch("good.bin", 3);
    CVeskarPatchFiles files;
    files.SetVerbose(1);
    WxLogCapture log;
    CaptureStderr();
    files.ReadAllPatchesHeader();
    const std::string err = GetCapturedStderr();
    EXPECT_EQ(Names(*files.GetPatches()), (std::vector<std::string>{"NISA7P_P01", "NISA7P_P03"}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "exception while reading file\n" + PatchPath("cut.bin") +
                                       "\n1215: something is wrong in file " +
                                       PatchPath("cut.bin"));
    EXPECT_EQ(err, DirLine("reading all patch headers") +
                       "loading patch file header: " + PatchPath("bad.bin") +
                       "\nloading patch file header: " + PatchPath("cut.bin") +
                       "\nloading patch file header: " + PatchPath("good.bin") +
                       "\nstoring all patches to static cache\n");
}

// Both files carry the name NISA7P_P53. The first scan lists what it read, while the cache takes a
// name once, so the second file is reported and then missing from later scans.
TEST_F(PatchDirectory, DuplicateNamesAreListedOnceOnlyAfterTheFirstScan) {
    WritePatch("dup1.bin", 53);
    WritePatch("dup2.bin", 53);
    CVeskarPatchFiles first;
    CaptureStderr();
    first.ReadAllPatchesHeader();
    // Reported whatever verbose says.
    EXPECT_EQ(GetCapturedStderr(), "Error: failed to store 'NISA7P_P53' patch in cache.\n");
    // A copy of the list, holding the same patch pointers, for comparison with the later scan.
    const XVeskarPatchList firstList = *first.GetPatches();
    ASSERT_EQ(firstList.size(), 2u);
    EXPECT_EQ(firstList[0]->GetPatchFileName(), PatchPath("dup1.bin"));

    CVeskarPatchFiles later;
    CaptureStderr();
    later.ReadAllPatchesHeader();
    EXPECT_EQ(GetCapturedStderr(), "");
    // Compares pointers: the later scan hands out the very patch read from dup1.bin, which came
    // first by name.
    EXPECT_EQ(*later.GetPatches(), XVeskarPatchList{firstList[0]});
}

TEST_F(PatchDirectory, LaterScansComeFromTheCacheWithoutReadingFiles) {
    WritePatch("one.bin", 1);
    WritePatch("two.bin", 2);
    CVeskarPatchFiles headers;
    headers.ReadAllPatchesHeader();
    const XVeskarPatchList cached = *headers.GetPatches();
    ASSERT_EQ(cached.size(), 2u);
    // With the files gone, the second object can get its patches from nowhere but the cache.
    fs::remove_all(m_patchDir);

    CVeskarPatchFiles full;
    full.SetVerbose(1);
    CaptureStderr();
    full.ReadAllPatches();
    EXPECT_EQ(GetCapturedStderr(), "fetching all patches from static cache\n");
    EXPECT_EQ(*full.GetPatches(), cached);
    // Still the header-only patches of the first scan.
    for (CXVeskarPatchRO* patch : cached) EXPECT_EQ(patch->GetComponentX(), nullptr);
}

// A scan that finds no directory does not count as filling the cache, so the same object looks at
// the disk again on its next call.
TEST_F(PatchDirectory, AMissingDirectoryIsReadOnceItExists) {
    CVeskarPatchFiles files;
    files.ReadAllPatchesHeader();
    EXPECT_TRUE(files.GetPatches()->empty());
    WritePatch("late.bin", 9);
    files.ReadAllPatchesHeader();
    EXPECT_EQ(Names(*files.GetPatches()), std::vector<std::string>{"NISA7P_P09"});
}

// The counterpart of the missing directory: one that exists but holds no patches is a completed
// scan. Its empty result is kept, and a file added afterwards stays unseen for the rest of the
// process.
TEST_F(PatchDirectory, AnEmptyDirectoryFillsTheCache) {
    fs::create_directories(m_patchDir);
    CVeskarPatchFiles files;
    files.ReadAllPatchesHeader();
    WritePatch("late.bin", 9);
    files.ReadAllPatchesHeader();
    EXPECT_TRUE(files.GetPatches()->empty());
}

TEST_F(PatchDirectory, CachesAtMost256Patches) {
    // Versions 0 to 256 make 257 files, one more than fits. Three-digit file names make name order
    // equal version order, so the patch left over is the one of version 256.
    for (std::uint32_t version = 0; version <= 256; ++version) {
        char file[16];
        std::snprintf(file, sizeof file, "p%03u.bin", version);
        WritePatch(file, version);
    }
    CVeskarPatchFiles first;
    CaptureStderr();
    first.ReadAllPatchesHeader();
    EXPECT_EQ(GetCapturedStderr(), "Error: failed to store 'NISA7P_P256' patch in cache.\n");
    // The limit applies to the cache and not to the scan that read the files, which still lists
    // all 257.
    EXPECT_EQ(first.GetPatches()->size(), 257u);

    CVeskarPatchFiles later;
    later.ReadAllPatchesHeader();
    ASSERT_EQ(later.GetPatches()->size(), 256u);
    EXPECT_EQ(later.GetPatches()->back()->GetPatchName(), "NISA7P_P255");
}

// Scans of several threads do not overlap: the files are read once and
// every thread gets the same patches.
TEST_F(PatchDirectory, ConcurrentScansReadTheFilesOnce) {
    for (std::uint32_t version = 1; version <= 3; ++version)
        WritePatch("p" + std::to_string(version) + ".bin", version);
    constexpr int kThreads = 4;
    // Sized before the threads start, so each thread writes its own element and the vector never
    // moves. The index is captured by value because the loop goes on changing it.
    std::vector<XVeskarPatchList> lists(kThreads);
    CaptureStderr();
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&lists, i] {
            CVeskarPatchFiles files;
            files.ReadAllPatches();
            lists[i] = *files.GetPatches();
        });
    for (std::thread& t : threads) t.join();
    // Storing a name twice prints an error even without verbose, as the duplicates test shows, so
    // silence here speaks against a second fill.
    EXPECT_EQ(GetCapturedStderr(), "");
    ASSERT_EQ(lists[0].size(), 3u);
    // Equal pointers, not merely equal contents: the threads share one set of patches.
    for (const XVeskarPatchList& list : lists) EXPECT_EQ(list, lists[0]);
}

}  // namespace
