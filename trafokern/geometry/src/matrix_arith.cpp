// The dense matrix: arithmetic, transposition, inversion and reductions.
#include <cmath>

#include "matrix_fail.h"
#include "plane_console.h"
#include "trafokern/matrix.h"

using trafokern::MatrixFail;
using trafokern::PrintOut;

namespace {

void NotChainable() {
    PrintOut("teste_verkettbarkeit: Die Matrizen sind nicht verkettbar.\n");
}

}  // namespace

// Only the first letter of op counts: p demands equal shapes, m accepts equal shapes or as many
// rows in b as there are columns here. For 2 x 3 with 3 x 4, m gives 1 and p gives 0. A null
// argument or another letter prints the message and gives 0.
int CXMatrix::teste_verkettbarkeit(const CXMatrix* b, const char* op) const {
    if (b && op) {
        const bool sameShape = m_rows == b->m_rows && m_columns == b->m_columns;
        if (op[0] == 'p' && sameShape) return 1;
        if (op[0] == 'm' && (sameShape || b->m_rows == m_columns)) return 1;
    }
    NotChainable();
    return 0;
}

void CXMatrix::addiere(const CXMatrix* b) {
    if (!existiert_matrix(this) || !existiert_matrix(b) || !teste_verkettbarkeit(b, "p")) {
        PrintOut("addiere_Matrix: Abruch !!!\n");
        return;
    }
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_columns; ++j) At(i, j) += b->At(i, j);
}

void CXMatrix::subtrahiere_matrix(const CXMatrix* b) {
    if (!existiert_matrix(this) || !existiert_matrix(b) || !teste_verkettbarkeit(b, "m")) {
        PrintOut("subtrahiere_Matrix: Abruch !!!\n");
        return;
    }
    // Into a copy: an element that b lacks throws and leaves this matrix as
    // it was.
    CXMatrix difference(*this);
    // get_element checks each position of b, which is needed because the m test also admits a b of
    // another shape.
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_columns; ++j) difference.At(i, j) -= b->get_element(i, j);
    Adopt(difference);
}

// Replaces this matrix by this * b, so 2 x 3 times 3 x 4 leaves 2 x 4. The row test stands here
// because the m test would also let two 2 x 3 matrices through.
void CXMatrix::multipliziere_matrix(const CXMatrix* b) {
    bool fits = existiert_matrix(this) && existiert_matrix(b);
    if (fits && b->m_rows != m_columns) {
        NotChainable();
        fits = false;
    }
    if (!fits) {
        PrintOut("multipliziere_matrix: Abruch !!!\n");
        return;
    }
    // The product needs its own storage: each row of this matrix is read again for every column of
    // b, and b may be this matrix itself.
    CXMatrix product(m_rows, b->m_columns);
    if (!product.m_elements) return;
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < b->m_columns; ++j) {
            double sum = 0;
            for (int k = 0; k < m_columns; ++k) sum += At(i, k) * b->At(k, j);
            product.At(i, j) = sum;
        }
    }
    Adopt(product);
}

// Works on copies, so a or b may be this matrix.
void CXMatrix::addiere(const CXMatrix& a, const CXMatrix& b) {
    CXMatrix sum;
    sum.dupliziere(a);
    CXMatrix right;
    right.dupliziere(b);
    sum.addiere(&right);
    // If a could not be copied, sum has no elements, and adopting it would wipe out the values
    // held here.
    if (sum.m_elements) Adopt(sum);
}

void CXMatrix::subtrahiere(const CXMatrix& a, const CXMatrix& b) {
    CXMatrix difference;
    difference.dupliziere(a);
    CXMatrix right;
    right.dupliziere(b);
    difference.subtrahiere_matrix(&right);
    if (difference.m_elements) Adopt(difference);
}

// Uses the pointer form of dupliziere, which takes null with a message and does not treat a first
// element of -1 as unfilled.
void CXMatrix::multipliziere_matrix(const CXMatrix* a, const CXMatrix* b) {
    CXMatrix product;
    product.dupliziere(a);
    CXMatrix right;
    right.dupliziere(b);
    product.multipliziere_matrix(&right);
    if (product.m_elements) Adopt(product);
}

void CXMatrix::matrix_skalar_mult(double factor) {
    if (!m_elements) return;
    for (long k = 0; k < Count(); ++k) m_elements[k] *= factor;
}

// Goes through a copy in m_help, since writing in place would overwrite values still to be read.
// If the copy cannot be made, the matrix stays as it is.
void CXMatrix::trans() {
    if (!m_elements) {
        PrintOut("CXMatrix::trans() - Es existiert keine Matrix");
        return;
    }
    erzeuge_HELPelement();
    if (!m_help) return;
    const int rows = m_rows;
    const int columns = m_columns;
    // The sizes are swapped before the loop so that At addresses the new shape, while m_help is
    // still indexed with the old column count. In a 2 x 3 matrix, m_help[2] is the old (0, 2) and
    // goes to (2, 0).
    m_rows = columns;
    m_columns = rows;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) At(j, i) = m_help[static_cast<long>(i) * columns + j];
    vernichte_HELPelement();
}

// Transposes a copy, so b stays unchanged and may be this matrix; name and counter here are kept.
void CXMatrix::transponiere_Matrix(const CXMatrix* b) {
    if (!existiert_matrix(b)) return;
    CXMatrix transposed(*b);
    transposed.trans();
    Adopt(transposed);
}

// Gaussian elimination followed by back substitution, with the result written over this matrix.
// Each pivot on the diagonal must be nonzero when its turn comes. For rows (1, 2) and (3, 7) the
// factor is 3, the second row becomes (0, 1 | -3, 1), and the inverse has rows (7, -2) and (-3,
// 1).
void CXMatrix::invert() {
    if (!m_elements) {
        PrintOut("CXMatrix::invert: Es existiert keine Matrix!\n");
        PrintOut("CXMatrix::invert: Abruch !!!\n");
        return;
    }
    if (m_rows != m_columns)
        MatrixFail("invert: Matrix ist nicht quadratisch!\ninvert: Abruch !!!\n", 1);
    const int n = m_rows;
    // [A | I], eliminated below the diagonal without row exchanges.
    CXMatrix work(n, 2 * n);
    if (!work.m_elements) return;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) work.At(i, j) = At(i, j);
        work.At(i, n + i) = 1;
    }
    for (int j = 0; j < n - 1; ++j) {
        for (int l = j + 1; l < n; ++l) {
            const double factor = work.At(l, j) / work.At(j, j);
            // Starts right of the pivot: the entry below it is not set to 0, as the back
            // substitution never reads below the diagonal.
            for (int c = j + 1; c < 2 * n; ++c) work.At(l, c) -= factor * work.At(j, c);
        }
    }
    // Solves for one column of the inverse at a time. Rows run from the bottom up because row i
    // needs the results At(m, k) of the rows below it. The input may be overwritten now, since its
    // values are all in work.
    for (int k = 0; k < n; ++k) {
        for (int i = n - 1; i >= 0; --i) {
            double sum = work.At(i, n + k);
            for (int m = i + 1; m < n; ++m) sum -= work.At(i, m) * At(m, k);
            At(i, k) = sum / work.At(i, i);
        }
    }
}

// Takes the root of each element, not the matrix root; a negative element becomes NaN.
void CXMatrix::wurzel() {
    if (!m_elements) {
        PrintOut("wurzel: Abruch !!!");
        return;
    }
    for (long k = 0; k < Count(); ++k) m_elements[k] = std::sqrt(m_elements[k]);
}

// Reduces the matrix to one column: rows (1, 2) and (3, 4) become 3 and 7.
void CXMatrix::zeilensumme() {
    if (!m_elements) {
        PrintOut("zeilensume: Abruch !!!\n");
        return;
    }
    CXMatrix sums(m_rows, 1);
    if (!sums.m_elements) return;
    for (int i = 0; i < m_rows; ++i) {
        double sum = 0;
        for (int j = 0; j < m_columns; ++j) sum += At(i, j);
        sums.At(i, 0) = sum;
    }
    Adopt(sums);
}

// Leaves an n x 1 column. A matrix that is not square throws, whereas one without elements only
// prints a message.
void CXMatrix::diagonale() {
    if (!m_elements) {
        PrintOut("diagonale: Abruch !!!");
        return;
    }
    if (m_rows != m_columns) MatrixFail("\n Fehler in der Diag\n", 1);
    CXMatrix diagonal(m_rows, 1);
    if (!diagonal.m_elements) return;
    for (int i = 0; i < m_rows; ++i) diagonal.At(i, 0) = At(i, i);
    Adopt(diagonal);
}

// There is no value to return for an empty matrix, so that case throws before the division by 0.
double CXMatrix::mittelwert() const {
    if (!m_elements || Count() == 0) MatrixFail("mittelwert: Abruch !!!\n", -1);
    double sum = 0;
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_columns; ++j) sum += At(i, j);
    return sum / (static_cast<double>(m_rows) * m_columns);
}

void CXMatrix::zentrierung() {
    if (!m_elements) {
        PrintOut("zentrierung: Abruch !!!\n");
        return;
    }
    // mittelwert would throw for a matrix without elements, so it is left alone here.
    if (Count() == 0) return;
    // The mean is fixed before the first element changes: 1, 2, 3, 6 have mean 3 and become -2,
    // -1, 0, 3.
    const double mean = mittelwert();
    for (long k = 0; k < Count(); ++k) m_elements[k] -= mean;
}

// An index outside the matrix changes nothing. The target row falls one behind after the cut:
// without row 1, rows 0 and 2 become 0 and 1. Cutting the only row leaves 0 rows with storage.
void CXMatrix::cut_zeile(int row) {
    if (!m_elements || row < 0 || row >= m_rows) return;
    CXMatrix rest(m_rows - 1, m_columns);
    if (!rest.m_elements) return;
    for (int i = 0, to = 0; i < m_rows; ++i) {
        if (i == row) continue;
        for (int j = 0; j < m_columns; ++j) rest.At(to, j) = At(i, j);
        ++to;
    }
    Adopt(rest);
}

void CXMatrix::cut_spalte(int column) {
    if (!m_elements || column < 0 || column >= m_columns) return;
    CXMatrix rest(m_rows, m_columns - 1);
    if (!rest.m_elements) return;
    for (int i = 0; i < m_rows; ++i) {
        // The target column starts again at 0 in each row and advances only for columns that are
        // kept.
        for (int j = 0, to = 0; j < m_columns; ++j) {
            if (j != column) rest.At(i, to++) = At(i, j);
        }
    }
    Adopt(rest);
}
