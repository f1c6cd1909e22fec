// Reading the point text format: logical lines, point lines, streams.
#include <wx/stream.h>
#include <wx/tokenzr.h>
#include <wx/txtstrm.h>

#include <algorithm>

#include "point_layout.h"
#include "text_line_reader.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"

using trafokern::kMaxPointTokens;

namespace {

using trafokern::TextLineReader;

// What a logical line turned out to be.
enum class Logical { kLine, kNothing, kBad };

// Physical lines of a text stream. It cannot tell a line that does not
// decode, so its lines are all good.
class TextStreamLines {
  public:
    explicit TextStreamLines(wxTextInputStream& in) : m_in(in) {}
    bool Next(wxString& line) {
        line = m_in.ReadLine();
        return true;
    }

  private:
    wxTextInputStream& m_in;
};

// Physical lines of a byte stream; false for a bad line. A failing stream is
// an error of its own, never taken for the end.
class ByteStreamLines {
  public:
    explicit ByteStreamLines(wxInputStream& in) : m_reader(in) {}
    bool Next(wxString& line) {
        const TextLineReader::Status status = m_reader.Next(line);
        if (status == TextLineReader::Status::kReadError)
            throw new CXKvException("read error in point stream", 1);
        return status != TextLineReader::Status::kBadLine;
    }

  private:
    TextLineReader m_reader;
};

// Every physical read counts, the one that meets the end and a failing one
// too.
template <class Lines>
bool ReadPhysicalLine(wxString& line, Lines& in, int* lineCounter) {
    if (lineCounter) ++*lineCounter;
    return in.Next(line);
}

wxStringTokenizer Tokens(const wxString& line) {
    return wxStringTokenizer(line, CXKvPoint::m_Tokenizer4ReadPoints, wxTOKEN_STRTOK);
}

bool IsComment(const wxString& line) {
    return Tokens(line).GetNextToken() == "#";
}

// A "#" behind the first token: a note that a joined line may not carry. A
// "#" inside the name is part of the name, as on a single line.
bool HasHashAfterName(const wxString& line) {
    const wxString& delimiters = CXKvPoint::m_Tokenizer4ReadPoints;
    size_t i = 0;
    while (i < line.length() && delimiters.Find(line[i]) != wxNOT_FOUND) ++i;
    while (i < line.length() && delimiters.Find(line[i]) == wxNOT_FOUND) ++i;
    return line.find('#', i) != wxString::npos;
}

// The number of a value token, read with "." whatever the locale.
double ParseValue(const wxString& token) {
    double value;
    const wxScopedCharBuffer utf8 = token.utf8_str();
    if (!trafokern::IsDecimalNumber({utf8.data(), utf8.length()}) || !token.ToCDouble(&value))
        throw new CXKvException("error while reading point", 1);
    return value;
}

// The next logical line: comment lines echoed and passed over, lines ending
// in a backslash joined. A joined line with a note is dropped whole, with all
// its continuation lines; a bad physical line ends the logical line there. A
// joined line that begins with a lone "#" is a comment too: taken as a point
// named "#", it would be written as a line that reads back as a comment.
template <class Lines>
Logical NextLogicalLine(wxString& line, Lines& in, wxTextOutputStream* echo, int* lineCounter) {
    wxString physical;
    for (;;) {
        if (!ReadPhysicalLine(physical, in, lineCounter)) return Logical::kBad;
        while (IsComment(physical)) {
            if (echo) echo->WriteString(physical + "\n");
            if (!ReadPhysicalLine(physical, in, lineCounter)) return Logical::kBad;
        }
        if (physical.empty()) return Logical::kNothing;
        line = physical;
        bool dropped = false;
        while (line.Contains('\\')) {
            wxString next;
            if (!ReadPhysicalLine(next, in, lineCounter)) return Logical::kBad;
            dropped = dropped || HasHashAfterName(line);
            line = line.BeforeLast('\\') + next;
        }
        if (dropped) {
            line.clear();
            return Logical::kNothing;
        }
        if (!IsComment(line)) return Logical::kLine;
        if (echo) echo->WriteString(line + "\n");
    }
}

template <class Lines>
int ReadPointLine(CXKvPoint& point, Lines& in, wxTextOutputStream* echo, bool twoD, bool allow2D,
                  int* lineCounter) {
    wxString line;
    switch (NextLogicalLine(line, in, echo, lineCounter)) {
        case Logical::kBad:
            return 1;
        case Logical::kNothing:
            return 2;
        case Logical::kLine:
            break;
    }
    return point.ReadPointFromLine(line, twoD, allow2D);
}

}  // namespace

int CXKvPoint::GetNextLine(wxString& line, wxTextInputStream& in, wxTextOutputStream* echo,
                           int* lineCounter) {
    TextStreamLines lines(in);
    return NextLogicalLine(line, lines, echo, lineCounter) == Logical::kLine ? 0 : 1;
}

int CXKvPoint::ReadPointFromLine(const wxString& line, bool twoD, bool allow2D) {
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

int CXKvPoint::ReadPointFromTextInput(wxTextInputStream& in, wxTextOutputStream* echo, bool twoD,
                                      bool allow2D, int* lineCounter) {
    TextStreamLines lines(in);
    return ReadPointLine(*this, lines, echo, twoD, allow2D, lineCounter);
}

int CXKvPoint::ReadPointFromTextInput(wxTextInputStream& in, bool twoD, bool allow2D,
                                      int* lineCounter) {
    return ReadPointFromTextInput(in, nullptr, twoD, allow2D, lineCounter);
}

int CXKvPoint::ReadPoint(wxInputStream& in, wxTextOutputStream* echo, bool twoD, bool allow2D,
                         int* lineCounter) {
    ByteStreamLines lines(in);
    int result;
    // Every pass consumes a line or meets the end, so the loop ends.
    do {
        result = ReadPointLine(*this, lines, echo, twoD, allow2D, lineCounter);
    } while (result == 2 && !in.Eof());
    return result;
}

int CXKvPoint::ReadPoint(wxInputStream& in, bool twoD, bool allow2D, int* lineCounter) {
    return ReadPoint(in, nullptr, twoD, allow2D, lineCounter);
}

bool CXKvPoint::Is2DPoint(wxBufferedInputStream& in, int type) {
    ByteStreamLines lines(in);
    wxString line;
    if (NextLogicalLine(line, lines, nullptr, nullptr) != Logical::kLine) return false;
    const size_t n = Tokens(line).CountTokens();
    if (type == 1) return n == 7 || n == 9 || n == 10;
    if (type == 2) return n == 3 || n == 5 || n == 6;
    return false;
}
