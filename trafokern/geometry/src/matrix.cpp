// The dense matrix: storage, element access, names and filling.
#include "trafokern/matrix.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "c_format.h"
#include "matrix_fail.h"
#include "plane_console.h"
#include "record_text.h"

using trafokern::CFormat;
using trafokern::PrintErr;
using trafokern::PrintOut;

CXMath::~CXMath() = default;

CXMatrix::CXMatrix() = default;

CXMatrix::CXMatrix(int rows, int columns) {
    reserviere_Matrix_speicher(rows, columns);
}

// Copies the counter, both forms of the name and the values; the m_help buffer is left behind.
CXMatrix::CXMatrix(const CXMatrix& other)
    : m_counter(other.m_counter), m_name(other.m_name), m_nameBytes(other.m_nameBytes) {
    CopyValuesFrom(other);
}

CXMatrix& CXMatrix::operator=(const CXMatrix& other) {
    if (this == &other) return *this;
    m_counter = other.m_counter;
    m_name = other.m_name;
    m_nameBytes = other.m_nameBytes;
    CopyValuesFrom(other);
    return *this;
}

CXMatrix::~CXMatrix() = default;

// Returns zeroed storage, or null for a negative size or more than INT_MAX elements. A count of 0
// still reserves one element, so a 0 x 5 matrix has non-null storage and counts as existing.
CXMatrix::Block CXMatrix::Allocate(int rows, int columns) {
    const long count = static_cast<long>(rows) * columns;
    if (rows < 0 || columns < 0 || count > INT_MAX) return nullptr;
    // calloc: the pages of a large matrix are only touched when values are
    // written, so a file that claims a huge block cannot exhaust memory.
    return Block(static_cast<double*>(std::calloc(std::max(count, 1L), sizeof(double))));
}

// Copies sizes and values only. b must not be this matrix, because the own storage is released
// before b is read; the callers rule that out. A source without storage leaves this matrix at 0 x
// 0.
void CXMatrix::CopyValuesFrom(const CXMatrix& b) {
    m_elements.reset();
    m_rows = 0;
    m_columns = 0;
    if (!b.m_elements) return;
    reserviere_Matrix_speicher(b.m_rows, b.m_columns);
    // A failed reservation has already set the sizes to 0, and there is nothing to copy into.
    if (m_elements) std::memcpy(m_elements.get(), b.m_elements.get(), Count() * sizeof(double));
}

// Old values are lost and the new elements are all 0. On failure the matrix ends as 0 x 0 without
// storage: sizes (3, -1) print the message and do not stay set.
void CXMatrix::reserviere_Matrix_speicher(int rows, int columns) {
    // The old storage goes first, so that old and new are never held at once.
    m_elements.reset();
    m_elements = Allocate(rows, columns);
    if (!m_elements) {
        PrintOut("zu wenig Speicher\n");
        rows = 0;
        columns = 0;
    }
    m_rows = rows;
    m_columns = columns;
}

// Moves storage and sizes out of other and leaves it empty, while name and counter of this matrix
// stay. The arithmetic builds its result in a temporary and calls this last, so an early exit
// keeps the old values.
void CXMatrix::Adopt(CXMatrix& other) {
    m_elements = std::move(other.m_elements);
    m_rows = other.m_rows;
    m_columns = other.m_columns;
    other.m_rows = 0;
    other.m_columns = 0;
}

// The sizes stay as they were, so whether values exist is told by m_elements and not by m_rows.
void CXMatrix::vernichte_element() {
    if (!m_elements) PrintOut(" element == NULL \n");
    m_elements.reset();
}

void CXMatrix::erzeuge_HELPelement() {
    m_help.reset();
    if (!m_elements) return;
    m_help = Allocate(m_rows, m_columns);
    if (!m_help) {
        PrintOut("Zu wenig Speicher\n");
        return;
    }
    std::memcpy(m_help.get(), m_elements.get(), Count() * sizeof(double));
}

void CXMatrix::vernichte_HELPelement() {
    if (!m_help) PrintOut(" HELPelement == NULL \n");
    m_help.reset();
}

int CXMatrix::existiert_matrix() const {
    return m_elements ? 1 : 0;
}

// Tests m, not the object it is called on, and accepts null.
int CXMatrix::existiert_matrix(const CXMatrix* m) const {
    if (m && m->m_elements) return 1;
    PrintOut("\n");
    return 0;
}

// A size of 0 throws here, so code that must cope with empty matrices reads m_rows directly.
int CXMatrix::get_zeilen() const {
    if (m_rows == 0)
        trafokern::MatrixFail("\n** Error ** m_Zeilen: Es wurden keine Zeilen gesetzt", -1);
    return m_rows;
}

int CXMatrix::get_spalten() const {
    if (m_columns == 0)
        trafokern::MatrixFail("\n** Error ** m_Spalten: Es wurden keine Spalten gesetzt", -1);
    return m_columns;
}

// Also false without storage, which covers sizes that remain after vernichte_element.
bool CXMatrix::Contains(int i, int j) const {
    return m_elements && i >= 0 && i < m_rows && j >= 0 && j < m_columns;
}

double CXMatrix::get_element(int i, int j) const {
    if (!Contains(i, j))
        trafokern::MatrixFail(CFormat("\n** Error **  get_element: Das Element: (%d,%d)", i, j),
                              -1);
    return At(i, j);
}

// Unlike get_element, a position outside the matrix is only reported and the value dropped;
// nothing is thrown.
void CXMatrix::set_element(int i, int j, double value) {
    if (!Contains(i, j)) {
        PrintErr(CFormat("element[%d,%d] does not exsist\n", i, j));
        return;
    }
    At(i, j) = value;
}

// Null becomes the empty name. The bytes are kept in a member so that the pointer from GetName
// outlives the call; it holds only until the name is next changed.
void CXMatrix::set_name(const char* name) {
    m_name = wxString(name ? name : "", wxConvLocal);
    m_nameBytes = trafokern::LocalBytes(m_name);
}

// The text NULL as a name stands for having none and gives a null pointer, which callers must
// expect.
const char* CXMatrix::GetName() const {
    if (m_name == "NULL") {
        PrintOut("\n** Error **  CXMatrix::get_name: Die Matrix besizt keinen Namen");
        return nullptr;
    }
    return m_nameBytes.c_str();
}

void CXMatrix::erzeuge_nullmatrix() {
    erzeuge_zahlmatrix(0);
}

void CXMatrix::erzeuge_einsmatrix() {
    erzeuge_zahlmatrix(1);
}

void CXMatrix::erzeuge_zahlmatrix(double value) {
    if (m_elements) std::fill_n(m_elements.get(), Count(), value);
}

void CXMatrix::erzeuge_einheitsmatrix() {
    if (m_rows != m_columns) {
        PrintOut("\n**********************************************\n");
        PrintOut("Einheitsmatrizen sind quadratisch !!!\n");
        PrintOut("**********************************************\n");
        return;
    }
    erzeuge_nullmatrix();
    for (int i = 0; i < m_rows; ++i) set_element(i, i, 1);
}

// Expands a packed upper triangle, stored column by column, into a symmetric matrix. For n = 3 the
// six values go to (0,0), (0,1), (1,1), (0,2), (1,2), (2,2) and their mirror places. The matrix
// must be reserved beforehand, as its size is not changed here.
void CXMatrix::uebernehme(int n, const double* p) {
    if (!p) return;
    erzeuge_nullmatrix();
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i <= j; ++i) {
            const double value = *p++;
            set_element(i, j, value);
            set_element(j, i, value);
        }
    }
}

// Turns this matrix into an n x 1 column: start 3 and n 3 take p[3] to p[5]. p must not point into
// this matrix, whose storage is released first.
void CXMatrix::uebernehme_teilvector(int start, int n, const double* p) {
    if (!p) return;
    reserviere_Matrix_speicher(n, 1);
    // Runs to m_rows and not to n, so nothing is written after a failed reservation.
    for (int i = 0; i < m_rows; ++i) At(i, 0) = p[start + i];
}

// Unlike assignment, this keeps the own name, and the own counter too when that of b is -1.
void CXMatrix::dupliziere(const CXMatrix* b) {
    if (!b || !b->m_elements) {
        PrintOut("dupliziere: CXMatrix::Elemente nicht belegt\n");
        return;
    }
    if (b == this) return;
    if (b->m_counter != -1) m_counter = b->m_counter;
    CopyValuesFrom(*b);
}

void CXMatrix::dupliziere(const CXMatrix& b) {
    // This form also takes an element (0, 0) of exactly -1 for "not filled".
    if (!b.m_elements || (b.Count() > 0 && b.At(0, 0) == -1)) {
        PrintOut("CXMatrix::dupliziere: m_Elementee nicht belegt\n");
        return;
    }
    dupliziere(&b);
}
