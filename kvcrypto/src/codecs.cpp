/*
 * Converts texts and files to hex or Base64 and back by pushing the bytes through one Crypto++
 * filter, which new_coder picks for the in-memory and the file route alike.
 */
#include "codecs.h"

#include <crypto++/base64.h>
#include <crypto++/filters.h>
#include <crypto++/hex.h>

#include <stdexcept>

#include "file_chain.h"

namespace kvcrypto {

CryptoPP::BufferedTransformation* new_coder(Codec codec, CryptoPP::BufferedTransformation* sink) {
    switch (codec) {
        case Codec::hex_encode:
            return new CryptoPP::HexEncoder(sink, true, 0, ":", "");
        case Codec::hex_decode:
            return new CryptoPP::HexDecoder(sink);
        case Codec::base64_encode:
            return new CryptoPP::Base64Encoder(sink, true, 72);
        case Codec::base64_decode:
            return new CryptoPP::Base64Decoder(sink);
    }
    throw std::logic_error("unknown codec");
}

std::string code_text(std::string_view bytes, Codec codec) {
    std::string result;
    // The source pumps everything in its constructor and owns the filter and the sink, so all are
    // gone, and `result` is complete, when this statement ends.
    CryptoPP::StringSource(reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size(),
                           true, new_coder(codec, new CryptoPP::StringSink(result)));
    return result;
}

void code_file(const char* input, const char* output, Codec codec) {
    file_to_file(input, output, [codec](auto* sink) { return new_coder(codec, sink); });
}

}  // namespace kvcrypto
