// Three lists of polynomials (X, Y and Z component) on a regular grid of
// square cells. Every polynomial belongs to the cell that holds its origin;
// the cell side is twice the normalisation, so the normalised coordinates of
// a polynomial run from -1 to 1 across its own cell.
#pragma once

#include <wx/file.h>
#include <wx/filename.h>

#include <cstdint>
#include <memory>

#include "trafokern/export.h"
#include "trafokern/poly_with_parent.h"
#include "trafokern/polynom_art.h"

class CXKvPoint;

// Statistics of the coefficients of one polynomial order over a list.
struct SStatVal {
    std::uint32_t n;  // number of coefficients
    double min;
    double max;
    double sum;
    double sumVV;  // sum of squared deviations from the mean
    double mean;
    double stdDev;    // sqrt(sumVV / (n - 1)); NaN for n = 1
    std::uint32_t f;  // n - 1
    double rms;       // sqrt(sum of squares / n)
};

// The statistics of the three components; the arrays stay the grid's.
struct SPolyStatVal3D {
    std::uint32_t nX;
    std::uint32_t nY;
    std::uint32_t nZ;
    SStatVal* x;
    SStatVal* y;
    SStatVal* z;
};

class TRAFOKERN_API CXPolynomGrid {
  public:
    // Empty, Chebyshev basis, normalisation 0.
    CXPolynomGrid();
    // The grid owns its polynomials, basis kind and statistics.
    CXPolynomGrid(const CXPolynomGrid&) = delete;
    CXPolynomGrid& operator=(const CXPolynomGrid&) = delete;

    // Takes ownership; the grid's polynomials are pointed to the new kind,
    // so none is left with the released one.
    virtual void SetPolynomArt(CXPolynomArt* art);
    // Merges other into this grid. Throws 303 (same object), 306 (kind of
    // values), 308 (basis kind), 307 (normalisation) and 301 (a different
    // polynomial in a cell of both).
    virtual CXPolynomGrid& operator+(const CXPolynomGrid& other);
    virtual bool IsValidFor(CXKvPoint& point);
    virtual void GiveOverview();
    virtual void TrPoint(CXKvPoint& point);
    virtual void GetValues(const double& x, const double& y, double& dx, double& dy, double& dz);
    // The text summary: a line of counts and degrees, then per cell origin
    // and the X, Y and Z coefficients. Logs "error while writing file %s"
    // and writes nothing when the file cannot be written, there are no
    // polynomials or the three lists differ in length.
    virtual void WritePolInitFileRtcmAscii(wxFileName& file);
    // The binary form belongs to the rows grid; here they do nothing.
    virtual long WritePolInitFileRtcmBin(wxFileName& file, long offset);
    virtual void WritePolInitFileRtcmBin(wxFileName& file);
    virtual long ReadPolInitFileRtcmBin(wxFileName& file, long offset);
    virtual ~CXPolynomGrid();
    // Releases every polynomial of the three lists and empties them.
    virtual void ClearPolynoms();

    XPolyWithParentList& GetPolynomListX() { return m_polynomsX; }
    XPolyWithParentList& GetPolynomListY() { return m_polynomsY; }
    XPolyWithParentList& GetPolynomListZ() { return m_polynomsZ; }
    CXPolynomArt* GetPolArt() const { return m_art.get(); }
    double GetNormierung() const { return m_normierung; }
    double GetXOrigin() const { return m_xOrigin; }
    double GetYOrigin() const { return m_yOrigin; }
    unsigned long GetId() const { return m_id; }
    void SetId(unsigned long id) { m_id = static_cast<std::uint32_t>(id); }
    unsigned long GetKindOfVals() const { return m_kindOfVals; }
    void SetKindOfVals(unsigned long kind) { m_kindOfVals = static_cast<std::uint32_t>(kind); }
    void SetVerbose(bool verbose) { m_verbose = verbose; }
    bool GetShouldWriteAfterAdd() const { return m_shouldWriteAfterAdd; }

    // The cell column (row) of x (y): floor((x - x origin) / (2 *
    // normalisation)) in 32 bits, so a cell left of the origin wraps to
    // 2^32 - 1. A quotient that is not finite gives 2^32 - 1 as well, but
    // lies in no cell: the lookups find nothing for it.
    unsigned long CompXId(double x) const;
    unsigned long CompYId(double y) const;
    // Whether the point and the polynomial's origin lie in the same cell.
    bool IsPointOnPolynom(CXKvPoint* point, CXPolynom* polynom) const;
    // Continues after *found (from the start when it is null; nothing when it
    // is not in the list): the last polynomial whose cell holds the point.
    void FindPolynom(CXKvPoint& point, XPolyWithParentList& list, CXPolyWithParent** found);
    // The grid's polynomials whose origin lies within d + normalisation of
    // (px, py) along both axes, bounds included. The output lists are
    // emptied first and share the grid's polynomials.
    void ExtractPolynoms(XPolyWithParentList& x, XPolyWithParentList& y, XPolyWithParentList& z,
                         double px, double py, double d);
    // Appends a copy of every source polynomial whose cell target has no
    // polynomial for; a different polynomial in that cell throws 301.
    void AddPolynoms(XPolyWithParentList& target, const XPolyWithParentList& source);
    // The text pol-init file of square cells: the first edge of a cell sets
    // the normalisation, the lowest corner of all the origin.
    void ReadPolInitFile(wxFile& file);
    // Copies of the three lists; the first X polynomial gives the basis
    // kind, the X polynomials the normalisation and the origin.
    void ReadPolList(XPolyWithParentList& x, XPolyWithParentList& y, XPolyWithParentList& z);
    void SortPolynoms();
    // ClearPolynoms; id, kind of values, origins and normalisation 0, no
    // basis kind.
    void Clear();
    void InitRawGrid(wxString& name);

    // Statistics by polynomial order (i + j for the coefficient i * m + j).
    void ComputeStdDevPolys();
    // *out is released (delete[]) and replaced by a new array of count
    // entries. An empty list gives one zero entry and count 0. Throws 304
    // when the arrays cannot be made.
    void ComputeStdDevPolys(XPolyWithParentList& list, SStatVal** out, unsigned int& count);
    // Throws 305 while any of the three arrays is missing.
    void GetPolyStatValues(SPolyStatVal3D* values);
    void GiveOverViewStdDevPolys();

    // The binary files' coding of a cell width: scale 0 in units of 0.001 up
    // to 1.024, 1 in units of 1 up to 1024, 2 in units of 1000 up to
    // 1024000, 3 in units of 1000000 up to 1.024e9. A width that scale would
    // round gets the coarsest scale that holds it exactly (1500: 1500 in
    // units of 1); a width no scale holds exactly logs an overflow and gives
    // 0 with the scale unchanged.
    unsigned long GetWidth(double w, unsigned long& scale) const;
    // The coded width w back in metres.
    void GetWidthValue(double& w, unsigned long& scale) const;

  protected:
    virtual void SetNormierung(double normierung) { m_normierung = normierung; }
    // A new polynomial with the grid's basis kind and normalisation.
    CXPolyWithParent* NewPolynom() const;

    bool m_shouldWriteAfterAdd = false;
    std::uint32_t m_kindOfVals = 0;
    double m_axisConstant = 0.0005;
    double m_xOrigin = 0;
    double m_yOrigin = 0;
    std::uint32_t m_id = 0;
    bool m_verbose = false;
    std::unique_ptr<CXPolynomArt> m_art;
    double m_normierung = 0;
    XPolyWithParentList m_polynomsX;
    XPolyWithParentList m_polynomsY;
    XPolyWithParentList m_polynomsZ;
    SStatVal* m_statX = nullptr;
    SStatVal* m_statY = nullptr;
    SStatVal* m_statZ = nullptr;
    unsigned int m_nStatX = 0;
    unsigned int m_nStatY = 0;
    unsigned int m_nStatZ = 0;
};
