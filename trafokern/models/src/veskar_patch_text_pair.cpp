// The text patch pair: source and target coordinates of the grid nodes, in
// two files read line by line in step.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "c_format.h"
#include "raster_text_header.h"
#include "text_file_lines.h"
#include "trafokern/kv_exception.h"
#include "trafokern/veskar_patch.h"

using trafokern::CFormat;

namespace {

// A source node lies on the grid to within this, in its own units.
constexpr double kGridTolerance = 1e-11;

// Messages are UTF-8 because the file names in them come from utf8_string. The exception is thrown
// as a pointer, so handlers must catch CXKvException*.
[[noreturn]] void Throw(const std::string& message, int code) {
    throw new CXKvException(wxString::FromUTF8(message), code);
}

struct Coordinates {
    double x, y, z;
};

// The coordinates of a node line "name x y z".
bool ReadCoordinates(const std::vector<wxString>& tokens, Coordinates& c) {
    // Reads tokens 1 to 3 unchecked; the caller must already have made sure that there are four.
    return trafokern::ToRasterNumber(tokens[1], c.x) && trafokern::ToRasterNumber(tokens[2], c.y) &&
           trafokern::ToRasterNumber(tokens[3], c.z);
}

}  // namespace

// Line i of the first file belongs to line i of the second, and each node gets target minus source
// in the three rasters. The first file alone decides whether a line is a header or a comment; its
// partner in the second is then passed over. Node lines must follow a header and come row by row,
// in column order.
void CXVeskarPatch::ReadPatch(wxString first, wxString second) {
    const std::string firstName = first.utf8_string();
    const std::string secondName = second.utf8_string();
    // A line that cannot be read is reported as a value that does not
    // convert, naming the file that holds it.
    trafokern::TextFileLines firstLines(
        first, [&] { Throw(CFormat("error while reading file %s", firstName.c_str()), 1209); });
    if (!firstLines.IsOk()) Throw(CFormat("cant open file %s", firstName.c_str()), 1214);
    trafokern::TextFileLines secondLines(
        second, [&] { Throw(CFormat("error while reading file %s", secondName.c_str()), 1209); });
    if (!secondLines.IsOk()) Throw(CFormat("cant open file %s", secondName.c_str()), 1213);

    // Stands for all three rasters when the layout is asked for, as they are created from the same
    // header.
    CXRasterDouble& grid = *m_rasterX;
    bool haveHeader = false;
    // Row and col name the node that the next node line must describe.
    unsigned long row = 0;
    unsigned long col = 0;
    wxString firstLine;
    wxString secondLine;
    // Lines are counted as an editor counts them: a final line feed opens
    // no further line.
    while (firstLines.Next(firstLine)) {
        if (!secondLines.Next(secondLine))
            Throw("error while reading files, different counter of lines", 1212);
        const std::vector<wxString> source = trafokern::Tokens(firstLine);
        const std::vector<wxString> target = trafokern::Tokens(secondLine);
        if (trafokern::IsRasterTextHeader(source)) {
            trafokern::RasterTextHeader h;
            if (!trafokern::ParseRasterTextHeader(source, h))
                Throw(CFormat("error while reading header of file %s", firstName.c_str()), 1206);
            // The header is held against the size of the first file before the rasters are created
            // from its counts.
            trafokern::CheckFitsInFile(h, firstLines.Size());
            for (CXRasterDouble* raster : {m_rasterX.get(), m_rasterY.get(), m_rasterZ.get()})
                raster->Create(h.x0, h.y0, h.nX, h.nY, h.dx, h.dy);
            trafokern::LogRasterTextHeader(h);
            haveHeader = true;
            // A further header creates the rasters anew, so counting starts again at the first
            // node.
            row = 0;
            col = 0;
            continue;
        }
        if (trafokern::IsRasterTextComment(source)) continue;

        if (!haveHeader) Throw(CFormat("no header found in file %s", firstName.c_str()), 1211);
        // Equal but wrong counts, such as 5 and 5, give "too many lines"; unequal ones, such as 4
        // and 3, give "different values".
        if (source.size() != 4 || target.size() != 4) {
            const char* format = source.size() == target.size()
                                     ? "error while reading %s and %s, too many lines"
                                     : "error while reading %s and %s different values";
            Throw(CFormat(format, firstName.c_str(), secondName.c_str()), 1211);
        }
        // A loop, because a row may have no nodes. With row lengths 3, 0 and 2, the fourth node
        // line moves from row 0 past row 1 to row 2, printing two marks. The row is tested first,
        // so GetNX is not asked for a row beyond the last.
        while (row < grid.GetNY() && col >= grid.GetNX(row)) {
            ++row;
            col = 0;
            std::fputs("#", stderr);
        }
        // A node line after the last node of the grid ends up here.
        if (row >= grid.GetNY()) Throw("error while reading", 1207);
        // The word stands in place of the node name and makes all three differences 0. The line
        // still needs three numbers, and the source node is still checked against the grid.
        const bool outside = target[0] == "OUTSIDE";
        if (!outside && target[0] != source[0]) {
            Throw(CFormat("error while reading file %s and file %s (incompatible names %s and %s)",
                          firstName.c_str(), secondName.c_str(), source[0].utf8_string().c_str(),
                          target[0].utf8_string().c_str()),
                  1210);
        }
        Coordinates from;
        Coordinates to;
        if (!ReadCoordinates(source, from) || !ReadCoordinates(target, to))
            Throw(CFormat("error while reading file %s", firstName.c_str()), 1209);
        // Each row has its own shift: origin 100, row offset 0.5, width 10 and col 3 give 130.5.
        const double expectedX =
            grid.GetOriginX() + grid.GetOffsetX()[row] + col * grid.GetWidhtX();
        const double expectedY = grid.GetOriginY() + row * grid.GetWidhtY();
        // Written as a negated "less than" so that a NaN coordinate is rejected too; a plain
        // "greater or equal" would let it pass.
        if (!(std::fabs(from.x - expectedX) < kGridTolerance) ||
            !(std::fabs(from.y - expectedY) < kGridTolerance)) {
            Throw(CFormat("error in file %s, differences too big got %lf %lf expected %lf %lf",
                          firstName.c_str(), from.x, from.y, expectedX, expectedY),
                  1208);
        }
        const int index = grid.GetIndex(static_cast<int>(row), static_cast<int>(col));
        m_rasterX->SetValue(index, outside ? 0 : to.x - from.x);
        m_rasterY->SetValue(index, outside ? 0 : to.y - from.y);
        m_rasterZ->SetValue(index, outside ? 0 : to.z - from.z);
        ++col;
    }
    // Ends the line of progress marks.
    std::fputs("\n", stderr);
}
