// The library's version text.
#pragma once

#include <string_view>

namespace kvcrypto {

// The static version text with its "$" markers removed; the removal runs
// once, whichever thread calls first, and every call returns the same text.
const char* version_text();

// The number after "Revision: " in `text` (blanks skipped) times 1000,
// truncated toward zero: 0 where no number follows, as for "#2", and -1000
// when "Revision: " does not occur.
int version_number(std::string_view text);

}  // namespace kvcrypto
