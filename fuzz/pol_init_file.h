// The text pol-init file readers of the polynomial list and the grid.
#pragma once

#include <wx/file.h>
#include <wx/log.h>

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "library_call.h"

namespace fuzzing {

template <class Reader>
void read_pol_init_file(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    TempDir dir;
    wxFile file(wxString::FromUTF8(dir.write("polinit.txt", data, size)));
    Reader reader;
    succeeds([&] { reader.ReadPolInitFile(file); });
}

}  // namespace fuzzing
