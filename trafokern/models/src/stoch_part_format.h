// The binary forms of the stochastic part: sizes, precision codes and the
// opening of a part for reading.
#pragma once

#include <wx/file.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>

#include "polynom_grid_format.h"

namespace trafokern {

// The plain form (version 3): header and one entry.
inline constexpr std::uint32_t kPlainVersion = 3;
inline constexpr std::size_t kPlainHeaderSize = 24;
inline constexpr std::size_t kPlainEntrySize = 52;
// The grouped form (versions 1 and 2): header, group header, one point.
inline constexpr std::uint32_t kGroupedVersion = 2;
inline constexpr std::size_t kGroupedHeaderSize = 64;
inline constexpr std::size_t kGroupHeaderSize = 20;
inline constexpr std::size_t kGroupedPointSize = 43;

inline constexpr const char* kPrecisionError =
    "error the precision must be 0.005, 0.0010, 0.015, 0.025 for rtcm bin stochastic part\n";
inline constexpr const char* kNoCoordinates =
    "warning no reference coordinates found while write stochastical part";

// The precision of a code (0 = 0.005, 1 = 0.010, 2 = 0.015, 3 = 0.025); 0
// for any other code.
double PrecisionOfCode(std::uint32_t code);
// The code of a precision within 1e-10; false for any other precision.
bool CodeOfPrecision(double precision, std::uint32_t& code);

// Opens path for reading without a log line; false when it cannot.
bool OpenPart(wxFile& file, const wxString& path);

// Refuses a binary part in which a second entry (counted from 1 over the
// whole part) carries an id already held: the ids are the keys of the
// reference points, so one of the two would be lost on writing.
[[noreturn]] void ThrowDuplicateId(std::uint32_t id, std::size_t entry, const wxString& path);

}  // namespace trafokern
