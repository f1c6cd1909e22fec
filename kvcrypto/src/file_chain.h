// File sources and sinks in the order that keeps an existing output file safe:
// the input is opened first, the output is created only once the input is
// known to be readable and to be another file.
#pragma once

#include <crypto++/files.h>

#include <functional>
#include <string>

namespace kvcrypto {

// `name` itself; throws std::invalid_argument when it is null.
const char* require_name(const char* name);

// Opens `name` for reading as bytes without pumping it; throws the file
// store's exception when it cannot be opened and std::invalid_argument for a
// null name.
CryptoPP::FileSource open_input(const char* name);

// Refuses a null output name and an output that is the file `input` itself
// (std::invalid_argument); call it before the output is created.
void check_output(const char* input, const char* output);

// Builds the filter chain that ends in a given sink and hands it the sink.
using ChainToSink =
    std::function<CryptoPP::BufferedTransformation*(CryptoPP::BufferedTransformation*)>;

// Pumps the whole input file through the chain into the output file. A failure
// part way leaves the output as far as it was written.
void file_to_file(const char* input, const char* output, const ChainToSink& chain);

// The whole content of a file.
std::string read_file(const char* name);

}  // namespace kvcrypto
