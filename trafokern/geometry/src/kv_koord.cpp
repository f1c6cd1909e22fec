/*
 * Holds one DB_koord record, a position with its accuracy values, and converts it in place between
 * coordinate systems. The tr_ methods that take a LUSK_SYS_DTM go through Convert for one step or
 * Chain for two and hand back the conversion's return code. Since the result replaces the old
 * contents, successive calls build on one another.
 */
#include "trafokern/kv_koord.h"

#include <new>

#include "trafokern/init_db_koord.h"

// Value forms a double& from a raw byte offset, which is valid only while the members of the
// record stay aligned.
static_assert(offsetof(DB_koord, ryz) % alignof(double) == 0, "record values must be aligned");

CXKvKoord::CXKvKoord() {
    Init();
}

CXKvKoord::CXKvKoord(double x, double y, double z, double sx, double sy, double sz, double rxy,
                     double rxz, double ryz)
    : m_koord{x, y, z, sx, sy, sz, rxy, rxz, ryz} {}

CXKvKoord::CXKvKoord(const DB_koord& koord) : m_koord(koord) {}

CXKvKoord::CXKvKoord(const DB_koord* koord) {
    if (koord)
        m_koord = *koord;
    else
        Init();
}

CXKvKoord& CXKvKoord::operator=(const DB_koord& koord) {
    m_koord = koord;
    return *this;
}

CXKvKoord& CXKvKoord::operator=(const DB_koord* koord) {
    m_koord = *koord;
    return *this;
}

CXKvKoord::~CXKvKoord() = default;

void CXKvKoord::Init() {
    init_DB_koord(&m_koord);
}

void CXKvKoord::SetAllTo(double value) {
    m_koord = DB_koord{value, value, value, value, value, value, value, value, value};
}

int CXKvKoord::SetX(double value) {
    m_koord.x = value;
    return 0;
}

int CXKvKoord::SetY(double value) {
    m_koord.y = value;
    return 0;
}

int CXKvKoord::SetZ(double value) {
    m_koord.z = value;
    return 0;
}

double& CXKvKoord::Value(std::size_t offset) {
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&m_koord);
    return *std::launder(reinterpret_cast<double*>(bytes + offset));
}

void CXKvKoord::DropAccuracy() {
    m_koord.sx = m_koord.sy = m_koord.sz = 0;
    m_koord.rxy = m_koord.rxz = m_koord.ryz = 0;
}

void CXKvKoord::set_koord(const DB_koord& koord) {
    m_koord = koord;
}

void CXKvKoord::set_koord(const DB_koord* koord) {
    m_koord = *koord;
}

int CXKvKoord::Convert(Conversion conversion, LUSK_SYS_DTM* sys) {
    // The conversion writes its output to m_koord, so it reads from a copy: otherwise an output
    // stored early could change an input still to be read.
    const DB_koord in = m_koord;
    return conversion(&in, sys, &m_koord, nullptr);
}

// Both steps run whatever the first returns, and the first non-zero code is the result: 0 and 3
// give 3, 2 and 3 give 2.
int CXKvKoord::Chain(Conversion first, Conversion second, LUSK_SYS_DTM* sys) {
    DB_koord geographic;
    init_DB_koord(&geographic);
    const int rc = first(&m_koord, sys, &geographic, nullptr);
    const int rc2 = second(&geographic, sys, &m_koord, nullptr);
    return rc != 0 ? rc : rc2;
}

int CXKvKoord::tr_BLh2XYZ(LUSK_SYS_DTM* sys) {
    return Convert(_cdecl_tr_BLh2XYZ, sys);
}

int CXKvKoord::tr_XYZ2BLh(LUSK_SYS_DTM* sys) {
    return Convert(_cdecl_tr_XYZ2BLh, sys);
}

int CXKvKoord::tr_ECF2XYZ(LUSK_SYS_DTM* sys) {
    return Convert(_cdecl_tr_ECF2XYZ, sys);
}

int CXKvKoord::tr_XYZ2ECF(LUSK_SYS_DTM* sys) {
    return Convert(_cdecl_tr_XYZ2ECF, sys);
}

int CXKvKoord::tr_BLh2HRh(LUSK_SYS_DTM* sys) {
    return Convert(_cdecl_tr_BLh2HRh, sys);
}

int CXKvKoord::tr_HRh2BLh(LUSK_SYS_DTM* sys) {
    return Convert(_cdecl_tr_HRh2BLh, sys);
}

int CXKvKoord::tr_HRh2xyh(LUSK_SYS_DTM* sys) {
    return Convert(_cdecl_tr_HRh2xyh, sys);
}

int CXKvKoord::tr_xyh2HRh(LUSK_SYS_DTM* sys) {
    return Convert(_cdecl_tr_xyh2HRh, sys);
}

int CXKvKoord::tr_HRh2XYZ(LUSK_SYS_DTM* sys) {
    return Chain(_cdecl_tr_HRh2BLh, _cdecl_tr_BLh2XYZ, sys);
}

int CXKvKoord::tr_XYZ2HRh(LUSK_SYS_DTM* sys) {
    return Chain(_cdecl_tr_XYZ2BLh, _cdecl_tr_BLh2HRh, sys);
}

// Only z changes: with n = 48 a z of 150 becomes 102, and tr__H2h adds the 48 back.
int CXKvKoord::tr_h2H(double n) {
    m_koord.z -= n;
    return 0;
}

int CXKvKoord::tr__H2h(double n) {
    m_koord.z += n;
    return 0;
}

void CXKvKoord::xy2yx() {
    xy2yx(&m_koord);
}

// rxy pairs the two swapped axes and so stays, while rxz and ryz trade places along with x and y:
// 0.3 and 0.4 become 0.4 and 0.3. A null pointer is ignored.
void CXKvKoord::xy2yx(DB_koord* koord) {
    if (!koord) return;
    const DB_koord k = *koord;
    *koord = DB_koord{k.y, k.x, k.z, k.sy, k.sx, k.sz, k.rxy, k.ryz, k.rxz};
}
