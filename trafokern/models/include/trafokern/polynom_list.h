// A piecewise polynomial correction over polygons: every polygon carries
// three polynomials (X, Y, Z), and a point inside it is shifted by their
// values. Polygons and polynomials come from a text pol-init file.
//
// Pol-init file: comment lines (any line with a "#") may come first; then a
// line holding only the number of polygon blocks. Each block, as tokens
// separated by blanks, tabs and line ends: mX nX mY nY mZ nZ x0 y0 word,
// the mX * nX X, mY * nY Y and mZ * nZ Z coefficients in the coefficient
// order of CXPolynom, the number of points k and k triples "name x y"; a
// closed polygon repeats its first point at the end. After the last y the
// reader passes over two lines: the rest of the line of that y (the next
// line when the y ended its line) and one more.
#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

#include "trafokern/export.h"
#include "trafokern/plane_point.h"
#include "trafokern/polygon.h"
#include "trafokern/polynom.h"

class wxFile;
class wxTextInputStream;

// The plane points a reader has met, one per distinct name.
using PointList = std::vector<CXPunkt>;

class TRAFOKERN_API CXPolynomList {
  public:
    // Normalisation 1000, no basis kind, no polygons.
    CXPolynomList();
    // A copy would release the same polygons and basis kind a second time.
    CXPolynomList(const CXPolynomList&) = delete;
    CXPolynomList& operator=(const CXPolynomList&) = delete;

    // Shifts p by every polygon that contains it (edges count as inside), in
    // list order, each using the position the polygons before it left. In
    // verbose mode a point outside all of them is logged. Throws code 1 for a
    // polygon without polynomials, code 1001 for one that is not closed.
    virtual void TrPoint(CXKvPoint& p);
    // Each point of the array whose changed flag is clear is shifted once, by
    // the first polygon in list order that contains it, and gets the flag.
    virtual void TrPoint(CXKvPoint* points, long count);
    // Reads "k" and k triples "name x y" into a new polygon of nodes with
    // z 0, standard deviations 0.001 and correlations 0, appends it to the
    // list (without polynomials) and returns it. Names not yet in points are
    // added there; first is cleared with the first point read. Null, with
    // nothing appended, when the input ends before the points do.
    virtual CXPolygon* ReadPolygonPoints(wxTextInputStream& in, PointList& points, bool& first);
    // The list owns art from now on. A basis kind set before is not
    // released: polynomials read earlier may still use it.
    virtual void SetPolynomArt(CXPolynomArt* art) { m_art = art; }
    virtual void SetNormierung(double normierung) { m_normierung = normierung; }
    // Replaces the polygons by those of an opened pol-init file; the basis
    // kind and normalisation go to every polynomial read. A file at its end
    // or without a count line leaves the list empty. When the input ends
    // before the declared number of blocks, the complete blocks stay and the
    // mismatch is logged. A block whose degrees are below 1 throws code 1;
    // the blocks before it stay.
    virtual void ReadPolInitFile(wxFile& file);
    virtual ~CXPolynomList();

    // Releases the polygons with their polynomials.
    void ClearPolygons();
    void SetVerbose(bool verbose) { m_verbose = verbose; }

  private:
    struct PolynomXYZ {
        std::unique_ptr<CXPolynom> xyz[3];
    };

    // One block; false when the input ends inside it (nothing is kept).
    bool ReadBlock(wxTextInputStream& in, PointList& points, bool& first);
    void Shift(CXPolygon& polygon, CXKvPoint& p);

    bool m_verbose = false;
    CXPolynomArt* m_art = nullptr;
    double m_normierung = 1000.0;
    // Each polygon's user data is its PolynomXYZ, owned with the polygon.
    std::vector<std::unique_ptr<CXPolygon>> m_polygons;
    // The file read last, named in warnings about its tokens.
    wxString m_source = "pol-init file";
};
