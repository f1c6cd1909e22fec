// Writing points: the coordinate text lines and the diagnostic listings.
#include <wx/txtstrm.h>

#include <cstdio>
#include <string>
#include <utility>

#include "c_format.h"
#include "trafokern/kv_point.h"

using trafokern::CFormat;

namespace {

// z below this means "no height" (the reader's -1e9).
constexpr double kNoHeightBelow = -999999999.9999;

// Right-aligned in width characters, as "%<width>s" would in characters
// (not in bytes of an encoding).
wxString Right(const wxString& text, size_t width) {
    wxString field = text;
    if (field.length() < width) field.Pad(width - field.length(), ' ', false);
    return field;
}

// "%12.256s".
wxString NameField(const wxString& name) {
    return Right(name.Left(256), 12);
}

wxString Ascii(const std::string& text) {
    return wxString::FromAscii(text.c_str());
}

void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

// The plane line before its line end; `continuation` formats each group of
// three accuracy values.
wxString SolLine(const CXKvPoint& p, bool stochastic, const char* continuation) {
    wxString text =
        NameField(p.GetName()) + Ascii(CFormat("   %11.4f  %11.4f  %10.4f", p.x(), p.y(), p.z()));
    if (stochastic) {
        text += Ascii(CFormat(continuation, p.sx(), p.sy(), p.sz()));
        text += Ascii(CFormat(continuation, p.rxy(), p.rxz(), p.ryz()));
    }
    return text;
}

}  // namespace

void CXKvPoint::PunktOutLLh(wxTextOutputStream& out, bool stochastic, bool noHeight) const {
    wxString latD, latM, latS, lonD, lonM, lonS;
    D2DMS(x(), latD, latM, latS, 5);
    D2DMS(y(), lonD, lonM, lonS, 5);
    // " %4s %2s %8s %4s %2s %8s"
    wxString text = NameField(m_name);
    for (const auto& [part, width] :
         {std::pair{latD, 4}, {latM, 2}, {latS, 8}, {lonD, 4}, {lonM, 2}, {lonS, 8}})
        text += " " + Right(part, width);
    if (!noHeight) {
        text += Ascii(CFormat(" %11.4f", z()));
        if (stochastic) {
            text += Ascii(CFormat(" \\\n     %21.13e %21.13e %21.13e ", sx(), sy(), sz()));
            text += Ascii(CFormat("\\\n     %21.13e %21.13e %21.13e ", rxy(), rxz(), ryz()));
        }
    } else if (stochastic) {
        text += Ascii(CFormat(" \\\n     %21.13e %21.13e ", sx(), sy()));
        text += Ascii(CFormat("\\\n     %21.13e ", rxy()));
    }
    out.WriteString(text + "\n");
}

void CXKvPoint::PunktOutLLh(wxTextOutputStream& out) const {
    PunktOutLLh(out, m_stoch, z() < kNoHeightBelow);
}

void CXKvPoint::PunktOutLLh(wxTextOutputStream& out, bool) const {
    PunktOutLLh(out);
}

void CXKvPoint::PunktOutSol(wxTextOutputStream& out, bool stochastic, bool noHeight) const {
    wxString text;
    if (!noHeight) {
        text = SolLine(*this, stochastic, " \\\n     %21.13e %21.13e %21.13e");
    } else {
        text = NameField(m_name) + Ascii(CFormat("   %11.4f  %11.4f", x(), y()));
        if (stochastic) {
            text += Ascii(CFormat(" \\\n     %21.13e %21.13e", sx(), sy()));
            text += Ascii(CFormat(" \\\n     %21.13e", rxy()));
        }
    }
    out.WriteString(text + "\n");
}

void CXKvPoint::PunktOutSol(wxTextOutputStream& out) const {
    PunktOutSol(out, m_stoch, z() < kNoHeightBelow);
}

void CXKvPoint::PunktOutSol(wxTextOutputStream& out, bool) const {
    PunktOutSol(out);
}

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
    Print(Utf8(SolLine(*this, stochastic, "\\\n     %21.13e %21.13e %21.13e ") + "\n"));
}
