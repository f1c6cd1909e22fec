// Lines of a text file held in memory: the encoding from a byte-order mark
// (UTF-32, UTF-16 or UTF-8), else UTF-8; lines end at LF, CR LF or CR. Each
// line is decoded once; a line that is not valid in the file's encoding is
// handed on as an empty text, so line numbers stay true.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>

void ForEachTextLine(const char* bytes, size_t size,
                     const std::function<void(const wxString& line)>& onLine);
