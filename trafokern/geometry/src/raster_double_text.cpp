// The text raster file: "#" header lines "# x0 y0 nX nY dx dy", comment lines
// and data lines "number x y value", row by row.
#include <wx/log.h>
#include <wx/wfstream.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "c_format.h"
#include "raster_text_header.h"
#include "text_file_lines.h"
#include "trafokern/kv_exception.h"
#include "trafokern/raster_double.h"

using trafokern::CFormat;
using trafokern::CheckFitsInFile;
using trafokern::IsRasterTextComment;
using trafokern::IsRasterTextHeader;
using trafokern::LogRasterTextHeader;
using trafokern::ParseRasterTextHeader;
using trafokern::RasterTextHeader;
using trafokern::Tokens;
using trafokern::ToRasterNumber;

namespace {

std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

// The exception is thrown as a pointer, so handlers must catch CXKvException*, not a reference.
[[noreturn]] void Throw(const std::string& message, int code) {
    throw new CXKvException(wxString::FromUTF8(message), code);
}

}  // namespace

void CXRasterDouble::ReadRasterAscii(wxString name) {
    const std::string file = Utf8(name);
    trafokern::TextFileLines reader(
        name, [&] { Throw(CFormat("error while reading file %s", file.c_str()), 1106); });
    if (!reader.IsOk()) Throw(CFormat("cant open file %s", file.c_str()), 1104);
    bool haveHeader = false;
    std::size_t row = 0;
    std::uint32_t col = 0;
    wxString line;
    // The count is raised by the loop header, so comment and header lines are counted too and the
    // number in the error message is the real line of the file.
    for (int lineNumber = 1; reader.Next(line); ++lineNumber) {
        const std::vector<wxString> tokens = Tokens(line);
        if (IsRasterTextComment(tokens)) continue;
        if (IsRasterTextHeader(tokens)) {
            RasterTextHeader h;
            if (!ParseRasterTextHeader(tokens, h))
                Throw(CFormat("Error while reading header of file %s", file.c_str()), 1105);
            // This must come before Create, which allocates by the declared counts. A file of 100
            // bytes has room for 50 nodes, so a header with 6 rows of 10 is refused: 10 is more
            // than 50 / 6 = 8.
            CheckFitsInFile(h, reader.Size());
            Create(h.x0, h.y0, h.nX, h.nY, h.dx, h.dy);
            LogRasterTextHeader(h);
            // A file may hold several headers. Each one calls Create again and sends the data
            // lines that follow back to the first node.
            haveHeader = true;
            row = 0;
            col = 0;
            continue;
        }
        // Comments and headers are handled above, so what remains must be a data line. Its first
        // token, the running number, is not examined.
        if (tokens.size() != 4)
            Throw(CFormat("Error while reading %s, too many lines", file.c_str()), 1108);
        if (!haveHeader) {
            Throw(CFormat("Error while reading file %s. No header has been writen before Line %d",
                          file.c_str(), lineNumber),
                  1113);
        }
        // A loop rather than a single test, so that rows without nodes are passed over. With
        // counts 2, 0 and 3, the third value goes straight to row 2. Each row left behind prints
        // one "#" as progress.
        while (row < m_nX.size() && col >= m_nX[row]) {
            ++row;
            col = 0;
            std::fputs("#", stderr);
        }
        // A data line after the last node has no place to go.
        if (row >= m_nX.size()) Throw("error while reading", 1108);
        double x = 0;
        double y = 0;
        double value = 0;
        if (!ToRasterNumber(tokens[1], x) || !ToRasterNumber(tokens[2], y) ||
            !ToRasterNumber(tokens[3], value))
            Throw(CFormat("error while reading file %s", file.c_str()), 1106);
        // The order of the lines decides where a value goes; x and y only confirm it. With origin
        // 5, offset 0 and width 0.5, column 3 must give x = 6.5.
        const double expectedX = m_originX + m_offsetX[row] + col * m_widthX;
        const double expectedY = m_originY + row * m_widthY;
        // Written as negated "less than" so that a NaN difference fails as well.
        if (!(std::fabs(x - expectedX) < 1e-5) || !(std::fabs(y - expectedY) < 1e-5)) {
            Throw(CFormat("error in file %s, differences too big got %lf %lf expected %lf %lf",
                          file.c_str(), x, y, expectedX, expectedY),
                  1107);
        }
        m_nodes[m_rowStart[row] + col] = value;
        ++col;
    }
}

void CXRasterDouble::ReadRasterAsciiHeader(wxString& name) {
    const std::string file = Utf8(name);
    trafokern::TextFileLines reader(
        name, [&] { Throw(CFormat("error while reading %s", file.c_str()), 1109); });
    // Unlike ReadRasterAscii, a file that cannot be opened is no error here and leaves the raster
    // unchanged.
    if (!reader.IsOk()) return;
    wxString line;
    while (reader.Next(line)) {
        const std::vector<wxString> tokens = Tokens(line);
        if (IsRasterTextComment(tokens)) continue;
        // Only headers and comments are accepted here; a data line raises 1109.
        if (!IsRasterTextHeader(tokens))
            Throw(CFormat("error while reading %s", file.c_str()), 1109);
        RasterTextHeader h;
        if (!ParseRasterTextHeader(tokens, h))
            Throw(CFormat("error while reading header of file %s", file.c_str()), 1105);
        CheckFitsInFile(h, reader.Size());
        Create(h.x0, h.y0, h.nX, h.nY, h.dx, h.dy);
        LogRasterTextHeader(h);
    }
}

void CXRasterDouble::WriteRasterAscii(wxTextOutputStream& out) const {
    // The message goes into the output itself, and writing continues with the header.
    if (!m_created) out.WriteString("error: nodes are empty\n");
    // The header has a single nX, taken from row 0. Row offsets appear only in the x values of the
    // data lines.
    out.WriteString(CFormat("# %.10lf %.10lf %ld %ld %.10lf %.10lf\n", m_originX, m_originY,
                            static_cast<long>(GetNX(0)), static_cast<long>(GetNY()), m_widthX,
                            m_widthY));
    // The number starts at 1 and runs on across rows, padded to seven digits: 0000001, 0000002.
    int number = 1;
    for (std::size_t row = 0; row < m_nX.size(); ++row) {
        const double y = m_originY + row * m_widthY;
        for (std::uint32_t col = 0; col < m_nX[row]; ++col) {
            const double x = m_originX + m_offsetX[row] + col * m_widthX;
            out.WriteString(CFormat("%7.7d %11.10f %11.10f %11.10f\n", number++, x, y,
                                    m_nodes[m_rowStart[row] + col]));
        }
    }
}

void CXRasterDouble::WriteRasterAscii(wxString name) const {
    // Silences wxWidgets' own log messages while this function runs. The caller is not told when
    // the file cannot be opened.
    wxLogNull quiet;
    wxFileOutputStream file(name);
    if (!file.IsOk()) return;
    // The text stream writes through file, so file is declared first and destroyed last.
    wxTextOutputStream text(file, wxEOL_NATIVE, wxConvAuto());
    WriteRasterAscii(text);
}
