// Whitespace-separated words of a C stream, each read to its end whatever
// its length.
#pragma once

#include <cstdio>
#include <string>

namespace trafokern {

class WordReader {
  public:
    explicit WordReader(std::FILE* in) : m_in(in) {}

    // Each read gives false at the end of the stream or for a word that is
    // not what was asked for; from then on every read gives false, so a loop
    // over the values of a damaged file ends there.
    bool Word(std::string& word);
    // A decimal integer in the int range.
    bool Int(int& value);
    // A number as the C library writes it ("nan" and "inf" included).
    bool Number(double& value);

  private:
    template <typename T>
    bool ReadAs(T& value);

    std::FILE* m_in;
    bool m_failed = false;
};

}  // namespace trafokern
