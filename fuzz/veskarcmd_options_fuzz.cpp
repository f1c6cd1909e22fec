// The console program's command line: the bytes split at zero bytes into
// words. Parsing ends in settings or in a CXKvException, never in a crash;
// the file names it keeps are words of the command line, and no Land code
// is left an abbreviation. "-q" is left out: it
// would redirect the fuzzer's own error stream.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "options.h"
#include "trafokern/kv_exception.h"

namespace {

bool IsWord(const char* name, const std::vector<std::string>& words) {
    for (const std::string& word : words)
        if (name == word.c_str()) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"veskarcmd"};
    const char* text = reinterpret_cast<const char*>(data);
    for (size_t at = 0; at <= size && words.size() < 64;) {
        const void* zero = std::memchr(text + at, 0, size - at);
        const size_t end = zero ? static_cast<const char*>(zero) - text : size;
        std::string word(text + at, end - at);
        if (word != "-q") words.push_back(word);
        at = end + 1;
    }
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    try {
        const veskarcmd::Settings s =
            veskarcmd::ParseArguments(static_cast<int>(words.size()), argv.data());
        if (s.inputFile && !IsWord(s.inputFile, words)) __builtin_trap();
        if (s.outputFile && (!s.inputFile || !IsWord(s.outputFile, words))) __builtin_trap();
        if (veskarcmd::MapLandAbbreviation(s.land) != s.land) __builtin_trap();
    } catch (CXKvException* e) {
        const int code = e->GetCode();
        delete e;
        if (code != 1) __builtin_trap();
    }
    return 0;
}
