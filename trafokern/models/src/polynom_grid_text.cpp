// The grid's text summary file and its overview on the standard output.
#include <wx/log.h>

#include <string>

#include "c_format.h"
#include "plane_console.h"
#include "polynom_grid_cells.h"
#include "polynom_grid_format.h"
#include "trafokern/polynom_grid.h"

using trafokern::CFormat;
using trafokern::PrintOut;

namespace {

// Writes the grid as a text summary, one line per cell with the X, Y and Z coefficients side by
// side, and prints a shorter listing of each list on the console. The summary is assembled in
// memory and then written in one go. Equal places in the three lists are taken as the same cell,
// and only the X polynomial's origin is written for it.
void AppendCoefficients(std::string& text, const CXPolynom& polynom) {
    const double* c = polynom.GetParameter();
    for (int k = 0; k < polynom.GetM() * polynom.GetN(); ++k) text += CFormat("%9.5lf ", c[k]);
}

std::string Summary(const XPolyWithParentList& x, const XPolyWithParentList& y,
                    const XPolyWithParentList& z) {
    // The header takes the sizes from the first polynomial of each list, so it fits all lines only
    // if a component uses one size throughout. With m = 3 and n = 2 everywhere, each line holds 2
    // + 3 * 6 = 20 numbers.
    const CXPolyWithParent& fx = *x.GetFirst()->GetData();
    const CXPolyWithParent& fy = *y.GetFirst()->GetData();
    const CXPolyWithParent& fz = *z.GetFirst()->GetData();
    std::string text =
        CFormat("%d %d %d %d %d %d %d %.5lf\n", static_cast<int>(x.GetCount()), fx.GetM(),
                fx.GetN(), fy.GetM(), fy.GetN(), fz.GetM(), fz.GetN(), fx.GetNormierung());
    // Only px ends the loop; py and pz are followed unchecked, which relies on the caller having
    // compared the list lengths.
    for (auto px = x.GetFirst(), py = y.GetFirst(), pz = z.GetFirst(); px;
         px = px->GetNext(), py = py->GetNext(), pz = pz->GetNext()) {
        text += CFormat("%.5lf %.5lf ", px->GetData()->GetX0(), px->GetData()->GetY0());
        AppendCoefficients(text, *px->GetData());
        AppendCoefficients(text, *py->GetData());
        AppendCoefficients(text, *pz->GetData());
        text += "\n";
    }
    return text;
}

// Reads the first coefficient of each polynomial, so every one must have at least one.
void PrintList(const char* component, const XPolyWithParentList& list) {
    PrintOut(CFormat("we have %d polynoms for %s-component\n", static_cast<int>(list.GetCount()),
                     component));
    int index = 0;
    for (const CXPolyWithParent* p : list)
        PrintOut(CFormat("%d: x0:%lf y0:%lf polart:%ld par[0] %.5lf\n", index++, p->GetX0(),
                         p->GetY0(), static_cast<long>(trafokern::KindOf(p->GetPolynomArt())),
                         p->GetParameter()[0]));
}

}  // namespace

void CXPolynomGrid::WritePolInitFileRtcmAscii(wxFileName& file) {
    const wxString path = file.GetFullPath();
    // The lines take the three lists in parallel: lists of different lengths
    // have no summary.
    const bool writable = !m_polynomsX.IsEmpty() &&
                          m_polynomsY.GetCount() == m_polynomsX.GetCount() &&
                          m_polynomsZ.GetCount() == m_polynomsX.GetCount();
    trafokern::MakeFileDirectory(file);
    wxFile out;
    bool written = false;
    if (writable) {
        // Silences the library's own messages for this block only, so the error below is still
        // shown and is the single one.
        wxLogNull quiet;
        if (out.Create(path, true)) {
            const std::string text = Summary(m_polynomsX, m_polynomsY, m_polynomsZ);
            // Close is part of the test because a write error may show up only when the file is
            // closed.
            written = out.Write(text.data(), text.size()) == text.size() && out.Close();
        }
    }
    if (!written) wxLogError("error while writing file %s", path);
}

void CXPolynomGrid::GiveOverview() {
    PrintList("X", m_polynomsX);
    PrintList("Y", m_polynomsY);
    PrintList("Z", m_polynomsZ);
}
