// One raster component of a binary patch file.
#include <wx/file.h>
#include <wx/log.h>

#include <cstdint>
#include <vector>

#include "patch_file_format.h"
#include "raster_memory.h"
#include "trafokern/veskar_patch_ro.h"

namespace {

template <class T>
void ReadArray(wxFile& file, std::vector<T>& array, const wxFileName& name) {
    const std::size_t size = array.size() * sizeof(T);
    if (trafokern::ReadFully(file, array.data(), size) != size) trafokern::ThrowBadPatchFile(name);
}

}  // namespace

long CXVeskarPatchRO::ReadRasterCompBin(const wxFileName& name, SRaster_tag& record, long offset) {
    using trafokern::AllocateArray;
    using trafokern::ThrowBadPatchFile;
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(name.GetFullPath(), wxFile::read)) return 0;
    const std::int64_t end = file.Length() - trafokern::PatchDigestsLength();
    const std::int64_t arraysStart = static_cast<std::int64_t>(offset) + kRasterTagHeadSize;
    unsigned char head[kRasterTagHeadSize];
    if (offset < 0 || arraysStart > end || file.Seek(offset) == wxInvalidOffset ||
        trafokern::ReadFully(file, head, sizeof head) != sizeof head)
        ThrowBadPatchFile(name);
    ReadRasterTagHead(head, record);

    // Every count is held against the bytes the file has left before the
    // digests, before anything is allocated: a bad count must give an error,
    // not a huge allocation or values that were never read.
    const std::uint64_t left = static_cast<std::uint64_t>(end - arraysStart);
    const std::uint64_t rowBytes = 12 * static_cast<std::uint64_t>(record.nY);
    if (rowBytes > left) ThrowBadPatchFile(name);
    record.nX = AllocateArray<std::uint32_t>(record.nY, 0, 1202);
    ReadArray(file, record.nX, name);
    const std::uint64_t maxNodes = (left - rowBytes) / 2;
    std::uint64_t nodes = 0;
    for (std::uint32_t count : record.nX) {
        nodes += count;
        if (nodes > maxNodes) ThrowBadPatchFile(name);
    }
    record.offsetX = AllocateArray<double>(record.nY, 0, 1203);
    ReadArray(file, record.offsetX, name);
    record.values = AllocateArray<std::uint16_t>(nodes, 0, 1204);
    ReadArray(file, record.values, name);
    return static_cast<long>(arraysStart + rowBytes + 2 * nodes);
}
