/*
 * Gives tests a temporary folder that is deleted along with its TempDir, files written and read
 * byte for byte, and a standard input that reads from such a file.
 */
#include "plane_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plane_test_XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp fills in the six X in place, so it needs a writable buffer that ends in a null
    // character.
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("no temporary folder");
    m_path = buffer.data();
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The form with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void StdinFrom(const TempDir& dir, const std::string& text) {
    if (!std::freopen(dir.Write("stdin.txt", text).c_str(), "r", stdin))
        throw std::runtime_error("no standard input");
}

CXKvPoint Pt(double x, double y, const char* name) {
    return CXKvPoint(name, x, y, 0, 0.001, 0.001, 0.001, 0, 0, 0);
}
