// The partition: what it owns, and the walk along the lines of an area.
#include "trafokern/polygon_list.h"

#include <wx/arrstr.h>
#include <wx/log.h>

#include <utility>
#include <wx/listimpl.cpp>

#include "c_format.h"
#include "plane_console.h"
#include "text_file_lines.h"
#include "trafokern/kv_exception.h"

// Expands to the out-of-line code of the list class. It needs wx/listimpl.cpp included above it
// and the complete SLine type, since the deletion of list contents is compiled here.
WX_DEFINE_LIST(SLineList);

using trafokern::CFormat;
using trafokern::Utf8;

namespace {

// A linear search in reading order; of two lines with the same name the earlier one is returned.
SLine* FindLine(SLineList& lines, const wxString& name) {
    for (SLine* line : lines)
        if (line->name == name) return line;
    return nullptr;
}

// Each call makes a new node, so a point shared by neighbouring areas becomes a separate CXKvPoint
// in each of them and the SPoint3D record stays with the partition.
void AppendCopy(CXPolygon& polygon, const SPoint3D* p) {
    polygon.AppendNode(new CXKvPoint(p->name, p->x, p->y, p->z, 0.001, 0.001, 0.001, 0, 0, 0));
}

}  // namespace

// Just these three lists delete their elements. m_innerLines and m_outsideLines hold the same
// SLine objects as m_lines and must not delete them a second time.
CXPolygonList::CXPolygonList() {
    m_polygons.DeleteContents(true);
    m_lines.DeleteContents(true);
    m_points.DeleteContents(true);
}

CXPolygonList::~CXPolygonList() {
    Clear();
}

// Borrowed pointers go before the objects they point to: the name maps and the inner and outside
// lists first, then the lines, and the points last because lines refer to them.
void CXPolygonList::Clear() {
    m_polygonsByName.clear();
    m_polygons.Clear();
    m_linesByName.clear();
    m_outsideLines.Clear();
    m_innerLines.Clear();
    m_lines.Clear();
    m_points.Clear();
}

void CXPolygonList::ReadFile(wxString areasFile, wxString linesFile, wxString pointsFile) {
    Clear();
    trafokern::TextFileLines areas(areasFile, [&] { ThrowUnreadable("areas", areasFile); });
    trafokern::TextFileLines lines(linesFile, [&] { ThrowUnreadable("lines", linesFile); });
    trafokern::TextFileLines points(pointsFile, [&] { ThrowUnreadable("points", pointsFile); });
    // Not an error, but worth a word: an estimator would otherwise work on
    // an empty partition unawares.
    bool opened = true;
    // Goes through all three readers before giving up, so that each file that fails to open gets
    // its own warning.
    for (const auto& [reader, file] : {std::pair{&areas, &areasFile}, std::pair{&lines, &linesFile},
                                       std::pair{&points, &pointsFile}}) {
        if (!reader->IsOk()) {
            wxLogWarning("cannot open %s, the area partition stays empty", *file);
            opened = false;
        }
    }
    if (!opened) return;
    SPoint3DMap byName;
    ReadPoints(points, pointsFile, byName);
    ReadLines(lines, linesFile, byName);
    ReadAreas(areas, areasFile);
}

// Turns the line names attached by ReadAreas into nodes. Example: L1 from A to B, L2 from C to B,
// L3 from C to A. L1 gives A and B; L2 ends at B, so it is walked backwards and gives C; L3 gives
// A. Three lines make four nodes, the last repeating the first.
void CXPolygonList::FillPolygons(CXPolygon& polygon, SLineList& lines) {
    const auto* names = static_cast<const wxArrayString*>(polygon.GetUserData());
    if (!names) return;
    const SPoint3D* current = nullptr;
    for (size_t k = 0; k < names->size(); ++k) {
        const SLine* line = FindLine(lines, (*names)[k]);
        if (!line) throw new CXKvException("line not found", 805);
        // The first line is always walked from start to end, so the second one has to touch its
        // end point; touching its start point alone leads to 806.
        if (k == 0) {
            AppendCopy(polygon, line->start);
            AppendCopy(polygon, line->end);
            if (m_verbose) {
                trafokern::PrintOut(CFormat("first\nappend %s\nappend %s\n",
                                            Utf8(line->start->name).c_str(),
                                            Utf8(line->end->name).c_str()));
            }
            current = line->end;
            continue;
        }
        // The lines meet in the same point record, not merely in a name.
        const SPoint3D* next = line->start == current ? line->end
                               : line->end == current ? line->start
                                                      : nullptr;
        if (!next) throw new CXKvException("line has no connection", 806);
        AppendCopy(polygon, next);
        if (m_verbose)
            trafokern::PrintOut(CFormat("normal\nappend %s\n", Utf8(next->name).c_str()));
        current = next;
    }
}
