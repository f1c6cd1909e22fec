// The area and the polynomial configuration files of the grid estimator.
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "c_format.h"
#include "plane_console.h"
#include "polynom_list_delete.h"
#include "text_file_lines.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_tr_model_grid.h"

using trafokern::CFormat;
using trafokern::PrintOut;
using trafokern::TextFileLines;
using trafokern::Tokens;
using trafokern::Utf8;

namespace {

// The data lines' tokens: empty lines and lines whose first token is "#"
// alone give nothing.
bool NextRecord(TextFileLines& in, std::vector<wxString>& tokens) {
    wxString line;
    while (in.Next(line)) {
        tokens = Tokens(line);
        if (!tokens.empty() && tokens[0] != "#") return true;
    }
    return false;
}

void ReadArea(CXFlaeche& area, wxString& source, wxString& target) {
    try {
        area.ReadPointsSource(source);
        area.ReadPointsTarget(target);
        area.UpdatePoints();
    } catch (CXKvException* e) {
        wxLogMessage("exception nr %d: %s", e->GetCode(), e->GetErrorText());
        delete e;
    }
}

// A degree token as an int; the code when it is no decimal integer.
int Degree(const wxString& token, int code) {
    long value = 0;
    if (!token.ToLong(&value, 10) || value < INT_MIN || value > INT_MAX)
        throw new CXKvException("error while reading file", code);
    return static_cast<int>(value);
}

CXPolygon* FindPolygon(CXPolygonList& partition, const wxString& name) {
    for (CXPolygon* polygon : *partition.GetPolygone())
        if (polygon->GetName() == name) return polygon;
    return nullptr;
}

struct PolynomTriple {
    std::unique_ptr<CXPolyWithParent> x, y, z;
};

// The three polynomials of an area, from tokens 1 and 5 to 10.
PolynomTriple MakePolynoms(const std::vector<wxString>& t, CXPolygon& polygon) {
    PolynomTriple p;
    try {
        p.x = std::make_unique<CXPolyWithParent>();
        p.y = std::make_unique<CXPolyWithParent>();
        p.z = std::make_unique<CXPolyWithParent>();
    } catch (const std::bad_alloc&) {
        throw new CXKvException("not enough memory", 911);
    }
    p.x->SetX0Y0((polygon.GetMinX() + polygon.GetMaxX()) / 2,
                 (polygon.GetMinY() + polygon.GetMaxY()) / 2);
    p.x->SetNormierung(
        std::max(polygon.GetMaxX() - polygon.GetMinX(), polygon.GetMaxY() - polygon.GetMinY()) / 2);
    p.x->SetSecondUserData(&polygon);
    p.x->SetName(t[0]);
    *p.y = *p.x;
    *p.z = *p.x;
    p.y->SetSecondUserData(&polygon);
    p.z->SetSecondUserData(&polygon);
    p.x->SetPolynomGrade(Degree(t[4], 910), Degree(t[5], 910));
    p.y->SetPolynomGrade(Degree(t[6], 909), Degree(t[7], 909));
    p.z->SetPolynomGrade(Degree(t[8], 908), Degree(t[9], 908));
    return p;
}

}  // namespace

int ReadAreaConfigFile(wxString file, XFlaecheList& areas, bool verbose) {
    // Deletes the areas when the list owns them (DeleteContents).
    areas.Clear();
    TextFileLines in(file, [] { throw new CXKvException("error in config file", 907); });
    if (!in.IsOk()) return 1;
    std::vector<wxString> t;
    while (NextRecord(in, t)) {
        if (t.size() != 3) throw new CXKvException("error in config file", 907);
        auto* area = new CXFlaeche(t[0]);
        area->SetVerbose(verbose);
        if (verbose) {
            PrintOut(CFormat("read area %s\n", Utf8(t[0]).c_str()));
        }
        areas.Append(area);
        ReadArea(*area, t[1], t[2]);
    }
    return 0;
}

void ReadPolConfigFile(wxString file, XPolyWithParentList& listX, XPolyWithParentList& listY,
                       XPolyWithParentList& listZ, CXPolygonList* polygons, bool verbose) {
    trafokern::DeletePolynoms(listX);
    trafokern::DeletePolynoms(listY);
    trafokern::DeletePolynoms(listZ);
    TextFileLines in(file, [] { throw new CXKvException("error in config file", 912); });
    if (in.IsOk()) {
        if (!polygons) throw new CXKvException("error in config file", 913);
        std::vector<wxString> t;
        std::vector<wxString> files;
        while (NextRecord(in, t)) {
            if (t.size() != 10) throw new CXKvException("error in config file", 912);
            if (verbose) {
                PrintOut(CFormat("PolygonArea %s\n", Utf8(t[0]).c_str()));
                std::fflush(stdout);
            }
            const std::vector<wxString> current(t.begin() + 1, t.begin() + 4);
            if (current != files) {
                // The polygons of the earlier lines go with the old partition.
                for (XPolyWithParentList* list : {&listX, &listY, &listZ})
                    for (CXPolyWithParent* p : *list) p->SetSecondUserData(nullptr);
                files = current;
                polygons->ReadFile(t[1], t[2], t[3]);
            }
            CXPolygon* polygon = FindPolygon(*polygons, t[0]);
            if (!polygon) continue;
            PolynomTriple p = MakePolynoms(t, *polygon);
            listX.Append(p.x.release());
            listY.Append(p.y.release());
            listZ.Append(p.z.release());
        }
    }
    if (polygons) polygons->GetPolygone()->Sort(CXPolygon::PolygonCompare);
}
