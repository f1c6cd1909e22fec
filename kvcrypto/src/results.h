// Texts crossing the C interface in both directions.
#pragma once

#include <string_view>

namespace kvcrypto {

// An input text from a C caller; null counts as the empty text.
std::string_view text_or_empty(const char* text);

// The part of `data` before its first zero byte.
std::string_view up_to_zero(std::string_view data);

// Stores a new array holding `data` and a terminating zero through `out`; the
// caller releases it with cryptoDeleteChars. Throws std::invalid_argument
// when `out` is null.
void hand_over(char** out, std::string_view data);

// Two results stored together: both or neither. Stores `first_data` through
// `first` before `second_data` through `second`.
void hand_over_pair(char** first, std::string_view first_data, char** second,
                    std::string_view second_data);

}  // namespace kvcrypto
