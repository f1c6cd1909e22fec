// Settings files of the desktop program: any bytes either load or raise the
// settings exception; what loads saves and loads again to an equal record.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"

namespace fuzzing {

// file: the settings file's path below the home directory, which is a fresh
// directory for the process.
template <class Interface, class Record, class Same>
void settings_round_trip(const uint8_t* data, size_t size, const std::string& file, Same same) {
    static const TempDir home;
    static const bool homeSet = (setenv("HOME", home.path("").c_str(), 1), true);
    (void)homeSet;
    Interface settings;  // creates the directory
    std::ofstream(home.path(file), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto load = [](Record& record) {
        try {
            Interface().Load(&record);
            return true;
        } catch (CXKvException* e) {
            delete e;
            return false;
        }
    };
    Record first;
    if (!load(first)) return;
    double version = Interface::kVersion;
    settings.Save(&first, &version);
    Record second;
    require(load(second) && same(first, second));
}

}  // namespace fuzzing
