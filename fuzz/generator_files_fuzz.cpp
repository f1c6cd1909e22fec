// Files the patch generators read: templates (any encoding by mark), the
// coordinate tools' UTM output and the area file. Any bytes are read
// without a crash or a hang; a template written back reads as the same
// lines.
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "make_shell.h"
#include "patch_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = [] {
        std::string d = (std::filesystem::temp_directory_path() / "gen-fuzz-XXXXXX").string();
        if (!mkdtemp(d.data())) std::abort();
        wxLog::EnableLogging(false);
        std::ofstream(d + "/header.bat")
            << "set PLOT_GRID_WIDTH_X=0.5\nset PLOT_GRID_WIDTH_Y=0.5\n";
        return d;
    }();
    const std::string input = dir + "/input", copy = dir + "/copy";
    std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    wxArrayString lines, again;
    // Only text takes the round trip: a first line that begins with a mark
    // character would be read as a mark, NUL characters as another encoding.
    bool text = ReadTemplateLines(input, lines) &&
                (lines.empty() || !lines[0].StartsWith(wxUniChar(0xFEFF)));
    for (const wxString& line : lines) text = text && line.find(wxUniChar(0)) == wxString::npos;
    if (text) {
        if (!WriteLines(copy, lines) || !ReadTemplateLines(copy, again)) __builtin_trap();
        if (again != lines) __builtin_trap();
    }

    UtmExtent extent;
    ReadUtmExtent(input, 1 + (size % 500), 1 + (size % 7), extent);
    wxString values[kGermanyValueCount];
    values[GV_LS_FILE] = "/d/land.gk";
    values[GV_ETRF_FILE] = "/d/points.xyz";
    ReadAreaFiles(input, dir + "/header.bat", values);
    return 0;
}
