// Reads every point of a byte stream and checks that the given writer's text
// of each point reads back to the same text.
#pragma once

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "library_call.h"
#include "trafokern/kv_point.h"

namespace fuzzing {

template <class Write>
wxString point_text(const CXKvPoint& point, Write write) {
    wxString text;
    wxStringOutputStream out(&text);
    wxTextOutputStream textOut(out, wxEOL_UNIX);
    write(point, textOut);
    textOut.Flush();
    return text;
}

// Reads every point of the bytes, round-tripping each point that lies in the
// writer's domain (a line of other values may read back in another layout);
// the name of the last point read, "" for none.
template <class Write, class InDomain>
wxString read_points(const uint8_t* data, size_t size, Write write, InDomain inDomain) {
    wxLogNull quiet;
    wxMemoryInputStream in(data, size);
    wxString last;
    // Every read consumes a line at least: more reads than bytes is a hang.
    for (size_t reads = 0; reads <= size + 1; ++reads) {
        CXKvPoint point;
        int result = 2;
        if (!succeeds([&] { result = point.ReadPoint(in, false, true, nullptr); })) {
            last.clear();
            continue;
        }
        if (result == 2) return last;
        last.clear();
        if (result != 0) continue;
        last = point.GetName();
        if (!inDomain(point)) continue;
        const wxString first = point_text(point, write);
        // Behind a comment line, so that a name starting with U+FEFF is not
        // taken for the byte-order mark of the text.
        const std::string bytes = "#\n" + std::string(first.utf8_str());
        wxMemoryInputStream again(bytes.data(), bytes.size());
        CXKvPoint back;
        int reread = -1;
        require(succeeds([&] { reread = back.ReadPoint(again, false, true, nullptr); }));
        require(reread == 0);
        require(point_text(back, write) == first);
    }
    __builtin_trap();  // the reader never reached the end of the stream
}

// As read_points, and the reader must read on to the true end of the bytes:
// a point line put after them must be the last point read.
template <class Write, class InDomain>
void read_points_round_trip(const uint8_t* data, size_t size, Write write, InDomain inDomain) {
    read_points(data, size, write, inDomain);
    if (starts_wide_text(data, size)) return;
    std::string more(reinterpret_cast<const char*>(data), size);
    // Every backslash of a line joins the next physical line to it: enough
    // empty lines that the last logical line of the bytes ends before ours.
    more += "\n" + std::string(std::count(more.begin(), more.end(), '\\') + 1, '\n');
    more += "ZZEND 1 2 3\n";
    require(read_points(reinterpret_cast<const uint8_t*>(more.data()), more.size(), write,
                        inDomain) == "ZZEND");
}

}  // namespace fuzzing
