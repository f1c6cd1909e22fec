// The header of a binary patch file, in either layout.
#include <wx/file.h>
#include <wx/log.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "patch_file_format.h"
#include "trafokern/kv_exception.h"
#include "trafokern/veskar_patch_ro.h"

namespace {

// Copies a text up to its first zero byte into a zeroed field of the same
// size, never into the field's last byte.
template <std::size_t N>
void CopyText(char (&to)[N], const char (&from)[N]) {
    std::memcpy(to, from, strnlen(from, N - 1));
}

// The fields that both layouts have, from one layout into a zeroed record of
// the other; the result is a version 1 header's content.
template <class From, class To>
void CopyVersion1Fields(const From& from, To& to) {
    to.version = 1;
    to.value = from.value;
    CopyText(to.Country, from.Country);
    CopyText(to.Comment, from.Comment);
    CopyText(to.PatchID, from.PatchID);
    CopyText(to.Name, from.Name);
    to.PatchVersion = from.PatchVersion;
    to.GPSWeek = from.GPSWeek;
    to.GPSTime = from.GPSTime;
    to.reserved1 = from.reserved1;
    to.reserved2 = from.reserved2;
}

}  // namespace

long CXVeskarPatchRO::ReadRasterBinHeader(const wxFileName& name, long offset) {
    ClearStructure();
    const long position = ReadHeader(name, offset);
    if (position > 0) StoreFileName(name);
    return position;
}

long CXVeskarPatchRO::ReadHeader(const wxFileName& name, long offset) {
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(name.GetFullPath(), wxFile::read)) return 0;
    unsigned char bytes[sizeof(SVeskarPatch)];
    const std::size_t got =
        file.Seek(offset) == wxInvalidOffset ? 0 : trafokern::ReadFully(file, bytes, sizeof bytes);
    std::int16_t version = 0;
    if (got >= 2) std::memcpy(&version, bytes, sizeof version);
    // Only a version word of 1 marks the older layout; any other is read as
    // the current one.
    if (version == 1) {
        SVeskarPatchOld_tag old;
        if (got < sizeof old) trafokern::ThrowBadPatchFile(name);
        std::memcpy(&old, bytes, sizeof old);
        CopyVersion1Fields(old, m_header);
        return offset + static_cast<long>(sizeof old);
    }
    if (got < sizeof m_header) trafokern::ThrowBadPatchFile(name);
    std::memcpy(&m_header, bytes, sizeof m_header);
    return offset + static_cast<long>(sizeof m_header);
}

std::unique_ptr<SVeskarPatchOld_tag> CXVeskarPatchRO::New_SVeskarPatchOld(
    const SVeskarPatch* header) {
    std::unique_ptr<SVeskarPatchOld_tag> old(new (std::nothrow) SVeskarPatchOld_tag{});
    if (!old) throw new CXKvException("not enough memory", 1220);
    CopyVersion1Fields(*header, *old);
    return old;
}
