// Listings of the double raster to the standard output.
#include <cstdio>
#include <string>

#include "c_format.h"
#include "trafokern/kv_point.h"
#include "trafokern/raster_double.h"

using trafokern::CFormat;

namespace {

void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
}

}  // namespace

// The two strings have no names and are not used. The grid is built by the five-argument Create,
// which has to run first because the lines below print the members it sets.
void CXRasterDouble::Create(double x0, double y0, unsigned long nX, unsigned long nY, double width,
                            wxString, wxString) {
    Create(x0, y0, nX, nY, width);
    Print(CFormat("# %.10lf %.10lf", m_originX, m_originY));
    // The precision pads with zeros to at least ten digits, so 475 prints as 0000000475. Only the
    // node count of row 0 is shown. The casts make the arguments match %ld.
    Print(CFormat(" %.10ld %.10ld", static_cast<long>(GetNX(0)), static_cast<long>(GetNY())));
    Print(CFormat(" %.10lf", m_widthX));
    Print(CFormat(" %.10lf\n", m_widthY));
    for (unsigned long i = 0; i < m_nodes.size(); ++i) {
        double x = 0;
        double y = 0;
        GetXY(i, x, y);
        // A temporary point is built for each node only to have it print itself.
        CXKvPoint("rasterpunkt", x, y, 0, 0, 0, 0, 0, 0, 0).punkt_out_sol(false);
    }
}

void CXRasterDouble::GiveOverView() const {
    Print("overview grid\n");
    Print(CFormat("OriginX %e\n", m_originX));
    Print(CFormat("OriginY %e\n", m_originY));
    Print(CFormat("WidthX  %e\n", m_widthX));
    Print(CFormat("WidthY  %e\n", m_widthY));
    Print(CFormat("Scale   %e\n", m_scale));
    Print(CFormat("Trans   %e\n", m_trans));
    Print(CFormat("m_nY  %ld\n", static_cast<long>(m_nX.size())));
    // All rows lie in one flat array and may differ in length, so a node is found by its row's
    // start plus the column. If row 1 starts at 3, its column 1 is node 4.
    for (std::size_t row = 0; row < m_nX.size(); ++row) {
        std::string line = CFormat("%lf %ld ", m_offsetX[row], static_cast<long>(m_nX[row]));
        for (std::uint32_t col = 0; col < m_nX[row]; ++col)
            line += CFormat("%e ", m_nodes[m_rowStart[row] + col]);
        Print(line + "\n");
    }
}

void CXRasterDouble::raster_out() const {
    // The message goes to stderr and the listing still follows on stdout.
    if (!m_created) std::fputs("error: nodes are empty\n", stderr);
    Print("Raster out       : \n");
    Print(CFormat("Spacing in X is  : %lf\n", m_widthX));
    Print(CFormat("Spacing in Y is  : %lf\n", m_widthY));
    Print(CFormat("It starts in X by: %.10lf\n", m_originX));
    Print(CFormat("It starts in Y by: %.10lf\n", m_originY));
    for (std::size_t row = 0; row < m_nX.size(); ++row) {
        std::string line = "\n| ";
        for (std::uint32_t col = 0; col < m_nX[row]; ++col)
            line += CFormat(" %.10lf ", m_nodes[m_rowStart[row] + col]);
        Print(line + " |");
    }
    Print("\n");
}
