// Writing a binary patch file: the header, the three components and the two
// digests, each part checked as it is written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "file_part.h"
#include "kvcrypto.h"
#include "little_endian.h"
#include "patch_file_format.h"
#include "trafokern/kv_exception.h"
#include "trafokern/veskar_patch.h"

using trafokern::AppendLittleEndian;

namespace {

long Failed() {
    std::fputs("crc check failed!\n", stderr);
    return 0;
}

template <class Record>
std::string BytesOf(const Record& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// The digest buffer that the two digest writers share.
struct DigestBuffer {
    ~DigestBuffer() { std::free(text); }
    char* text = nullptr;
};

}  // namespace

std::string CXVeskarPatch::HeaderBytes(int format) const {
    if (format == 1) return BytesOf(*New_SVeskarPatchOld(&m_header));
    if (format != 0 && format != 2) {
        throw new CXKvException(
            wxString::Format("Binary Patch Format %i output not available", format), 1222);
    }
    SVeskarPatch header = m_header;
    // A header read from a version 1 file keeps its version word, which
    // would make every reader take these 1659 bytes for the older layout.
    if (header.version == 1) header.version = 2;
    return BytesOf(header);
}

long CXVeskarPatch::WriteRasterBin(const wxFileName& name, long offset, int format) {
    // Before anything is written: an unknown format leaves the file as it is.
    const std::string header = HeaderBytes(format);
    UpdateSVeskarPatch();
    long position = trafokern::WriteFilePart(name, offset, header);
    if (position > 0) position = WriteRasterCompBin(name, *m_rasterX, m_recordX, position);
    if (position > 0) position = WriteRasterCompBin(name, *m_rasterY, m_recordY, position);
    if (position > 0) position = WriteRasterCompBin(name, *m_rasterZ, m_recordZ, position);
    if (position == 0) return Failed();
    const long endOfZ = position;
    DigestBuffer buffer;
    position = WriteRasterCheckSum(name, trafokern::kPatchDigest1, 0, endOfZ, &buffer.text);
    if (position > 0)
        position =
            WriteRasterCheckSum(name, trafokern::kPatchDigest2, endOfZ, position, &buffer.text);
    // The digests come from what is on the disk: the check covers the lot.
    if (position == 0 || !CheckRasterCheckSum(name)) return Failed();
    return position;
}

long CXVeskarPatch::WriteRasterCompBin(const wxFileName& name, const CXRasterDouble& raster,
                                       const SRaster_tag& record, long offset) {
    // Only a record that holds the raster's nodes makes a readable component.
    if (!record.IsConsistent() || record.values.size() != raster.GetNNodes()) return 0;
    unsigned char head[kRasterTagHeadSize];
    WriteRasterTagHead(record, head);
    std::string bytes(reinterpret_cast<const char*>(head), sizeof head);
    for (std::uint32_t count : record.nX) AppendLittleEndian(bytes, count);
    for (double x : record.offsetX) AppendLittleEndian(bytes, x);
    for (std::uint16_t value : record.values) AppendLittleEndian(bytes, value);
    return trafokern::WriteFilePart(name, offset, bytes);
}

long CXVeskarPatch::WriteRasterCheckSum(const wxFileName& name, int type, long start, long end,
                                        char** buffer) {
    GetStringFromFile(name, buffer, start, end, true);
    const int n = cryptoGetDigestLength(type);
    char* digest = nullptr;
    if (n <= 0 || cryptoGetDigest4String(*buffer, type, &digest) != 1) return 0;
    const std::string text(digest, strnlen(digest, static_cast<std::size_t>(n)));
    cryptoDeleteChars(digest);
    if (text.size() != static_cast<std::size_t>(n)) return 0;
    return trafokern::WriteFilePart(name, end, text);
}
