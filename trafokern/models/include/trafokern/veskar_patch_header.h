// The header records of a binary patch file, kept in memory byte for byte in
// the file's layout: version 2 (1659 bytes) and the older version 1 (1363
// bytes). Texts are UTF-8 and end at a zero byte inside their field, or at
// the field's end when a file fills it. The records are packed: take their
// numbers by value, never by reference or pointer.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "trafokern/export.h"

#pragma pack(push, 1)

struct TRAFOKERN_API SVeskarPatch {
    std::int16_t version;  // 2; 1 marks a file of the version 1 layout
    std::uint16_t value;   // given to the patch's set-up, carried unchanged
    char Country[3];
    char Comment[1024];
    char PatchID[56];  // code of the Land state the patch belongs to
    char Name[256];    // name and description of the patched state
    std::uint32_t PatchVersion;
    char Datum[56];
    char Lagestatus[56];
    char EPSGCode[16];
    char Ellipsoid[56];
    char Project[56];
    char Heightsystem[56];
    std::uint32_t GPSWeek;
    std::uint32_t GPSTime;
    std::uint32_t reserved1;  // not interpreted
    std::uint32_t reserved2;  // not interpreted
};

struct TRAFOKERN_API SVeskarPatchOld_tag {
    std::int16_t version;  // 1
    std::uint16_t value;
    char Country[3];
    char Comment[1024];
    char PatchID[56];
    char Name[256];
    std::uint32_t PatchVersion;
    std::uint32_t GPSWeek;
    std::uint32_t GPSTime;
    std::uint32_t reserved1;
    std::uint32_t reserved2;
};

#pragma pack(pop)

static_assert(sizeof(SVeskarPatch) == 1659);
static_assert(offsetof(SVeskarPatch, PatchID) == 1031);
static_assert(offsetof(SVeskarPatch, Datum) == 1347);
static_assert(offsetof(SVeskarPatch, GPSWeek) == 1643);
static_assert(sizeof(SVeskarPatchOld_tag) == 1363);
static_assert(offsetof(SVeskarPatchOld_tag, GPSWeek) == 1347);

// A header text as a string: it ends at its first zero byte and never runs
// past its field, so a field filled to its last byte is read whole and no
// further.
template <std::size_t N>
wxString HeaderText(const char (&field)[N]) {
    return wxString::FromUTF8(field, strnlen(field, N));
}
