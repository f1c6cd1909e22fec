/*
 * Turns settings values into bytes and back, with the reader checking each step against the data
 * that is left. The format carries no field names or tags, so values must be read in exactly the
 * order they were written. Texts pass through decoding, removal of leading marks and a character
 * check before a caller sees them. Errors are thrown as pointers to CXKvException, which the
 * catcher has to delete.
 */
#include "settings_stream.h"

#include <wx/convauto.h>

#include <vector>

#include "extended80.h"
#include "trafokern/kv_exception.h"

namespace {

[[noreturn]] void ThrowShort() {
    throw new CXKvException("settings file ends early", 1);
}

// A text that starts with a byte-order mark is decoded by it; else UTF-8.
wxString DecodeBytes(const std::vector<char>& bytes) {
    if (bytes.empty()) return wxString();
    size_t skip = 0;
    const wxBOM bom = wxConvAuto::DetectBOM(bytes.data(), bytes.size());
    switch (bom) {
        case wxBOM_UTF8:
            skip = 3;
            break;
        case wxBOM_UTF16LE:
            return wxString(bytes.data() + 2, wxMBConvUTF16LE(), bytes.size() - 2);
        case wxBOM_UTF16BE:
            return wxString(bytes.data() + 2, wxMBConvUTF16BE(), bytes.size() - 2);
        case wxBOM_UTF32LE:
            return wxString(bytes.data() + 4, wxMBConvUTF32LE(), bytes.size() - 4);
        case wxBOM_UTF32BE:
            return wxString(bytes.data() + 4, wxMBConvUTF32BE(), bytes.size() - 4);
        default:
            break;
    }
    // Bytes that are not valid UTF-8 give an empty text here, not an exception.
    return wxString::FromUTF8(bytes.data() + skip, bytes.size() - skip);
}

// A BOM-decoded text may hold values that are no character (UTF-32 above
// U+10FFFF, lone surrogates); such a text could not be saved again.
bool IsUnicode(const wxString& text) {
    for (const wxUniChar c : text) {
        const auto value = c.GetValue();
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    }
    return true;
}

// Marks repeated at the text's start are marks too: saved as UTF-8 they would
// read back as the mark of the next load, so the text would not survive it.
wxString DecodeText(const std::vector<char>& bytes) {
    wxString text = DecodeBytes(bytes);
    size_t marks = 0;
    while (marks < text.length() && text[marks] == wxUniChar(0xFEFF)) ++marks;
    return text.Mid(marks);
}

}  // namespace

SettingsReader::SettingsReader(wxInputStream& in, wxFileOffset length)
    : m_in(in), m_length(length) {}

wxFileOffset SettingsReader::BytesLeft() const {
    // A stream that cannot tell its position counts as having nothing left, so ReadText then
    // refuses any text longer than zero.
    const wxFileOffset position = m_in.TellI();
    return position == wxInvalidOffset ? 0 : m_length - position;
}

void SettingsReader::ReadExactly(void* buffer, size_t size) {
    // An empty text asks for zero bytes, and its vector may have no buffer to read into.
    if (size == 0) return;
    m_in.Read(buffer, size);
    if (m_in.LastRead() != size) ThrowShort();
}

double SettingsReader::ReadVersion() {
    uint8_t bytes[10];
    ReadExactly(bytes, sizeof bytes);
    return DecodeExtended80(bytes);
}

uint16_t SettingsReader::ReadField() {
    uint8_t bytes[2];
    ReadExactly(bytes, sizeof bytes);
    // The low byte comes first: 0x34 0x12 gives 0x1234.
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

wxString SettingsReader::ReadText() {
    uint8_t head[4];
    ReadExactly(head, sizeof head);
    // Each byte is widened before the shift, because a last byte of 0x80 or more would not fit a
    // signed int when shifted by 24.
    const uint32_t length = static_cast<uint32_t>(head[0]) | (static_cast<uint32_t>(head[1]) << 8) |
                            (static_cast<uint32_t>(head[2]) << 16) |
                            (static_cast<uint32_t>(head[3]) << 24);
    // The four length bytes are already consumed here. In a file of 20 bytes with a text starting
    // at offset 10, 6 bytes are left, so a length of 7 throws.
    if (static_cast<wxFileOffset>(length) > BytesLeft()) ThrowShort();
    std::vector<char> bytes(length);
    ReadExactly(bytes.data(), length);
    wxString text = DecodeText(bytes);
    if (!IsUnicode(text)) throw new CXKvException("settings file holds a text that is no Unicode", 1);
    return text;
}

SettingsWriter::SettingsWriter(wxOutputStream& out) : m_out(out) {}

void SettingsWriter::WriteVersion(double version) {
    const auto bytes = EncodeExtended80(version);
    m_out.Write(bytes.data(), bytes.size());
}

void SettingsWriter::WriteField(int value) {
    // The sign is not kept: -1 is written as 0xFF 0xFF and ReadField returns it as 65535.
    const auto low = static_cast<uint16_t>(value);
    const uint8_t bytes[2] = {static_cast<uint8_t>(low), static_cast<uint8_t>(low >> 8)};
    m_out.Write(bytes, sizeof bytes);
}

void SettingsWriter::WriteText(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // The length counts UTF-8 bytes, not characters, so a single "ü" is written with length 2. An
    // empty text is just four zero bytes.
    const auto length = static_cast<uint32_t>(utf8.length());
    const uint8_t head[4] = {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                             static_cast<uint8_t>(length >> 16),
                             static_cast<uint8_t>(length >> 24)};
    m_out.Write(head, sizeof head);
    m_out.Write(utf8.data(), length);
}
