// Reading the point files of an area and building its difference points.
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

#include "c_format.h"
#include "plane_console.h"
#include "trafokern/flaeche.h"
#include "trafokern/kv_exception.h"

using trafokern::CFormat;
using trafokern::PrintErr;
using trafokern::Utf8;

void CXFlaeche::ReadPointsSource(wxString& file) {
    ReadPoints(file, m_source, m_sourceList);
}

void CXFlaeche::ReadPointsTarget(wxString& file) {
    ReadPoints(file, m_target, m_targetList);
}

void CXFlaeche::ReadPoints(wxString& file) {
    ReadPoints(file, m_diff, m_diffList);
}

void CXFlaeche::ReadPoints(wxString& file, XKvPointMap& map, XKvPointList& list) {
    std::unique_ptr<wxFileInputStream> opened;
    {
        // The exception reports a file that cannot be opened, not the log.
        wxLogNull quiet;
        opened = std::make_unique<wxFileInputStream>(file);
    }
    wxFileInputStream& raw = *opened;
    if (!raw.IsOk()) throw new CXKvException("CXFlaeche::ReadPoints while open file", 600);
    wxBufferedInputStream in(raw);
    ClearPoints(map);
    ClearPointsList(list);
    for (;;) {
        std::unique_ptr<CXKvPoint> point;
        try {
            point = std::make_unique<CXKvPoint>();
        } catch (const std::bad_alloc&) {
            throw new CXKvException("CXFlaeche::ReadPoints not enough memory", 601);
        }
        const int result = point->ReadPoint(in, false, true, nullptr);
        if (result == 2) break;
        if (result != 0) continue;
        if (map.count(point->GetName())) {
            compute_mittelp();
            throw new CXKvException(
                wxString::FromUTF8(CFormat("CXFlaeche::ReadPoints point %s exists",
                                           Utf8(point->GetName()).c_str())),
                602);
        }
        map[point->GetName()] = point.get();
        list.Append(point.release());
    }
    compute_mittelp();
}

namespace {

// The difference's standard deviation of one axis.
double Combined(double s, double t) {
    return std::sqrt(s * s + t * t);
}

}  // namespace

void CXFlaeche::UpdatePoints() {
    ClearPoints(m_diff);
    ClearPointsList(m_diffList);
    const int sources = static_cast<int>(m_source.size());
    if (m_verbose) {
        PrintErr(CFormat("update %d points\n", sources));
        PrintErr(CFormat("have %d source points\n", sources));
        PrintErr(CFormat("have %d target points\n", static_cast<int>(m_target.size())));
    }
    for (const auto& [name, s] : m_source) {
        const auto found = m_target.find(name);
        if (found == m_target.end()) {
            PrintErr(CFormat("point %s was not found in target points\n", Utf8(name).c_str()));
            continue;
        }
        const CXKvPoint* t = found->second;
        std::unique_ptr<CXKvPoint> d;
        try {
            d = std::make_unique<CXKvPoint>(name, t->x() - s->x(), t->y() - s->y(), t->z() - s->z(),
                                            0, 0, 0, 0, 0, 0);
        } catch (const std::bad_alloc&) {
            throw new CXKvException("not enough memory", 603);
        }
        d->SetStochFlag(s->IsStoch() || t->IsStoch());
        if (s->IsStoch() && t->IsStoch()) {
            d->sx() = Combined(s->sx(), t->sx());
            d->sy() = Combined(s->sy(), t->sy());
            d->sz() = Combined(s->sz(), t->sz());
        } else if (d->IsStoch()) {
            const CXKvPoint* side = s->IsStoch() ? s : t;
            d->sx() = side->sx();
            d->sy() = side->sy();
            d->sz() = side->sz();
        }
        m_diff[name] = d.get();
        m_diffList.Append(d.release());
    }
    if (m_verbose)
        PrintErr(CFormat("have %d difference points\n", static_cast<int>(m_diff.size())));
    compute_mittelp();
}
