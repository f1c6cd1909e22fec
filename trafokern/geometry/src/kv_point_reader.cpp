// Reading the point text format: logical lines, point lines, streams.
#include <wx/stream.h>
#include <wx/txtstrm.h>

#include <string>
#include <string_view>
#include <utility>

#include "point_text_lines.h"
#include "text_line_reader.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_reader.h"

namespace {

using trafokern::IsCommentLine;
using trafokern::JoinedLine;
using trafokern::PointLineParser;
using trafokern::TextLineReader;

// What a logical line turned out to be.
enum class Logical { kLine, kNothing, kBad };

// What a physical line turned out to be. An overlong one is not kept: it
// stands in as one backslash when it held one, else as nothing.
enum class Physical { kLine, kBad, kOverlong };

// Physical lines of a text stream. It cannot tell a line that does not
// decode, so its lines are all good.
class TextStreamLines {
  public:
    explicit TextStreamLines(wxTextInputStream& in) : m_in(in) {}
    Physical Next(wxString& line) {
        line = m_in.ReadLine();
        return Physical::kLine;
    }

  private:
    wxTextInputStream& m_in;
};

// Physical lines of a byte stream, none kept past the bound of a point line.
// A failing stream is an error of its own, never taken for the end.
class ByteStreamLines {
  public:
    explicit ByteStreamLines(wxInputStream& in)
        : m_reader(in, trafokern::PointLineReader::kMaxLineBytes) {}
    Physical Next(wxString& line) {
        switch (m_reader.Next(line)) {
            case TextLineReader::Status::kReadError:
                throw new CXKvException("read error in point stream", 1);
            case TextLineReader::Status::kBadLine:
                return Physical::kBad;
            case TextLineReader::Status::kOverlong:
                return Physical::kOverlong;
            case TextLineReader::Status::kLine:
            case TextLineReader::Status::kEnd:
                break;
        }
        return Physical::kLine;
    }

  private:
    TextLineReader m_reader;
};

// Every physical read counts, the one that meets the end and a failing one
// too.
template <class Lines>
Physical ReadPhysicalLine(wxString& line, Lines& in, int* lineCounter) {
    if (lineCounter) ++*lineCounter;
    return in.Next(line);
}

// A physical line's text as UTF-8 (lossless: the lines hold no zero, and
// wx writes even a lone surrogate as three bytes and reads it back).
void Utf8(const wxString& text, std::string& utf8) {
    const wxScopedCharBuffer bytes = text.utf8_str();
    utf8.assign(bytes.data(), bytes.length());
}

void Echo(wxTextOutputStream* echo, const wxString& comment) {
    if (echo) echo->WriteString(comment + "\n");
}

// The next logical line as UTF-8: comment lines echoed and passed over, lines
// ending in a backslash joined (see JoinedLine). A joined line with a note is
// dropped whole, with all its continuation lines; a bad physical line ends
// the logical line there, and a line past the bound is bad. A joined line
// that begins with a lone "#" is a comment too: taken as a point named "#",
// it would be written as a line that reads back as a comment.
template <class Lines>
Logical NextLogicalLine(std::string& line, Lines& in, wxTextOutputStream* echo, int* lineCounter) {
    wxString physical;
    std::string text;
    for (;;) {
        Physical kind = ReadPhysicalLine(physical, in, lineCounter);
        if (kind == Physical::kBad) return Logical::kBad;
        Utf8(physical, text);
        while (IsCommentLine(text)) {
            Echo(echo, physical);
            kind = ReadPhysicalLine(physical, in, lineCounter);
            if (kind == Physical::kBad) return Logical::kBad;
            Utf8(physical, text);
        }
        const bool overlong = kind == Physical::kOverlong;
        if (text.empty() && !overlong) return Logical::kNothing;
        if (text.find('\\') == std::string::npos) {
            if (overlong) return Logical::kBad;
            line = std::move(text);
            return Logical::kLine;
        }
        JoinedLine joined;
        joined.Start(text, overlong);
        while (joined.Open()) {
            kind = ReadPhysicalLine(physical, in, lineCounter);
            if (kind == Physical::kBad) return Logical::kBad;
            Utf8(physical, text);
            joined.Continue(text, kind == Physical::kOverlong);
        }
        if (joined.Overlong()) return Logical::kBad;
        if (joined.Dropped()) {
            line.clear();
            return Logical::kNothing;
        }
        line = joined.Text();
        if (!IsCommentLine(line)) return Logical::kLine;
        Echo(echo, wxString::FromUTF8(line.data(), line.size()));
    }
}

template <class Lines>
int ReadPointLine(CXKvPoint& point, Lines& in, wxTextOutputStream* echo, bool twoD, bool allow2D,
                  int* lineCounter) {
    std::string line;
    switch (NextLogicalLine(line, in, echo, lineCounter)) {
        case Logical::kBad:
            return 1;
        case Logical::kNothing:
            return 2;
        case Logical::kLine:
            break;
    }
    return PointLineParser().Parse(point, line, twoD, allow2D);
}

}  // namespace

int CXKvPoint::GetNextLine(wxString& line, wxTextInputStream& in, wxTextOutputStream* echo,
                           int* lineCounter) {
    TextStreamLines lines(in);
    // A line left as it was comes back unchanged.
    std::string text;
    Utf8(line, text);
    const Logical logical = NextLogicalLine(text, lines, echo, lineCounter);
    line = wxString::FromUTF8(text.data(), text.size());
    return logical == Logical::kLine ? 0 : 1;
}

int CXKvPoint::ReadPointFromLine(const wxString& line, bool twoD, bool allow2D) {
    std::string text;
    Utf8(line, text);
    return PointLineParser().Parse(*this, text, twoD, allow2D);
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
    std::string line;
    if (NextLogicalLine(line, lines, nullptr, nullptr) != Logical::kLine) return false;
    // Eleven tokens stand for any more: no layout is asked for with as many.
    std::string_view tokens[11];
    const int n = trafokern::TokenizePointLine(line, tokens, 11);
    if (type == 1) return n == 7 || n == 9 || n == 10;
    if (type == 2) return n == 3 || n == 5 || n == 6;
    return false;
}
