// Decompression of a gzip file as gzip itself reads it: a series of members.
#pragma once

#include <crypto++/filters.h>
#include <crypto++/gzip.h>

#include <memory>
#include <string>

namespace kvcrypto {

// A filter that decompresses every gzip member of its input in turn and passes
// the decompressed bytes on. Zero bytes after the last member are padding, as
// gzip and other readers take them; any other byte there is refused with
// `NotAMember`. Corrupt members throw what the library's decompressor throws.
class MemberGunzip : public CryptoPP::Bufferless<CryptoPP::Filter> {
  public:
    class NotAMember : public CryptoPP::Exception {
      public:
        NotAMember();
    };

    explicit MemberGunzip(CryptoPP::BufferedTransformation* attachment);
    ~MemberGunzip() override;

    size_t Put2(const CryptoPP::byte* input, size_t length, int messageEnd, bool blocking) override;

  private:
    class Tap;

    void start_member();
    // Finishes members and starts the next from what follows them; at the end
    // of the input, a member still open must end now.
    void advance(bool at_end);

    std::unique_ptr<CryptoPP::Gunzip> member_;
    Tap* tap_ = nullptr;  // owned by member_
    std::string rest_;    // bytes after a finished member, not yet a member
    bool padding_ = false;
};

}  // namespace kvcrypto
