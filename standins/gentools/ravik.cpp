// Stand-in plotting tool "ravik": records every call as a line
// "KV_OUT=<value> <arguments>" in "ravik_calls.log" of the working
// directory. Its own option "-area <file>" writes "ravik_area.out", whose
// first line has 9 blank-separated parts; parts 5 to 8 are the smallest
// latitude, smallest longitude, largest latitude and largest longitude
// (degrees) of the "name lat lon h" points of the file.
#include <algorithm>
#include <fstream>

#include "tool_io.h"

namespace {

int WriteArea(const char* file) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "ravik: cannot read %s\n", file);
        return 4;
    }
    double lat0 = 1e9, lon0 = 1e9, lat1 = -1e9, lon1 = -1e9;
    int count = 0;
    std::string line, name;
    std::vector<double> v;
    while (std::getline(in, line)) {
        if (!ReadPointLine(line, name, v) || v.size() < 2) continue;
        lat0 = std::min(lat0, v[0]), lat1 = std::max(lat1, v[0]);
        lon0 = std::min(lon0, v[1]), lon1 = std::max(lon1, v[1]);
        ++count;
    }
    if (count == 0) {
        std::fprintf(stderr, "ravik: no points in %s\n", file);
        return 4;
    }
    FILE* out = std::fopen("ravik_area.out", "w");
    if (!out) return 4;
    std::fprintf(out, "area of %d points %.6f %.6f %.6f %.6f deg\n", count, lat0, lon0, lat1, lon1);
    return std::fclose(out) == 0 ? 0 : 4;
}

}  // namespace

int main(int argc, char** argv) {
    FILE* log = std::fopen("ravik_calls.log", "a");
    if (!log) return 4;
    const char* kvOut = std::getenv("KV_OUT");
    std::fprintf(log, "KV_OUT=%s", kvOut ? kvOut : "");
    for (int i = 1; i < argc; ++i) std::fprintf(log, " %s", argv[i]);
    std::fprintf(log, "\n");
    std::fclose(log);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-area") == 0) return WriteArea(argv[i + 1]);
    return 0;
}
