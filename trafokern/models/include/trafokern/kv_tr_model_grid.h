// The polynomial-grid estimator: one polynomial per area of a partition of
// the plane and per coordinate component, estimated from the difference
// points of areas of identical points. This file holds its set-up: the
// parameters, the partition and grid it owns, the records that tie points
// to polynomials, and the sample orders of the constraints along lines.
#pragma once

#include <wx/hashmap.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>

#include "trafokern/export.h"
#include "trafokern/kv_tr_model.h"
#include "trafokern/poly_with_parent.h"
#include "trafokern/polygon_list.h"
#include "trafokern/polynom_art.h"
#include "trafokern/polynom_grid_rows.h"

namespace trafokern {
// The initial bucket count of the estimator's name maps: the next prime
// from 100.
inline constexpr size_t kPolynomMapBuckets = 101;
}  // namespace trafokern

// Polynomials by name; owns nothing.
WX_DECLARE_STRING_HASH_MAP(CXPolyWithParent*, XPolyWithParentStringMap);
// Polynomials by name in the sequential mode (active, retired,
// neighbours); owns nothing.
WX_DECLARE_STRING_HASH_MAP(CXPolynom*, ConstXPolynomStringMap);
// Polynomials in order; owns nothing.
WX_DECLARE_USER_EXPORTED_LIST(CXPolynom, XPolynomList, TRAFOKERN_API);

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

// The estimator's record of a polynomial's neighbourhood in the sequential
// mode (its dependency data).
struct SPolyDependency {
    SPolyDependency();
    // Its observations are in the state.
    bool processed = false;
    // The polynomials within the radius; emptied once processed.
    ConstXPolynomStringMap neighbours;
    // The neighbours not yet processed.
    ConstXPolynomStringMap pending;
    // The lines of the partition that touch the polynomial's area; not
    // owned.
    SLineList lines;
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

    // Batch estimation. Compute runs the one-component computation for each
    // component whose flag is set (X, Y, Z in turn), then ClearForCompute;
    // the estimated coefficients are stored in the grid's polynomials.
    // In the sequential mode the same components go through
    // SequentialCompute instead; a failure there releases every record
    // before it is passed on (911 when not even one neighbourhood fits).
    // Throws 928 before Create.
    virtual void Compute(bool x, bool y, bool z);
    // One component (0 X, 1 Y, 2 Z) of list, whose polynomials map names.
    // On any failure the blocks of the computation are removed again and the
    // exception passed on, so a corrected computation can follow.
    virtual void Compute(XPolyWithParentList& list, XPolyWithParentStringMap& map, long component);
    // Places all coefficients of list in the state, a-priori variance
    // m_SApr each. Throws 901 for a null entry, 900 when the state refuses.
    virtual void KInitPolynome(XPolyWithParentList& list);
    // Appends one shift per area, variance m_ShiftApr when free, else 0
    // (held at zero). Throws 915 for an area without record.
    virtual void KInitShifts();
    // Fixes every coefficient whose aqat is at least m_AqatBorder / 1000 at
    // the nearest multiple of m_RoundPrecision: parameter 0 of every
    // polynomial, then parameter 1 of every polynomial, and so on. Throws
    // 929 for a precision that is not positive.
    virtual void ComputeRounding(XPolyWithParentList& list);
    // p's estimates (with print: listed with their standard deviations);
    // with transfer stored in p. The last argument has no effect. Throws 922
    // for a null p.
    virtual void TransferParameter(CXPolynom* p, bool transfer, bool print, bool unused);
    virtual void TransferParameter(XPolyWithParentList& list, bool transfer, bool print);
    // The estimates of list on the standard output.
    virtual void GiveOverview(XPolyWithParentList& list);
    // Copies of all source points moved by the grid into the transformed
    // points; a point the grid cannot move is logged and kept unmoved.
    // Throws 927 for an area without record, 928 before Create.
    void TransformPoints() override;
    // The estimated grid as text, coefficients rounded to decimals. Throws
    // 924 when a polygon lacks a polynomial (before the file is touched) and
    // 923 when the file cannot be written.
    virtual void WritePolInitFile(wxString file, int decimals);
    // A hundred repetitions of the computation of X, Y and Z.
    virtual void TestClass();

    // The point observations of every polynomial of list (component 0 .. 2;
    // 918 otherwise). Throws 914, 917, 920 for missing records.
    virtual void CompObservation(XPolyWithParentList& list, XPolyWithParentStringMap& map,
                                 long component);
    // Hard continuity of one order (0 on the line, 1 and 2 on its parallels
    // at m_NDistance left and right) along every inner line. Throws 926
    // without inner lines, 925 for an area without polynomial, 903 for
    // another order.
    virtual void CompStetBedAbl(XPolyWithParentList& list, XPolyWithParentStringMap& map,
                                long order);
    // Hard zero value of one order along every outside line. Throws 926
    // without outside lines, 925 for a line not between exactly one
    // polynomial and the outside, 903 for another order.
    virtual void SetConstrOutside(XPolyWithParentList& list, XPolyWithParentStringMap& map,
                                  long order);
    // Sequential estimation (SetUp with a radius): Compute(x, y, z) works
    // through each list polynomial by polynomial, and the state holds the
    // area shifts and the polynomials of the current neighbourhoods only.
    // Dependency records of the grid's X, Y and Z lists and the lines of
    // their areas; minSize the greatest number of later neighbours. Returns 0.
    virtual int InitSequentialCompute(CXPolynomGrid* grid, int& minSize);
    virtual void UninitSequentialCompute(CXPolynomGrid* grid);
    // Releases the dependency record of every polynomial of list.
    virtual void FreeDependencyData(XPolyWithParentList* list);
    // One component (0 X, 1 Y, 2 Z). Throws 951 for an empty list or a null
    // entry.
    virtual void SequentialCompute(XPolyWithParentList& list, long component);
    // A new dependency record for every polynomial of list; two polynomials
    // whose areas lie within m_SeqRadius of each other are neighbours.
    // largest the greatest number of later neighbours of one polynomial.
    // Returns 0. Throws 939 for a polynomial without area, 941 when the
    // distance test contradicts the areas' boxes.
    virtual int InitPolyDependencies(XPolyWithParentList* list, int& largest);
    // Gives line to the dependency records of the polynomials of map that
    // its left and right areas name (940, 941: one without record; 942,
    // 943: an area that is neither a polynomial nor "-1").
    virtual void AddLineToDependencies(SLine* line, XPolyWithParentStringMap& map);
    // Invokes every neighbour of p that is not yet active; their number.
    // Throws 953 without record, 954 for a neighbour no longer waiting.
    virtual int InvokeRequiredPolys(CXPolynom* p, XPolynomList& work,
                                    ConstXPolynomStringMap& active);
    // Transfers and retires p's neighbours that are finished now, and p
    // when it is (processed, every neighbour processed). Returns 0. Throws
    // 955 without record, 957 for a finished polynomial with neighbours.
    virtual int RetireObsoletePolys(CXPolynom* p, ConstXPolynomStringMap& active,
                                    ConstXPolynomStringMap& retired);
    // Appends p's coefficients to the state and introduces its constraints
    // with the active polynomials. Returns 1. Throws 962 to 964.
    virtual int InvokePolynom(CXPolynom* p, ConstXPolynomStringMap& active);
    // Removes p's coefficients from the state; the active blocks behind
    // close up. Returns 1. Throws 966 for a block outside the state.
    virtual int RetirePolynom(CXPolynom* p, ConstXPolynomStringMap& active);
    // One shift per area before any polynomial. Throws 958, 959.
    virtual void KInitShiftsAmAnfang();
    // The point observations of p; index, active and total only for the
    // progress line.
    virtual void PolynomObservation(CXPolynom* p, long component, int index, int active, int total);
    // Two rows (x, then y) that observe p's second differences at its
    // origin, step m_Normierung/2, as zero with variance qll.
    virtual void PolynomNullKrObservation(CXPolynom* p, long component, double qll);
    // The constraints of p's lines: continuity with the active polynomials
    // beyond its inner lines, the border rows on its outer lines. Throws
    // 952, 953, 955 for broken records.
    virtual void Stetigkeiten(CXPolynom* p, ConstXPolynomStringMap& active);
    // Continuity of orders 0 .. highestOrder along line, other's block first.
    virtual void ObservePoly2PolyStetigkeit(CXPolynom* p, CXPolynom* other, SLine* line,
                                            long highestOrder);
    // Zero value of p along line, orders 0 .. highestOrder.
    virtual void ObservePoly2BorderStetigkeit(CXPolynom* p, SLine* line, long highestOrder);
    // Order 1: soft rows (variance qll) making p agree between line and a
    // second line, m_NDistance to the left (across) or 5·m_NDistance
    // along it. Order < 1 nothing, >= 2 throws 903.
    virtual void ObservePoly2BorderDeriv(CXPolynom* p, SLine* line, long order, double qll,
                                         bool across);
    // Reserves the buffers for a + 20 parameters; 1 (after a warning) when
    // any of them could not be resized, else 0.
    int KInitReserveMemory(int a);
    // KInitReserveMemory (a) when Q holds fewer than a(a + 1)/2 elements.
    int KInitCheckMemoryQ(int a);

    // Constraints introduced since the last ClearForCompute.
    std::int32_t GetNConstr() const { return m_NConstr; }

    bool IsSequential() const { return m_Sequential; }
    double GetSeqRadius() const { return m_SeqRadius; }
    XPolyWithParentStringMap& GetPolyMapX() { return m_PolyMapX; }
    XPolyWithParentStringMap& GetPolyMapY() { return m_PolyMapY; }
    XPolyWithParentStringMap& GetPolyMapZ() { return m_PolyMapZ; }

  protected:
    static constexpr int kSampleTables = 21;

    // An observation row of up to three coefficient blocks.
    struct SRow {
        int blocks = 0;
        std::int32_t starts[3] = {};
        std::int32_t lengths[3] = {};
        const double* coeffs[3] = {};
        void Add(std::int32_t start, std::int32_t length, const double* c) {
            starts[blocks] = start;
            lengths[blocks] = length;
            coeffs[blocks++] = c;
        }
    };
    // What introducing a row found.
    struct SRowResult {
        bool introduced = false;
        double aqat = 0;
        double atx = 0;
    };

    // Gain, aqat test (constraints only: dropped below m_AqatBorder, else
    // counted in m_NConstr), then the update with observed value l and
    // variance qll.
    SRowResult IntroduceRow(const SRow& row, double l, double qll, bool constraint);
    // The observation of difference point d on the polynomial of block.
    void ObservePoint(CXKvPoint* d, const SPolynomData& block, CXPolynomArt* art, long component);
    // B_P(x, y) of block's polynomial into values (count elements), with
    // m_Normierung. Throws code 1 for a null basis kind.
    void BasisValues(CXPolynomArt* art, const SPolynomData& block, double x, double y,
                     double* values) const;
    // The ends of line moved for the constraint order: ends = x1, y1, x2,
    // y2. Throws 903 with message for an order other than 0, 1, 2.
    void ConstraintLineEnds(const SLine& line, long order, const char* message,
                            double ends[4]) const;
    // Sample j (1 .. count) of the moved line, in the order of the tables.
    void SamplePoint(const double ends[4], int count, int j, double& x, double& y);
    // The samples that fix block's polynomial along line: its degree along
    // the line plus one. Along a line of constant x the basis varies in y
    // only (degree m - 1), along one of constant y in x only (n - 1), along
    // an oblique line in both (m + n - 2).
    static int LineSamples(const SPolynomData& block, const SLine& line);
    // Continuity of p (first block) and r (second block) along line for one
    // order, hard constraints.
    void ObserveContinuity(const SPolynomData& p, const SPolynomData& r, const SLine& line,
                           long order, const char* message);
    // Zero value of p along line for one order, hard constraints.
    void ObserveBorderZero(const SPolynomData& p, const SLine& line, long order,
                           const char* message);
    // p's record, made when it has none (failure: code with message).
    static SPolynomData* AttachBlock(CXPolynom* p, const char* message, int code);
    // The record of p; throws 914 when it has none.
    static SPolynomData& PolynomBlock(CXPolynom* p);
    // p's dependency record, null when it has none.
    static SPolyDependency* DependencyOf(const CXPolynom* p);
    // The verbose head of the point observations.
    void PrintObservationHead() const;
    // The observations of the points of block, p's polynomial.
    void ObservePolynomPoints(CXPolynom* p, const SPolynomData& block, long component);
    // area's record with its shift fields cleared; throws code without one.
    SFlaecheData* ResetShift(CXFlaeche* area, int code);
    // Records the shift placed at index (1-based) in the state.
    static void SetShift(SFlaecheData* block, int index);
    // The sequential flow of Compute (x, y, z).
    void ComputeSequential(bool x, bool y, bool z);
    // The reservation for the neighbourhoods, smaller multiples after a
    // failure. Throws 911 when even one neighbourhood does not fit.
    void ReserveNeighbourhoods(int largest, int minSize);
    // Transfers a finished polynomial and removes it from the state.
    void FinishPolynom(CXPolynom* p, ConstXPolynomStringMap& active,
                       ConstXPolynomStringMap& retired);
    // *buffer grows to at least needed elements; reserved is its size.
    void Reserve(double** buffer, std::int32_t& reserved, std::int64_t needed);
    // sqrt(vtpv / (m_NConstr + nobs - m_NParams) · m_Qll), for the listings.
    double S0() const;
    // Removes whatever records a computation of list attached, missing ones
    // tolerated (the clean-up after a failure).
    void ReleaseBlocks(XPolyWithParentList& list);
    // The grid and partition that Create made; throws 928 before Create.
    void RequireGrid() const;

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
