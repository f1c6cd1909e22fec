// The byte raster as C source: its geometry as defines and its runs as the
// initialiser list of an array.
#include <string>

#include "c_format.h"
#include "raster_x_internal.h"
#include "record_text.h"

using trafokern::ByteRaster;
using trafokern::CFormat;

int CXRasterX::SaveRasterCsourceCompressed(wxFileName& name, long offset) const {
    const ByteRaster& r = *m_raster;
    std::string text = "//\n";
    // Split so that version control never expands it in this source.
    text += "// file-";
    text += "-id: ";
    text += CFormat("$%s $\n", trafokern::LocalBytes(name.GetName()).c_str());
    text += "// proposed name: veskar_xsrc\\autostate_de_data.cpp\n";
    text += "//\n";
    text += "// automatically generated C-Source. Do not edit!\n";
    text += "//\n";
    text += "\n";
    text += "// Raster Data for \"CXRasterX Compressed Raster Version 2.1\" format\n";
    text += "\n";
    text += CFormat("#define InternalOriginX\t%.9f\n", r.x0);
    text += CFormat("#define InternalOriginY\t%.9f\n", r.y0);
    text += CFormat("#define InternalWidthX\t%.9f\n", r.dx);
    text += CFormat("#define InternalWidthY\t%.9f\n", r.dy);
    text += CFormat("#define InternalCountX\t%lu\n", static_cast<unsigned long>(r.nx));
    text += CFormat("#define InternalCountY\t%lu\n", static_cast<unsigned long>(r.ny));
    text += "\n";
    text += "// Raster Data follows:\n";
    text += "#define INTERNAL_RASTER_DATA_VALUES \\\n";
    const std::vector<trafokern::CellRun> runs = trafokern::CellRuns(r.cells);
    int first = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const long count = runs[i].count;
        const int last = first + runs[i].count - 1;
        text += i + 1 < runs.size()
                    ? CFormat("\t\t{ %8ld,\t%2d },\t\t/* idx from %8d to %8d */ \\\n", count,
                              runs[i].value, first, last)
                    : CFormat("\t\t{ %8ld,\t%2d }\t\t/* idx from %8d to %8d */\n", count,
                              runs[i].value, first, last);
        first = last + 1;
    }
    text += "// End of Raster Data\n";
    text += "\n";
    return trafokern::WriteReplacing(name, offset, text);
}

int CXRasterX::SaveRasterCsourceCompressed(const char* name, long offset) const {
    wxFileName file = trafokern::LocalFileName(name);
    return SaveRasterCsourceCompressed(file, offset);
}
