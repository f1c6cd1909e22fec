/*
 * Scans the text header of a PGM file line by line up to the size line and leaves the node data
 * unread.
 */
#include "pgm_grid_size.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kvgeoidlib {

PgmGridSize ReadPgmGridSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (in && std::getline(in, line) && line == "P5") {
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            PgmGridSize size;
            if (fields >> size.width >> size.height && size.width >= 1 && size.height >= 2)
                return size;
            // The first line that is neither empty nor a comment decides; if it holds no valid
            // size, later lines are not tried.
            break;
        }
    }
    throw std::runtime_error("no grid size in the geoid file header: " + path);
}

}  // namespace kvgeoidlib
