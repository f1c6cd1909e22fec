/*
 * Generates RSA key pairs, writes them to hex key files and reads them back. Generation checks its
 * arguments, writes the private key through an owner-only descriptor, and only then compares the
 * two paths and writes the public key. Both loaders share one template that decodes hex, parses
 * the DER form and validates the key before returning it.
 */
#include "rsa_keys.h"

#include <crypto++/files.h>
#include <crypto++/filters.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>

#include "codecs.h"
#include "file_chain.h"
#include "same_file.h"
#include "seeded_pool.h"

namespace kvcrypto {

namespace {

constexpr long kPublicExponent = 17;

template <class Key>
std::string hex_of_der(const Key& key) {
    std::string der;
    CryptoPP::StringSink sink(der);
    key.DEREncode(sink);
    return code_text(der, Codec::hex_encode);
}

// Sole owner of a file descriptor, with -1 meaning none. The destructor closes it on every throw
// in write_owner_only; copying is deleted because two owners would close the same number twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// The mode is set on the open file before anything is written, so the secret
// is never readable by others, whatever mode an existing file had.
void write_owner_only(const char* name, std::string_view data) {
    // The 0600 given here applies only when the file is created; an existing file keeps its mode,
    // which is why fchmod follows.
    Descriptor fd(::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) throw CryptoPP::FileSink::OpenErr(name);
    if (::fchmod(fd.get(), 0600) != 0)
        throw std::runtime_error(std::string("cannot make the private-key file owner-only: ") +
                                 name);
    // write may take less than asked: if 600 of 1000 bytes go out, the next round sends the other
    // 400. An interrupted call is repeated.
    while (!data.empty()) {
        ssize_t written = ::write(fd.get(), data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw CryptoPP::FileSink::WriteErr();
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    // Closed by hand because a delayed write error can surface here, and a destructor could not
    // report it. release() keeps the destructor from closing again.
    if (::close(fd.release()) != 0) throw CryptoPP::FileSink::WriteErr();
}

template <class Key>
Key load_key(const char* file) {
    const std::string der = code_text(read_file(file), Codec::hex_decode);
    CryptoPP::StringSource source(der, true);
    Key key;
    key.BERDecode(source);
    SeededPool rng;
    // Level 1 checks how the numbers relate, such as p times q giving the modulus, and leaves out
    // the primality tests of higher levels.
    if (!key.Validate(rng, 1))
        throw std::invalid_argument(std::string("inconsistent RSA key in ") + file);
    return key;
}

}  // namespace

void generate_rsa_key(int bits, const char* private_file, const char* public_file,
                      std::string_view seed) {
    require_name(private_file);
    require_name(public_file);
    // Must precede the cast to unsigned, where -1 would become 4294967295. Positive sizes that are
    // too small are left to Initialize, which refuses them with this same text.
    if (bits <= 0)
        throw CryptoPP::InvalidArgument(
            "InvertibleRSAFunction: specified modulus size is too small");
    if (bits > kMaxModulusBits)
        throw CryptoPP::InvalidArgument("RSA modulus size of " + std::to_string(bits) +
                                        " bits exceeds the maximum of " +
                                        std::to_string(kMaxModulusBits));
    SeededPool rng(seed);
    CryptoPP::RSA::PrivateKey private_key;
    private_key.Initialize(rng, static_cast<unsigned>(bits), kPublicExponent);
    write_owner_only(private_file, hex_of_der(private_key));

    // Works only after the private file exists, since a missing file never counts as the same. On
    // a match the throw leaves the private key in place and unharmed.
    if (same_existing_file(private_file, public_file))
        throw std::invalid_argument(std::string("the public-key file is the private-key file: ") +
                                    public_file);
    const std::string public_hex = hex_of_der(CryptoPP::RSA::PublicKey(private_key));
    CryptoPP::StringSource(public_hex, true, new CryptoPP::FileSink(public_file, true));
}

CryptoPP::RSA::PrivateKey load_private_key(const char* file) {
    return load_key<CryptoPP::RSA::PrivateKey>(file);
}

CryptoPP::RSA::PublicKey load_public_key(const char* file) {
    return load_key<CryptoPP::RSA::PublicKey>(file);
}

}  // namespace kvcrypto
