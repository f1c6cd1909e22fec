#include "text_line_reader.h"

#include <wx/strconv.h>
#include <wx/stream.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace trafokern {

namespace {

struct ByteOrderMark {
    const char* bytes;
    size_t length;
    TextEncoding encoding;
};

// The UTF-32 marks first: FF FE also begins the UTF-32LE mark.
const ByteOrderMark kMarks[] = {
    {"\x00\x00\xFE\xFF", 4, TextEncoding::kUtf32BE},
    {"\xFF\xFE\x00\x00", 4, TextEncoding::kUtf32LE},
    {"\xFE\xFF", 2, TextEncoding::kUtf16BE},
    {"\xFF\xFE", 2, TextEncoding::kUtf16LE},
    {"\xEF\xBB\xBF", 3, TextEncoding::kUtf8},
};

const ByteOrderMark* FindMark(const char* head, size_t length) {
    for (const ByteOrderMark& mark : kMarks)
        if (length >= mark.length && std::memcmp(head, mark.bytes, mark.length) == 0) return &mark;
    return nullptr;
}

TextEncoding EncodingOf(const ByteOrderMark* mark) {
    return mark ? mark->encoding : TextEncoding::kUnmarked;
}

// Finds the mark at the start of a seekable stream and leaves the stream where
// it was, or behind the mark when it stood inside it.
TextEncoding DetectFromStart(wxInputStream& in, wxFileOffset position) {
    // A reader puts the unit after a lone CR back into the stream (at most 4
    // bytes); reading takes it out again, so that seeking does not drop it
    // with a debug message. position already counts it.
    char head[4];
    in.Read(head, sizeof head);
    size_t length = 0;
    if (in.SeekI(0) == 0) length = in.Read(head, sizeof head).LastRead();
    const ByteOrderMark* mark = FindMark(head, length);
    const wxFileOffset skip = mark ? static_cast<wxFileOffset>(mark->length) : 0;
    in.SeekI(std::max(position, skip));
    return EncodingOf(mark);
}

// Finds a mark where a stream that cannot seek stands and consumes it.
TextEncoding DetectHere(wxInputStream& in) {
    char head[4];
    const size_t length = in.Read(head, sizeof head).LastRead();
    const ByteOrderMark* mark = FindMark(head, length);
    const size_t skip = mark ? mark->length : 0;
    if (length > skip) in.Ungetch(head + skip, length - skip);
    return EncodingOf(mark);
}

std::uint32_t UnitValue(const unsigned char* u, size_t size, bool bigEndian) {
    std::uint32_t value = 0;
    for (size_t k = 0; k < size; ++k)
        value |= std::uint32_t{u[bigEndian ? size - 1 - k : k]} << 8 * k;
    return value;
}

bool IsBigEndian(TextEncoding encoding) {
    return encoding == TextEncoding::kUtf16BE || encoding == TextEncoding::kUtf32BE;
}

// Unicode's own table of well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF (wx's decoder lets all three through).
bool IsWellFormedUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned c = *p++;
        if (c < 0x80) continue;
        int more;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - p < more) return false;
        if (*p < low || *p > high) return false;
        for (int k = 1; k < more; ++k)
            if (p[k] < 0x80 || p[k] > 0xBF) return false;
        p += more;
    }
    return true;
}

// A zero in any form the encoding can write it: a zero code unit, and in
// text without a mark also the overlong UTF-8 zero.
bool HoldsZero(std::string_view bytes, size_t unitSize, bool unmarked) {
    static const char kZero[4] = {};
    for (size_t i = 0; i + unitSize <= bytes.size(); i += unitSize)
        if (std::memcmp(bytes.data() + i, kZero, unitSize) == 0) return true;
    return unmarked && bytes.find("\xC0\x80") != std::string_view::npos;
}

// UTF-32 code units name code points: none above U+10FFFF, no surrogates.
bool IsValidUtf32(std::string_view bytes, bool bigEndian) {
    const auto* u = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t c = UnitValue(u + i, 4, bigEndian);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    }
    return true;
}

// Whether every surrogate of UTF-16 text stands in a high-low pair; wx's
// decoder lets a lone low surrogate through.
bool IsValidUtf16(std::string_view bytes, bool bigEndian) {
    const auto* u = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const std::uint32_t c = UnitValue(u + i, 2, bigEndian);
        if (c >= 0xDC00 && c <= 0xDFFF) return false;
        if (c < 0xD800 || c > 0xDBFF) continue;
        if (i + 2 >= bytes.size()) return false;
        const std::uint32_t low = UnitValue(u + i + 2, 2, bigEndian);
        if (low < 0xDC00 || low > 0xDFFF) return false;
        i += 2;
    }
    return true;
}

// The text of bytes that are valid in conv; false when they do not decode.
bool DecodeWith(const wxMBConv& conv, std::string_view bytes, wxString& text) {
    if (bytes.empty()) {
        text.clear();
        return true;
    }
    const size_t n = conv.ToWChar(nullptr, 0, bytes.data(), bytes.size());
    if (n == wxCONV_FAILED) return false;
    wxWCharBuffer wide(n);
    conv.ToWChar(wide.data(), n, bytes.data(), bytes.size());
    text.assign(wide.data(), n);
    return true;
}

}  // namespace

TextEncoding DetectTextEncoding(wxInputStream& in) {
    const wxFileOffset position = in.IsSeekable() ? in.TellI() : wxInvalidOffset;
    return position == wxInvalidOffset ? DetectHere(in) : DetectFromStart(in, position);
}

size_t CodeUnitSize(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::kUtf16LE:
        case TextEncoding::kUtf16BE:
            return 2;
        case TextEncoding::kUtf32LE:
        case TextEncoding::kUtf32BE:
            return 4;
        default:
            return 1;
    }
}

bool CodeUnitIs(const char* u, TextEncoding encoding, char c) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(u);
    return UnitValue(bytes, CodeUnitSize(encoding), IsBigEndian(encoding)) ==
           static_cast<unsigned char>(c);
}

bool HoldsCodeUnit(std::string_view bytes, TextEncoding encoding, char c) {
    const size_t unitSize = CodeUnitSize(encoding);
    for (size_t i = 0; i + unitSize <= bytes.size(); i += unitSize)
        if (CodeUnitIs(bytes.data() + i, encoding, c)) return true;
    return false;
}

bool DecodeTextLine(TextEncoding encoding, std::string_view bytes, wxString& line) {
    const size_t unitSize = CodeUnitSize(encoding);
    const bool unmarked = encoding == TextEncoding::kUnmarked;
    if (bytes.size() % unitSize != 0 || HoldsZero(bytes, unitSize, unmarked)) return false;
    switch (encoding) {
        case TextEncoding::kUnmarked:
            return IsWellFormedUtf8(bytes) ? DecodeWith(wxMBConvStrictUTF8(), bytes, line)
                                           : DecodeWith(wxConvISO8859_1, bytes, line);
        case TextEncoding::kUtf8:
            return IsWellFormedUtf8(bytes) && DecodeWith(wxMBConvStrictUTF8(), bytes, line);
        case TextEncoding::kUtf16LE:
            return IsValidUtf16(bytes, false) && DecodeWith(wxMBConvUTF16LE(), bytes, line);
        case TextEncoding::kUtf16BE:
            return IsValidUtf16(bytes, true) && DecodeWith(wxMBConvUTF16BE(), bytes, line);
        case TextEncoding::kUtf32LE:
            return IsValidUtf32(bytes, false) && DecodeWith(wxMBConvUTF32LE(), bytes, line);
        case TextEncoding::kUtf32BE:
            return IsValidUtf32(bytes, true) && DecodeWith(wxMBConvUTF32BE(), bytes, line);
    }
    return false;
}

TextLineReader::TextLineReader(wxInputStream& in, size_t maxLineBytes)
    : m_in(in),
      m_encoding(DetectTextEncoding(in)),
      m_unitSize(CodeUnitSize(m_encoding)),
      m_maxLineBytes(maxLineBytes) {}

bool TextLineReader::ReadUnit() {
    m_unitRead = 0;
    // A short read that is no failure marks no end either (memory streams):
    // only a read that gives nothing tells.
    while (m_unitRead < m_unitSize) {
        const size_t n = m_in.Read(m_unit + m_unitRead, m_unitSize - m_unitRead).LastRead();
        if (n == 0) return false;
        m_unitRead += n;
    }
    return true;
}

bool TextLineReader::UnitIs(char c) const {
    return CodeUnitIs(m_unit, m_encoding, c);
}

TextLineReader::Status TextLineReader::Next(wxString& line) {
    m_bytes.clear();
    m_overlong = false;
    while (ReadUnit()) {
        if (UnitIs('\n')) return Finish(line);
        if (UnitIs('\r')) {
            // Only a following LF belongs to this line end.
            if (ReadUnit() && !UnitIs('\n')) m_in.Ungetch(m_unit, m_unitSize);
            if (m_in.GetLastError() == wxSTREAM_READ_ERROR) return Status::kReadError;
            return Finish(line);
        }
        Keep();
    }
    if (!m_in.Eof()) return Status::kReadError;
    // A code unit cut off by the end belongs to the last line and spoils it.
    if (!m_overlong) m_bytes.append(m_unit, m_unitRead);
    if (m_bytes.empty() && !m_overlong) {
        line.clear();
        return Status::kEnd;
    }
    return Finish(line);
}

// Past the bound only whether the line holds a backslash is kept.
void TextLineReader::Keep() {
    if (m_overlong) {
        m_overlongSlash = m_overlongSlash || UnitIs('\\');
        return;
    }
    m_bytes.append(m_unit, m_unitSize);
    if (m_bytes.size() <= m_maxLineBytes) return;
    m_overlong = true;
    m_overlongSlash = HoldsCodeUnit(m_bytes, m_encoding, '\\');
    m_bytes.clear();
}

TextLineReader::Status TextLineReader::Finish(wxString& line) const {
    if (m_overlong) {
        line = m_overlongSlash ? "\\" : "";
        return Status::kOverlong;
    }
    return DecodeTextLine(m_encoding, m_bytes, line) ? Status::kLine : Status::kBadLine;
}

}  // namespace trafokern
