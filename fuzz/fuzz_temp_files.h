// Temporary files for the fuzz targets whose readers take file names: one
// fresh mkdtemp directory per input, removed afterwards.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzz {

class TempFiles {
  public:
    TempFiles() {
        char pattern[] = "/tmp/geotrafo_fuzz_XXXXXX";
        if (mkdtemp(pattern)) m_dir = pattern;
    }
    ~TempFiles() {
        for (const std::string& path : m_files) std::remove(path.c_str());
        if (!m_dir.empty()) rmdir(m_dir.c_str());
    }
    TempFiles(const TempFiles&) = delete;
    TempFiles& operator=(const TempFiles&) = delete;

    bool ok() const { return !m_dir.empty(); }
    // Writes bytes into the directory under name; the file's path.
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = m_dir + "/" + name;
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        m_files.push_back(path);
        return path;
    }

  private:
    std::string m_dir;
    std::vector<std::string> m_files;
};

// The input cut at every line "====" into parts, at most count of them.
inline std::vector<std::string> Parts(const unsigned char* data, size_t size, size_t count) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    const std::string cut = "\n====\n";
    std::vector<std::string> parts;
    size_t from = 0;
    while (parts.size() + 1 < count) {
        const size_t at = all.find(cut, from);
        if (at == std::string::npos) break;
        parts.push_back(all.substr(from, at - from));
        from = at + cut.size();
    }
    parts.push_back(all.substr(from));
    parts.resize(count);
    return parts;
}

// text with every occurrence of key replaced by value.
inline std::string Replace(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

}  // namespace fuzz
