/*
 * Carries texts between C pointers and string views, and gives results away as new[] arrays that
 * the caller then owns. Checks and allocations come before the first store through an output
 * pointer, so a throw leaves the caller's variables as they were.
 */
#include "results.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace kvcrypto {

std::string_view text_or_empty(const char* text) {
    return text ? std::string_view(text) : "";
}

std::string_view up_to_zero(std::string_view data) {
    // Without a zero byte find gives npos, and substr then returns the whole view.
    return data.substr(0, data.find('\0'));
}

namespace {

void require_address(char** out) {
    if (!out) throw std::invalid_argument("null address of the output pointer");
}

std::unique_ptr<char[]> zero_terminated_copy(std::string_view data) {
    // make_unique zeroes the array, so the terminator is already there: "ab" gets three bytes, the
    // last one 0.
    auto copy = std::make_unique<char[]>(data.size() + 1);
    std::copy(data.begin(), data.end(), copy.get());
    return copy;
}

}  // namespace

void hand_over(char** out, std::string_view data) {
    require_address(out);
    *out = zero_terminated_copy(data).release();
}

void hand_over_pair(char** first, std::string_view first_data, char** second,
                    std::string_view second_data) {
    require_address(first);
    require_address(second);
    std::unique_ptr<char[]> first_copy = zero_terminated_copy(first_data);
    std::unique_ptr<char[]> second_copy = zero_terminated_copy(second_data);
    *first = first_copy.release();
    *second = second_copy.release();
}

}  // namespace kvcrypto
