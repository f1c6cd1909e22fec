// The physical lines of a text byte stream, split and decoded here rather
// than by wxTextInputStream: that one ends a line at a zero byte and stops
// for good at a byte sequence it cannot decode, without being at the end.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

class wxInputStream;

namespace trafokern {

// The encoding of a text stream, named by a byte-order mark.
enum class TextEncoding { kUnmarked, kUtf8, kUtf16LE, kUtf16BE, kUtf32LE, kUtf32BE };

// The encoding a byte-order mark names, as TextLineReader detects it; the
// stream is left as the reader's constructor leaves it.
TextEncoding DetectTextEncoding(wxInputStream& in);

// Bytes of one code unit of the encoding: 1, 2 or 4.
size_t CodeUnitSize(TextEncoding encoding);

// Whether the code unit u (CodeUnitSize bytes) is the character c.
bool CodeUnitIs(const char* u, TextEncoding encoding, char c);

// Whether bytes (whole code units of the encoding) hold the character c.
bool HoldsCodeUnit(std::string_view bytes, TextEncoding encoding, char c);

// The text of one line's bytes (without its line end) under the rules of
// TextLineReader::Next; false for a bad line.
bool DecodeTextLine(TextEncoding encoding, std::string_view bytes, wxString& line);

class TextLineReader {
  public:
    enum class Status {
        kLine,       // a line was read
        kBadLine,    // a line was consumed that holds a zero character or
                     // does not decode; its text is not given
        kEnd,        // no byte was left: the stream is at its end
        kReadError,  // the stream failed before its end
        kOverlong,   // a line longer than the reader's bound was consumed
                     // without being kept or decoded; its text stands in
                     // as one backslash when it held one, else as nothing
    };

    // The encoding is named by a byte-order mark at the very start of the
    // stream. A seekable stream is looked at from its start, so a reader made
    // after earlier ones still decodes a UTF-16 file as UTF-16; a mark under
    // the current position is passed over. A stream that cannot seek only has
    // a mark detected where it is now. The reader reads no further than the
    // lines it gives: after a line the stream stands behind its line end.
    // A line of more than maxLineBytes bytes (its line end not counted) is
    // kOverlong.
    explicit TextLineReader(wxInputStream& in, size_t maxLineBytes = std::string::npos);

    TextEncoding Encoding() const { return m_encoding; }

    // The next line without its line end (LF, CR LF or a lone CR; only these
    // end a line). In a stream without a mark a line is UTF-8 when it is
    // valid UTF-8 and Latin-1 otherwise; a zero byte or an overlong UTF-8
    // zero (C0 80) makes it a bad line. In a marked stream every line must be
    // valid in the marked encoding and hold no zero character.
    Status Next(wxString& line);

  private:
    // Reads one code unit into m_unit; false when fewer bytes came.
    bool ReadUnit();
    bool UnitIs(char c) const;
    // Takes the unit read into the current line.
    void Keep();
    Status Finish(wxString& line) const;

    wxInputStream& m_in;
    TextEncoding m_encoding;
    size_t m_unitSize;
    char m_unit[4];
    size_t m_unitRead = 0;
    size_t m_maxLineBytes;
    // The current line is past the bound; whether it holds a backslash.
    bool m_overlong = false;
    bool m_overlongSlash = false;
    std::string m_bytes;  // the current line's bytes, kept for its capacity
};

}  // namespace trafokern
