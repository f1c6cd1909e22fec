/*
 * Splits a text held in memory into lines and hands each one, decoded, to a callback in file
 * order. The search for line ends works on the raw code units and decoding comes afterwards, line
 * by line, so bytes that cannot be decoded spoil only their own line.
 */
#include "text_lines.h"

#include <wx/convauto.h>
#include <wx/strconv.h>

#include <cstdint>
#include <memory>

namespace {

struct Encoding {
    size_t bomSize;
    size_t unit;  // bytes per code unit
    bool bigEndian;
    std::unique_ptr<wxMBConv> conv;
};

Encoding DetectEncoding(const char* bytes, size_t size) {
    switch (wxConvAuto::DetectBOM(bytes, size)) {
        case wxBOM_UTF32LE:
            return {4, 4, false, std::make_unique<wxMBConvUTF32LE>()};
        case wxBOM_UTF32BE:
            return {4, 4, true, std::make_unique<wxMBConvUTF32BE>()};
        case wxBOM_UTF16LE:
            return {2, 2, false, std::make_unique<wxMBConvUTF16LE>()};
        case wxBOM_UTF16BE:
            return {2, 2, true, std::make_unique<wxMBConvUTF16BE>()};
        case wxBOM_UTF8:
            return {3, 1, false, std::make_unique<wxMBConvStrictUTF8>()};
        default:
            return {0, 1, false, std::make_unique<wxMBConvStrictUTF8>()};
    }
}

uint32_t UnitAt(const Encoding& enc, const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    uint32_t value = 0;
    for (size_t i = 0; i < enc.unit; ++i) {
        // The most significant byte is taken first in either order: the UTF-16LE bytes 0A 00 are
        // read as 00, then 0A, and give 0x000A. Comparing whole units keeps the 0A byte inside
        // U+010A from ending a line.
        const size_t index = enc.bigEndian ? i : enc.unit - 1 - i;
        value = (value << 8) | u[index];
    }
    return value;
}

}  // namespace

void ForEachTextLine(const char* bytes, size_t size,
                     const std::function<void(const wxString& line)>& onLine) {
    const Encoding enc = DetectEncoding(bytes, size);
    const char* p = bytes + enc.bomSize;
    // A trailing partial code unit belongs to no line.
    const char* end = p + (size - enc.bomSize) / enc.unit * enc.unit;
    const char* lineStart = p;
    auto emit = [&](const char* lineEnd) {
        const size_t length = static_cast<size_t>(lineEnd - lineStart);
        onLine(length == 0 ? wxString() : wxString(lineStart, *enc.conv, length));
    };
    while (p < end) {
        const uint32_t unit = UnitAt(enc, p);
        if (unit == '\n' || unit == '\r') {
            emit(p);
            p += enc.unit;
            // CR LF is one line end; without this step "a\r\nb" would give an extra empty line.
            if (unit == '\r' && p < end && UnitAt(enc, p) == '\n') p += enc.unit;
            lineStart = p;
        } else {
            p += enc.unit;
        }
    }
    // Hands on a last line without a line end. After "a\n" nothing is left, so no empty line
    // follows.
    if (lineStart < end) emit(end);
}
