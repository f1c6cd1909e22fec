// The batch-file maker: replacement of keys, the directory rules of both
// generators, and the values that reach /bin/sh as typed.
#include <gtest/gtest.h>

#include <filesystem>

#include "generator_fixture.h"
#include "kvpatchd_make_shell.h"
#include "platform/batch.h"
#include "text_table.h"
#include "veskar_make_shell.h"

namespace fs = std::filesystem;

namespace {

// A shell with keys and values of its own, for the engine alone.
class TableShell : public CMakeShell {
  public:
    // Column 0 takes the key and column 1 its value, so the two calls must stay paired. The order
    // of the pairs becomes the order of replacement.
    TableShell(std::initializer_list<std::pair<const char*, const char*>> pairs) {
        for (const auto& pair : pairs) {
            AddEntry(pair.first, 0);
            AddEntry(pair.second, 1);
        }
    }
};

struct MakeCase {
    const char* what;
    std::string templateText;
    std::string expected;
};

}  // namespace

// The keys are replaced one after another over the text. %%A%% becomes a%%B%%, and the later key
// %%B%% turns that into ab. %%C%% becomes %%A%%, which stays, because the turn of %%A%% is already
// over.
TEST(GeneratorMake, ReplacesKeysInOrderAndEndsEveryLine) {
    const std::string dir = MakeTempDir();
    TableShell shell{{"%%A%%", "a%%B%%"}, {"%%B%%", "b"}, {"%%C%%", "%%A%%"}};
    // The UTF-16 text needs its length of 14 because it contains zero bytes: two for the mark and
    // two for each of six characters. The target is written without a mark.
    const MakeCase cases[] = {
        {"no key", "plain line\n", "plain line\n"},
        {"a key twice", "%%B%% and %%B%%\n", "b and b\n"},
        {"a later key inside a value is replaced", "x %%A%% y\n", "x ab y\n"},
        {"an earlier key inside a value stays", "%%C%%\n", "%%A%%\n"},
        {"last line without line end", "one\ntwo", "one\ntwo\n"},
        {"CR and CR LF line ends", "one\r\ntwo\rthree", "one\ntwo\nthree\n"},
        {"empty template", "", ""},
        {"case-sensitive", "%%b%%\n", "%%b%%\n"},
        {"UTF-8 mark dropped", "\xEF\xBB\xBFgr\xC3\xBC\xC3\x9F %%B%%\n", "gr\xC3\xBC\xC3\x9F b\n"},
        {"UTF-16 by its mark", std::string("\xFF\xFEx\0%\0%\0B\0%\0%\0", 14), "xb\n"},
    };
    for (const MakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(dir + "/t.cfg", c.templateText);
        ASSERT_EQ(shell.Make(wxFileName(dir + "/t.cfg"), wxFileName(dir + "/out.cfg")), 0);
        EXPECT_EQ(ReadBytes(dir + "/out.cfg"), c.expected);
    }
}

TEST(GeneratorMake, MissingTemplateLeavesNoTarget) {
    const std::string dir = MakeTempDir();
    TableShell shell{{"%%A%%", "a"}};
    // The template is read before the target is created, so a failure leaves no empty batch file
    // that could be run.
    EXPECT_EQ(shell.Make(wxFileName(dir + "/none.bat"), wxFileName(dir + "/out.bat")), 1);
    EXPECT_FALSE(Exists(dir + "/out.bat"));
    WriteBytes(dir + "/t.bat", "%%A%%");
    // The directory of the target is not created by Make; a missing one gives 1.
    EXPECT_EQ(shell.Make(wxFileName(dir + "/t.bat"), wxFileName(dir + "/no/such/out.bat")), 1);
}

// The extension of the files decides. In a .bat file a value becomes one shell word: 7 stays bare,
// the apostrophe is closed, escaped and opened again, and the empty value becomes '' so that the
// command does not lose an argument. A .cfg file is not read by the shell and gets the plain
// value.
TEST(GeneratorMake, CommandFilesGetValuesAsWordsConfigurationFilesAsTyped) {
    const std::string dir = MakeTempDir();
    TableShell shell{{"%%ID%%", "7"}, {"%%FILE%%", "/a dir/it's.xyz"}, {"%%E%%", ""}};
    WriteBytes(dir + "/t.bat", "x %%ID%% %%FILE%% %%E%%\n");
    ASSERT_EQ(shell.Make(wxFileName(dir + "/t.bat"), wxFileName(dir + "/out.bat")), 0);
    EXPECT_EQ(ReadBytes(dir + "/out.bat"), "x 7 '/a dir/it'\\''s.xyz' ''\n");
    WriteBytes(dir + "/t.cfg", "x %%ID%% %%FILE%%\n");
    ASSERT_EQ(shell.Make(wxFileName(dir + "/t.cfg"), wxFileName(dir + "/out.cfg")), 0);
    EXPECT_EQ(ReadBytes(dir + "/out.cfg"), "x 7 /a dir/it's.xyz\n");
}

TEST(GeneratorMake, ShellQuotingRoundTrips) {
    const char* const values[] = {
        "plain-1.5_x@y%z+q=r:s,t/u", "a b",       "it's", "$(touch PWNED)", "`id`",
        "x'; touch PWNED; echo '",   "tab\there", ""};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        // Checks the pair and not the exact form of the quoting. The view of a Germany generation
        // relies on it when it reads names back from mkmodel.bat.
        EXPECT_EQ(platform::shell_unquote(platform::shell_quote(value)), value);
    }
    EXPECT_EQ(platform::shell_quote("C:/data/jgd.xyz"), "C:/data/jgd.xyz");
    EXPECT_EQ(platform::shell_quote("a b"), "'a b'");
}

TEST(GeneratorMake, JapanDirectoriesFollowTheEnvironment) {
    GeneratorEnv env;
    CVeskarMakeShell shell;
    const std::string templateDir = env.InstallTemplates("japan");
    // MakeBatch sets the work directory from the id, its last argument, and creates it. MakeDoAll
    // and MakePolCfg write there, so they come after it.
    ASSERT_EQ(shell.MakeBatch("mkraster.temp.bat", "mkraster.bat", "/d/jgd", "/d/week",
                              "/o/Patch_05.bin", "c", 5),
              0);
    const std::string work = env.UserDir() + "/components/veskar/exec/generator_japan/JGD2000_5";
    EXPECT_EQ(shell.GetWorkDir(), work);
    EXPECT_TRUE(Exists(work + "/mkraster.bat"));
    EXPECT_EQ(shell.MakeDoAll(), 0);
    // There is no line end after the last command, unlike in the files that Make writes.
    EXPECT_EQ(ReadBytes(work + "/doall.bat"), "sh mkraster.bat\nsh prepare.bat\nsh mkmodel.bat");
    EXPECT_EQ(shell.MakePolCfg(), 0);
    EXPECT_EQ(ReadBytes(work + "/Pol.cfg"), ReadBytes(templateDir + "/Pol.temp.cfg"));
    EXPECT_EQ(ReadBytes(work + "/dummy.dat"), "");

    // Below the root installation the templates are in "generator", the work
    // in the home directory; a missing template directory is created empty.
    unsetenv("TARVO_USER_DIR");
    const std::string root = MakeTempDir();
    setenv("TARVO_ROOT_DIR", root.c_str(), 1);
    EXPECT_EQ(shell.MakeBatch("mkraster.temp.bat", "mkraster.bat", "a", "b", "c", "d", 6), 1);
    // The call fails for lack of a template, yet the work directory already follows the new id and
    // the new environment.
    EXPECT_EQ(shell.GetWorkDir(), env.Home() + "/.tarvo/veskar/exec/generator_japan/JGD2000_6");
    EXPECT_TRUE(fs::is_directory(root + "/veskar/generator/japan"));
    EXPECT_TRUE(fs::is_empty(root + "/veskar/generator/japan"));

    unsetenv("TARVO_ROOT_DIR");
    // A new shell, because the old one still knows its directories. With neither variable set it
    // never gets any, so the two calls below fail as well.
    CVeskarMakeShell lost;
    wxTEST_DIALOG(
        EXPECT_EQ(lost.MakeBatch("mkraster.temp.bat", "mkraster.bat", "a", "b", "c", "d", 6), 1),
        ExpectMessage(VeskarText(523)));
    EXPECT_EQ(lost.MakeDoAll(), 1);
    EXPECT_EQ(lost.MakePolCfg(), 1);
}

TEST(GeneratorMake, GermanyGenerationsAreNamedByTheirMinute) {
    GeneratorEnv env;
    env.InstallTemplates("germany_patch");
    CKvPatchDMakeShell shell;
    // The 30 seconds do not appear in the directory name, which ends with the minute.
    wxDateTime now(13, wxDateTime::May, 2025, 10, 9, 30);
    shell.SetClock([&] { return now; });
    wxString first[kGermanyValueCount], second[kGermanyValueCount];
    // Entry 2 holds the state code, which tells the two generations apart in the files they write.
    first[2] = "NI";
    second[2] = "SH";
    ASSERT_EQ(shell.MakeRaster(first), 0);
    const std::string work =
        env.UserDir() + "/components/veskar/exec/generator_germany_patch/20250513_1009";
    EXPECT_EQ(shell.GetWorkDir(), work);
    EXPECT_EQ(shell.GetTemplateDir(), env.UserDir() + "/components/veskar/generator/germany_patch");
    // MakeRaster also writes pol.cfg and dummy.dat, so one call prepares the directory for the
    // first run.
    EXPECT_TRUE(Exists(work + "/pol.cfg"));
    EXPECT_EQ(ReadBytes(work + "/dummy.dat"), "");
    // A second generation in the same minute writes its own values there.
    ASSERT_EQ(shell.MakeRaster(second), 0);
    // The directory of the same minute is used again and its files are replaced, so nothing of the
    // NI generation may remain in them.
    EXPECT_NE(ReadBytes(work + "/mkraster.bat").find("mkraster: SH"), std::string::npos);
    EXPECT_NE(ReadBytes(work + "/pol.cfg").find("for SH"), std::string::npos);

    // Below the root installation the work goes to the home directory.
    unsetenv("TARVO_USER_DIR");
    const std::string root = MakeTempDir();
    setenv("TARVO_ROOT_DIR", root.c_str(), 1);
    EXPECT_EQ(shell.MakeRaster(first), 1);  // no templates there
    EXPECT_EQ(shell.GetWorkDir(),
              env.Home() + "/.tarvo/veskar/exec/generator_germany_patch/20250513_1009");
    // Below the root installation the path has no "components" level, unlike below the user
    // directory.
    EXPECT_EQ(shell.GetTemplateDir(), root + "/veskar/generator/germany_patch");

    unsetenv("TARVO_ROOT_DIR");
    wxTEST_DIALOG(EXPECT_EQ(shell.MakeRaster(first), 1),
                  ExpectMessage("Umgebungsvaribale TARVO_ROOT_DIR nicht gesetzt!"));
    // The directories found earlier are no help here: without the variables the next step fails
    // too.
    EXPECT_EQ(shell.MakeModel(first), 1);
}
