// The overview's Land configuration files and the viewer's picture parameter
// files (the same georeference block): any bytes read to the end without a
// crash or a hang, every value taken from the text.
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "overview_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        std::string dir =
            (std::filesystem::temp_directory_path() / "overview-fuzz-XXXXXX").string();
        if (!mkdtemp(dir.data())) std::abort();
        wxLog::EnableLogging(false);
        return dir + "/NI.cfg";
    }();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    SOverviewConfig config;
    if (!ReadOverviewConfig(path, &config)) __builtin_trap();
    CGeoreferenceBlock block;
    if (!ForEachFileLine(path, [&block](const wxString& line) { block.Take(line); }))
        __builtin_trap();
    if (!block.HasValues() && config.georeference.HasValues()) __builtin_trap();
    return 0;
}
