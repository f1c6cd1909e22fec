// Writing one part of a binary file that chains its parts by offset.
#pragma once

#include <wx/filename.h>

#include <string>

namespace trafokern {

// Writes `bytes` at `offset`: appended when the offset is not 0 (it is then
// the file's end), else into a new (truncated) file, the missing directory
// made first (one level). Returns the position after the part, 0 when the
// file cannot be opened or any write, flush or close fails.
long WriteFilePart(const wxFileName& name, long offset, const std::string& bytes);

}  // namespace trafokern
