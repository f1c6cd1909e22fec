// Language files of the desktop program: any bytes read to the end without a
// crash or a hang.
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "text_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        std::string dir = (std::filesystem::temp_directory_path() / "lang-fuzz-XXXXXX").string();
        if (!mkdtemp(dir.data())) std::abort();
        wxLog::EnableLogging(false);
        return dir + "/fuzz.lng";
    }();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    CKvHashMap table;
    table.SetLanguageFile(wxFileName(path));
    if (table.ReadLanguageFile() != 0) __builtin_trap();
    return 0;
}
