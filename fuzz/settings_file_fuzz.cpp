// The desktop program's settings file: any bytes either load or raise the
// settings exception; what loads saves and loads again to the same record.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "veskar_settings.h"

namespace {

std::string Home() {
    static const std::string home = [] {
        std::string dir =
            (std::filesystem::temp_directory_path() / "settings-fuzz-XXXXXX").string();
        if (!mkdtemp(dir.data())) std::abort();
        setenv("HOME", dir.c_str(), 1);
        return dir;
    }();
    return home;
}

bool Load(SSettings& record) {
    try {
        CVeskarSettingsInterface().Load(&record);
        return true;
    } catch (CXKvException* e) {
        delete e;
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = Home() + "/.tarvo/veskar_ni/cfg/veskar_ni.cfg";
    CVeskarSettingsInterface settings;  // creates the directory
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    SSettings first;
    if (!Load(first)) return 0;
    double version = CVeskarSettingsInterface::kVersion;
    settings.Save(&first, &version);
    SSettings second;
    if (!Load(second) || second.fields != first.fields ||
        second.m_strJgdFile != first.m_strJgdFile ||
        second.m_strOutputPath != first.m_strOutputPath)
        __builtin_trap();
    return 0;
}
