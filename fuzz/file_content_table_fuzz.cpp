// The file content frame's table over a coordinate file: any bytes are read
// without a crash or a hang, and every row, parsed again from its offset when
// asked, is the point the file run's reader reads at that place, as many
// rows as that reader gives points. The first byte chooses the kind (0 to 3).
#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <string>

#include "file_content_table.h"
#include "fuzz_support.h"
#include "point_source.h"
#include "trafokern/kv_point.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzzing::TempDir dir;
    static const bool quiet = (wxLog::EnableLogging(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const int kind = data[0] % 4;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string path = dir.write("points.txt", bytes);
    wxFile file(path);
    wxArrayString headers;
    for (const char* h : {"X", "Y", "Z"}) headers.Add(h);
    // Not two-dimensional: no retry, whose message box needs a display.
    CFileContentTable table("PktNr.", headers, kind, false);
    const bool read = table.Load(file);

    wxMemoryInputStream input(bytes.data(), bytes.size());
    PointSource source(input, false, kind != 0);
    CXKvPoint point;
    int points = 0;
    PointSource::Result r;
    while ((r = source.Next(point)) == PointSource::kPoint) {
        if (points >= table.GetNumberRows()) __builtin_trap();
        if (table.GetValue(points, 0) != point.GetName()) __builtin_trap();
        ++points;
    }
    if (points != table.GetNumberRows() || read != (r == PointSource::kEnd)) __builtin_trap();
    for (int row = 0; row < table.GetNumberRows(); ++row)
        for (int col = 0; col < table.GetNumberCols(); ++col) (void)table.GetValue(row, col);
    return 0;
}
