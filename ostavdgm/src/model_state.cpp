/*
 * Keeps the one terrain model of the process and finds tiles in it. Callers share the state
 * through Model(), the search relies on records sorted by Key, and a release returns everything to
 * the empty start.
 */
#include "model_state.h"

#include <cerrno>
#include <cmath>
#include <cstring>

ModelState& Model() {
    static ModelState state;
    return state;
}

void ReleaseModel() {
    ModelState& m = Model();
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity.
    std::vector<TIndexRecord>().swap(m.records);
    m.data.Close();
    m.dataOpen = false;
    m.loaded = false;
}

const TIndexRecord* FindTile(const ModelState& m, int64_t key) {
    int64_t lo = 0;
    int64_t hi = static_cast<int64_t>(m.records.size()) - 1;
    while (lo <= hi) {
        const int64_t mid = (lo + hi) / 2;
        const int64_t k = m.records[mid].Key;
        if (k > key) {
            hi = mid - 1;
        } else if (k < key) {
            lo = mid + 1;
        } else {
            return &m.records[mid];
        }
    }
    return nullptr;
}

int64_t TileKey(double easting, double northing) {
    // East 4520123.4 and north 5800999 give 4520 · 10000 + 5800 = 45205800.
    return static_cast<int64_t>(std::trunc(easting / 1000.0)) * 10000 +
           static_cast<int64_t>(std::trunc(northing / 1000.0));
}

void ReportFileError(std::FILE* f) {
    const int error = errno;
    const bool atEnd = f && std::feof(f) && !std::ferror(f);
    std::fprintf(stderr, "ostavdgm.dll: %s\n",
                 atEnd || error == 0 ? "unexpected end of file" : std::strerror(error));
}
