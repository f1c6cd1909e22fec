// The polynomial-grid estimator: one polynomial per area of a partition of
// the plane and per coordinate component, estimated from the difference
// points of areas of identical points. This file holds its set-up: the
// parameters, the partition and grid it owns, the records that tie points
// to polynomials, and the sample orders of the constraints along lines.
#pragma once

#include <wx/hashmap.h>
#include <wx/string.h>

#include <cstdint>

#include "trafokern/export.h"
#include "trafokern/kv_tr_model.h"
#include "trafokern/poly_with_parent.h"
#include "trafokern/polygon_list.h"
#include "trafokern/polynom_art.h"
#include "trafokern/polynom_grid_rows.h"

// Polynomials by name; owns nothing.
WX_DECLARE_STRING_HASH_MAP(CXPolyWithParent*, XPolyWithParentStringMap);

// The estimator's record of a polynomial during a computation (its user
// data).
struct SPolynomData {
    double x0 = 0;  // origin (coordinate units)
    double y0 = 0;
    std::int32_t m = 0;
    std::int32_t n = 0;
    // 1-based index of the first coefficient in the state, and m·n.
    std::int32_t start = 0;
    std::int32_t count = 0;
    // The difference points observed on the polynomial; not owned.
    XKvPointList points;
};

// The estimator's record of a difference point during a computation (its
// user data).
struct SPointData {
    CXFlaeche* area = nullptr;
    void* unused = nullptr;
    CXPolyWithParent* polynom = nullptr;
    // The area's source point of the same name.
    CXKvPoint* source = nullptr;
};

// Element counts reserved for the kernel's buffers.
struct SReservedMemory {
    std::int32_t qxx = 0;
    std::int32_t x = 0;
    std::int32_t apr = 0;
    std::int32_t qat = 0;
    std::int32_t a0 = 0;
    std::int32_t a1 = 0;
    std::int32_t a2 = 0;
};

class TRAFOKERN_API CKvTrModelGrid : public CKvTrModel {
  public:
    // The defaults of SetUp and the sample orders.
    CKvTrModelGrid();
    // Partition, grid and tables are owned.
    CKvTrModelGrid(const CKvTrModelGrid&) = delete;
    CKvTrModelGrid& operator=(const CKvTrModelGrid&) = delete;
    ~CKvTrModelGrid() override;

    // All buffers back to one element, counters and constraints zero.
    void ClearForCompute() override;

    // Polygon list and grid from the polynomial configuration file (see
    // ReadPolConfigFile); the estimator owns both (a second Create replaces
    // them). The grid gets a basis kind of its own of kind's value; kind
    // stays the caller's.
    virtual void Create(wxString polConfigFile, CXPolynomArt* kind);
    // Variances in coordinate units squared, lengths in coordinate units:
    // sApr a-priori variance of a coefficient, shiftApr of a free area
    // shift, aqatBorder the smallest aqat a constraint still takes, qll the
    // default observation variance, nDistance the offset of the parallel
    // lines, normierung the basis normalisation, stetOrder and borderOrder
    // the highest constraint orders (negative: none), roundPrecision the
    // rounding step. seqRadius > 0 turns the sequential mode on with that
    // radius; <= 0 leaves it as it was. Throws 960 for rounding in the
    // sequential mode, with every value already stored.
    virtual void SetUp(double sApr, double shiftApr, double aqatBorder, double qll,
                       double nDistance, double normierung, long stetOrder, bool rounding,
                       double roundPrecision, long borderOrder, double seqRadius);
    virtual void ClearPointsTransformed();
    // 0 when the grid's normalisation is within 1e-20 of m_Normierung, else
    // 1 after a message on the standard output.
    virtual int CheckNormierung(const CXPolynomGrid* grid);
    // Gives every polynomial of list an empty record and every difference
    // point to the polynomial whose cell holds the point's source point.
    // Throws 901/919 (memory), 916 (no source point) and 904 (a point on two
    // polynomials).
    virtual void InitPolynome(XPolyWithParentList& list);
    // Removes the records InitPolynome attached. Throws 921 for a polynomial
    // without record and 922 for a listed point without one.
    virtual void UninitPolynome(XPolyWithParentList& list);
    virtual void ClearAll();
    virtual void SetPolygonList(CXPolygonList* list) { m_PolygonList = list; }
    virtual void SetPolynomGrid(CXPolynomGridRows* grid) { m_PolynomGrid = grid; }
    virtual CXPolygonList* GetPolygonList() { return m_PolygonList; }
    virtual CXPolynomGridRows* GetPolynomGrid() { return m_PolynomGrid; }

    void EnableProgressOutput(bool progress) { m_Progress = progress; }
    // Sample orders of 0 .. 20 points (see GetSampleNumber).
    void InitHelpTables();
    void ClearHelpTables();
    // Empties map, then enters every polynomial of list by name; throws 906
    // for a name given twice.
    void InitPolynomHashMap(XPolyWithParentList& list, XPolyWithParentStringMap& map);
    // Σ m·n over list; count the polynomials, largest the largest m·n.
    // Throws 901 for a null entry.
    int GuessNumberOfParams(XPolyWithParentList& list, int& count, int& largest);
    // The sample i (1-based) of n on the line (x1, y1) - (x2, y2), at the
    // fraction (i - 1)/(n - 1); the one sample of n = 1 at the midpoint.
    void GetConstrCoords(double* x1, double* y1, double* x2, double* y2, double* x, double* y,
                         int n, int i);
    // The sample taken in place c (1 .. n) of a line with n samples: the
    // table's order for the counts it has, the order 1 .. n otherwise.
    int GetSampleNumber(int n, int c) const;

    bool IsSequential() const { return m_Sequential; }
    double GetSeqRadius() const { return m_SeqRadius; }
    XPolyWithParentStringMap& GetPolyMapX() { return m_PolyMapX; }
    XPolyWithParentStringMap& GetPolyMapY() { return m_PolyMapY; }
    XPolyWithParentStringMap& GetPolyMapZ() { return m_PolyMapZ; }

  protected:
    static constexpr int kSampleTables = 21;

    SReservedMemory m_Reserved;
    // Array n holds n + 1 entries; entry 0 is 0.
    std::int32_t** m_SampleOrder = nullptr;
    CXPolygonList* m_PolygonList = nullptr;
    CXPolynomGridRows* m_PolynomGrid = nullptr;
    XPolyWithParentStringMap m_PolyMapX;
    XPolyWithParentStringMap m_PolyMapY;
    XPolyWithParentStringMap m_PolyMapZ;
    bool m_Sequential = false;
    double m_SeqRadius = -1.0;
    std::int32_t m_BorderOrder = -1;
    std::int32_t m_StetOrder = 0;
    double m_SApr = 0.09;
    double m_ShiftApr = 0.01;
    double m_AqatBorder = 1e-10;
    double m_Qll = 1.6e-5;
    double m_NDistance = 50.0;
    double m_Normierung = 100000.0;
    std::int32_t m_NConstr = 0;
    double m_RoundPrecision = 0.004;
    bool m_Rounding = false;
    bool m_Progress = false;
};

// Reads the area configuration file into areas (emptied first, deleting the
// areas when the list owns them; the new areas are the caller's, so a list
// with DeleteContents(true) looks after them): one line
// "name sourcePointFile targetPointFile" per area, "#" alone as the first
// token marks a comment. A failure reading an area's points is logged
// ("exception nr %d: %s") and the area kept. Result 0, or 1 when the file
// cannot be opened. Throws 907 for a line of another token count.
TRAFOKERN_API int ReadAreaConfigFile(wxString file, XFlaecheList& areas, bool verbose);
// Reads the polynomial configuration file: one line "area areasFile
// linesFile pointsFile mX nX mY nY mZ nZ" per polynomial, the partition
// read into polygons whenever the three files change. Each area of the
// partition named gets X, Y and Z polynomials with its bounding-box centre
// as origin and half its larger side as normalisation; names the partition
// lacks are passed over. The lists are emptied first (their polynomials
// deleted); a file that cannot be opened leaves them empty. Throws 913 for
// a null polygons, 912 for a line of another token count, 910, 909 and 908
// for a degree of X, Y or Z that is no decimal integer, 911 (memory), and
// the partition reader's and the polynomials' codes; the lists keep what
// was read. At the end the polygons are sorted by name.
TRAFOKERN_API void ReadPolConfigFile(wxString file, XPolyWithParentList& listX,
                                     XPolyWithParentList& listY, XPolyWithParentList& listZ,
                                     CXPolygonList* polygons, bool verbose);
