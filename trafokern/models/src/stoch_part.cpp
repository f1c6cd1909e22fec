// The reference points of the stochastic part: records, the flat record,
// copies and the adding of parts.
#include "trafokern/stoch_part.h"

#include <wx/string.h>

#include <cstdlib>
#include <new>
#include <unordered_map>

#include "trafokern/kv_exception.h"
#include "trafokern/number_helpers.h"

namespace {

// The id maps are keyed by the signed form of the id, so ids from 2147483648 up become negative
// keys: 4294967295 is held under -1. The cast is one to one, so two ids share a slot just when
// they are equal. Lookups in the other sources use the same cast and have to keep to it.
std::int32_t Key(std::uint32_t id) {
    return static_cast<std::int32_t>(id);
}

// The magnitude, bit width and sign of v in whole units of precision.
void Round(double v, double precision, std::uint32_t& magnitude, std::uint32_t& bits,
           bool& negative) {
    const long long k = RoundQuotient(v, precision);
    // Sign and magnitude are kept apart: k = -2 gives magnitude 2 with negative set, and k = 0
    // counts as positive.
    magnitude = static_cast<std::uint32_t>(std::llabs(k));
    bits = static_cast<std::uint32_t>(GetBitWidth(magnitude));
    negative = k < 0;
}

}  // namespace

CXTrStochPart::CXTrStochPart() = default;

CXTrStochPart::CXTrStochPart(const CXTrStochPart& other) {
    CopyFrom(other);
}

CXTrStochPart& CXTrStochPart::operator=(const CXTrStochPart& other) {
    // Without this test a self-assignment would empty the object in ClearAll and then copy
    // nothing.
    if (this != &other) {
        ClearAll();
        CopyFrom(other);
    }
    return *this;
}

// A call made from a destructor resolves to this class's own version, so a derived class has to
// release its own data in its own destructor.
CXTrStochPart::~CXTrStochPart() {
    ClearAll();
}

// Expects the containers of this object to be empty: records are added, not replaced, and
// m_rounded is appended to. The constructor gives that by itself, operator= by calling ClearAll
// first.
void CXTrStochPart::CopyFrom(const CXTrStochPart& other) {
    m_changed = other.m_changed;
    m_verbose = other.m_verbose;
    m_yFactor = other.m_yFactor;
    m_correlationLength = other.m_correlationLength;
    m_distance = other.m_distance;
    m_precision = other.m_precision;
    m_meanSet = other.m_meanSet;
    m_meanX = other.m_meanX;
    m_meanY = other.m_meanY;
    m_meanZ = other.m_meanZ;
    m_StochPart = other.m_StochPart;
    m_stats = other.m_stats;
    // The copy's records stand where the original's stood in every map.
    std::unordered_map<const SPoint3D*, SPoint3D*> copies;
    // Makes a new record for each one held and notes old address to new address, so that the
    // pointers in the name maps and the partners can be translated afterwards.
    auto copyRecords = [&copies](const RecordMap& from, RecordMap& to) {
        for (const auto& [key, record] : from) {
            auto copy = std::make_unique<SPoint3D>(*record);
            copies[record.get()] = copy.get();
            to[key] = std::move(copy);
        }
    };
    // Residuals go first because the coordinate records refer to them as partners; copies must
    // hold both kinds before the loops below look anything up.
    copyRecords(other.m_residualsById, m_residualsById);
    copyRecords(other.m_coordsById, m_coordsById);
    for (auto& entry : m_coordsById) {
        SPoint3D* record = entry.second.get();
        // The copied record still carries the partner address of the original object. A partner
        // that other does not hold in its maps makes at() throw.
        if (record->partner) record->partner = copies.at(record->partner);
    }
    for (const auto& entry : other.m_residualsByName)
        m_residualsByName[entry.first] = copies.at(entry.second);
    for (const auto& entry : other.m_coordsByName)
        m_coordsByName[entry.first] = copies.at(entry.second);
    // The order is kept, since CXTrStochPartGroups::CopyGroupsFrom pairs the two lists by index.
    for (const auto& entry : other.m_rounded)
        m_rounded.push_back(std::make_unique<SPoint3DULong>(*entry));
}

// Things that point go before things pointed to: users of the rounded entries before m_rounded,
// the name maps before the id maps that own the records. The header of m_StochPart, its count
// included, keeps its values.
void CXTrStochPart::ClearAll() {
    ReleaseRoundedUsers();
    m_rounded.clear();
    m_residualsByName.clear();
    m_coordsByName.clear();
    m_residualsById.clear();
    m_coordsById.clear();
    m_StochPart.Points.clear();
    // Clearing alone would keep the vector's capacity; this asks for the memory back.
    m_StochPart.Points.shrink_to_fit();
}

// The id map owns the record and the name map only points to it, so both have to change together.
void CXTrStochPart::ReplaceRecord(RecordMap& byId, SPoint3DMap& byName,
                                  std::unique_ptr<SPoint3D> record) {
    std::unique_ptr<SPoint3D>& slot = byId[Key(record->id)];
    if (slot) {
        // The old record dies when its slot is overwritten, so its name must not go on pointing to
        // it. The name is left alone if a record with another id has taken it over since.
        auto named = byName.find(slot->name);
        if (named != byName.end() && named->second == slot.get()) byName.erase(named);
    }
    // The raw pointer is taken before the move; moving a unique_ptr does not change the address of
    // the record.
    byName[record->name] = record.get();
    slot = std::move(record);
}

void CXTrStochPart::EnterPoint(std::uint32_t id, const wxString& residualName,
                               const wxString& coordName, double x, double y, double z, double dx,
                               double dy, double dz) {
    auto residual = std::make_unique<SPoint3D>(SPoint3D{id, dx, dy, dz, residualName, nullptr});
    // The coordinate record links to its residual, so the residual is made first and its address
    // is read before it is moved into the map.
    auto coord = std::make_unique<SPoint3D>(SPoint3D{id, x, y, z, coordName, residual.get()});
    // Replacing the residual destroys the one an older coordinate record of this id refers to.
    // That record is replaced on the next step, so the two calls belong together.
    ReplaceRecord(m_residualsById, m_residualsByName, std::move(residual));
    ReplaceRecord(m_coordsById, m_coordsByName, std::move(coord));
}

void CXTrStochPart::EnterEntry(const SStPartPoint& p) {
    const wxString name = wxString::Format("%ld", static_cast<long>(p.id));
    EnterPoint(p.id, name, name, p.x, p.y, p.z, p.dx, p.dy, p.dz);
    // EnterPoint has just filled this slot, so the index operator finds it and does not insert an
    // empty one.
    AddToPointShort(m_residualsById[Key(p.id)].get());
}

// Looks up without inserting, as operator[] would; null means that the id is not held.
const SPoint3D* CXTrStochPart::Find(const RecordMap& byId, std::uint32_t id) {
    auto found = byId.find(Key(id));
    return found == byId.end() ? nullptr : found->second.get();
}

// Derives the flat record from the maps, in the order of the signed keys. A coordinate without a
// residual is left out, so the result can be shorter than m_coordsById. The list is built aside
// and moved in at the end, so a failed allocation leaves the old Points in place.
void CXTrStochPart::RebuildPoints() {
    std::vector<SStPartPoint> points;
    points.reserve(m_coordsById.size());
    for (const auto& entry : m_coordsById) {
        const SPoint3D& coord = *entry.second;
        const SPoint3D* residual = Find(m_residualsById, coord.id);
        if (!residual) continue;
        points.push_back(
            {coord.id, coord.x, coord.y, coord.z, residual->x, residual->y, residual->z});
    }
    m_StochPart.Points = std::move(points);
    m_StochPart.count = static_cast<std::uint32_t>(m_StochPart.Points.size());
}

// Count and Points are set separately, for instance by UpdateSStochPart, which takes the count
// from the coordinate map. The smaller one is the safe limit for a loop: count 5 with 3 entries
// gives 3.
std::size_t CXTrStochPart::UsedPoints() const {
    return std::min<std::size_t>(m_StochPart.count, m_StochPart.Points.size());
}

// The caller takes ownership of the returned entry; AddToPointShort puts it into a unique_ptr in
// m_rounded.
SPoint3DULong* CXTrStochPart::NewRounded(const SPoint3D& residual) const {
    auto* entry = new SPoint3DULong;
    entry->id = residual.id;
    entry->name = residual.name;
    Round(residual.x, m_precision, entry->x, entry->bitsX, entry->negX);
    Round(residual.y, m_precision, entry->y, entry->bitsY, entry->negY);
    Round(residual.z, m_precision, entry->z, entry->bitsZ, entry->negZ);
    return entry;
}

void CXTrStochPart::AddToPointShort(SPoint3D* residual) {
    if (residual) m_rounded.emplace_back(NewRounded(*residual));
}

// An id already held keeps its present values and the incoming entry is skipped. This also covers
// an id that occurs twice in part: the first entry wins. The return value counts the points really
// added.
int CXTrStochPart::AddRefPoints(const SStochasticPartV2& part) {
    int added = 0;
    try {
        const std::size_t used = std::min<std::size_t>(part.count, part.Points.size());
        for (std::size_t i = 0; i < used; ++i) {
            const SStPartPoint& p = part.Points[i];
            if (Find(m_residualsById, p.id)) continue;
            EnterEntry(p);
            m_changed = true;
            ++added;
        }
        RebuildPoints();
    } catch (const std::bad_alloc&) {
        // The exception is thrown as a pointer, as elsewhere in these sources, so a handler has to
        // catch CXKvException*.
        throw new CXKvException("error while allocating mem", 502);
    }
    return added;
}

void CXTrStochPart::SetSStochPart(SStochasticPartV2* part) {
    if (!part) return;
    // The record may be this part's own, which ClearAll releases.
    const SStochasticPartV2 source = *part;
    ClearAll();
    m_StochPart.version = source.version;
    m_StochPart.value1 = source.value1;
    m_StochPart.value2 = source.value2;
    const std::size_t used = std::min<std::size_t>(source.count, source.Points.size());
    // Entries beyond the smaller of count and size are dropped, and the count is set to match what
    // was kept.
    m_StochPart.Points.assign(source.Points.begin(), source.Points.begin() + used);
    m_StochPart.count = static_cast<std::uint32_t>(used);
    for (const SStPartPoint& p : m_StochPart.Points) EnterEntry(p);
    ComputeStdDevs();
}

// The pointer leads to this object's own record, which stays under its ownership and changes with
// later calls.
SStochasticPartV2* CXTrStochPart::GetSStochPart() {
    UpdateSStochPart();
    return &m_StochPart;
}

void CXTrStochPart::UpdateSStochPart() {
    m_StochPart.count = static_cast<std::uint32_t>(m_coordsById.size());
    m_StochPart.value1 = 10.0;
    m_StochPart.value2 = 0.005;
}

long CXTrStochPart::WriteStochPartRtcmBin(wxFileName&, long) {
    UpdateSStochPart();
    return 0;
}

// Adds to out without clearing it. The records still belong to this object, so the pointers end
// with ClearAll or when the point is replaced. Of two records with one name, the later in key
// order is the one left in out.
void CXTrStochPart::GetRefPoints(SPoint3DMap& out) {
    for (const auto& entry : m_residualsById) out[entry.second->name] = entry.second.get();
}

void CXTrStochPart::GetRefPointsCoords(SPoint3DMap& out) {
    for (const auto& entry : m_coordsById) out[entry.second->name] = entry.second.get();
}

unsigned long CXTrStochPart::GetMaxPointId() {
    // The map is ordered by the signed id.
    if (m_residualsById.empty()) return 0;
    // The last key is the largest signed one: with ids 5 and 4000000000 the second has key
    // -294967296 and the result is 5. A result of 0 can mean an empty map or id 0, so callers that
    // care test for empty themselves.
    return m_residualsById.rbegin()->second->id;
}

CXTrStochPart& CXTrStochPart::operator+=(const CXTrStochPart& other) {
    if (&other == this) throw new CXKvException("tried operation + with same object", 500);
    // The precisions are compared exactly, without a tolerance, because the rounded entries are
    // counted in units of it.
    if (other.m_precision != m_precision)
        throw new CXKvException("objects are not compatible", 501);
    // Points are taken from the flat record of other, not from its maps.
    AddRefPoints(other.m_StochPart);
    return *this;
}
