// The viewer's settings file: any bytes either load or raise the settings
// exception; what loads saves and loads again to the same record.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "pelmor_settings.h"

namespace {

std::string Home() {
    static const std::string home = [] {
        std::string dir = (std::filesystem::temp_directory_path() / "pelmor-fuzz-XXXXXX").string();
        if (!mkdtemp(dir.data())) std::abort();
        setenv("HOME", dir.c_str(), 1);
        return dir;
    }();
    return home;
}

bool Load(SPelmorSettings& record) {
    try {
        CPelmorSettings().Load(&record);
        return true;
    } catch (CXKvException* e) {
        delete e;
        return false;
    }
}

bool Same(double a, double b) {
    return a == b || (a != a && b != b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = Home() + "/.tarvo/veskar/cfg/pelmor.cfg";
    CPelmorSettings settings;  // creates the directory
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    SPelmorSettings first;
    if (!Load(first)) return 0;
    double version = CPelmorSettings::kVersion;
    settings.Save(&first, &version);
    SPelmorSettings second;
    if (!Load(second) || second.fields != first.fields ||
        !Same(second.m_dResidualScale, first.m_dResidualScale))
        __builtin_trap();
    return 0;
}
