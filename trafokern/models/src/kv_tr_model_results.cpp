// The results of the grid estimator: the source points moved by the
// estimated grid, and the text file of the estimated grid.
#include <wx/log.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "c_format.h"
#include "record_text.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_tr_model_grid.h"

using trafokern::CFormat;
using trafokern::LocalBytes;

namespace {

// c rounded to decimals places; 10^d by repeated multiplication, as the
// files of this kind have always been written.
double RoundTo(double c, int decimals) {
    double scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    return std::floor(c * scale + 0.5) / scale;
}

// The polynomial of that name, or 924.
CXPolyWithParent* Named(XPolyWithParentStringMap& map, const wxString& name) {
    const auto found = map.find(name);
    if (found == map.end() || !found->second) throw new CXKvException("polynom not found", 924);
    return found->second;
}

void AppendCoefficients(std::string& text, const CXPolynom& p, int decimals) {
    const int count = p.GetM() * p.GetN();
    const double* c = p.GetParameter();
    for (int k = 0; k < count; ++k) text += CFormat("%.15f ", RoundTo(c[k], decimals));
    text += '\n';
}

}  // namespace

void CKvTrModelGrid::TransformPoints() {
    RequireGrid();
    ClearPointsTransformed();
    m_PolynomGrid->BuildPolynomRows();
    for (CXFlaeche* area : m_Areas) {
        if (!area->GetUserData()) throw new CXKvException("userdata of area not set", 927);
        for (CXKvPoint* source : *area->GetPointsSourceList()) {
            auto copy = std::make_unique<CXKvPoint>();
            *copy = *source;
            try {
                m_PolynomGrid->TrPoint(*copy);
            } catch (CXKvException* e) {
                wxLogMessage("exception nr %d: %s", e->GetCode(), e->GetErrorText());
                delete e;
            }
            m_TransformedPoints.Append(copy.release());
        }
    }
}

void CKvTrModelGrid::WritePolInitFile(wxString file, int decimals) {
    RequireGrid();
    // The whole text first: a missing polynomial leaves an existing file as
    // it was instead of cut short.
    std::string text;
    text += CFormat("# normalization: %10.4e\n", m_Normierung);
    text += CFormat("# a-pr-stddev  : %10.4e\n", m_SApr);
    text += CFormat("# qll          : %10.4e\n", m_Qll);
    text += CFormat("# aqat_border  : %10.4e\n", m_AqatBorder);
    text += "#\n";
    text += CFormat("# n-distance   : %10.4e\n", m_NDistance);
    text += "#\n";
    XPolygonList& polygons = *m_PolygonList->GetPolygone();
    text += CFormat("%d\n", static_cast<int>(polygons.GetCount()));
    for (CXPolygon* polygon : polygons) {
        const CXPolyWithParent* x = Named(m_PolyMapX, polygon->GetName());
        const CXPolyWithParent* y = Named(m_PolyMapY, polygon->GetName());
        const CXPolyWithParent* z = Named(m_PolyMapZ, polygon->GetName());
        text += CFormat("%d %d %d %d %d %d %.5f %.5f\n", x->GetM(), x->GetN(), y->GetM(), y->GetN(),
                        z->GetM(), z->GetN(), x->GetX0(), x->GetY0());
        text += LocalBytes(polygon->GetName()) + ' ';
        AppendCoefficients(text, *x, decimals);
        AppendCoefficients(text, *y, decimals);
        AppendCoefficients(text, *z, decimals);
        const unsigned int nodes = polygon->GetCountOfNodes();
        text += CFormat("%u ", nodes);
        for (unsigned int i = 0; i < nodes; ++i) {
            const CXKvPoint* node = polygon->GetNode(i);
            text +=
                CFormat("%s %.6f %.6f ", LocalBytes(node->GetName()).c_str(), node->x(), node->y());
        }
        text += '\n';
        text += std::string(90, '#') + '\n';
    }
    const std::string path = LocalBytes(file);
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out)
        throw new CXKvException(wxString(CFormat("could not open file %s", path.c_str())), 923);
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // A full disk shows only here; the file is then incomplete.
    if (std::fclose(out) != 0 || !written)
        throw new CXKvException(wxString(CFormat("could not write file %s", path.c_str())), 923);
}
