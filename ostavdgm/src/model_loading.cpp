// Loading and releasing the model: pGitterParams and pGitterEnde.
#include <sys/stat.h>

#include <cstdio>
#include <new>
#include <string>

#include "little_endian.h"
#include "model_state.h"
#include "ostavdgm.h"

namespace {

enum LoadCode {
    kLoaded = 0,
    kNoDataFile = 1,
    kNoIndex = 2,
    kNotAPair = 3,
    kEmpty = 4,
    kReadError = 5,
    kOutOfMemory = 6,
};

// The files one load opens; whatever is still held at the end is closed.
struct OpenFiles {
    std::FILE* index = nullptr;
    std::FILE* data = nullptr;
    ~OpenFiles() {
        if (index) std::fclose(index);
        if (data) std::fclose(data);
    }
};

bool FileSize(std::FILE* f, off_t* size) {
    struct stat st;
    if (fstat(fileno(f), &st) != 0) return false;
    *size = st.st_size;
    return true;
}

bool ReadBlock(std::FILE* f, void* to, size_t bytes) {
    if (std::fread(to, 1, bytes, f) == bytes) return true;
    ReportFileError(f);
    return false;
}

// The index header (0, A, B, ·) and the data header (0, A AND B, A XOR B, ·)
// show that the two files were delivered together.
bool HeadersPair(const unsigned char* index, const unsigned char* data) {
    const int32_t a = Int32At(index + 4);
    const int32_t b = Int32At(index + 8);
    return Int32At(data) == Int32At(index) && Int32At(data + 4) == (a & b) &&
           Int32At(data + 8) == (a ^ b);
}

int Load(const std::string& indexPath, OpenFiles& files, off_t* dataSize, int32_t* systemVal) {
    files.index = std::fopen(indexPath.c_str(), "rb");
    if (!files.index) return kNoIndex;
    off_t indexSize = 0;
    if (!FileSize(files.index, &indexSize)) {
        ReportFileError(nullptr);
        return kReadError;
    }
    if (indexSize == 0) return kEmpty;

    // Too short a path names no data file beside it.
    if (indexPath.size() < 4) return kNoDataFile;
    const std::string dataPath = indexPath.substr(0, indexPath.size() - 4) + ".dat";
    files.data = std::fopen(dataPath.c_str(), "rb");
    if (!files.data || !FileSize(files.data, dataSize)) return kNoDataFile;
    if (*dataSize == 0) return kEmpty;

    unsigned char first[16];
    if (!ReadBlock(files.index, first, sizeof first)) return kReadError;
    off_t count = indexSize / 16;
    if (Int32At(first) == 0) {
        unsigned char dataHeader[16];
        if (!ReadBlock(files.data, dataHeader, sizeof dataHeader)) return kReadError;
        if (!HeadersPair(first, dataHeader)) return kNotAPair;
        --count;
    } else if (fseeko(files.index, 0, SEEK_SET) != 0) {
        ReportFileError(files.index);
        return kReadError;
    }
    if (count == 0) return kEmpty;

    ModelState& m = Model();
    try {
        m.records.resize(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        std::fputs("ERROR: FATAL, out of memory in ostavdgm Library !\n", stderr);
        std::fflush(stderr);
        return kOutOfMemory;
    }
    if (!ReadBlock(files.index, m.records.data(), m.records.size() * sizeof(TIndexRecord))) {
        return kReadError;
    }
    Int32sFromLittleEndian(&m.records.front().Key, m.records.size() * 4);
    *systemVal = m.records.front().Key < 100000000 ? 1 : 2;
    return kLoaded;
}

}  // namespace

extern "C" OSTAVDGM_API void pGitterParams(const char* indexPath, TGitterParams* result) {
    if (!result) return;
    result->ReturnVal = kNoIndex;
    result->SystemVal = 0;
    if (!indexPath || !*indexPath) return;

    // A model loaded before goes first, so a second load leaks nothing.
    ReleaseModel();
    OpenFiles files;
    int32_t systemVal = 0;
    off_t dataSize = 0;
    const int code = Load(indexPath, files, &dataSize, &systemVal);
    result->ReturnVal = code;
    if (code != kLoaded) {
        ReleaseModel();
        return;
    }
    ModelState& m = Model();
    // Mapped, not read: a model of several gigabytes loads at once.
    m.data.Open(files.data, dataSize);
    files.data = nullptr;
    m.dataOpen = true;
    m.loaded = true;
    result->SystemVal = systemVal;
}

extern "C" OSTAVDGM_API int pGitterEnde(void) {
    ReleaseModel();
    return 0;
}
