// What the geoid tests share: a fresh temporary directory, files written
// byte for byte, the synthetic PGM geoid, and environment settings undone at
// the end of a test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace geoid_test {

// A directory made by mkdtemp, removed with its contents at the end.
class TempDir {
  public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ReadFile(const std::filesystem::path& path);

// A geoid in GeographicLib's PGM format: width × height nodes, row iy at
// 90° - iy · 180° / (height - 1), column ix at ix · 360° / width, height [m]
// = offset + scale · raw (ix, iy).
std::vector<unsigned char> PgmGeoid(int width, int height, double offset, double scale,
                                    const std::function<unsigned(int ix, int iy)>& raw);
// The synthetic 5' geoid: 72 × 37 nodes, raw value 30000 + 10 · ix + 20 · iy,
// offset -108 m, scale 0.003 m.
std::vector<unsigned char> PgmGeoid();
// Its height [m] at (lat, lon) away from the wrap (20° < lon < 340°).
double PgmGeoidHeight(double lat, double lon);
void WritePgmGeoid(const std::filesystem::path& directory, const std::string& name);

// Sets (or, with nullopt, unsets) an environment variable for the life of
// the object and restores the old state afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value);
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv();

  private:
    std::string name_;
    std::optional<std::string> old_;
};

// Output of a command run by the shell (standard output only).
std::string RunCommand(const std::string& command);

}  // namespace geoid_test
