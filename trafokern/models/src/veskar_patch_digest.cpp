// The digests at the end of a binary patch file.
#include <wx/file.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "kvcrypto.h"
#include "patch_file_format.h"
#include "trafokern/kv_exception.h"
#include "trafokern/veskar_patch_ro.h"

// The last n characters of the text are the stored digest, n being the digest length, and the rest
// is what it covers. With n = 32 and 100 characters, the digest of the first 68 is compared with
// the last 32. The text is cut in place, so the caller is left with the covered part.
bool CXVeskarPatchRO::CheckStringCheckSum(char* text, int type) {
    const int n = cryptoGetDigestLength(type);
    const std::size_t length = std::strlen(text);
    // Without this test, length - n would wrap around for a text shorter than its digest.
    if (n <= 0 || length < static_cast<std::size_t>(n)) return false;
    char* stored = text + (length - n);
    // Copied before the cut, which overwrites the first character of the stored digest.
    const std::string expected(stored, n);
    *stored = '\0';
    char* digest = nullptr;
    if (cryptoGetDigest4String(text, type, &digest) != 1) return false;
    const bool passed = std::strncmp(digest, expected.c_str(), n) == 0;
    cryptoDeleteChars(digest);
    return passed;
}

bool CXVeskarPatchRO::CheckRasterCheckSum(const wxFileName& name) {
    const wxFileOffset length = trafokern::PatchFileLength(name);
    if (length < 0) return false;
    char* raw = nullptr;
    // Zero bytes must become 0xFF here because the digest code finds the end of the text with
    // strlen. WriteRasterCheckSum reads with the same replacement, and the two must agree.
    GetStringFromFile(name, &raw, 0, static_cast<long>(length), true);
    const std::unique_ptr<char, decltype(&std::free)> text(raw, &std::free);
    // The second digest covers the first: it is checked and cut off first.
    return CheckStringCheckSum(text.get(), trafokern::kPatchDigest2) &&
           CheckStringCheckSum(text.get(), trafokern::kPatchDigest1);
}

// File bytes start to end go to the same positions in the buffer, so bytes before start survive
// from an earlier call. WriteRasterCheckSum relies on this to append the first digest before
// computing the second. The caller releases the buffer with std::free.
void CXVeskarPatchRO::GetStringFromFile(const wxFileName& name, char** buffer, long start, long end,
                                        bool zeroAsFF) {
    end = std::max(end, 0L);
    start = std::clamp(start, 0L, end);
    const std::size_t size = static_cast<std::size_t>(end) + 1;
    if (*buffer) {
        // Kept apart from *buffer: if realloc fails, the old block is still the caller's to free.
        char* grown = static_cast<char*>(std::realloc(*buffer, size));
        if (!grown) throw new CXKvException("not enough memory", 1218);
        *buffer = grown;
    } else {
        *buffer = static_cast<char*>(std::calloc(size, 1));
        if (!*buffer) throw new CXKvException("Not enough memory", 1217);
    }
    char* text = *buffer;
    text[end] = '\0';

    wxLogNull quiet;
    wxFile file;
    if (!file.Open(name.GetFullPath(), wxFile::read)) return;
    const std::size_t wanted = static_cast<std::size_t>(end - start);
    const std::size_t got =
        file.Seek(start) == wxInvalidOffset ? 0 : trafokern::ReadFully(file, text + start, wanted);
    // A file shorter than asked for leaves no byte unset.
    std::memset(text + start + got, 0, wanted - got);
    // Only bytes really read are replaced. The padding after them stays zero and ends the string.
    if (zeroAsFF) std::replace(text + start, text + start + got, '\0', '\xFF');
}
