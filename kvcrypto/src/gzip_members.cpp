/*
 * Decompresses a series of gzip members with a separate Crypto++ Gunzip for each. Put2 feeds the
 * open member, whose Tap forwards the plain bytes and, after the member's end, collects the raw
 * bytes behind it. From these, advance opens the next member, accepts padding or throws, and loops
 * because one block may hold several members.
 */
#include "gzip_members.h"

#include <algorithm>
#include <utility>

namespace kvcrypto {

namespace {
constexpr char kMagic[] = "\x1f\x8b";
}  // namespace

MemberGunzip::NotAMember::NotAMember()
    : CryptoPP::Exception(INVALID_DATA_FORMAT,
                          "Gunzip: data after the last member is not a gzip member") {}

// Sits behind one member's decompressor: passes its output on until the
// member ends and keeps the raw bytes the decompressor hands through after
// that, which belong to what follows the member.
class MemberGunzip::Tap : public CryptoPP::Bufferless<CryptoPP::Sink> {
  public:
    explicit Tap(CryptoPP::BufferedTransformation& target) : target_(target) {}

    size_t Put2(const CryptoPP::byte* input, size_t length, int messageEnd,
                bool blocking) override {
        if (ended_) {
            rest_.append(reinterpret_cast<const char*>(input), length);
        } else {
            // The 0 withholds the member's end from the target, which sees a single message over
            // all members; MemberGunzip::Put2 sends the real end.
            target_.Put2(input, length, 0, blocking);
            ended_ = messageEnd != 0;
        }
        return 0;
    }

    bool ended() const { return ended_; }
    std::string take_rest() { return std::exchange(rest_, {}); }

  private:
    CryptoPP::BufferedTransformation& target_;
    bool ended_ = false;
    std::string rest_;
};

MemberGunzip::MemberGunzip(CryptoPP::BufferedTransformation* attachment) {
    Detach(attachment);
    start_member();
}

MemberGunzip::~MemberGunzip() = default;

void MemberGunzip::start_member() {
    auto tap = std::make_unique<Tap>(*AttachedTransformation());
    tap_ = tap.get();
    member_ = std::make_unique<CryptoPP::Gunzip>(tap.release());
}

size_t MemberGunzip::Put2(const CryptoPP::byte* input, size_t length, int messageEnd,
                          bool blocking) {
    if (tap_->ended())
        rest_.append(reinterpret_cast<const char*>(input), length);
    else
        member_->Put(input, length);
    advance(messageEnd != 0);
    if (messageEnd) AttachedTransformation()->Put2(nullptr, 0, messageEnd, blocking);
    return 0;
}

void MemberGunzip::advance(bool at_end) {
    for (;;) {
        if (!tap_->ended()) {
            if (!at_end) return;
            member_->MessageEnd();  // throws for a member cut short
        }
        rest_ += tap_->take_rest();
        if (rest_.empty()) return;
        if (padding_ || rest_[0] == '\0') {
            // Stays set, so zeros may continue over several blocks, but a member after padding is
            // refused.
            padding_ = true;
            if (std::any_of(rest_.begin(), rest_.end(), [](char c) { return c != '\0'; }))
                throw NotAMember();
            rest_.clear();
            return;
        }
        // One byte cannot show whether a member follows, so wait for more. At the end of the input
        // a lone byte fails the comparison below and throws.
        if (rest_.size() < 2 && !at_end) return;
        if (rest_.compare(0, 2, kMagic) != 0) throw NotAMember();
        start_member();
        // Emptied before the Put, because the next round appends this member's own leftover to
        // rest_.
        const std::string next = std::exchange(rest_, {});
        member_->Put(reinterpret_cast<const CryptoPP::byte*>(next.data()), next.size());
    }
}

}  // namespace kvcrypto
