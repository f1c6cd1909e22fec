#include "point_test_streams.h"

#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

int ReadOnePoint(const std::string& bytes, ReadMode mode, CXKvPoint& point) {
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return point.ReadPoint(in, mode == ReadMode::k2D, mode == ReadMode::kAllow2D, nullptr);
}

std::string WrittenText(const std::function<void(wxTextOutputStream&)>& write) {
    wxString text;
    wxStringOutputStream out(&text);
    wxTextOutputStream textOut(out, wxEOL_UNIX);
    write(textOut);
    textOut.Flush();
    return std::string(text.utf8_str());
}

std::string Utf16LeWithMark(const std::string& text) {
    const wxCharBuffer bytes = wxString::FromUTF8(text).mb_str(wxMBConvUTF16LE());
    return std::string("\xFF\xFE") + std::string(bytes.data(), bytes.length());
}

Values ValuesOf(const CXKvPoint& point) {
    Values v;
    point.get_vX(v.data());
    return v;
}

double Rad(double degrees) {
    return degrees * 3.141592653589793 / 180;
}
