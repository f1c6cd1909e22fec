#include "trafokern/point_line_reader.h"

#include <wx/stream.h>
#include <wx/txtstrm.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "point_layout.h"
#include "point_text_lines.h"
#include "text_line_reader.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"

namespace trafokern {

namespace {

bool IsAscii(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

void Echo(wxTextOutputStream* echo, std::string_view comment) {
    if (echo) echo->WriteString(wxString::FromUTF8(comment.data(), comment.size()) + "\n");
}

[[noreturn]] void ThrowBadNumber() {
    throw new CXKvException("error while reading point", 1);
}

// Both parsers round correctly; only where a range error may make the text
// reader refuse or round otherwise does the token go the text reader's way.
double ParseValue(std::string_view token) {
    if (!IsDecimalNumber(token)) ThrowBadNumber();
    const std::string_view digits = token[0] == '+' ? token.substr(1) : token;
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const bool exactZero =
        value == 0 && digits.find_first_of("123456789") == std::string_view::npos;
    if (ec == std::errc() && end == digits.data() + digits.size() &&
        (std::isnormal(value) || exactZero))
        return value;
    if (!wxString::FromAscii(token.data(), token.size()).ToCDouble(&value)) ThrowBadNumber();
    return value;
}

}  // namespace

PointLineReader::PointLineReader(wxInputStream& in, size_t blockSize)
    : m_in(in),
      m_encoding(DetectTextEncoding(in)),
      m_unitSize(CodeUnitSize(m_encoding)),
      m_block(std::max<size_t>(blockSize, 1)),
      m_joined(std::make_unique<JoinedLine>()) {}

size_t PointLineReader::Ahead() const {
    return (m_end - m_pos) + m_pendingSize;
}

wxFileOffset PointLineReader::Tell() const {
    const wxFileOffset position = m_in.TellI();
    return position == wxInvalidOffset ? wxInvalidOffset
                                       : position - static_cast<wxFileOffset>(Ahead());
}

PointLineReader::~PointLineReader() {
    const size_t ahead = Ahead();
    if (ahead == 0) return;
    // Seeking back keeps the stream free of written-back data, which a later
    // reader's encoding detection would have to drop again.
    if (m_in.IsSeekable() &&
        m_in.SeekI(-static_cast<wxFileOffset>(ahead), wxFromCurrent) != wxInvalidOffset)
        return;
    if (m_pos != m_end) m_in.Ungetch(m_pos, m_end - m_pos);
    if (m_pendingSize) m_in.Ungetch(m_pending, m_pendingSize);
}

// The next block; false when the stream gave nothing, at its end. A failing
// stream is an error of its own, never taken for the end.
bool PointLineReader::Fill() {
    const size_t n = m_in.Read(m_block.data(), m_block.size()).LastRead();
    m_pos = m_block.data();
    m_end = m_pos + n;
    if (n > 0) return true;
    if (!m_in.Eof()) throw new CXKvException("read error in point stream", 1);
    m_endMet = true;
    return false;
}

// Up to wanted bytes, the pending unit first; fewer only at the end.
size_t PointLineReader::TakeBytes(char* to, size_t wanted) {
    size_t got = std::min(wanted, m_pendingSize);
    std::memcpy(to, m_pending, got);
    m_pendingSize = 0;
    while (got < wanted && (m_pos != m_end || Fill())) {
        const size_t n = std::min<size_t>(wanted - got, m_end - m_pos);
        std::memcpy(to + got, m_pos, n);
        m_pos += n;
        got += n;
    }
    return got;
}

// The next physical line into m_text; false for a bad line. At the end
// m_text is empty.
bool PointLineReader::NextPhysical() {
    return m_unitSize == 1 ? NextByteLine() : NextUnitLine();
}

bool PointLineReader::NextByteLine() {
    m_carry.clear();
    m_overlong = false;
    for (;;) {
        const char* start = m_pos;
        const char* p = start;
        while (p != m_end && *p != '\n' && *p != '\r') ++p;
        if (p == m_end) {
            Keep(std::string_view(start, p - start));
            m_pos = m_end;
            if (!Fill()) return Finish(m_carry);
            continue;
        }
        std::string_view bytes(start, p - start);
        m_pos = p + 1;
        if (*p == '\r') {
            if (m_pos == m_end) {
                // The look-ahead may refill the block under the line.
                Keep(bytes);
                bytes = m_carry;
                if (Fill() && *m_pos == '\n') ++m_pos;
            } else if (*m_pos == '\n') {
                ++m_pos;
            }
        }
        if (bytes.data() != m_carry.data() && (!m_carry.empty() || m_overlong)) {
            Keep(bytes);
            bytes = m_carry;
        }
        if (bytes.size() > kMaxLineBytes) {
            // A whole overlong line inside one (large) block.
            m_carry.clear();
            Keep(bytes);
        }
        return Finish(bytes);
    }
}

bool PointLineReader::NextUnitLine() {
    m_carry.clear();
    m_overlong = false;
    char unit[4];
    for (;;) {
        const size_t got = TakeBytes(unit, m_unitSize);
        if (got < m_unitSize) {
            // A code unit cut off by the end belongs to the last line.
            if (!m_overlong) m_carry.append(unit, got);
            return Finish(m_carry);
        }
        if (CodeUnitIs(unit, m_encoding, '\n')) return Finish(m_carry);
        if (CodeUnitIs(unit, m_encoding, '\r')) {
            // Only a whole LF unit belongs to the line end; a cut one is lost.
            char next[4];
            if (TakeBytes(next, m_unitSize) == m_unitSize && !CodeUnitIs(next, m_encoding, '\n')) {
                std::memcpy(m_pending, next, m_unitSize);
                m_pendingSize = m_unitSize;
            }
            return Finish(m_carry);
        }
        if (m_overlong) {
            m_overlongSlash = m_overlongSlash || CodeUnitIs(unit, m_encoding, '\\');
            continue;
        }
        m_carry.append(unit, m_unitSize);
        if (m_carry.size() > kMaxLineBytes) {
            m_overlong = true;
            m_overlongSlash = HoldsCodeUnit(m_carry, m_encoding, '\\');
            m_carry.clear();
        }
    }
}

// Bytes of a line split over blocks into m_carry; past the bound only
// whether it holds a backslash is kept.
void PointLineReader::Keep(std::string_view bytes) {
    if (!m_overlong) {
        m_carry.append(bytes);
        if (m_carry.size() <= kMaxLineBytes) return;
        m_overlong = true;
        m_overlongSlash = false;
        bytes = m_carry;
    }
    m_overlongSlash = m_overlongSlash || bytes.find('\\') != std::string_view::npos;
    if (bytes.data() == m_carry.data()) m_carry.clear();
}

// The physical line's text. An overlong line stands in as one backslash when
// it holds one, so that the next line continues it as it continues a short
// line, else as nothing.
bool PointLineReader::Finish(std::string_view bytes) {
    if (!m_overlong) return Classify(bytes);
    m_text = m_overlongSlash ? std::string_view("\\") : std::string_view();
    return true;
}

// The line's text as UTF-8 into m_text; false for a bad line. ASCII bytes are
// their own text.
bool PointLineReader::Classify(std::string_view bytes) {
    if (m_unitSize == 1 && IsAscii(bytes) && bytes.find('\0') == std::string_view::npos) {
        m_text = bytes;
        return true;
    }
    if (!DecodeTextLine(m_encoding, bytes, m_wide)) return false;
    const wxScopedCharBuffer utf8 = m_wide.utf8_str();
    m_decoded.assign(utf8.data(), utf8.length());
    m_text = m_decoded;
    return true;
}

// Every physical read counts, the one that meets the end too.
bool PointLineReader::ReadPhysical(int* lineCounter) {
    if (lineCounter) ++*lineCounter;
    return NextPhysical();
}

PointLineReader::Logical PointLineReader::NextLogical(std::string_view& line,
                                                      wxTextOutputStream* echo, int* lineCounter,
                                                      bool stopAtComment) {
    for (;;) {
        if (!ReadPhysical(lineCounter)) return Logical::kBad;
        while (!m_overlong && IsCommentLine(m_text)) {
            Echo(echo, m_text);
            if (stopAtComment) return Logical::kComment;
            if (!ReadPhysical(lineCounter)) return Logical::kBad;
        }
        const bool overlong = m_overlong;
        if (m_text.empty() && !overlong) return Logical::kNothing;
        if (m_text.find('\\') == std::string_view::npos) {
            line = m_text;
            return overlong ? Logical::kBad : Logical::kLine;
        }
        m_joined->Start(m_text, overlong);
        while (m_joined->Open()) {
            if (!ReadPhysical(lineCounter)) return Logical::kBad;
            m_joined->Continue(m_text, m_overlong);
        }
        if (m_joined->Overlong()) return Logical::kBad;
        if (m_joined->Dropped()) return Logical::kNothing;
        // As ReadPoint: a joined line that begins with a lone "#" is a comment.
        if (!IsCommentLine(m_joined->Text())) {
            line = m_joined->Text();
            return Logical::kLine;
        }
        Echo(echo, m_joined->Text());
        if (stopAtComment) return Logical::kComment;
    }
}

void PointLineParser::SetName(CXKvPoint& point, std::string_view name) {
    if (IsAscii(name)) {
        // Kept in m_name, whose capacity stays: no allocation per name.
        m_name.clear();
        for (char c : name) m_name += static_cast<wxChar>(c);
    } else {
        m_name = wxString::FromUTF8(name.data(), name.size());
    }
    point.SetName(m_name);
}

int PointLineParser::Parse(CXKvPoint& point, std::string_view line, bool twoD, bool allow2D) {
    std::string_view tokens[kMaxPointTokens];
    int n = TokenizePointLine(line, tokens, kMaxPointTokens);
    SetName(point, n > 0 ? tokens[0] : std::string_view());
    double values[kMaxPointTokens - 1];
    for (int i = 1; i < n; ++i) {
        if (tokens[i][0] == '#') {
            n = i;
            break;
        }
        values[i - 1] = ParseValue(tokens[i]);
    }
    PointValues read;
    if (!ApplyPointLayout(n, values, twoD, allow2D, read)) return 1;
    point.set_koord(read.koord);
    point.SetStochFlag(read.stochastic);
    return 0;
}

PointLineReader::Line PointLineReader::ReadLine(std::string_view& line, wxTextOutputStream* echo,
                                                int* lineCounter, bool stopAtComment) {
    // ReadPoint's stream forgets an end met by an earlier call.
    m_endMet = false;
    for (;;) {
        switch (NextLogical(line, echo, lineCounter, stopAtComment)) {
            case Logical::kBad:
                return Line::kBad;
            case Logical::kLine:
                return Line::kPoint;
            case Logical::kComment:
                return Line::kComment;
            case Logical::kNothing:
                if (m_endMet) return Line::kEnd;
        }
    }
}

int PointLineReader::Read(CXKvPoint& point, wxTextOutputStream* echo, bool twoD, bool allow2D,
                          int* lineCounter) {
    std::string_view line;
    const Line kind = ReadLine(line, echo, lineCounter);
    if (kind == Line::kBad) return 1;
    if (kind == Line::kEnd) return 2;
    return m_parser.Parse(point, line, twoD, allow2D);
}

}  // namespace trafokern
