/*
 * Converts between the raw 256 bytes of a BT header and a BTHeader, with a fixed byte offset for
 * each field. ReadBTHeader checks the file size, loads the bytes and hands them to ParseBTHeader,
 * which decodes first and validates afterwards. WriteBTHeader uses the same offsets in the other
 * direction, without the checks, so the two offset lists must change together.
 */
#include "bt_header.h"

#include <cstring>
#include <fstream>
#include <iostream>

#include "kvdgm_ex.h"
#include "little_endian.h"

namespace kvdgm {
namespace {

template <class T>
T Get(const unsigned char* bytes, int offset) {
    return LoadLE<T>(bytes + offset);
}

// T is deduced from the BTHeader member passed in, so that member's type sets the width written:
// an int32 at 10 ends right before the field at 14.
template <class T>
void Put(unsigned char* bytes, int offset, T v) {
    StoreLE(bytes + offset, v);
}

[[noreturn]] void Reject(const char* text, int code) {
    throw kvdgm_ex(text, code);
}

}  // namespace

BTHeader ParseBTHeader(const unsigned char bytes[BTHeader::kSize]) {
    BTHeader h;
    // Compares the seven letters and not the version digits, so a header marked with another
    // version passes too.
    if (std::memcmp(bytes, "binterr", 7) != 0) Reject("BT error, wrong filetype ?", -20);
    h.columns = Get<std::int32_t>(bytes, 10);
    h.rows = Get<std::int32_t>(bytes, 14);
    h.datasize = Get<std::int16_t>(bytes, 18);
    h.floatflag = Get<std::int16_t>(bytes, 20);
    h.units = Get<std::int16_t>(bytes, 22);
    h.zone = Get<std::int16_t>(bytes, 24);
    h.datum = Get<std::int16_t>(bytes, 26);
    h.left = Get<double>(bytes, 28);
    h.right = Get<double>(bytes, 36);
    h.bottom = Get<double>(bytes, 44);
    h.top = Get<double>(bytes, 52);
    h.external = Get<std::int16_t>(bytes, 60);
    h.scale = Get<float>(bytes, 62);
    std::memcpy(h.kept, bytes + 228, sizeof h.kept);
    h.projection = Get<std::int16_t>(bytes, 244);

    if (h.datasize != 2 && h.datasize != 4) Reject("BT error, wrong _datasize", -20);
    if (h.floatflag > 1) Reject("BT error, wrong _floatflag", -20);
    if (h.units > 1) Reject("BT error, wrong _horunits", -20);
    if (h.columns < 2 || h.rows < 2) Reject("BT error, cols < 2 || rows < 2", -20);
    if (h.scale == 0) h.scale = 1;
    if (h.external)
        std::cerr << "WARNING: GridFileBT, ignoring external projection file !!!" << std::endl;
    // Metre files need a projection parameter of at most 1, while degree files (units 0) pass with
    // any. A negative units value gets past the check above and is rejected here with -21.
    const bool metric_ok = h.units == 1 && h.projection <= 1;
    if (!metric_ok && h.units != 0) Reject("BT file, unsupported projection parameter !", -21);
    return h;
}

BTHeader ReadBTHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw kvdgm_ex("Failed opening file '" + path + "'", -2);
    // The stream was opened at its end, so tellg gives the file length; the seek below returns to
    // the first byte.
    if (in.tellg() < BTHeader::kSize) Reject("BT file, bad file size !", -3);
    in.seekg(0);
    unsigned char bytes[BTHeader::kSize];
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes))
        Reject("BT file, failed to read header !", -5);
    return ParseBTHeader(bytes);
}

void WriteBTHeader(const BTHeader& h, unsigned char bytes[BTHeader::kSize]) {
    std::memset(bytes, 0, BTHeader::kSize);
    std::memcpy(bytes, "binterr1.3", 10);
    Put(bytes, 10, h.columns);
    Put(bytes, 14, h.rows);
    Put(bytes, 18, h.datasize);
    Put(bytes, 20, h.floatflag);
    Put(bytes, 22, h.units);
    Put(bytes, 24, h.zone);
    Put(bytes, 26, h.datum);
    Put(bytes, 28, h.left);
    Put(bytes, 36, h.right);
    Put(bytes, 44, h.bottom);
    Put(bytes, 52, h.top);
    Put(bytes, 60, h.external);
    Put(bytes, 62, h.scale);
    std::memcpy(bytes + 228, h.kept, sizeof h.kept);
    Put(bytes, 244, h.projection);
}

}  // namespace kvdgm
