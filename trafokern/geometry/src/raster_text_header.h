// What the text raster file and the text patch pair share: the header line
// "# x0 y0 nX nY dx dy", comment lines and the numbers of their lines.
#pragma once

#include <wx/string.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "c_format.h"
#include "raster_memory.h"

namespace trafokern {

struct RasterTextHeader {
    double x0, y0, dx, dy;
    long nX, nY;
};

inline bool IsRasterTextHeader(const std::vector<wxString>& tokens) {
    return tokens.size() == 7 && tokens[0] == "#";
}

// An empty line, or a "#" line that is no header.
inline bool IsRasterTextComment(const std::vector<wxString>& tokens) {
    return tokens.empty() || (tokens[0] == "#" && !IsRasterTextHeader(tokens));
}

// Numbers are read with "." whatever the locale; NaN and infinities are no
// numbers of a raster.
inline bool ToRasterNumber(const wxString& token, double& value) {
    return token.ToCDouble(&value) && std::isfinite(value);
}

// The values of a header line; false when one does not convert or a count
// is negative.
inline bool ParseRasterTextHeader(const std::vector<wxString>& t, RasterTextHeader& h) {
    return ToRasterNumber(t[1], h.x0) && ToRasterNumber(t[2], h.y0) && t[3].ToCLong(&h.nX) &&
           t[4].ToCLong(&h.nY) && ToRasterNumber(t[5], h.dx) && ToRasterNumber(t[6], h.dy) &&
           h.nX >= 0 && h.nY >= 0;
}

// Refuses, with the memory error Create gives for counts it cannot hold
// (1101 nodes; 1100 rows, for rows without nodes), a header that declares
// more than a file of fileSize bytes can hold: every node line takes two
// bytes at least and every row is charged one node at least, so that a short
// file cannot make Create allocate gigabytes.
inline void CheckFitsInFile(const RasterTextHeader& h, long long fileSize) {
    const unsigned long long capacity =
        fileSize > 0 ? static_cast<unsigned long long>(fileSize) / 2 : 0;
    const auto rows = static_cast<unsigned long long>(h.nY);
    const auto perRow = static_cast<unsigned long long>(h.nX > 1 ? h.nX : 1);
    if (rows > 0 && perRow > capacity / rows) ThrowNotEnoughMemory(h.nX > 0 ? 1101 : 1100);
}

// The progress lines both readers write to stderr for a header.
inline void LogRasterTextHeader(const RasterTextHeader& h) {
    std::fputs(CFormat("reading %ldx%ld values\n", h.nX, h.nY).c_str(), stderr);
    std::fputs(CFormat("sign # for %ld values\n", h.nX).c_str(), stderr);
}

}  // namespace trafokern
