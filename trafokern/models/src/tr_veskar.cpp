// The parameter set's components, its three stages and its header fields.
#include "trafokern/tr_veskar.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "trafokern/init_db_koord.h"
#include "trafokern/kv_exception.h"
#include "trafokern/lusk_sys_dtm.h"
#include "trafokern/polynom_grid.h"
#include "trafokern/stoch_part_comp.h"

// Leaves the grid and the stochastic part unset. The transformation stages then do nothing, while
// ReadParamFile and WriteParamFile throw.
CXTrVeskar::CXTrVeskar() {
    // A new set's extension: 1 in its first 32-bit word.
    m_extension[0] = 1;
    init_DB_koord(&m_from);
    init_DB_koord(&m_to);
}

CXTrVeskar::CXTrVeskar(bool verbose) : CXTrVeskar() {
    m_verbose = verbose;
    m_grid = std::make_unique<CXPolynomGrid>();
    m_stochPart = std::make_unique<CXTrStochPartComp>();
}

// Defined here, where the component headers are included, because deleting through unique_ptr
// needs the complete types.
CXTrVeskar::~CXTrVeskar() = default;

// Takes ownership of the part and deletes the previous one, so pointers to that one become
// invalid. Null switches the stage off. SetPolynomGrid and SetReferenceSystem work alike.
void CXTrVeskar::SetStochPart(CXTrStochPartComp* part) {
    m_stochPart.reset(part);
}

void CXTrVeskar::SetPolynomGrid(CXPolynomGrid* grid) {
    m_grid.reset(grid);
}

void CXTrVeskar::SetSKvTr(const SVeskarTrV2*) {}

void CXTrVeskar::UpdateSKvTr() {}

// The pointer leads into this object: it must not be deleted, and changes made through it reach
// the header that is written to the file.
SVeskarTrV2* CXTrVeskar::GetSKvTr() {
    UpdateSKvTr();
    return &m_header;
}

void CXTrVeskar::SetReferenceSystem(CXLuskSysDtm* system) {
    m_system.reset(system);
}

// Each stage changes the point in place and the next one starts from that result, so the order
// matters. If a stage throws, the changes of the earlier ones remain in the point.
void CXTrVeskar::TrPoint(CXKvPoint& point) {
    TrPoint7P(point);
    TrPointPolynomical(point);
    TrPointStochPr(point);
}

// Without a reference system the point passes unchanged. The members m_from and m_to serve as
// working storage, so one object cannot transform two points at the same time.
void CXTrVeskar::TrPoint7P(CXKvPoint& point) {
    if (!m_system) return;
    m_from = point.get_koord();
    const int code = _cdecl_tr_ECF2XYZ(&m_from, m_system->GetSys(), &m_to, nullptr);
    // The datum library leaves the output as it was when it fails: copying it
    // back would hand the point another point's result.
    if (code != 0)
        throw new CXKvException(
            wxString::Format("seven parameter transformation failed for point %s", point.GetName()),
            code);
    point.set_koord(m_to);
}

void CXTrVeskar::TrPointPolynomical(CXKvPoint& point) {
    if (m_grid) m_grid->TrPoint(point);
}

void CXTrVeskar::TrPointStochPr(CXKvPoint& point) {
    if (m_stochPart) m_stochPart->TrRestfehler(point, false);
}

// m_stations is set only when the reading has not thrown.
void CXTrVeskar::ReadRefStatIds(wxFileName& file) {
    if (!m_stochPart) throw new CXKvException("error while reading stochpart", 1);
    m_stochPart->ReadRefStatIds(file);
    m_stations = true;
}

bool CXTrVeskar::GetShouldWriteAfterAdd() const {
    return (m_grid && m_grid->GetShouldWriteAfterAdd()) ||
           (m_stochPart && m_stochPart->GetShouldWriteAfterAdd());
}

void CXTrVeskar::GetNeighbours(CXKvPoint& point, SPoint3DList& list) {
    if (m_stochPart) m_stochPart->GetNeighbours(point, list);
}

void CXTrVeskar::GetValuesPolynomical(const double& x, const double& y, double& vx, double& vy,
                                      double& vz) {
    // Without a grid the three outputs keep what the caller put in them, so they need a value
    // beforehand.
    if (m_grid) m_grid->GetValues(x, y, vx, vy, vz);
}

void CXTrVeskar::SetComment(const wxString& comment) {
    m_comment = comment;
    // Clearing the field first removes the rest of a longer old comment and, with the limit of one
    // less than the size, guarantees the closing zero. m_comment keeps the full text.
    std::memset(m_header.comment, 0, sizeof m_header.comment);
    const std::size_t n = std::min(comment.length(), sizeof m_header.comment - 1);
    // One byte per character, so that the field's limit counts characters.
    for (std::size_t i = 0; i < n; ++i) {
        // Codes up to 0xFF stay as one byte, so U+00FC becomes 0xFC; U+20AC does not fit and
        // becomes '?'.
        const wxUniChar c = comment[i];
        m_header.comment[i] = static_cast<char>(c.GetValue() <= 0xFF ? c.GetValue() : '?');
    }
}

void CXTrVeskar::SetGPSTime(const double& t) {
    // The conversion of a value the field cannot hold is undefined.
    if (!(t >= 0 && t < 4294967296.0)) throw new CXKvException("invalid GPS time", 1);
    m_header.gpsTime = static_cast<std::uint32_t>(std::floor(t));
}

void CXTrVeskar::SetGPSWeek(const unsigned long& week) {
    m_header.gpsWeek = static_cast<std::uint32_t>(week);
}

void CXTrVeskar::SetId(unsigned long id) {
    m_header.id = static_cast<std::uint32_t>(id);
}

void CXTrVeskar::SetNGrids(unsigned long n) {
    m_header.nGrids = static_cast<std::uint32_t>(n);
}

// Reaches the components present at this moment; one installed later keeps its own setting.
void CXTrVeskar::SetVerbose(bool verbose) {
    m_verbose = verbose;
    if (m_grid) m_grid->SetVerbose(verbose);
    if (m_stochPart) m_stochPart->SetVerbose(verbose);
}
