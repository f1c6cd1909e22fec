// The binary polynomial-grid file: read at an offset (versions 1 and 2),
// written in version 2.
#include <wx/log.h>

#include <climits>
#include <cstdio>
#include <vector>

#include "c_format.h"
#include "plane_console.h"
#include "polynom_grid_cells.h"
#include "polynom_grid_format.h"
#include "trafokern/kv_exception.h"
#include "trafokern/polynom_grid_rows.h"

using trafokern::CFormat;
using trafokern::Fits;
using trafokern::GridFileReader;
using trafokern::GridFileWriter;
using trafokern::PrintOut;
using trafokern::Utf8;

namespace {

// 102: the file ends before its part does, or holds a count it cannot hold.
[[noreturn]] void ThrowShortFile(const wxString& path) {
    throw new CXKvException("error while reading binarie file " + path, 102);
}

template <class T>
T Get(GridFileReader& in, const wxString& path) {
    T value{};
    if (!in.Get(value)) ThrowShortFile(path);
    return value;
}

// Rebuilds the grid's record; false, with the record released, when a
// coefficient has no integer form in the record's unit of 0.001.
bool UpdateRecord(CXPolynomGridRows& grid) {
    try {
        grid.UpdateSPolynomGrid();
        return true;
    } catch (CXKvException* e) {
        if (e->GetCode() != 1) throw;
        wxLogError("%s", e->GetMessage());
        delete e;
        grid.ClearSPolynomGrid();
        return false;
    }
}

}  // namespace

long CXPolynomGridRows::ReadPolInitFileRtcmBin(wxFileName& file, long offset) {
    const wxString path = file.GetFullPath();
    if (m_verbose) wxLogMessage("CXPolynomGridRows::ReadPolInitFileRtcmBin file %s", path);
    wxFile handle;
    {
        wxLogNull quiet;
        if (!handle.Open(path, wxFile::read)) return 0;
    }
    GridFileReader in(handle, offset);
    if (m_verbose)
        PrintOut(CFormat("before parameter mathematical:%d\n", static_cast<int>(in.Position())));
    std::uint16_t version = 0;
    if (!in.Get(version)) {
        std::fputs(CFormat("error while reading binarie file %s\n", Utf8(path).c_str()).c_str(),
                   stderr);
        ThrowShortFile(path);
    }
    if (version == 0 || version > trafokern::kGridFileVersion)
        throw new CXKvException(CFormat("wrong POLYNOM_GRID version %d expected %d", version,
                                        trafokern::kGridFileVersion),
                                101);
    // The file's grid replaces what the grid held, and a failure leaves it
    // empty rather than half read.
    ClearAll();
    try {
        ReadPolInitFileRtcmBinV1V2(version, path, in);
        SortRows();
        SortPolynoms();
        // Every coefficient scale reads; only writing needs the 0.001 form.
        UpdateRecord(*this);
        ComputeStdDevPolys();
    } catch (CXKvException*) {
        ClearAll();
        throw;
    }
    if (m_verbose) {
        PrintOut(CFormat("after parameter mathematical:%d\n", static_cast<int>(in.Position())));
        GiveOverview();
    }
    return static_cast<long>(in.Position());
}

void CXPolynomGridRows::ReadPolInitFileRtcmBinV1V2(unsigned short version, const wxString& path,
                                                   GridFileReader& in) {
    // The version has been read already.
    if (!Fits(1, trafokern::HeaderSize(version) - sizeof(std::uint16_t), in)) {
        std::fputs(CFormat("error while reading binarie file %s\n", Utf8(path).c_str()).c_str(),
                   stderr);
        ThrowShortFile(path);
    }
    m_id = Get<std::uint32_t>(in, path);
    Get<std::uint32_t>(in, path);  // reserved
    const auto nAxes = Get<std::uint32_t>(in, path);
    Get<std::uint32_t>(in, path);  // bits for the rows
    const auto nRows = Get<std::uint32_t>(in, path);
    Get<std::uint32_t>(in, path);  // maximum order
    const double scale = trafokern::CoefficientScale(Get<std::uint32_t>(in, path));
    if (version == 2) Get<double>(in, path);  // header constant
    if (scale == 0)
        throw new CXKvException("warning no parameter scale is given in binary param file " + path,
                                118);
    if (nAxes == 0)
        throw new CXKvException("warning no axes are given in binary param file " + path, 104);

    if (!Fits(nAxes, trafokern::AxisSize(version), in)) ThrowShortFile(path);
    std::vector<SPolynomGridAxis> axes(nAxes);
    for (SPolynomGridAxis& axis : axes) {
        axis.origin = Get<double>(in, path);
        // The file's axis constant is not taken: the grid keeps its own.
        if (version == 2) Get<double>(in, path);
        axis.axisConstant = m_axisConstant;
        axis.width = Get<std::uint32_t>(in, path);
        axis.widthScale = Get<std::uint32_t>(in, path);
        axis.degree = Get<std::uint32_t>(in, path);
        axis.kind = Get<std::uint32_t>(in, path);
    }
    std::int64_t m = 1;
    std::int64_t n = 1;
    m_art = trafokern::MakePolynomArt(TakeAxes(axes.data(), nAxes, m, n));
    if (!m_art) wxLogError("error while read bin file %s: kind of polynom not spezified", path);

    if (!Fits(nRows, trafokern::kRowSize, in)) ThrowShortFile(path);
    std::vector<std::int32_t> values;
    for (std::uint32_t r = 0; r < nRows; ++r) {
        const auto rowId = Get<std::uint32_t>(in, path);
        const auto offset = Get<std::uint32_t>(in, path);
        const auto k = Get<std::uint32_t>(in, path);
        AppendRows(rowId, offset);
        if (k == 0) continue;
        // One cell: the parent count and m * n values of each component.
        const auto terms = static_cast<std::uint64_t>(m) * static_cast<std::uint64_t>(n);
        if (m > INT_MAX || n > INT_MAX || !Fits(terms, 3 * sizeof(std::int32_t), in) ||
            !Fits(k, trafokern::kParentCountSize + terms * 3 * sizeof(std::int32_t), in))
            ThrowShortFile(path);
        values.resize(3 * terms);
        const std::int32_t* const coefficients[3] = {values.data(), values.data() + terms,
                                                     values.data() + 2 * terms};
        for (std::uint32_t j = 0; j < k; ++j) {
            const auto parents = Get<std::uint32_t>(in, path);
            // The reduced arrays of parent counts above 0 have no defined
            // meaning: reading them as m * n values would run past them.
            if (parents != 0)
                throw new CXKvException(
                    wxString::Format("parent count %u not supported in binary param file %s",
                                     parents, path),
                    102);
            for (std::int32_t& value : values) value = Get<std::int32_t>(in, path);
            AppendCell(j, parents, static_cast<int>(m), static_cast<int>(n), coefficients, scale);
        }
    }
}

long CXPolynomGridRows::WritePolInitFileRtcmBin(wxFileName& file, long offset) {
    // A file that would not give the grid back is not written: a coefficient
    // beyond the unit of 0.001 or a cell width without an exact code (both
    // logged).
    if (!UpdateRecord(*this)) return 0;
    if (!m_polynomsX.IsEmpty() && m_record.axes[0].width == 0) return 0;
    const wxString path = file.GetFullPath();
    trafokern::MakeFileDirectory(file);
    wxFile handle;
    {
        wxLogNull quiet;
        const bool opened =
            offset != 0 ? handle.Open(path, wxFile::write_append) : handle.Create(path, true);
        if (!opened) return 0;
    }
    // Appending writes at the end, whatever the offset said.
    const wxFileOffset start = handle.Length();
    if (m_verbose) PrintOut(CFormat("before parameter offset:%d\n", static_cast<int>(start)));

    const SPolynomGridV2& record = m_record;
    GridFileWriter out(handle);
    out.Put(record.version);
    out.Put(record.id);
    out.Put(record.reserved);
    out.Put(record.nAxes);
    out.Put(record.rowBits);
    out.Put(record.nRows);
    out.Put(record.maxOrder);
    out.Put(record.scaleCode);
    out.Put(record.headerConstant);
    for (std::uint32_t a = 0; a < record.nAxes; ++a) {
        const SPolynomGridAxis& axis = record.axes[a];
        out.Put(axis.origin);
        out.Put(axis.axisConstant);
        out.Put(axis.width);
        out.Put(axis.widthScale);
        out.Put(axis.degree);
        out.Put(axis.kind);
    }
    const std::size_t terms =
        (record.axes[0].degree + std::size_t{1}) * (record.axes[1].degree + std::size_t{1});
    for (std::uint32_t r = 0; r < record.nRows; ++r) {
        const SPolynomRow& row = record.rows[r];
        out.Put(row.rowId);
        out.Put(row.offset);
        out.Put(row.nPolynoms);
        for (std::uint32_t j = 0; j < row.nPolynoms; ++j) {
            const SPolynomEntry& cell = row.polynoms[j];
            out.Put(cell.nParents);
            for (const std::int32_t* values : {cell.x, cell.y, cell.z})
                for (std::size_t c = 0; c < terms; ++c) out.Put(values[c]);
        }
    }
    if (!out.Flush() || !handle.Close()) {
        wxLogError("error while writing file %s", path);
        return 0;
    }
    const wxFileOffset end = start + static_cast<wxFileOffset>(out.Written());
    if (m_verbose) PrintOut(CFormat("after parameter offset:%d\n", static_cast<int>(end)));
    return static_cast<long>(end);
}
