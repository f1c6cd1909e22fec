/*
 * Splits a C stream at whitespace and converts whole words with from_chars, which ignores the
 * locale. The first failure latches m_failed, and later reads stop there.
 */
#include "word_reader.h"

#include <cctype>
#include <charconv>

namespace trafokern {

namespace {

// from_chars takes no "+"; the C library's readers do.
const char* SkipPlus(const std::string& word) {
    // "+5" is parsed as "5"; "+-5" and a lone "+" keep their plus, so from_chars rejects them.
    const bool plus = word.size() > 1 && word[0] == '+' && word[1] != '-';
    return word.c_str() + (plus ? 1 : 0);
}

template <typename T>
bool Parse(const std::string& word, T& value) {
    const char* end = word.c_str() + word.size();
    const auto result = std::from_chars(SkipPlus(word), end, value);
    // The word must be used up: "12abc" stops at 'a' and fails.
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

bool WordReader::Word(std::string& word) {
    word.clear();
    if (m_failed) return false;
    int c = std::fgetc(m_in);
    while (c != EOF && std::isspace(c)) c = std::fgetc(m_in);
    while (c != EOF && !std::isspace(c)) {
        word += static_cast<char>(c);
        c = std::fgetc(m_in);
    }
    m_failed = word.empty();
    return !m_failed;
}

template <typename T>
bool WordReader::ReadAs(T& value) {
    std::string word;
    T parsed{};
    if (!Word(word) || !Parse(word, parsed)) {
        m_failed = true;
        return false;
    }
    // Reached only after a full parse, so a failed read leaves the caller's value untouched.
    value = parsed;
    return true;
}

bool WordReader::Int(int& value) {
    return ReadAs(value);
}

bool WordReader::Number(double& value) {
    return ReadAs(value);
}

}  // namespace trafokern
