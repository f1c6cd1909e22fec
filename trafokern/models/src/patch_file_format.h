// What the readers and writers of a binary patch file share.
#pragma once

#include <wx/file.h>
#include <wx/filename.h>

#include <bit>
#include <cstddef>
#include <string>

namespace trafokern {

// The numbers of a patch file are little-endian and are read in place.
static_assert(std::endian::native == std::endian::little);

// Digest kinds of the crypto library: the first and the second digest.
inline constexpr int kPatchDigest1 = 2001;  // MD5
inline constexpr int kPatchDigest2 = 2024;  // SHA-512

// Characters that the two digest texts take at the end of a patch file.
long PatchDigestsLength();

// Reads up to `size` bytes at the file's position, as many as the file has;
// returns the number read.
std::size_t ReadFully(wxFile& file, void* data, std::size_t size);

// Length of the file in bytes; -1 when it cannot be opened.
wxFileOffset PatchFileLength(const wxFileName& name);

// 1215: the file does not hold what its layout says (it ends early, or a
// count does not fit into it).
[[noreturn]] void ThrowBadPatchFile(const wxFileName& name);

}  // namespace trafokern
