/*
 * Checks and empties raster records and converts their fixed head to and from little-endian bytes.
 * Writer and reader must go through the same fields in the same order. The arrays are not part of
 * the head, so after reading one, nY and the arrays may disagree until the caller fills them.
 */
#include "trafokern/raster_tag.h"

#include <cstring>

#include "little_endian.h"

using trafokern::GetLittleEndian;
using trafokern::PutLittleEndian;

bool SRaster_tag::IsConsistent() const {
    if (nX.size() != nY || offsetX.size() != nY) return false;
    // Summed in 64 bits, since two rows of 2^31 nodes would wrap to 0 in 32.
    std::uint64_t nodes = 0;
    for (std::uint32_t count : nX) nodes += count;
    return values.size() == nodes;
}

void SRaster_tag::Clear() {
    nX = {};
    offsetX = {};
    values = {};
}

void WriteRasterTagHead(const SRaster_tag& record, unsigned char (&head)[kRasterTagHeadSize]) {
    unsigned char* p = head;
    p = PutLittleEndian(p, record.reserved);
    for (double v : {record.x0, record.y0, record.dx, record.dy, record.scale, record.offset})
        p = PutLittleEndian(p, v);
    PutLittleEndian(p, record.nY);
}

void ReadRasterTagHead(const unsigned char (&head)[kRasterTagHeadSize], SRaster_tag& record) {
    const unsigned char* p = head;
    p = GetLittleEndian(p, record.reserved);
    for (double* v :
         {&record.x0, &record.y0, &record.dx, &record.dy, &record.scale, &record.offset})
        p = GetLittleEndian(p, *v);
    GetLittleEndian(p, record.nY);
}
