// The self-test's input "InputKoordinaten.txt": any bytes are read without a
// crash or a hang, and the row table never outgrows the lines that follow
// the count (a huge count must not allocate).
#include <wx/log.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "self_test_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzzing::TempDir dir;
    static const bool quiet = (wxLog::EnableLogging(false), true);
    (void)quiet;
    const std::string path = dir.write("InputKoordinaten.txt", data, size);
    SelfTestInput input;
    if (!ReadSelfTestFile(path, input)) __builtin_trap();
    // Every row but the last ends with a line feed or carriage return
    // (UTF-16 line ends included: the bytes can only be more).
    const size_t ends = static_cast<size_t>(
        std::count_if(data, data + size, [](uint8_t b) { return b == '\n' || b == '\r'; }));
    if (input.rows.size() > ends + 1 || input.rows.size() > input.rowCount) __builtin_trap();
    return 0;
}
