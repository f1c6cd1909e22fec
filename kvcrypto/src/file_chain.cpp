/*
 * Opens and checks files by name and pumps whole inputs through Crypto++ chains into a file or a
 * string.
 */
#include "file_chain.h"

#include <stdexcept>

#include "same_file.h"

namespace kvcrypto {

const char* require_name(const char* name) {
    if (!name) throw std::invalid_argument("null file name");
    return name;
}

CryptoPP::FileSource open_input(const char* name) {
    return CryptoPP::FileSource(require_name(name), false, nullptr, true);
}

void check_output(const char* input, const char* output) {
    if (same_existing_file(input, require_name(output)))
        throw std::invalid_argument(std::string("input and output are the same file: ") + output);
}

void file_to_file(const char* input, const char* output, const ChainToSink& chain) {
    CryptoPP::FileSource source = open_input(input);
    check_output(input, output);
    // Creating the FileSink empties an existing file, so this must stay after both open_input and
    // check_output. The source then owns the chain, and the chain its sink.
    source.Detach(chain(new CryptoPP::FileSink(output, true)));
    source.PumpAll();
}

std::string read_file(const char* name) {
    std::string content;
    CryptoPP::FileSource source = open_input(name);
    source.Detach(new CryptoPP::StringSink(content));
    source.PumpAll();
    return content;
}

}  // namespace kvcrypto
