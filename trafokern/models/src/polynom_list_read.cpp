// The polynomial list's pol-init reader.
#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "c_format.h"
#include "plane_console.h"
#include "pol_init_reader.h"
#include "trafokern/polynom_list.h"

using trafokern::PolInitTokens;

// Reads polygons and their polynomials from a pol-init text file, replacing those the list held.
// After the polygon count, each block supplies a head with origin and sizes, the coefficients for
// X, Y and Z, and then the polygon's points. A block is built in local owners and joins the list
// only when its points are complete, so a broken block leaves nothing behind while the earlier
// ones stay.
void CXPolynomList::ReadPolInitFile(wxFile& file) {
    ClearPolygons();
    // The old polygons are already gone here, so an unreadable file leaves an empty list.
    if (!file.IsOpened() || file.Error() || file.Eof()) return;
    m_source = trafokern::SourceName(file);
    wxFileInputStream stream(file);
    wxBufferedInputStream buffered(stream);
    wxTextInputStream in(buffered, " \t", wxConvAuto());
    long declared = 0;
    if (!trafokern::ReadPolygonCount(in, declared)) {
        // Not an error by the file's rules, but the points would go
        // unshifted without a word.
        wxLogWarning("no polygon count in %s, no polygons read", m_source);
        return;
    }
    // Collects the distinct point names of the whole file; it serves only the count logged at the
    // end.
    PointList points;
    bool first = true;
    int read = 0;
    for (long block = 0; block < declared; ++block, ++read) {
        // The first bad block ends the reading, since the start of the next one is not known. read
        // then counts the complete blocks: 2 if the third of 5 fails.
        if (!ReadBlock(in, points, first)) {
            trafokern::ReportMissingPolygons(declared, read);
            break;
        }
    }
    wxLogMessage("red %d ppoints\n", static_cast<int>(points.size()));
}

bool CXPolynomList::ReadBlock(wxTextInputStream& in, PointList& points, bool& first) {
    PolInitTokens tokens(in, m_source);
    trafokern::PolInitHead head;
    if (!trafokern::ReadHead(tokens, head)) return false;
    auto polynoms = std::make_unique<PolynomXYZ>();
    std::vector<double> coefficients;
    for (int c = 0; c < 3; ++c) {
        auto& polynom = polynoms->xyz[c];
        polynom = std::make_unique<CXPolynom>();
        polynom->SetPolynomArt(m_art);
        polynom->SetNormierung(m_normierung);
        polynom->SetX0Y0(head.x0, head.y0);
        if (!trafokern::ReadCoefficients(tokens, head.m[c], head.n[c], m_verbose && c == 2,
                                         coefficients))
            return false;
        polynom->SetPolynomParameter(head.m[c], head.n[c], coefficients.data(), nullptr, nullptr);
    }
    CXPolygon* polygon = ReadPolygonPoints(in, points, first);
    if (!polygon) return false;
    // Ownership passes to the polygon's user data only now. On each earlier return the unique_ptr
    // still frees the polynomials; from here on ClearPolygons does.
    polygon->SetUserData(polynoms.release());
    tokens.Line();
    tokens.Line();
    if (m_verbose) trafokern::PrintOut("\n");
    return true;
}

CXPolygon* CXPolynomList::ReadPolygonPoints(wxTextInputStream& in, PointList& points, bool& first) {
    PolInitTokens tokens(in, m_source);
    int count = 0;
    if (!tokens.Int(count)) return nullptr;
    auto polygon = std::make_unique<CXPolygon>();
    for (int i = 0; i < count; ++i) {
        wxString name;
        double x = 0;
        double y = 0;
        if (!tokens.Word(name) || !tokens.Double(x) || !tokens.Double(y)) return nullptr;
        first = false;
        // The first point of a name wins in this list, but the polygon below gets every point with
        // its own coordinates, so corners shared by polygons are not lost.
        if (std::none_of(points.begin(), points.end(),
                         [&](const CXPunkt& p) { return p.GetName() == name; }))
            points.emplace_back(name, x, y);
        polygon->AppendNode(new CXKvPoint(name, x, y, 0, 0.001, 0.001, 0.001, 0, 0, 0));
    }
    polygon->IsClosed();
    m_polygons.push_back(std::move(polygon));
    // The list keeps ownership; the caller only borrows the pointer to attach the polynomials.
    return m_polygons.back().get();
}
