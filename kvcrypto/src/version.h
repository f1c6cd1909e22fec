// The library's version text.
#pragma once

namespace kvcrypto {

// The static version text with its "$" markers removed; the removal runs
// once, whichever thread calls first, and every call returns the same text.
const char* version_text();

}  // namespace kvcrypto
