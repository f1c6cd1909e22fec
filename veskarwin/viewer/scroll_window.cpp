/*
 * Keeps the canvas's data: reference and transformed points, residual series, georeference and
 * background picture, with the switches that decide what is painted. A point enters through
 * AddCoord, which projects it to picture pixels and files the record in a list that owns it and in
 * a hash by name that merely points at it, so the two must change together. AddResidualSeries
 * finds reference points through that hash and stores differences in their records. A new
 * georeference leaves existing records as they are until ReprojectAll runs. The memory DC keeps
 * the picture selected, so a bitmap is deselected before it is dropped.
 */
#include "scroll_window.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "pixel_math.h"
#include "trafokern/init_db_koord.h"
#include "trafokern/kv_exception.h"

namespace {

// The picture's georeference when none with ten values is set: one image
// pixel is about 14 m of Gauss-Krueger coordinates.
constexpr double kBuiltInGeoreference[10] = {
    2557575.0,          5678450.0,         -2556778.138397428, -0.156943779944413,
    -928.5090282122565, 0.005377465357014, -5677298.262770114, -1071.966357312274,
    -0.61499594007546,  -0.000615315962932};

constexpr double kDegreesPerRadian = 57.29577951308232;

// Indexed by projection type minus 1: type 1 is GK, type 5 is TRM. The range check in ProjectCoord
// must match the length of this table.
const char* const kProjectionNames[] = {"GK", "UTM", "SOL", "LAM", "TRM"};

}  // namespace

CScrollWindow::CScrollWindow(wxWindow* parent, bool showReferencePoints, bool showTransformedPoints,
                             bool showReferenceLabels, bool showTransformedLabels)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxSUNKEN_BORDER | wxALWAYS_SHOW_SB),
      m_memoryDC(std::make_unique<wxMemoryDC>()),
      m_system(std::make_unique<CXLuskSysDtm>("BESSEL")),
      m_labelFont(*wxNORMAL_FONT),
      m_showReferencePoints(showReferencePoints),
      m_showTransformedPoints(showTransformedPoints),
      m_showReferenceLabels(showReferenceLabels),
      m_showTransformedLabels(showTransformedLabels) {
    m_system->SetProjParams(wxString("GK"), 0, 0);
    SetScrollbars(1, 1, 500, 500);
    // wxImage reads only BMP until its handlers are registered; LoadBackgroundBitmap relies on the
    // other formats being there.
    wxInitAllImageHandlers();
}

CScrollWindow::~CScrollWindow() {
    // A bitmap must not be deleted while a DC has it selected, and the DC member still exists at
    // this point.
    m_memoryDC->SelectObject(wxNullBitmap);
    DeleteOwnedBitmap();
}

void CScrollWindow::RemoveReferencePoint(CXKvPoint* point) {
    RemoveCoord(point, &m_reference, &m_referenceHash, true);
}

void CScrollWindow::RemoveTransformedPoint(CXKvPoint* point) {
    RemoveCoord(point, &m_transformed, &m_transformedHash, true);
}

// Finds the record by the point's address but erases the hash entry by its name, so the name must
// not have changed since AddCoord. An unknown point removes nothing, though a requested redraw
// still happens.
void CScrollWindow::RemoveCoord(CXKvPoint* point, SViewCoordList* list, SViewCoordHash* hash,
                                bool redraw) {
    for (auto it = list->begin(); it != list->end(); ++it) {
        if ((*it)->point != point) continue;
        hash->erase(point->GetName());
        // The record goes, the point stays the caller's.
        (*it)->ownsPoint = false;
        list->erase(it);
        break;
    }
    if (redraw) Redraw();
}

SViewCoord* CScrollWindow::AddCoord(CXKvPoint* point, SViewCoordList* list, SViewCoordHash* hash) {
    // Thrown as a pointer, so a handler has to catch CXKvException*.
    if (hash->find(point->GetName()) != hash->end()) throw new CXKvException("point exists", 2);
    auto record = std::make_unique<SViewCoord>();
    record->point = point;
    ProjectCoord(record.get());
    SViewCoord* added = record.get();
    // The vector holds pointers, so the hash entries stay valid when it grows and moves its
    // elements.
    list->push_back(std::move(record));
    (*hash)[point->GetName()] = added;
    m_active = true;
    return added;
}

void CScrollWindow::ProjectCoord(SViewCoord* record) {
    double u = record->point->GetX(), v = record->point->GetY();
    // Other types, such as the default -1, use the coordinates as they are. With types 1 to 5, u
    // and v become degrees, so the georeference must be in degrees too.
    if (m_projectionType >= 1 && m_projectionType <= 5) {
        m_system->SetProjParams(wxString(kProjectionNames[m_projectionType - 1]), 0, 0);
        DB_koord in, out;
        init_DB_koord(&in);
        init_DB_koord(&out);
        in.x = record->point->GetY();  // northing first
        in.y = record->point->GetX();
        in.z = 0;
        tr_HRh2BLh(&in, m_system->GetSys(), &out, nullptr);
        u = out.x * kDegreesPerRadian;
        v = out.y * kDegreesPerRadian;
    }
    // Any count other than ten falls back to the built-in values without a message.
    const double* p = m_georeference.size() == 10 ? m_georeference.data() : kBuiltInGeoreference;
    const double du = (u - p[0]) / 1000, dv = (v - p[1]) / 1000;
    // Bilinear in the offsets from p[0] and p[1], scaled by 1000. With the built-in values the
    // origin itself gives imageX = 2557575 - 2556778.14 = 796.86; 1000 m further east adds 1000 -
    // 928.51 = 71.49 pixels, and 1000 m further north changes imageY by 1000 - 1071.97 = -71.97,
    // so north is up.
    record->imageX = dv * p[3] + p[2] + du * p[4] + du * p[5] * dv + u;
    record->imageY = dv * p[7] + p[6] + du * p[8] + du * p[9] * dv + v;
}

void CScrollWindow::AddReferencePoint(CXKvPoint* point) {
    // Ownership is set only after AddCoord has returned: if it throws on a duplicate name, the
    // point is still the caller's.
    AddCoord(point, &m_reference, &m_referenceHash)->ownsPoint = true;
    m_referenceChanged = true;
}

void CScrollWindow::AddTransformedPoint(CXKvPoint* point) {
    AddCoord(point, &m_transformed, &m_transformedHash);
    m_transformedChanged = true;
}

void CScrollWindow::SetReferencePoints(XKvPointList* points) {
    // This deletes the reference points the canvas owns, so the new list must not contain one of
    // them.
    ClearReferencePoints();
    for (auto* node = points->GetFirst(); node; node = node->GetNext()) {
        AddCoord(node->GetData(), &m_reference, &m_referenceHash)->ownsPoint = true;
        m_referenceChanged = true;
    }
}

void CScrollWindow::SetTransformedPoints(XKvPointList* points) {
    ClearTransformedPoints();
    for (auto* node = points->GetFirst(); node; node = node->GetNext()) {
        AddCoord(node->GetData(), &m_transformed, &m_transformedHash);
        m_transformedChanged = true;
    }
}

void CScrollWindow::ClearCoords(SViewCoordList& list, SViewCoordHash& hash) {
    // The hash holds bare pointers to the list's records, so it is emptied before they are
    // destroyed.
    hash.clear();
    list.clear();
}

void CScrollWindow::ClearReferencePoints() {
    m_series.clear();
    ClearCoords(m_reference, m_referenceHash);
    // Refresh only requests a later paint, so the fields set below are in place when Render runs.
    Redraw();
    m_referenceChanged = false;
    m_active = false;
    // -10 stands for no computed bar; DrawLegend draws nothing while it holds.
    m_scaleBarLength = -10;
    m_scaleBarDirty = true;
}

void CScrollWindow::ClearTransformedPoints() {
    ClearCoords(m_transformed, m_transformedHash);
    Redraw();
    m_active = false;
    m_transformedChanged = false;
    // The cursor is an index into the list just emptied.
    m_cursor = -1;
}

void CScrollWindow::ReprojectAll() {
    for (auto& record : m_reference) ProjectCoord(record.get());
    for (auto& record : m_transformed) ProjectCoord(record.get());
}

bool CScrollWindow::IsInsideView(CXKvPoint* point) {
    // The temporary record keeps ownsPoint false, so its destructor leaves the caller's point
    // alone.
    SViewCoord record;
    record.point = point;
    ProjectCoord(&record);
    const wxSize size = GetVirtualSize();
    return record.imageX >= 0 && record.imageX <= size.x && record.imageY >= 0 &&
           record.imageY <= size.y;
}

void CScrollWindow::AddResidualSeries(XKvPointList* points, wxColour colour, wxString label) {
    m_series.push_back(SResidualInfo{colour, label, false, false});
    // The new series has index n - 1. A point found by series 1 and 3 but not by 2 ends with three
    // entries, the middle one zero; a point that this series misses keeps its smaller
    // residualCount and is skipped when the series is drawn.
    const size_t n = m_series.size();
    for (auto* node = points->GetFirst(); node; node = node->GetNext()) {
        CXKvPoint* point = node->GetData();
        auto found = m_referenceHash.find(point->GetName());
        if (found == m_referenceHash.end()) continue;
        SViewCoord* record = found->second;
        // Earlier series that missed this point keep zeros.
        record->residualCount = static_cast<int>(n);
        record->dx.resize(n, 0.0);
        record->dy.resize(n, 0.0);
        record->dz.resize(n, 0.0);
        record->hasResiduals = true;
        record->dx[n - 1] = point->GetX() - record->point->GetX();
        record->dy[n - 1] = point->GetY() - record->point->GetY();
        record->dz[n - 1] = point->GetZ() - record->point->GetZ();
    }
}

void CScrollWindow::SetGeoreference(int count, const double* values) {
    SetGeoreference(count, values, -1);
}

void CScrollWindow::SetGeoreference(int count, const double* values, int projectionType) {
    m_georeference.assign(values, values + (count > 0 ? count : 0));
    m_projectionType = projectionType;
}

void CScrollWindow::DeleteOwnedBitmap() {
    if (m_bitmapOwned) delete m_bitmap;
    m_bitmap = nullptr;
    m_bitmapOwned = false;
}

void CScrollWindow::SetBitmapExtent(wxBitmap* bitmap, bool owned) {
    m_memoryDC->SelectObject(wxNullBitmap);
    // Passing the current bitmap again must not delete it.
    if (bitmap != m_bitmap) DeleteOwnedBitmap();
    m_bitmap = bitmap;
    m_extentX = bitmap->GetWidth();
    m_extentY = bitmap->GetHeight();
    // Scroll units are 10 pixels: a picture 800 wide at zoom 2 gets 80 * 2 = 160 units, or 1600
    // pixels.
    SetScrollbars(10, 10, TruncPixel((m_extentX / 10) * m_zoom),
                  TruncPixel((m_extentY / 10) * m_zoom));
    PrepareMemoryDC();
    ZoomToExtent();
    m_bitmapOwned = owned;
}

void CScrollWindow::SetBackgroundBitmap(wxBitmap* bitmap) {
    SetBitmapExtent(bitmap, false);
}

void CScrollWindow::LoadBackgroundBitmap(wxString path, int type) {
    // The old picture goes before the new one is tried, so after a failed load the canvas has
    // none.
    ReleaseBitmap();
    auto bitmap = std::make_unique<wxBitmap>();
    bool loaded = false;
    {
        // The toolkit logs its own error too; the message below is the one
        // the user sees.
        wxLogNull quiet;
        loaded = type != wxBITMAP_TYPE_INVALID &&
                 bitmap->LoadFile(path, static_cast<wxBitmapType>(type)) && bitmap->IsOk();
    }
    if (!loaded) {
        wxMessageBox(wxString::Format("Probleme beim Oeffnen der Datei '%s'!", path), "DORMEL",
                     wxOK);
        return;
    }
    SetBitmapExtent(bitmap.release(), true);
}

void CScrollWindow::ReleaseBitmap() {
    m_memoryDC->SelectObject(wxNullBitmap);
    DeleteOwnedBitmap();
    m_active = false;
}

void CScrollWindow::PrepareMemoryDC() {
    m_memoryDC->SelectObject(wxNullBitmap);
    m_memoryDC = std::make_unique<wxMemoryDC>();
    if (m_bitmap && m_bitmap->IsOk()) m_memoryDC->SelectObject(*m_bitmap);
}

// The residual in millimetres that is drawn 50 pixels long: at 10, a residual of 20 mm becomes 100
// pixels.
void CScrollWindow::SetResidualScale(double mm) {
    m_residualScale = mm;
    Redraw();
}

void CScrollWindow::ShowBitmap(bool show) {
    if (show == m_showBitmap) return;
    m_showBitmap = show;
    Redraw();
}

void CScrollWindow::ShowReferencePoints(bool show) {
    m_showReferencePoints = show;
    Redraw();
}

void CScrollWindow::ShowReferenceLabels(bool show) {
    m_showReferenceLabels = show;
    Redraw();
}

void CScrollWindow::ShowScales(bool show) {
    m_showScales = show;
    Redraw();
}

void CScrollWindow::ShowTransformedPoints(bool show) {
    m_showTransformedPoints = show;
    m_crosshairMode = show;
    Redraw();
}

void CScrollWindow::ShowTransformedLabels(bool show) {
    if (show == m_showTransformedLabels) return;
    m_showTransformedLabels = show;
    Redraw();
}

void CScrollWindow::ShowResidualPositions(bool show, int series) {
    if (series >= 0 && series < GetResidualSeriesCount()) m_series[series].showPositions = show;
    Redraw();
}

void CScrollWindow::ShowResidualHeights(bool show, int series) {
    if (series >= 0 && series < GetResidualSeriesCount()) m_series[series].showHeights = show;
    Redraw();
}
