// gunzip of any bytes, in memory and from a file: both must agree.
#include <string>

#include "fuzz_support.h"
#include "kvcrypto.h"

// Both calls must return the same code, failures included; the output is compared only when that
// code is 1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    char* memory = nullptr;
    const int in_memory =
        cryptoGunzipString(reinterpret_cast<const char*>(data), static_cast<int>(size), &memory);
    fuzzing::TempDir dir;
    const std::string in = dir.write("in.gz", data, size), out = dir.path("out.bin");
    const int to_file = cryptoGunzipFile(in.c_str(), out.c_str());
    fuzzing::require(in_memory == to_file);
    if (in_memory == 1) {
        const std::string file = fuzzing::read_file(out);
        // The in-memory call reports no length, so the file's size supplies it: for 3 bytes,
        // memory[0] to memory[2] must match and memory[3] be NUL.
        fuzzing::require(file.size() + 1 > file.size() &&
                         std::string(memory, file.size()) == file && memory[file.size()] == '\0');
    }
    if (memory) cryptoDeleteChars(memory);
    return 0;
}
