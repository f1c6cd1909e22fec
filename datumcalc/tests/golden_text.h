// Comparison of written text with golden files in tests/data. Lines that
// carry the local time or the maker's notice are masked on both sides.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace golden_text {

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string golden(const std::string& name) {
    return read_file(std::string(DATUMCALC_TEST_DATA) + "/" + name);
}

// Keeps `prefix` of each line that starts with it and replaces the rest by
// "<masked>".
inline std::string mask(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) line = prefix + "<masked>";
        out += line + "\n";
    }
    return out;
}

}  // namespace golden_text
