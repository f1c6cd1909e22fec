// The text printout of a polynomial.
#include "c_format.h"
#include "plane_console.h"
#include "trafokern/polynom.h"

using trafokern::CFormat;
using trafokern::PrintOut;

// Prints the two sizes on one line, the origin on the next and then each coefficient on its own
// line in stored order, so six coefficients make eight lines.
void CXPolynom::PolynomOut() const {
    PrintOut(CFormat("%ld %ld\n", static_cast<long>(m_m), static_cast<long>(m_n)));
    PrintOut(CFormat("%lf %lf\n", m_x0, m_y0));
    for (double c : m_parameter) PrintOut(CFormat("%lf\n", c));
}

void CXPolynom::Ascii2Bin(wxString, wxString) const {
    PolynomOut();
}

void CXPolynom::Bin2Ascii(wxString) const {
    PolynomOut();
}

int CXPolynom::ReadPolynomAscii(wxString) {
    return 0;
}
