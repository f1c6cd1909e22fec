// Hex and Base64 forms of texts and files.
#pragma once

#include <crypto++/cryptlib.h>

#include <string>
#include <string_view>

namespace kvcrypto {

enum class Codec { hex_encode, hex_decode, base64_encode, base64_decode };

// `bytes` in the form `codec` produces: hex in upper case without separators,
// Base64 in lines of 72 characters each ended by a line feed; the decoders
// skip characters outside their alphabets.
std::string code_text(std::string_view bytes, Codec codec);

// A new filter of `codec` attached to `sink`, for longer chains.
CryptoPP::BufferedTransformation* new_coder(Codec codec, CryptoPP::BufferedTransformation* sink);

// The same from file to file.
void code_file(const char* input, const char* output, Codec codec);

}  // namespace kvcrypto
