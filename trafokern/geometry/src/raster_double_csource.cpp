// The C-source export: the quantised nodes as declarations that a program
// compiles in.
#include <wx/ffile.h>
#include <wx/log.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "c_format.h"
#include "trafokern/raster_double.h"

using trafokern::CFormat;

namespace {

// trunc(v + 0.5) within 0 .. 65535; NaN gives 0.
unsigned short Quantum(double v) {
    // Adding 0.5 before truncating rounds halves up: 2.5 becomes 3.
    const double t = std::trunc(v + 0.5);
    if (!(t > 0)) return 0;
    // The cap has to precede the cast, since converting a double beyond the range of unsigned
    // short is undefined.
    return t >= 65535 ? 65535 : static_cast<unsigned short>(t);
}

char TypeLetter(int type) {
    return type == 1 ? 'X' : type == 2 ? 'Y' : 'Z';
}

}  // namespace

// Writes each node v as (v - m_trans) * m_scale, rounded; a reader gets it back as q / mult +
// addi. Scale and offset are stored in the raster before the file is opened, so they change even
// when the export fails.
int CXRasterDouble::WriteRasterAsCHeader(wxString name, double scale, double trans, int type) {
    double min = 0;
    double max = 0;
    GetMinMaxValues(min, max);
    if (scale == 0 && trans == 0) {
        // Maps the lowest node to 0 and the highest to 65535. Nodes from 10 to 20 give the scale
        // 6553.5, and 15 becomes 32767.5, written as 32768. The 1e10 applies to ranges below
        // 6.5535e-6, where even the highest node stays within 65535.
        m_trans = min;
        // A constant raster would give an infinite scale.
        m_scale = (max - min) / 65535 < 1e-10 ? 1e10 : 65535 / (max - min);
    } else {
        // With given values nothing ensures that the nodes fit; Quantum clamps those outside to 0
        // or 65535.
        m_scale = scale;
        m_trans = trans;
    }
    // Silences the library's own log messages until the method returns; a failed open is reported
    // on stderr instead.
    wxLogNull quiet;
    wxFFile file(name, "w");
    if (!file.IsOpened()) {
        std::fputs(CFormat("Error: Could not open file %s\n", name.utf8_string().c_str()).c_str(),
                   stderr);
        return 1;
    }
    const long nX = static_cast<long>(GetNX(0));
    const long nY = static_cast<long>(GetNY());
    const long nNodes = static_cast<long>(GetNNodes());
    std::string text;
    // Types 1 to 3 put X, Y or Z into the declared names, so that three exports can be compiled
    // into one program. Other types get the unlettered form with a create call.
    if (type >= 1 && type <= 3) {
        const char c = TypeLetter(type);
        text += CFormat("static double mult_%cPatch            = %21.13ef;\n", c, m_scale);
        text += CFormat("static double addi_%cPatch            = %21.13ef;\n", c, m_trans);
        text += CFormat("static double vonX_%cPatch            = %21.13ef;\n", c, m_originX);
        text += CFormat("static double vonY_%cPatch            = %21.13ef;\n", c, m_originY);
        text += CFormat("static KV_ULONG m_nX_%cPatch       = %21ld;\n", c, nX);
        text += CFormat("static KV_ULONG m_nY_%cPatch       = %21ld;\n", c, nY);
        text += CFormat("static double rasterweite_inX_%cPatch = %21.13ef;\n", c, m_widthX);
        text += CFormat("static double rasterweite_inY_%cPatch = %21.13ef;\n", c, m_widthY);
        text += CFormat("// maximum value=%21.13ef\n", max);
        text += CFormat("// minumum value=%21.13ef\n", min);
        text += CFormat("static unsigned short int Rastervektor_%cPatch[%ld] = {", c, nNodes);
    } else {
        text += CFormat("mult = %21.13ef;\n", m_scale);
        text += CFormat("addi = %21.13ef;\n", m_trans);
        text += CFormat("create(%f,%f,%ld,%ld,%f,%f);\n", m_originX, m_originY, nX, nY, m_widthX,
                        m_widthY);
        text += CFormat("// maximum value=%21.13ef\n", max);
        text += CFormat("// minumum value=%21.13ef\n", min);
        text += CFormat("static unsigned short int Rastervektor[%ld] = {", nNodes);
    }
    // 35 values to a line, the first line being the declaration's.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        if (i > 0 && i % 35 == 0) text += "\n";
        const unsigned short v = Quantum((m_nodes[i] - m_trans) * m_scale);
        text += CFormat(i + 1 < m_nodes.size() ? "%hu," : "%hu", v);
    }
    text += "};\n";
    // Close is checked too, because buffered data may fail to reach the disk only then.
    if (file.Write(text.data(), text.size()) != text.size() || !file.Close()) return 1;
    return 0;
}
