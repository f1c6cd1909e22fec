// An area of identical points: points of one region known in a source and a
// target system, read from two point files, and the difference points
// (target minus source, by name) that the model estimator observes. The area
// owns all its points and polygons.
#pragma once

#include <wx/list.h>
#include <wx/string.h>

#include "datumcalc.h"
#include "trafokern/export.h"
#include "trafokern/kv_point_list.h"
#include "trafokern/polygon.h"

class CXLuskSysDtm;

class TRAFOKERN_API CXFlaeche {
  public:
    CXFlaeche();
    explicit CXFlaeche(wxString& name);
    // Every area owns its points and polygons; nothing copies an area.
    CXFlaeche(const CXFlaeche&) = delete;
    CXFlaeche& operator=(const CXFlaeche&) = delete;
    // The user data must be null again by now (else a message on the error
    // stream); the estimator that set it must go first.
    virtual ~CXFlaeche();

    // User data null, centre point zero.
    void Create();
    void SetName(wxString& name) { m_name = name; }
    wxString GetName() { return m_name; }
    void SetTargetFlName(wxString& name) { m_targetName = name; }
    // Not owned.
    void SetSystem(CXLuskSysDtm* system) { m_system = system; }
    CXLuskSysDtm* GetSystem() { return m_system; }
    // The caller's pointer.
    void SetUserData(void* data) { m_userData = data; }
    void* GetUserData() { return m_userData; }
    void SetVerbose(bool verbose) { m_verbose = verbose; }

    // Replace the source, target or difference points by a point file's.
    void ReadPointsSource(wxString& file);
    void ReadPointsTarget(wxString& file);
    void ReadPoints(wxString& file);
    // Empties map and list and reads every point line of the file (three-
    // dimensional lines, two-dimensional ones accepted) into both; lines the
    // point reader does not take are passed over. Throws 600 when the file
    // cannot be opened and 602 for a name given twice (the points before it
    // stay); a number the reader cannot take throws its code 1.
    void ReadPoints(wxString& file, XKvPointMap& map, XKvPointList& list);
    // Difference points T - S for the source points S with a target point T
    // of that name, with the standard deviations sqrt(S² + T²) (those of the
    // one stochastic side, none when neither is). Source points without a
    // target are reported on the error stream.
    void UpdatePoints();

    // A copy under its name in the difference map only: 0, or 1 when the
    // name is taken (nothing changes).
    int AddPoint(CXKvPoint* point);
    int AddPoint(CXKvPoint& point);
    bool ExistPoint(wxString& name);
    // Null (and "point non existent" on the error stream) for a missing name.
    CXKvPoint* GetPoint(wxString& name);
    int GetCountPoints() { return static_cast<int>(m_diff.size()); }
    XKvPointMap* GetPoints() { return &m_diff; }
    XKvPointList* GetPointsList() { return &m_diffList; }
    XKvPointMap* GetPointsSource() { return &m_source; }
    XKvPointList* GetPointsSourceList() { return &m_sourceList; }
    XKvPointMap* GetPointsTarget() { return &m_target; }
    XKvPointList* GetPointsTargetList() { return &m_targetList; }

    // x, y, z: the means of the difference points (NaN without any); the
    // standard deviations and correlations 0.
    DB_koord& GetCentrePoint() { return m_centre; }
    void compute_mittelp();

    // Appends polygon unless it is already held; the area owns it then.
    void AddUStPolygon(CXPolygon* polygon);

    // Deletes the points of map and empties it.
    void ClearPoints(XKvPointMap& map);
    // All points deleted, all maps and lists empty.
    void ClearPoints();
    // Empties list without deleting its points.
    void ClearPointsList(XKvPointList& list);
    // Name empty, then ClearPoints.
    void ClearAll();

    // Listings of the difference points on the standard output.
    void stuetzpunkte_out();
    void stuetzpunkte_out_sol();
    // Exchanges the axes of every difference point.
    void xy2yx();

  private:
    wxString m_name;
    XKvPointMap m_diff;
    XKvPointList m_diffList;
    XKvPointMap m_source;
    XKvPointList m_sourceList;
    XKvPointMap m_target;
    XKvPointList m_targetList;
    CXLuskSysDtm* m_system = nullptr;
    wxString m_targetName;
    DB_koord m_centre{};
    XPolygonList m_polygons;
    bool m_verbose = false;
    void* m_userData = nullptr;
};

// Areas in order; owns them only after DeleteContents(true).
WX_DECLARE_USER_EXPORTED_LIST(CXFlaeche, XFlaecheList, TRAFOKERN_API);
