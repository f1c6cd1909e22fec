// The byte raster's binary files: the short form (one byte per cell, version
// 2.1 written, 2.0 and 2.1 read) and the run-length compressed form.
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/log.h>

#include <cstring>
#include <string>

#include "c_format.h"
#include "file_head.h"
#include "little_endian.h"
#include "raster_memory.h"
#include "raster_x_internal.h"
#include "trafokern/kv_exception.h"

using trafokern::AppendLittleEndian;
using trafokern::ByteRaster;
using trafokern::CFormat;
using trafokern::FileHead;
using trafokern::GetLittleEndian;
using trafokern::kFileHeadSize;

namespace {

// Each prefix includes the blank before the version, because VersionIs looks directly behind it.
// The last two must match the text that Head writes.
constexpr char kShort20[] = "Crasterx Short Raster Version ";
constexpr char kShort21[] = "CXRasterX Short Raster Version ";
constexpr char kCompressed[] = "CXRasterX Compressed Raster Version ";

[[noreturn]] void Throw(const char* message, int code) {
    throw new CXKvException(message, code);
}

[[noreturn]] void ThrowUnknownFormat() {
    Throw("unknown format in autostate bin file ", 12);
}

// Reads little-endian numbers from a file; false at its end.
class Reader {
  public:
    explicit Reader(wxFFile& file) : m_file(file) {}
    template <class T>
    bool Get(T& value) {
        // Converting from bytes makes the result independent of the machine's byte order. On a
        // short read, value is left unchanged.
        unsigned char bytes[sizeof(T)];
        if (m_file.Read(bytes, sizeof bytes) != sizeof bytes) return false;
        GetLittleEndian(bytes, value);
        return true;
    }
    wxFileOffset Remaining() const { return m_file.Length() - m_file.Tell(); }
    void Skip(wxFileOffset bytes) { m_file.Seek(bytes, wxFromCurrent); }

  private:
    // Shares the file and its position with the caller, who can go on reading from the file where
    // this reader stopped. The file must outlive the reader.
    wxFFile& m_file;
};

// The three characters after the form's prefix.
bool VersionIs(const std::string& head, const char* prefix, const char* version) {
    return head.compare(std::strlen(prefix), 3, version) == 0;
}

// The zeros matter: a short form with ny = 0 stores no row count, so nx keeps its default.
struct Geometry {
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
    std::int32_t nx = 0, ny = 0;
};

// x0, y0, dx, dy, ny and then nx, or the row counts of which nx is the first.
Geometry ReadGeometry(Reader& in, bool compressed) {
    Geometry g;
    // The operators evaluate from left to right, which is the order in the file, and stop at the
    // first number that is missing.
    if (!in.Get(g.x0) || !in.Get(g.y0) || !in.Get(g.dx) || !in.Get(g.dy) || !in.Get(g.ny))
        ThrowUnknownFormat();
    if (compressed) {
        if (!in.Get(g.nx)) ThrowUnknownFormat();
        return g;
    }
    // A negative count gets the same error code as a raster too large to allocate.
    if (g.ny < 0) trafokern::ThrowNotEnoughMemory(1103);
    // Checked here because a seek beyond the end of a file need not fail. The cast makes the
    // product 64-bit. For ny = 250, 1000 bytes must remain.
    if (in.Remaining() < 4 * static_cast<wxFileOffset>(g.ny)) ThrowUnknownFormat();
    if (g.ny > 0) {
        // Cannot run short after the check above. Only the first row count is used; the other ny -
        // 1 are skipped, 996 bytes for 250 rows.
        in.Get(g.nx);
        in.Skip(4 * (static_cast<wxFileOffset>(g.ny) - 1));
    }
    return g;
}

// The numbers in this text are not read back: ReadRasterBinShort takes only form and version from
// it and the geometry from the binary fields that follow.
std::string Head(const ByteRaster& r, const char* form) {
    return FileHead(CFormat("CXRasterX %s Raster Version 2.1 %lf %lf %d %d %lf %lf", form, r.x0,
                            r.y0, r.nx, r.ny, r.dx, r.dy));
}

void AppendOrigin(std::string& data, const ByteRaster& r) {
    // The order must match ReadGeometry. The callers append nx themselves, since the two forms
    // store it differently.
    for (double v : {r.x0, r.y0, r.dx, r.dy}) AppendLittleEndian(data, v);
    AppendLittleEndian(data, r.ny);
}

}  // namespace

namespace trafokern {

int WriteReplacing(wxFileName& name, long offset, const std::string& data) {
    wxLogNull quiet;
    wxFile file;
    // Opening for writing truncates the file, so earlier content is lost even when offset is above
    // 0.
    if (!file.Open(name.GetFullPath(), wxFile::write)) return -1;
    if (file.Seek(offset) == wxInvalidOffset) return -1;
    // Closing is tested too, because a write error may show up only then.
    if (file.Write(data.data(), data.size()) != data.size() || !file.Close()) return -1;
    return 0;
}

wxFileName LocalFileName(const char* name) {
    // A null name becomes an empty file name instead of reaching the string conversion.
    return wxFileName(name ? wxString(name, wxConvLocal) : wxString());
}

}  // namespace trafokern

int CXRasterX::ReadRasterBinShort(wxFileName& name, long offset) {
    wxFFile file;
    {
        wxLogNull quiet;
        // A file that cannot be opened or positioned returns 0, while bad content throws.
        if (!file.Open(name.GetFullPath(), "rb") || !file.Seek(offset)) return 0;
    }
    std::string head(kFileHeadSize, '\0');
    if (file.Read(head.data(), head.size()) != head.size()) ThrowUnknownFormat();
    bool compressed = false;
    // The older spelling of the name goes with version 2.0 only, the newer one with 2.1.
    if (head.starts_with(kShort20)) {
        if (!VersionIs(head, kShort20, "2.0"))
            Throw("unknown format version in autostate bin file ", 13);
    } else if (head.starts_with(kShort21)) {
        if (!VersionIs(head, kShort21, "2.1"))
            Throw("unknown format version in autostate bin file ", 13);
    } else if (head.starts_with(kCompressed)) {
        if (!VersionIs(head, kCompressed, "2.1"))
            Throw("unknown compressed format version in autostate bin file ", 14);
        compressed = true;
    } else {
        ThrowUnknownFormat();
    }
    Reader in(file);
    // The new raster is built apart from m_raster, so an error thrown from here on leaves the
    // object with its old cells.
    const Geometry g = ReadGeometry(in, compressed);
    std::unique_ptr<ByteRaster> raster =
        trafokern::NewByteRaster(g.x0, g.y0, g.nx, g.ny, g.dx, g.dy);
    // Counts that give no cell describe no raster (negative ones failed
    // above); 0 along x with millions of rows would cost the short form a
    // row length per row to write.
    if (raster->cells.empty()) ThrowUnknownFormat();
    if (compressed) {
        // A file that ends before every cell is covered fails like a run of 0.
        trafokern::RunFiller filler(raster->cells);
        // Each accepted run covers at least one cell, so the loop ends. A last run that is too
        // long is cut by Add.
        while (!filler.Full()) {
            std::int32_t count = 0;
            unsigned char value = 0;
            if (!in.Get(count) || !in.Get(value) || !filler.Add(count, value))
                Throw("error reading compressed autostate bin file: num=0", 14);
        }
    } else if (!raster->cells.empty()) {
        // Cells the file does not hold keep 0.
        file.Read(raster->cells.data(), raster->cells.size());
    }
    m_raster = std::move(raster);
    // The position just behind the data read, counted from the start of the file and not from
    // offset.
    return static_cast<int>(file.Tell());
}

int CXRasterX::SaveRasterBinShort(wxFileName& name, long offset) const {
    const ByteRaster& r = *m_raster;
    std::string data = Head(r, "Short");
    AppendOrigin(data, r);
    // The short form stores a length for every row, all equal to nx here, and ReadGeometry checks
    // that ny of them are present.
    for (std::int32_t row = 0; row < r.ny; ++row) AppendLittleEndian(data, r.nx);
    data.append(r.cells.begin(), r.cells.end());
    return trafokern::WriteReplacing(name, offset, data);
}

int CXRasterX::SaveRasterBinCompressed(wxFileName& name, long offset) const {
    const ByteRaster& r = *m_raster;
    std::string data = Head(r, "Compressed");
    AppendOrigin(data, r);
    // One count serves all rows in this form.
    AppendLittleEndian(data, r.nx);
    for (const trafokern::CellRun& run : trafokern::CellRuns(r.cells)) {
        // Count before value, as the loop in ReadRasterBinShort reads them. No number of runs is
        // stored, since reading stops once all cells are filled.
        AppendLittleEndian(data, run.count);
        AppendLittleEndian(data, run.value);
    }
    return trafokern::WriteReplacing(name, offset, data);
}

int CXRasterX::SaveRasterBinShort(const char* name, long offset) const {
    // A named variable is needed because the overload takes a non-const reference.
    wxFileName file = trafokern::LocalFileName(name);
    return SaveRasterBinShort(file, offset);
}

int CXRasterX::SaveRasterBinCompressed(const char* name, long offset) const {
    wxFileName file = trafokern::LocalFileName(name);
    return SaveRasterBinCompressed(file, offset);
}
