// The angle text of a coordinate: degree, minute and second parts.
#include <exception>
#include <string>

#include "dms_components.h"
#include "trafokern/dms_format.h"
#include "trafokern/kv_koord.h"

namespace {

wxString Part(const std::string& text) {
    return wxString::FromAscii(text.c_str());
}

}  // namespace

void CXKvKoord::D2DMS(double angle, wxString& degrees, wxString& minutes, wxString& seconds,
                      int decimals) {
    try {
        const std::string text =
            DmsFormat::Enc(angle * 180 / 3.141592653589793, decimals, trafokern::kD2DmsFlags);
        // A search that finds nothing gives npos, and npos + 1 starts the next
        // search at 0 again: a text without blanks ("nan") lands whole in all
        // three parts.
        const size_t p = text.find_first_not_of(' ');
        const size_t q1 = text.find(' ', p + 1);
        const size_t m = text.find_first_not_of(' ', q1 + 1);
        const size_t q2 = text.find(' ', m + 1);
        const size_t s = text.find_first_not_of(' ', q2 + 1);
        const std::string d = text.substr(p, q1 - p);
        const std::string mm = text.substr(m, q2 - m);
        const std::string ss = text.substr(s);
        degrees = Part(d);
        minutes = Part(mm);
        seconds = Part(ss);
    } catch (const std::exception&) {
        degrees = "xx";
        minutes = "xx";
        seconds = "xx.xxxxx";
    }
}
