// A named polygon of points with a bounding box: whether a point lies inside
// (points on an edge or a corner count as inside), whether segments cross
// its edges, and distances between points and polygons.
//
// A polygon is closed when it has more than two nodes and its last node has
// exactly the name of its first: the last node repeats the first corner.
#pragma once

#include <wx/hashmap.h>
#include <wx/list.h>
#include <wx/string.h>

#include <memory>
#include <vector>

#include "trafokern/export.h"
#include "trafokern/kv_point.h"

class CXMatrix;

class TRAFOKERN_API CXPolygon {
  public:
    CXPolygon();
    explicit CXPolygon(int unused);
    CXPolygon(const CXPolygon& src);
    // Appends copies of src's nodes to the nodes already present and takes
    // src's name, closed flag and cut result; the box then covers both.
    CXPolygon& operator=(const CXPolygon& src);
    virtual ~CXPolygon();

    // The polygon owns node from now on.
    void AppendNode(CXKvPoint* node);
    // The first call after construction, Init or ClearAll sets the box.
    void CheckMaxMin(double x, double y);
    bool IsClosed();
    bool CheckRing() { return IsClosed(); }
    // Releases the nodes and the cut result; resets box and closed flag.
    void ClearAll();
    // Resets box and closed flag and releases the cut result; nodes stay.
    void Init();

    unsigned int GetCountOfNodes() const { return static_cast<unsigned int>(m_nodes.size()); }
    // Null when i is out of range.
    CXKvPoint* GetNode(unsigned int i) const;
    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    // The caller's pointer; never released by the polygon.
    void* GetUserData() const { return m_userData; }
    void SetUserData(void* data) { m_userData = data; }
    double GetMaxX() const { return m_maxX; }
    double GetMaxY() const { return m_maxY; }
    double GetMinX() const { return m_minX; }
    double GetMinY() const { return m_minY; }
    void GiveOverView() const;

    // 1 for a counterclockwise turn p0 -> p1 -> p2, -1 clockwise, 0 when the
    // turn cannot be decided (NaN). Collinear: -1 when p2 lies behind p0, 1
    // beyond p1, 0 on the segment p0-p1.
    static int ccw(const CXKvPoint* p0, const CXKvPoint* p1, const CXKvPoint* p2);
    // 1 when segment a-b meets segment c-d, touching ends and collinear
    // overlaps included.
    static int IsCut(const CXKvPoint* a, const CXKvPoint* b, const CXKvPoint* c,
                     const CXKvPoint* d);
    static int IsCut(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                     double dy);
    // 1 when segment a-b meets any edge node i - node i+1.
    int IsCut(const CXKvPoint* a, const CXKvPoint* b) const;
    // Element i is 1 when edge i meets a-b; owned by the polygon, replaced by
    // the next call.
    CXMatrix* IsCutRetV(const CXKvPoint* a, const CXKvPoint* b);
    // 1 inside or on the border, 0 outside. Throws code 1001 when the polygon
    // is not closed.
    int IsInside(const CXKvPoint* t);

    // Smallest distance from p to the edges (the closing edge included); -1
    // inside, 1 without nodes, -2 with one node.
    double MinDistanceTo(const CXKvPoint* p);
    // Smallest MinDistanceTo between the nodes of one and the other polygon.
    double MinDistanceTo(CXPolygon& other);
    // Whether p lies farther than d from the polygon; false inside.
    bool IsMinDistanceGreater(const CXKvPoint* p, double d);
    bool IsMinDistanceGreater(CXPolygon& other, double d);

    // Convex hull by gift wrapping, counterclockwise from the lowest point
    // (the first of several, even one between others on the lowest line):
    // points has room for n + 1 points; the hull corners move to points[0] ..
    // points[M] and M is returned. Other points inside the hull or on its
    // edges are no corners.
    static int Wrap(CXKvPoint* points, int n);

    void ReadPolygonFromALN(wxString, wxString, wxString, wxString) {}
    static CXPolygon* get_schnitt_polygon(CXPolygon*, CXPolygon*) { return nullptr; }
    // Prints a sample polygon and whether (33, 33) lies inside it.
    static void test();

    // Orders polygons by name, comparing character codes (for wx list sorts).
    static int PolygonCompare(const CXPolygon** a, const CXPolygon** b);

  private:
    // Squared distance from p to the nearest edge (the closing edge included).
    double MinSquaredDistance(const CXKvPoint* p) const;
    void ResetBox();
    void AppendCopies(const CXPolygon& src);

    std::vector<std::unique_ptr<CXKvPoint>> m_nodes;
    bool m_closed = false;
    wxString m_name;
    bool m_boxSet = false;
    double m_maxX;
    double m_minX;
    double m_maxY;
    double m_minY;
    std::unique_ptr<CXMatrix> m_cut;
    void* m_userData = nullptr;
};

WX_DECLARE_USER_EXPORTED_LIST(CXPolygon, XPolygonList, TRAFOKERN_API);
// Polygons by name; owns nothing.
WX_DECLARE_STRING_HASH_MAP(CXPolygon*, XPolygonStringMap);
