// A transformation parameter set: the three stages of a rover transformation
// (seven-parameter datum shift, polynomial grid, stochastic residual part)
// and the binary parameter file that holds the last two behind a header.
//
// Parameter file (little-endian, no padding), parts chained by offset:
// header version 2: the 1056-byte record below and a 40-byte extension
// (1096 bytes); version 1: 18 bytes (i16 version, u32 id, u32 GPS week, u32
// GPS time, u32 number of grids). Then the binary polynomial grid, then the
// binary stochastic part.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "datumcalc.h"
#include "trafokern/export.h"
#include "trafokern/kv_point.h"
#include "trafokern/point3d.h"

class CXLuskSysDtm;
class CXPolynomGrid;
class CXTrStochPartComp;

// The header record. Its file layout (1056 bytes) is written field by
// field: i16 version at 0, u32 id at 2, country at 6, u32 reserved at 8, u32
// GPS week at 12, u32 GPS time at 16, u32 second week at 20, u32 second time
// at 24, u32 number of grids at 28, comment at 32.
struct SVeskarTrV2 {
    std::int16_t version = 2;
    std::uint32_t id = 0;
    // Two characters without terminator ("JP" from a version-1 file).
    char country[2] = {0, 0};
    // Nothing reads or sets it; kept as read.
    std::uint32_t reserved = 0;
    std::uint32_t gpsWeek = 0;
    std::uint32_t gpsTime = 0;  // whole seconds
    std::uint32_t gpsWeek2 = 0;
    std::uint32_t gpsTime2 = 0;
    std::uint32_t nGrids = 0;
    // 8-bit (ISO-8859-1) text, zero-filled, at most 1023 characters.
    char comment[1024] = {};
};

class TRAFOKERN_API CXTrVeskar {
  public:
    static constexpr std::size_t kHeaderSize = 1056;
    static constexpr std::size_t kExtensionSize = 40;
    static constexpr std::size_t kHeaderV1Size = 18;

    // No reference system, grid or stochastic part; a new header record.
    CXTrVeskar();
    // Also an empty base grid and a compact stochastic part. The base grid
    // reads and writes no binary form: set a CXPolynomGridRows before a
    // parameter file is read or written.
    explicit CXTrVeskar(bool verbose);
    // Each set owns its components alone.
    CXTrVeskar(const CXTrVeskar&) = delete;
    CXTrVeskar& operator=(const CXTrVeskar&) = delete;

    // Both take ownership (null allowed) and delete what was held.
    virtual void SetStochPart(CXTrStochPartComp* part);
    virtual void SetPolynomGrid(CXPolynomGrid* grid);
    // Kept for derived sets; they do nothing here.
    virtual void SetSKvTr(const SVeskarTrV2* record);
    virtual void UpdateSKvTr();
    // The header record after UpdateSKvTr; it stays the set's.
    virtual SVeskarTrV2* GetSKvTr();
    // The three stages in order: TrPoint7P, TrPointPolynomical, TrPointStochPr.
    virtual void TrPoint(CXKvPoint& point);
    // Earth-fixed cartesian coordinates (metres) into the reference system's
    // datum, standard deviations and correlations propagated; nothing
    // without a reference system. A failing datum conversion throws its
    // code, the point unchanged.
    virtual void TrPoint7P(CXKvPoint& point);
    // The grid's corrections (throws the grid's 100 outside it); nothing
    // without a grid.
    virtual void TrPointPolynomical(CXKvPoint& point);
    // The residual interpolation with the part's own settings, z corrected
    // too (throws 556 while they are unset); nothing without a part.
    virtual void TrPointStochPr(CXKvPoint& point);
    virtual ~CXTrVeskar();

    // Takes ownership of the system of the seven-parameter stage (null
    // allowed) and deletes the one held.
    void SetReferenceSystem(CXLuskSysDtm* system);

    // Header, grid and stochastic part from the file; sets the read flag.
    // Throws "could not open file %s" (2), "error while reading header" (1),
    // "error while reading polpart" (1) and "error while reading stochpart"
    // (1), and what the grid's and part's readers throw; a missing component
    // counts as unreadable. A failed read leaves the components as far as
    // they were read.
    void ReadParamFile(wxFileName& file);
    // A version-2 header, the grid and the part. Written to a new file beside
    // the target that replaces it only when all three parts were written, so
    // a failure leaves the old file as it was. Throws "could not open file
    // %s" (2) when no file can be made there and "error while writing file
    // %s" (2) when a part is not written or a component is missing.
    void WriteParamFile(wxFileName& file);
    // The header at offset: the position after it, the offset itself for an
    // unknown version and 0 for a header shorter than its version's size
    // (the record then unchanged). Throws "could not open file %s" (2).
    long ReadHeader(wxFileName& file, long offset);
    // The version-2 header at offset (offset 0 truncates, any other appends;
    // the missing directory is made, one level): the position after it.
    // Throws "could not open file %s" (2) when it cannot be written.
    long WriteHeader(wxFileName& file, long offset);
    // The stochastic part's station-id file; sets the station flag. Throws
    // "error while reading stochpart" (1) without a part.
    void ReadRefStatIds(wxFileName& file);

    // A parameter file and the station ids were read.
    bool IsInitialized() const { return m_read && m_stations; }
    // The grid or the stochastic part changed since it was read.
    bool GetShouldWriteAfterAdd() const;
    // The stochastic part's neighbours with its own distance and y factor;
    // nothing is added without a part.
    void GetNeighbours(CXKvPoint& point, SPoint3DList& list);
    // The grid's values at (x, y); vx, vy and vz untouched without a grid.
    void GetValuesPolynomical(const double& x, const double& y, double& vx, double& vy, double& vz);

    // Keeps the whole comment; the record gets its first 1023 characters in
    // ISO-8859-1, "?" for a character outside it.
    void SetComment(const wxString& comment);
    // floor(t) in whole seconds; throws "invalid GPS time" (1) for t < 0, NaN
    // or t >= 2^32, which the field cannot hold.
    void SetGPSTime(const double& t);
    // The field keeps the low 32 bits.
    void SetGPSWeek(const unsigned long& week);
    void SetId(unsigned long id);
    void SetNGrids(unsigned long n);
    // Also passed on to the grid and the stochastic part.
    void SetVerbose(bool verbose);
    // Kept for callers of the old interface: does nothing.
    void ExtrTrVeskarJapan(CXTrVeskar&, double, double, double) {}

    // Spherical sinusoidal projection, R = 6378137 m, false easting x0
    // (metres) and central meridian lon0 (degrees); h is neither read nor
    // written, and no pointer may be null.
    // In: a latitude, b longitude (radians); out: a easting, b northing (m).
    static void tr_llh2cp(double* a, double* b, double* h, double x0, double lon0);
    // In: a easting, b northing (m); out: a latitude, b longitude (radians).
    // At a pole (|cos latitude| < 1e-15) the longitude is lon0.
    static void tr_cp2llh(double* a, double* b, double* h, double x0, double lon0);

  private:
    // The record and the extension as stored in a version-2 header.
    std::string HeaderBytes() const;
    // The three parts into file, a new file; false when one is not written.
    bool WriteParts(wxFileName& file);

    bool m_verbose = false;
    bool m_read = false;
    bool m_stations = false;
    std::unique_ptr<CXLuskSysDtm> m_system;
    std::unique_ptr<CXPolynomGrid> m_grid;
    std::unique_ptr<CXTrStochPartComp> m_stochPart;
    wxString m_comment;
    SVeskarTrV2 m_header;
    std::array<unsigned char, kExtensionSize> m_extension{};
    // Kept aligned although the record type is packed.
    alignas(double) DB_koord m_from;
    alignas(double) DB_koord m_to;
};
