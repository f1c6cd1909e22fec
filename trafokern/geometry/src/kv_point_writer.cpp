// Writing points: the coordinate text lines and the diagnostic listings.
#include <wx/txtstrm.h>

#include <cstdio>
#include <string>
#include <utility>

#include "c_format.h"
#include "point_line_format.h"
#include "trafokern/kv_point.h"

using trafokern::CFormat;

namespace {

// z below this means "no height" (the reader's -1e9).
constexpr double kNoHeightBelow = -999999999.9999;

// fputs takes the text literally, so a percent sign in a point name is not read as a format.
void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
}

// Returns an owned string, because the buffer from utf8_str may be a temporary.
std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

// Appends the newline to the caller's string itself, so text is changed afterwards.
void WriteLine(wxTextOutputStream& out, std::string& text) {
    text += '\n';
    out.WriteString(wxString::FromUTF8(text.data(), text.size()));
}

}  // namespace

void CXKvPoint::PunktOutLLh(wxTextOutputStream& out, bool stochastic, bool noHeight) const {
    std::string text;
    trafokern::AppendLLhLine(text, *this, stochastic, noHeight);
    WriteLine(out, text);
}

// The stored m_stoch flag and z choose the layout here: the reader's -1000000000 lies below the
// limit and drops the height, while an ordinary negative height keeps it.
void CXKvPoint::PunktOutLLh(wxTextOutputStream& out) const {
    PunktOutLLh(out, m_stoch, z() < kNoHeightBelow);
}

void CXKvPoint::PunktOutLLh(wxTextOutputStream& out, bool) const {
    PunktOutLLh(out);
}

// kFile selects the continuation style for text files; punkt_out_sol passes kListing for the same
// line on the standard output.
void CXKvPoint::PunktOutSol(wxTextOutputStream& out, bool stochastic, bool noHeight) const {
    std::string text;
    trafokern::AppendSolLine(text, *this, stochastic, noHeight, trafokern::Continuation::kFile);
    WriteLine(out, text);
}

void CXKvPoint::PunktOutSol(wxTextOutputStream& out) const {
    PunktOutSol(out, m_stoch, z() < kNoHeightBelow);
}

void CXKvPoint::PunktOutSol(wxTextOutputStream& out, bool) const {
    PunktOutSol(out);
}

// The strings made by Utf8 live until the whole Print expression ends, so their c_str pointers
// stay valid while CFormat runs.
void CXKvPoint::punkt_out(const wxString& area) const {
    Print(
        CFormat("Flaeche: %s Objkey: %i     Name: %s      X: %f Y: %f Z: %f \n\t\t\t\t sX: %f "
                "sY: %f sZ: %f \n\t\t\t\t rX: %f rY: %f rZ: %f \n",
                Utf8(area).c_str(), m_objkey, Utf8(m_name).c_str(), x(), y(), z(), sx(), sy(), sz(),
                rxy(), rxz(), ryz()));
}

void CXKvPoint::punkt_out() const {
    Print(CFormat(
        "Objkey: %i     Name: %s      X: %11.4f Y: %11.4f Z: %f \n\t\t\t\t sX: %11.4f "
        "sY: %11.4f sZ: %11.4f \n\t\t\t\t rX: %12.4f rY: %12.4f rZ: %12.4f \n",
        m_objkey, Utf8(m_name).c_str(), x(), y(), z(), sx(), sy(), sz(), rxy(), rxz(), ryz()));
}

void CXKvPoint::punkt_out_sol(bool stochastic) const {
    std::string text;
    trafokern::AppendSolLine(text, *this, stochastic, false, trafokern::Continuation::kListing);
    Print(text + "\n");
}
