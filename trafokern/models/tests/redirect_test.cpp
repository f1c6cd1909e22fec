// Output redirection to files and to the console.
#include "trafokern/redirect.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "raster_test_support.h"

namespace {

using raster_test::Catch;
using raster_test::ReadFile;
using raster_test::WriteFile;

class Redirect : public raster_test::TempDirTest {
  protected:
    wxString Name(const std::string& name) const { return wxString::FromUTF8(Path(name)); }
};

TEST_F(Redirect, OneFileTakesBothOutputsInOrderAndIsAppendedTo) {
    WriteFile(Path("log.txt"), "earlier run\n");
    {
        CXRedirect redirect;
        redirect.Create(Name("log.txt"), Name("log.txt"));
        redirect.WriteStdout(wxString("out 1\n"));
        redirect.WriteStderr(wxString("err 1\n"));
        redirect.WriteStdout(L"out %d\n", 2);
        redirect.WriteStderr(L"%ls=%d\n", L"Größe", 3);
        // Buffered until the chain is released.
        EXPECT_EQ(ReadFile(Path("log.txt")), "earlier run\n");
    }
    EXPECT_EQ(ReadFile(Path("log.txt")),
              "earlier run\nout 1\nerr 1\nout 2\nGr\xC3\xB6\xC3\x9F"
              "e=3\n");
}

TEST_F(Redirect, SeparateFilesAndTheFormattingForm) {
    CXRedirect redirect;
    redirect.Create(Name("out.txt"), Name("err.txt"));
    redirect.WriteStdout(L"%d", 12);
    redirect.WriteStderr(wxString("warning"));
    redirect.ClearOutput();
    EXPECT_EQ(ReadFile(Path("out.txt")), "12");
    // The error chain lives on after the output chain was released.
    redirect.WriteStderr(L"\n%s", "narrow");
    redirect.ClearError();
    EXPECT_EQ(ReadFile(Path("err.txt")), "warning\nnarrow");

    // New files have the mode of any new file.
    const mode_t mask = umask(022);
    umask(mask);
    struct stat info {};
    ASSERT_EQ(stat(Path("out.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);
}

TEST_F(Redirect, ChainsNotBuiltAndFilesThatCannotBeOpened) {
    CXRedirect never;
    for (auto write : {+[](CXRedirect& r) { r.WriteStdout(wxString("x")); },
                       +[](CXRedirect& r) { r.WriteStderr(L"%d", 1); }}) {
        const auto thrown = Catch([&] { write(never); });
        EXPECT_EQ(thrown.code, 1905);
        EXPECT_EQ(thrown.message, "output not initialised");
    }

    CXRedirect redirect;
    const wxString bad = Name("no/such/dir/out.txt");
    const auto thrown = Catch([&] { redirect.InitStdOut(bad); });
    EXPECT_EQ(thrown.code, 1904);
    EXPECT_EQ(thrown.message, "error while open file " + bad);
    EXPECT_EQ(Catch([&] { redirect.WriteStdout(wxString("x")); }).code, 1905);

    // A shared stream is forgotten by the error chain when the output chain
    // is released; releasing the error chain leaves the output chain alone.
    redirect.Create(Name("both.txt"), Name("both.txt"));
    redirect.ClearError();
    redirect.WriteStdout(wxString("still"));
    redirect.InitStdErr(Name("both.txt"));
    redirect.ClearOutput();
    EXPECT_EQ(Catch([&] { redirect.WriteStderr(wxString("x")); }).code, 1905);
    EXPECT_EQ(ReadFile(Path("both.txt")), "still");
}

// In a child whose descriptors 1 and 2 go to a file: console output, then
// released chains, then a file opened and the console written again.
TEST_F(Redirect, ConsoleDescriptorsStayOpenAfterRelease) {
    const std::string path = Path("console.txt");
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) _exit(2);
        close(fd);
        bool ok = true;
        {
            CXRedirect redirect;
            redirect.Create("", "");
            redirect.WriteStdout(L"out %d\n", 1);
            redirect.WriteStderr(wxString("err\n"));
            redirect.ClearOutput();
            redirect.ClearError();
            // Had 1 been closed, this file would receive it.
            const int other = open(Path("other.txt").c_str(), O_WRONLY | O_CREAT, 0600);
            ok = other > 2;
            ok = write(1, "after\n", 6) == 6 && ok;
            redirect.InitStdOut("");
            redirect.WriteStdout(wxString("again\n"));
        }
        ok = write(1, "end\n", 4) == 4 && ok;
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(path), "out 1\nerr\nafter\nagain\nend\n");
    EXPECT_EQ(ReadFile(Path("other.txt")), "");
}

}  // namespace
