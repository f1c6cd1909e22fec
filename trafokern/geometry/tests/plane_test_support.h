// Helpers of the matrix, plane geometry and partition tests.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"

// The exception that f throws by pointer, or null.
template <typename F>
std::unique_ptr<CXKvException> Thrown(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (CXKvException* e) {
        return std::unique_ptr<CXKvException>(e);
    }
    return nullptr;
}

// A folder of its own under the system's temporary folder, removed with
// everything in it at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path(const std::string& name) const { return m_path + "/" + name; }
    // Writes bytes to the file name and gives its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

  private:
    std::string m_path;
};

std::string ReadFile(const std::string& path);

// The standard input reads text from now on.
void StdinFrom(const TempDir& dir, const std::string& text);

CXKvPoint Pt(double x, double y, const char* name = "");
