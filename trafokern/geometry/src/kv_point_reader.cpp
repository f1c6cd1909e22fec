// Reading the point text format: logical lines, point lines, streams.
#include <wx/stream.h>
#include <wx/tokenzr.h>
#include <wx/txtstrm.h>

#include <algorithm>

#include "point_layout.h"
#include "point_text_conv.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"

using trafokern::kMaxPointTokens;

namespace {

wxString ReadPhysicalLine(wxTextInputStream& in, int* lineCounter) {
    const wxString line = in.ReadLine();
    if (lineCounter) ++*lineCounter;
    return line;
}

wxStringTokenizer Tokens(const wxString& line) {
    return wxStringTokenizer(line, CXKvPoint::m_Tokenizer4ReadPoints, wxTOKEN_STRTOK);
}

bool IsComment(const wxString& line) {
    return Tokens(line).GetNextToken() == "#";
}

bool IsDigit(wxUniChar c) {
    return c >= '0' && c <= '9';
}

// A decimal number as a whole: sign, digits with an optional point and
// fraction, an optional exponent. No "nan", "inf" or hexadecimal forms.
bool IsDecimalNumber(const wxString& token) {
    auto it = token.begin();
    const auto end = token.end();
    auto digits = [&] {
        auto start = it;
        while (it != end && IsDigit(*it)) ++it;
        return it != start;
    };
    if (it != end && (*it == '+' || *it == '-')) ++it;
    bool mantissa = digits();
    if (it != end && *it == '.') {
        ++it;
        mantissa = digits() || mantissa;
    }
    if (!mantissa) return false;
    if (it != end && (*it == 'e' || *it == 'E')) {
        ++it;
        if (it != end && (*it == '+' || *it == '-')) ++it;
        if (!digits()) return false;
    }
    return it == end;
}

// The number of a value token, read with "." whatever the locale.
double ParseValue(const wxString& token) {
    double value;
    if (!IsDecimalNumber(token) || !token.ToCDouble(&value))
        throw new CXKvException("error while reading point", 1);
    return value;
}

}  // namespace

int CXKvPoint::GetNextLine(wxString& line, wxTextInputStream& in, wxTextOutputStream* echo,
                           int* lineCounter) {
    wxString physical = ReadPhysicalLine(in, lineCounter);
    while (IsComment(physical)) {
        if (echo) echo->WriteString(physical + "\n");
        physical = ReadPhysicalLine(in, lineCounter);
    }
    if (physical.empty()) return 1;
    line = physical;
    while (line.Contains('\\')) {
        const wxString next = ReadPhysicalLine(in, lineCounter);
        if (line.Contains('#')) {
            line.clear();
            return 1;
        }
        line = line.BeforeLast('\\') + next;
    }
    return 0;
}

int CXKvPoint::ReadPointFromTextInput(wxTextInputStream& in, wxTextOutputStream* echo, bool twoD,
                                      bool allow2D, int* lineCounter) {
    wxString line;
    if (GetNextLine(line, in, echo, lineCounter) == 1) return 2;

    wxStringTokenizer tokens = Tokens(line);
    int n = std::min(static_cast<int>(tokens.CountTokens()), kMaxPointTokens);
    m_name = tokens.GetNextToken();
    double values[kMaxPointTokens - 1];
    for (int i = 1; i < n; ++i) {
        const wxString token = tokens.GetNextToken();
        if (token.StartsWith("#")) {
            n = i;
            break;
        }
        values[i - 1] = ParseValue(token);
    }

    trafokern::PointValues read;
    if (!trafokern::ApplyPointLayout(n, values, twoD, allow2D, read)) return 1;
    set_koord(read.koord);
    m_stoch = read.stochastic;
    return 0;
}

int CXKvPoint::ReadPointFromTextInput(wxTextInputStream& in, bool twoD, bool allow2D,
                                      int* lineCounter) {
    return ReadPointFromTextInput(in, nullptr, twoD, allow2D, lineCounter);
}

int CXKvPoint::ReadPoint(wxInputStream& in, wxTextOutputStream* echo, bool twoD, bool allow2D,
                         int* lineCounter) {
    const auto conv = trafokern::PointTextConv(in);
    wxTextInputStream text(in, " \t", *conv);
    int result;
    // A stream in error counts as ended, so that a failing stream cannot
    // keep the loop going.
    do {
        result = ReadPointFromTextInput(text, echo, twoD, allow2D, lineCounter);
    } while (result == 2 && in.IsOk());
    return result;
}

int CXKvPoint::ReadPoint(wxInputStream& in, bool twoD, bool allow2D, int* lineCounter) {
    return ReadPoint(in, nullptr, twoD, allow2D, lineCounter);
}

bool CXKvPoint::Is2DPoint(wxBufferedInputStream& in, int type) {
    const auto conv = trafokern::PointTextConv(in);
    wxTextInputStream text(in, " \t", *conv);
    wxString line;
    if (GetNextLine(line, text, nullptr, nullptr) == 1) return false;
    const size_t n = Tokens(line).CountTokens();
    if (type == 1) return n == 7 || n == 9 || n == 10;
    if (type == 2) return n == 3 || n == 5 || n == 6;
    return false;
}
