#include "results.h"

#include <algorithm>
#include <stdexcept>

namespace kvcrypto {

std::string_view text_or_empty(const char* text) {
    return text ? std::string_view(text) : "";
}

std::string_view up_to_zero(std::string_view data) {
    return data.substr(0, data.find('\0'));
}

void hand_over(char** out, std::string_view data) {
    if (!out) throw std::invalid_argument("null address of the output pointer");
    char* copy = new char[data.size() + 1];
    std::copy(data.begin(), data.end(), copy);
    copy[data.size()] = '\0';
    *out = copy;
}

}  // namespace kvcrypto
