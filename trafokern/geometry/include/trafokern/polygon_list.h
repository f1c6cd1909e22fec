// A partition of the plane into named areas, read from a points, a lines and
// an areas file: every area becomes a closed polygon along its border, and
// the lines are split into inner lines (between two areas) and outside lines
// (on the border of the partition). The area name "-1" is the outside.
//
// Points file: records "name x y z". Lines file: records "name start end
// firstArea secondArea", the ends named in the points file. Areas file, one
// area per line: "name n line1 .. linen", the lines in order around the area,
// the end of the first line shared with the second; "#" alone as the first
// token marks a comment line.
#pragma once

#include <wx/hashmap.h>
#include <wx/list.h>
#include <wx/string.h>

#include "trafokern/export.h"
#include "trafokern/point3d.h"
#include "trafokern/polygon.h"

namespace trafokern {
class TextFileLines;
}

struct SLine {
    wxString name;
    // The areas named by the fifth and the fourth token of the record.
    wxString secondArea;
    wxString firstArea;
    // Box of the two end points.
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    bool flag = false;
    // Records of the points file, owned by the partition.
    SPoint3D* start = nullptr;
    SPoint3D* end = nullptr;
};

WX_DECLARE_USER_EXPORTED_LIST(SLine, SLineList, TRAFOKERN_API);
// Lines by name; owns nothing.
WX_DECLARE_STRING_HASH_MAP(SLine*, SLineListStringMap);

class TRAFOKERN_API CXPolygonList {
  public:
    CXPolygonList();
    // Copies would release the same polygons, lines and points twice.
    CXPolygonList(const CXPolygonList&) = delete;
    CXPolygonList& operator=(const CXPolygonList&) = delete;
    virtual ~CXPolygonList();

    // Clear, then reads the three files. A file that cannot be opened leaves
    // the partition empty, with a warning in the wx log. Faults in the files
    // throw CXKvException (codes 800 to 808; 808 also for a line that
    // cannot be read); what was read before stays.
    void ReadFile(wxString areasFile, wxString linesFile, wxString pointsFile);
    // Appends the border of polygon as nodes: its user data is a
    // wxArrayString* of line names, looked up in lines and walked in order.
    void FillPolygons(CXPolygon& polygon, SLineList& lines);

    // Owned by the partition.
    XPolygonList* GetPolygone() { return &m_polygons; }
    XPolygonStringMap* GetPolygoneHashMap() { return &m_polygonsByName; }
    SLineList* GetOutsideLines() { return &m_outsideLines; }
    SLineList* GetInnerLines() { return &m_innerLines; }
    void SetVerbose(bool verbose) { m_verbose = verbose; }
    // Releases all polygons, lines and points.
    void Clear();

  private:
    void ReadPoints(trafokern::TextFileLines& in, const wxString& file, SPoint3DMap& byName);
    void ReadLines(trafokern::TextFileLines& in, const wxString& file, const SPoint3DMap& points);
    void ReadAreas(trafokern::TextFileLines& in, const wxString& file);
    // Code 808 for a file of the given kind ("points", "lines", "areas")
    // that cannot be read.
    [[noreturn]] static void ThrowUnreadable(const char* kind, const wxString& file);

    XPolygonList m_polygons;
    XPolygonStringMap m_polygonsByName;
    SLineList m_lines;
    SLineListStringMap m_linesByName;
    SLineList m_outsideLines;
    SLineList m_innerLines;
    SPoint3DList m_points;
    bool m_verbose = false;
};
