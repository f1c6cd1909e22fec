// The version number and the description of a data file.
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "model_test_support.h"

namespace {

TEST(Version, Is204) {
    int v = 0;
    pDLLVersion(&v);
    EXPECT_EQ(v, 204);
    pDLLVersion(nullptr);
}

// Seconds since 1970 of midnight UTC on a date.
time_t Utc(int year, int month, int day) {
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    return timegm(&t);
}

class DataFileText : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::getenv("TARVO_ROOT_DIR");
        m_hadRoot = old != nullptr;
        if (old) m_oldRoot = old;
        std::filesystem::create_directories(m_dir.File("veskar/dgm"));
    }
    void TearDown() override {
        if (m_hadRoot) {
            setenv("TARVO_ROOT_DIR", m_oldRoot.c_str(), 1);
        } else {
            unsetenv("TARVO_ROOT_DIR");
        }
    }

    // A data file of the given size [bytes], last modified at time.
    void MakeFile(const char* name, off_t size, time_t time) {
        const std::string path = m_dir.File(std::string("veskar/dgm/") + name);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        ASSERT_EQ(truncate(path.c_str(), size), 0);
        const struct timeval times[2] = {{time, 0}, {time, 0}};
        ASSERT_EQ(utimes(path.c_str(), times), 0);
    }

    static std::string Text(const char* name, int size = 200) {
        char buffer[200];
        std::memset(buffer, 'x', sizeof buffer);
        pDGMVersion(name, buffer, size);
        return std::string(buffer, strnlen(buffer, sizeof buffer));
    }

    agency_model::ScratchDir m_dir;
    bool m_hadRoot = false;
    std::string m_oldRoot;
};

TEST_F(DataFileText, KindAndDateOfTheFile) {
    MakeFile("dgm.dat", 1000, Utc(2024, 1, 1) + 3600);
    MakeFile("grenze.dat", 500000000, Utc(2023, 12, 31) + 86399);
    MakeFile("alkis.dat", 500000001, Utc(2019, 7, 9));
    struct Case {
        const char* what;
        std::string root;
        const char* name;
        const char* text;
    } cases[] = {
        {"small file", m_dir.path(), "dgm.dat", "DGM-T mit Stand vom 01.01.2024"},
        {"root ending in a slash", m_dir.path() + "/", "dgm.dat", "DGM-T mit Stand vom 01.01.2024"},
        {"500000000 bytes", m_dir.path(), "grenze.dat", "DGM-T mit Stand vom 31.12.2023"},
        {"500000001 bytes", m_dir.path(), "alkis.dat", "ALKIS-MigDGM mit Stand vom 09.07.2019"},
        {"missing file", m_dir.path(), "fehlt.dat",
         "unbestimmt (Datendatei kann nicht ermittelt werden)"},
        {"empty root", "", "dgm.dat",
         "unbestimmt (Umgebungsvariable TARVO_ROOT_DIR kann nicht ermittelt werden)"},
        {"a directory", m_dir.path(), ".", "unbestimmt (Datendatei kann nicht ermittelt werden)"},
        {"no name", m_dir.path(), nullptr, "unbestimmt"},
        {"empty name", m_dir.path(), "", "unbestimmt"},
    };
    for (const Case& c : cases) {
        setenv("TARVO_ROOT_DIR", c.root.c_str(), 1);
        EXPECT_EQ(Text(c.name), c.text) << c.what;
    }
    unsetenv("TARVO_ROOT_DIR");
    EXPECT_EQ(Text("dgm.dat"),
              "unbestimmt (Umgebungsvariable TARVO_ROOT_DIR kann nicht ermittelt werden)");
}

TEST_F(DataFileText, TextIsCutToTheBuffer) {
    MakeFile("dgm.dat", 1000, Utc(2024, 1, 1));
    setenv("TARVO_ROOT_DIR", m_dir.path().c_str(), 1);
    EXPECT_EQ(Text("dgm.dat", 6), "DGM-T");
    EXPECT_EQ(Text("dgm.dat", 1), "");
    char untouched[4] = {'a', 'b', 'c', 0};
    pDGMVersion("dgm.dat", untouched, 0);
    pDGMVersion("dgm.dat", nullptr, 10);
    EXPECT_STREQ(untouched, "abc");
}

}  // namespace
