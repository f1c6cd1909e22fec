// A test installation of the console program in a fresh directory: a copy
// of the program in bin/, a NISA7P_P53 patch of zero corrections and
// optionally an agency terrain model of constant 42 m tiles. The program
// runs as a process of its own there.
#pragma once

#include <string>
#include <vector>

#include "agency_model_writer.h"

namespace console_test {

struct Run {
    int status = -1;  // the exit status; -1 when the program did not exit
    std::string out, err;
};

struct RunOptions {
    std::string input;         // the standard input's bytes
    std::string inputPath;     // or the file (or directory) opened as standard input
    bool closeStderr = false;  // start the program without standard error
    std::string globalDir;     // TARVO_GLOBAL_DIR; unset when empty
};

class ConsoleRoot {
  public:
    // withModel: the terrain model in components/veskar/dgm.
    explicit ConsoleRoot(bool withModel = true);
    const std::string& path() const { return m_dir.path(); }
    std::string File(const std::string& name) const { return m_dir.File(name); }
    void WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;
    Run Start(const std::vector<std::string>& args, const RunOptions& options = {}) const;

  private:
    agency_model::ScratchDir m_dir;
};

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// ETRS89/UTM zone 32 test points around Hannover (easting with the zone
// prefix) whose Gauss-Krueger zone-3 results lie in the terrain model.
extern const char* const kUtmPoints;

// `count` such points ("P1" on), heights 60 m, drawn with a fixed seed.
std::string RandomUtmPoints(int count);

}  // namespace console_test
