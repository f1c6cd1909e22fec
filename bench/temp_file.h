// A file in a fresh temporary directory, removed with the directory when the
// object goes; the benchmarks' real files.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

class TempFile {
  public:
    explicit TempFile(const char* name) {
        std::string pattern = "/tmp/geotrafo_benchXXXXXX";
        if (mkdtemp(pattern.data())) m_dir = pattern;
        if (!m_dir.empty()) m_path = m_dir + "/" + name;
    }
    ~TempFile() {
        if (m_dir.empty()) return;
        std::remove(m_path.c_str());
        rmdir(m_dir.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Empty when no directory could be made.
    const std::string& Path() const { return m_path; }

  private:
    std::string m_dir;
    std::string m_path;
};

}  // namespace bench
