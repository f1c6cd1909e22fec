// What the stand-in coordinate tools share: the ellipsoids they know by name
// and the reading of point lines from standard input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

struct ToolEllipsoid {
    const char* name;
    double a;  // semi-major axis (metres)
    double f;  // flattening
};

// The ellipsoid named by the tool's one argument; ends the tool with exit
// code 2 and a message when there is none or it is unknown.
inline ToolEllipsoid EllipsoidArgument(int argc, char** argv) {
    static const ToolEllipsoid kEllipsoids[] = {
        {"GRS80", 6378137.0, 1 / 298.257222101},
        {"BESSEL", 6377397.155, 1 / 299.1528128},
        {"WGS84", 6378137.0, 1 / 298.257223563},
    };
    if (argc == 2)
        for (const ToolEllipsoid& e : kEllipsoids)
            if (std::strcmp(argv[1], e.name) == 0) return e;
    std::fprintf(stderr, "%s: usage: %s GRS80|BESSEL|WGS84\n", argv[0], argv[0]);
    std::exit(2);
}

// One point line: the name and the numbers up to a "#" token. False for an
// empty or comment line; a value that is no number ends the tool with exit
// code 3.
inline bool ReadPointLine(const std::string& line, std::string& name, std::vector<double>& values) {
    std::istringstream words(line);
    if (!(words >> name) || name[0] == '#') return false;
    values.clear();
    std::string word;
    while (words >> word && word[0] != '#') {
        char* end = nullptr;
        const double v = std::strtod(word.c_str(), &end);
        if (end == word.c_str() || *end != '\0') {
            std::fprintf(stderr, "not a number: %s\n", word.c_str());
            std::exit(3);
        }
        values.push_back(v);
    }
    return true;
}

// Calls `each(name, values)` for every point line of standard input; a line
// with another number of values than `count` ends the tool with exit code 3.
template <typename Each>
void ForEachPoint(size_t count, Each each) {
    std::string line, name;
    std::vector<double> values;
    while (std::getline(std::cin, line)) {
        if (!ReadPointLine(line, name, values)) continue;
        if (values.size() != count) {
            std::fprintf(stderr, "point %s: expected %zu values\n", name.c_str(), count);
            std::exit(3);
        }
        each(name, values);
    }
}
