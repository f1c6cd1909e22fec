// The grid's pol-init reader: the polygon blocks of the file describe
// square cells by their corners.
#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "plane_console.h"
#include "pol_init_reader.h"
#include "trafokern/polynom_grid.h"

using trafokern::PolInitTokens;

// Reads up to the declared number of blocks, each with a head, three sets of coefficients and the
// named corners of the cell. The old polynomials are dropped even if the file turns out to be
// unreadable.
void CXPolynomGrid::ReadPolInitFile(wxFile& file) {
    ClearPolynoms();
    if (!file.IsOpened() || file.Error() || file.Eof()) return;
    const wxString source = trafokern::SourceName(file);
    wxFileInputStream stream(file);
    wxBufferedInputStream buffered(stream);
    wxTextInputStream in(buffered, " \t", wxConvAuto());
    long declared = 0;
    if (!trafokern::ReadPolygonCount(in, declared)) {
        wxLogWarning("no polygon count in %s, no polygons read", source);
        return;
    }
    PolInitTokens tokens(in, source);
    // A set, because neighbouring cells repeat their shared corners: the count logged at the end
    // is that of distinct names.
    std::set<wxString> names;
    // The first point replaces the old origin; later ones can only lower it.
    bool firstPoint = true;
    for (long block = 0; block < declared; ++block) {
        trafokern::PolInitHead head;
        // The block owns its polynomials until it is complete. A broken block is thus freed on
        // leaving the loop, and the three lists keep equal lengths.
        std::unique_ptr<CXPolyWithParent> polynoms[3];
        std::vector<double> coefficients;
        bool complete = trafokern::ReadHead(tokens, head);
        for (int c = 0; complete && c < 3; ++c) {
            // A new polynomial takes the grid's current normalisation, which may still be 0 during
            // the first block.
            polynoms[c].reset(NewPolynom());
            polynoms[c]->SetX0Y0(head.x0, head.y0);
            complete = trafokern::ReadCoefficients(tokens, head.m[c], head.n[c],
                                                   m_verbose && c == 2, coefficients);
            if (complete)
                polynoms[c]->SetPolynomParameter(head.m[c], head.n[c], coefficients.data(), nullptr,
                                                 nullptr);
        }
        int count = 0;
        // Once a read has failed, complete stays false and the remaining steps of the block are
        // skipped.
        complete = complete && tokens.Int(count);
        double firstX = 0;
        double firstY = 0;
        for (int i = 0; complete && i < count; ++i) {
            wxString name;
            double x = 0;
            double y = 0;
            complete = tokens.Word(name) && tokens.Double(x) && tokens.Double(y);
            if (!complete) break;
            names.insert(name);
            m_xOrigin = firstPoint ? x : std::min(m_xOrigin, x);
            m_yOrigin = firstPoint ? y : std::min(m_yOrigin, y);
            firstPoint = false;
            // The first corner is kept so that the second can give the length of the edge. A
            // normalisation already larger than 1e-6 is not measured again.
            if (i == 0) {
                firstX = x;
                firstY = y;
            } else if (i == 1 && std::fabs(m_normierung) <= 1e-6) {
                // The first edge of the first cell gives the cell size.
                m_normierung = std::hypot(x - firstX, y - firstY) / 2;
                // This block's polynomials were made before the size was known and need it set
                // now; later blocks get it from NewPolynom. Corners (0, 0) and (100, 0) give 50,
                // half the edge.
                for (auto& polynom : polynoms) polynom->SetNormierung(m_normierung);
                wxLogMessage("set normalization to %lf", m_normierung);
            }
        }
        // Reading ends at the first incomplete block, but the blocks before it stay in the grid
        // and are sorted below.
        if (!complete) {
            trafokern::ReportMissingPolygons(declared, static_cast<int>(block));
            break;
        }
        m_polynomsX.Append(polynoms[0].release());
        m_polynomsY.Append(polynoms[1].release());
        m_polynomsZ.Append(polynoms[2].release());
        tokens.Line();
        tokens.Line();
        if (m_verbose) trafokern::PrintOut("\n");
    }
    wxLogMessage("red %d ppoints\n", static_cast<int>(names.size()));
    SortPolynoms();
}
