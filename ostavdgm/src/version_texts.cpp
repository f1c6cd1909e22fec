// The library's version number and the description of a data file.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "ostavdgm.h"

namespace {

constexpr int kVersion = 204;
// Data files above this size [bytes] are the migrated model.
constexpr off_t kLargestClassicModel = 500000000;
// The part of TARVO_ROOT_DIR that counts [characters].
constexpr size_t kRootDirLimit = 4000;

// At most size characters, always terminated within them.
void CopyText(char* text, int size, const char* value) {
    // strncpy writes no terminator when value fills all size characters, so the last one is
    // overwritten with 0 afterwards. This needs a size of at least 1, which pDGMVersion checks
    // first.
    std::strncpy(text, value, static_cast<size_t>(size));
    text[size - 1] = 0;
}

std::string DataFilePath(const char* root, const char* name) {
    std::string path(root, strnlen(root, kRootDirLimit));
    // back() requires a non-empty path; the caller has already turned away an empty root.
    if (path.back() != '/' && path.back() != '\\') path += '/';
    return path + "veskar/dgm/" + name;
}

}  // namespace

extern "C" OSTAVDGM_API void pDLLVersion(int* version) {
    if (version) *version = kVersion;
}

extern "C" OSTAVDGM_API void pDGMVersion(const char* dataFileName, char* text, int size) {
    if (!text || size <= 0) return;
    // Written before anything can fail, so a missing file name still leaves a readable text.
    CopyText(text, size, "unbestimmt");
    if (!dataFileName || !*dataFileName) return;
    const char* root = std::getenv("TARVO_ROOT_DIR");
    if (!root || !*root) {
        CopyText(text, size,
                 "unbestimmt (Umgebungsvariable TARVO_ROOT_DIR kann nicht ermittelt werden)");
        return;
    }
    std::FILE* f = std::fopen(DataFilePath(root, dataFileName).c_str(), "rb");
    struct stat st;
    // The order matters: fstat needs an open file, and st holds values only after it succeeds. A
    // directory can be opened for reading too, hence the test for a regular file.
    const bool known = f && fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    if (f) std::fclose(f);
    struct tm date;
    if (!known || !gmtime_r(&st.st_mtime, &date)) {
        CopyText(text, size, "unbestimmt (Datendatei kann nicht ermittelt werden)");
        return;
    }
    char day[32];
    // tm_mon counts from 0 and tm_year from 1900, so 2 and 120 print as 03.2020. The day is taken
    // in UTC, whatever the machine's time zone.
    std::snprintf(day, sizeof day, "%02i.%02i.%04i", date.tm_mday, date.tm_mon + 1,
                  date.tm_year + 1900);
    char line[96];
    // The size alone picks the wording; a file of exactly 500000000 bytes still counts as DGM-T.
    std::snprintf(line, sizeof line,
                  st.st_size > kLargestClassicModel ? "ALKIS-MigDGM mit Stand vom %s"
                                                    : "DGM-T mit Stand vom %s",
                  day);
    CopyText(text, size, line);
}
