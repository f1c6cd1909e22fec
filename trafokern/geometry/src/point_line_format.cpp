#include "point_line_format.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>

#include "dms_components.h"
#include "trafokern/kv_point.h"

namespace trafokern {

namespace {

// Right-aligns the last `length` bytes of text in width.
void PadLast(std::string& text, size_t length, size_t width) {
    if (length < width) text.insert(text.size() - length, width - length, ' ');
}

// to_chars rounds as printf does (exactly, ties to even) and writes its
// nan, inf and exponent forms.
void Append(std::string& text, double v, std::chars_format format, int width, int decimals) {
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, v, format, decimals);
    const size_t length = static_cast<size_t>(result.ptr - digits);
    text.append(digits, length);
    PadLast(text, length, static_cast<size_t>(width));
}

// One group of accuracy values behind a line break.
void AppendGroup(std::string& text, const double* values, int count, Continuation style) {
    text += style == Continuation::kFile ? " \\\n    " : "\\\n    ";
    for (int i = 0; i < count; ++i) {
        text += ' ';
        AppendScientific(text, values[i], 21, 13);
    }
    if (style == Continuation::kListing) text += ' ';
}

// The parts of CXKvKoord::D2DMS with 5 decimals, each behind a blank and
// right-aligned in 4, 2 and 8 characters. A finite angle takes the numbers
// alone, which is what printing them and trimming the blanks gives, with no
// text made.
void AppendDmsParts(std::string& text, double angle) {
    constexpr int kDecimals = 5;
    const double degrees = angle * 180 / 3.141592653589793;
    if (std::isfinite(degrees)) {
        try {
            const DmsComponents c = SplitDms(degrees, kDecimals, kD2DmsFlags);
            text += ' ';
            AppendFixed(text, c.signOn == 0 ? -c.degrees : c.degrees, 4, 0);
            text += ' ';
            AppendFixed(text, c.signOn == 1 ? -c.minutes : c.minutes, 2, 0);
            text += ' ';
            AppendFixed(text, c.signOn == 2 ? -c.seconds : c.seconds, 8, c.decimals);
            return;
        } catch (const std::exception&) {
            // The texts' own failure form below.
        }
    }
    wxString d, m, s;
    CXKvKoord::D2DMS(angle, d, m, s, kDecimals);
    const struct {
        const wxString& part;
        size_t width;
    } parts[] = {{d, 4}, {m, 2}, {s, 8}};
    for (const auto& part : parts) {
        text += ' ';
        AppendRight(text, part.part, part.width);
    }
}

}  // namespace

void AppendFixed(std::string& text, double v, int width, int decimals) {
    Append(text, v, std::chars_format::fixed, width, decimals);
}

void AppendScientific(std::string& text, double v, int width, int decimals) {
    Append(text, v, std::chars_format::scientific, width, decimals);
}

void AppendRight(std::string& text, const wxString& field, size_t width) {
    const size_t characters = std::min<size_t>(field.length(), 256);
    if (characters < width) text.append(width - characters, ' ');
    bool ascii = true;
    for (size_t i = 0; i < characters && ascii; ++i) ascii = field[i].IsAscii();
    if (ascii) {
        for (size_t i = 0; i < characters; ++i) text += static_cast<char>(field[i].GetValue());
    } else {
        // The buffer may point into the string: keep the string alive.
        const wxString left = field.Left(characters);
        const wxScopedCharBuffer utf8 = left.utf8_str();
        text.append(utf8.data(), utf8.length());
    }
}

void AppendSolLine(std::string& text, const CXKvPoint& p, bool stochastic, bool noHeight,
                   Continuation style) {
    AppendRight(text, p.GetName(), 12);
    text += "   ";
    AppendFixed(text, p.x(), 11, 4);
    text += "  ";
    AppendFixed(text, p.y(), 11, 4);
    double v[9];
    p.get_vX(v);
    if (noHeight) {
        if (!stochastic) return;
        AppendGroup(text, v + 3, 2, style);
        AppendGroup(text, v + 6, 1, style);
        return;
    }
    text += "  ";
    AppendFixed(text, p.z(), 10, 4);
    if (!stochastic) return;
    AppendGroup(text, v + 3, 3, style);
    AppendGroup(text, v + 6, 3, style);
}

void AppendLLhLine(std::string& text, const CXKvPoint& p, bool stochastic, bool noHeight) {
    AppendRight(text, p.GetName(), 12);
    AppendDmsParts(text, p.x());
    AppendDmsParts(text, p.y());
    double v[9];
    p.get_vX(v);
    if (!noHeight) {
        text += ' ';
        AppendFixed(text, p.z(), 11, 4);
    }
    if (!stochastic) return;
    // Each group ends with a blank; the first has one before its break too.
    const int count = noHeight ? 2 : 3;
    text += ' ';
    AppendGroup(text, v + 3, count, Continuation::kListing);
    AppendGroup(text, v + 6, count - (noHeight ? 1 : 0), Continuation::kListing);
}

}  // namespace trafokern
