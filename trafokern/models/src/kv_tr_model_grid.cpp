// Set-up of the polynomial-grid estimator: parameters, partition and grid.
#include "trafokern/kv_tr_model_grid.h"

#include <cmath>
#include <memory>
#include <wx/listimpl.cpp>

#include "c_format.h"
#include "plane_console.h"
#include "polynom_grid_cells.h"
#include "polynom_list_delete.h"
#include "trafokern/kv_exception.h"

// Sets up the polynomial-grid estimator: it stores the settings and builds the grid and partition
// from a configuration file. Create reads the polynomials of the three coordinates into temporary
// lists, forms a new grid from them, replaces the old grid and partition, and then indexes each
// coordinate's polynomials by name. These maps hold plain pointers into the grid's lists, so they
// have to be refilled whenever the grid is replaced. The estimator owns the grid, the partition
// and the transformed points.
WX_DEFINE_USER_EXPORTED_LIST(XPolynomList);

CKvTrModelGrid::CKvTrModelGrid()
    : m_PolyMapX(trafokern::kPolynomMapBuckets),
      m_PolyMapY(trafokern::kPolynomMapBuckets),
      m_PolyMapZ(trafokern::kPolynomMapBuckets) {
    KInitRenew();
    InitHelpTables();
}

CKvTrModelGrid::~CKvTrModelGrid() {
    ClearHelpTables();
    delete m_PolygonList;
    delete m_PolynomGrid;
    m_PolyMapX.clear();
    m_PolyMapY.clear();
    m_PolyMapZ.clear();
    ClearPointsTransformed();
}

void CKvTrModelGrid::ClearForCompute() {
    Init();
    m_NConstr = 0;
    // Init leaves every buffer with one element.
    m_Reserved = {1, 1, 1, 1, 1, 1, 1};
}

void CKvTrModelGrid::SetUp(double sApr, double shiftApr, double aqatBorder, double qll,
                           double nDistance, double normierung, long stetOrder, bool rounding,
                           double roundPrecision, long borderOrder, double seqRadius) {
    m_SApr = sApr;
    m_ShiftApr = shiftApr;
    m_AqatBorder = aqatBorder;
    m_Qll = qll;
    m_NDistance = nDistance;
    m_Normierung = normierung;
    m_StetOrder = static_cast<std::int32_t>(stetOrder);
    m_Rounding = rounding;
    m_RoundPrecision = roundPrecision;
    m_BorderOrder = static_cast<std::int32_t>(borderOrder);
    // Written as a negation so that NaN is turned away along with zero and negative radii.
    if (!(seqRadius > 0)) return;
    m_Sequential = true;
    m_SeqRadius = seqRadius;
    if (rounding) throw new CXKvException("Rounding not supported with sequential mode", 960);
}

void CKvTrModelGrid::Create(wxString polConfigFile, CXPolynomArt* kind) {
    auto partition = std::make_unique<CXPolygonList>();
    partition->SetVerbose(m_Verbose);
    // Temporary lists: their polynomials are deleted on success and on failure alike.
    XPolyWithParentList x, y, z;
    auto grid = std::make_unique<CXPolynomGridRows>();
    try {
        ReadPolConfigFile(polConfigFile, x, y, z, partition.get(), false);
        grid->SetVerbose(m_Verbose);
        // The grid owns its basis kind; the caller keeps kind.
        if (kind) {
            // If no object can be made for this kind, the grid keeps the one it has.
            if (auto own = trafokern::MakePolynomArt(kind->GetPolynomKind()))
                grid->SetPolynomArt(own.release());
        }
        grid->ReadPolList(x, y, z);
    } catch (...) {
        trafokern::DeletePolynoms(x);
        trafokern::DeletePolynoms(y);
        trafokern::DeletePolynoms(z);
        throw;
    }
    trafokern::DeletePolynoms(x);
    trafokern::DeletePolynoms(y);
    trafokern::DeletePolynoms(z);
    // The old objects go only after reading has succeeded, so a bad file leaves the estimator with
    // its previous grid, partition and maps.
    delete m_PolynomGrid;
    delete m_PolygonList;
    SetPolynomGrid(grid.release());
    SetPolygonList(partition.release());
    InitPolynomHashMap(m_PolynomGrid->GetPolynomListX(), m_PolyMapX);
    InitPolynomHashMap(m_PolynomGrid->GetPolynomListY(), m_PolyMapY);
    InitPolynomHashMap(m_PolynomGrid->GetPolynomListZ(), m_PolyMapZ);
}

void CKvTrModelGrid::ClearPointsTransformed() {
    for (CXKvPoint* p : m_TransformedPoints) delete p;
    m_TransformedPoints.Clear();
}

// Only warns and returns 1. For values near 1 neighbouring doubles lie about 2e-16 apart, so a
// tolerance of 1e-20 amounts to exact equality there.
int CKvTrModelGrid::CheckNormierung(const CXPolynomGrid* grid) {
    if (std::fabs(grid->GetNormierung() - m_Normierung) <= 1e-20) return 0;
    trafokern::PrintOut(
        trafokern::CFormat("attention normalization %lf differs from theoretical one %lf\n",
                           m_Normierung, grid->GetNormierung()));
    return 1;
}

void CKvTrModelGrid::ClearAll() {
    CKalman::ClearAll();
}

void CKvTrModelGrid::InitPolynomHashMap(XPolyWithParentList& list, XPolyWithParentStringMap& map) {
    map.clear();
    for (CXPolyWithParent* p : list) {
        // The lines of the partition name their neighbours, so a name must lead to one polynomial
        // only.
        if (map.count(p->GetName())) throw new CXKvException("polynom exists", 906);
        map[p->GetName()] = p;
    }
}

// Returns the sum of the coefficients and sets count and largest afresh: sizes 3 by 3 and 2 by 4
// give 17, 2 and 9.
int CKvTrModelGrid::GuessNumberOfParams(XPolyWithParentList& list, int& count, int& largest) {
    int sum = 0;
    count = 0;
    largest = 0;
    for (CXPolyWithParent* p : list) {
        if (!p) throw new CXKvException("error, coorupt polynom list", 901);
        const int size = p->GetM() * p->GetN();
        sum += size;
        ++count;
        if (size > largest) largest = size;
    }
    return sum;
}
