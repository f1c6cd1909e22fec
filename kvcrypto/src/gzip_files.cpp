/*
 * Compresses files to gzip with a built-in check and decompresses gzip data from files or memory.
 * For the check, one pump sends the input both to the compressor and to a comparison, while the
 * compressed stream goes to the output file and through a decompressor into the same comparison.
 * The decompressing functions all rely on MemberGunzip and differ only in source and sink.
 */
#include "gzip_files.h"

#include <crypto++/channels.h>
#include <crypto++/files.h>
#include <crypto++/filters.h>
#include <crypto++/gzip.h>
#include <crypto++/mqueue.h>

#include <stdexcept>

#include "file_chain.h"
#include "gzip_members.h"

namespace kvcrypto {

namespace {
constexpr unsigned kLog2Window = 15;
}  // namespace

void gzip_file_checked(const char* input, const char* output, int level) {
    CryptoPP::FileSource source = open_input(input);
    check_output(input, output);

    // Channel "0" carries the decompressed output, channel "1" the input.
    CryptoPP::EqualityComparisonFilter comparison(nullptr, true, "0", "1");
    // Depth 0: the decompressor's end of message must not end the comparison.
    CryptoPP::Gunzip gunzip(new CryptoPP::ChannelSwitch(comparison, "0"), false, 0);
    // Owned by `gzip` once attached; its routes follow when the sink exists, and they must be set
    // before pumping starts.
    auto* compressed = new CryptoPP::ChannelSwitch;
    // Built before the sink so that a bad level leaves an existing output alone.
    CryptoPP::Gzip gzip(compressed, static_cast<unsigned>(level), kLog2Window, true);
    CryptoPP::FileSink sink(output, true);
    compressed->AddDefaultRoute(sink);
    compressed->AddDefaultRoute(gunzip);
    auto* plain = new CryptoPP::ChannelSwitch(gzip);
    plain->AddDefaultRoute(comparison, "1");

    source.Detach(plain);
    source.PumpAll();
    // Closing both channels settles the comparison: bytes left on one side without a match on the
    // other count as a difference.
    comparison.ChannelMessageSeriesEnd("0");
    comparison.ChannelMessageSeriesEnd("1");
}

void gunzip_file(const char* input, const char* output) {
    file_to_file(input, output, [](auto* sink) { return new MemberGunzip(sink); });
}

std::string gunzip_file_to_memory(const char* input) {
    std::string result;
    CryptoPP::FileSource source = open_input(input);
    source.Detach(new MemberGunzip(new CryptoPP::StringSink(result)));
    source.PumpAll();
    return result;
}

std::string gunzip_memory(const char* data, int count) {
    // Tested while still signed, since -1 converted to a size would become a huge length.
    if (count < 0) throw std::invalid_argument("negative byte count: " + std::to_string(count));
    if (!data && count > 0)
        throw std::invalid_argument("null data with a byte count of " + std::to_string(count));
    std::string result;
    CryptoPP::StringSource(reinterpret_cast<const CryptoPP::byte*>(data), count, true,
                           new MemberGunzip(new CryptoPP::StringSink(result)));
    return result;
}

}  // namespace kvcrypto
