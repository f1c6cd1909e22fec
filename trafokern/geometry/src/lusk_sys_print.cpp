// Listings of a reference system to the standard output.
#include <cstdio>
#include <cstring>
#include <string>

#include "c_format.h"
#include "trafokern/lusk_sys_dtm.h"

using trafokern::CFormat;

namespace {

void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
}

// Three rows "| a b c  |" of nine values in storage order.
void PrintMatrix(const double* m) {
    // The values lie row by row: row 1, column 2 is m[5].
    for (int row = 0; row < 3; ++row) {
        std::string line = "| ";
        for (int k = 0; k < 3; ++k) line += CFormat("%lf ", m[3 * row + k]);
        Print(line + " |\n");
    }
}

void PrintVector(const double* v) {
    Print(CFormat("%lf %lf %lf \n", v[0], v[1], v[2]));
}

// The matrices copied out of the packed record, which may sit unaligned.
struct Matrices {
    // The order and sizes must mirror DB_tr, because Unpack copies raw bytes over these members: 9
    // + 3 + 9 + 3 = 24 doubles.
    double rot[9], tr[3], inv_rot[9], inv_tr[3];
};

// memcpy has no alignment demands, whereas a double pointer into the packed record would have
// them.
Matrices Unpack(const DB_tr& packed) {
    Matrices m;
    std::memcpy(&m, &packed, sizeof m);
    return m;
}

// Catches a change in size, but not members that swap places within the same size.
static_assert(sizeof(Matrices) == sizeof(DB_tr));

}  // namespace

// The casts make plain temporaries of the record's members and fit them to %ld and %lf. Rotations
// appear in radians as stored, unlike Get7P, and with six decimals one arc second prints as
// 0.000005.
void CXLuskSysDtm::GiveOverView() const {
    const LUSK_SYS_DTM& s = m_sys;
    Print("Systemdaten der Klasse CKVDB_SYS_DTM\n");
    Print(CFormat("pjc_id: \t    %ld\n", static_cast<long>(s.pjc.pjc_id)));
    Print(CFormat("pjc_strip:    %ld\n", static_cast<long>(s.pjc.pjc_strip)));
    Print(CFormat("force_strip:  %ld\n", static_cast<long>(s.pjc.force_strip)));
    Print(CFormat("a_axis: \t    %lf\n", static_cast<double>(s.ell.a)));
    Print(CFormat("inv_flat:     %lf\n", static_cast<double>(s.ell.finv)));
    Print(CFormat("tra_x: \t\t%lf\n", static_cast<double>(s.dtm.tra[0])));
    Print(CFormat("tra_y: \t\t%lf\n", static_cast<double>(s.dtm.tra[1])));
    Print(CFormat("tra_z: \t\t%lf\n", static_cast<double>(s.dtm.tra[2])));
    Print(CFormat("dtm_scale: \t%lf\n", static_cast<double>(s.dtm.scale)));
    Print(CFormat("rot_x: \t\t%lf\n", static_cast<double>(s.dtm.rot[0])));
    Print(CFormat("rot_y: \t\t%lf\n", static_cast<double>(s.dtm.rot[1])));
    Print(CFormat("rot_z: \t\t%lf\n", static_cast<double>(s.dtm.rot[2])));
    Print(std::string(60, '*') + "\n");
}

// Shows the matrices as they stand in the record and does not refill them first.
void CXLuskSysDtm::output_DB_dtm_tr() const {
    const Matrices tr = Unpack(m_sys.dtm_tr);
    Print("dtm_tr: Struktur mit Transformationsmatrizen:\n");
    Print("rot[3][3]\n");
    PrintMatrix(tr.rot);
    Print("tr[3]\n");
    PrintVector(tr.tr);
    Print("invrot[3][3]\n");
    PrintMatrix(tr.inv_rot);
    Print("invtr[3]\n");
    PrintVector(tr.inv_tr);
}
