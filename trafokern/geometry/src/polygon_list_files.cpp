// Reading the points, lines and areas files of a partition.
#include <wx/arrstr.h>

#include <cmath>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "c_format.h"
#include "plane_console.h"
#include "text_file_lines.h"
#include "trafokern/kv_exception.h"
#include "trafokern/polygon_list.h"

using trafokern::CFormat;
using trafokern::PrintOut;
using trafokern::TextFileLines;
using trafokern::Utf8;

namespace {

// Records of a fixed number of tokens, across line ends. A record cut off by
// the end of the file is not given.
class Records {
  public:
    // Keeps a reference to the reader, which has to outlive this object.
    Records(TextFileLines& in, size_t size) : m_in(in), m_size(size) {}

    // Tokens left over from one line stay in m_pending for the next record. With a size of 4, a
    // line of 6 tokens gives one record and leaves 2 waiting, and the next line has to supply at
    // least 2 more.
    bool Next(std::vector<wxString>& record) {
        while (m_pending.size() < m_size) {
            wxString line;
            if (!m_in.Next(line)) return false;
            for (wxString& token : trafokern::Tokens(line)) m_pending.push_back(std::move(token));
        }
        record.assign(m_pending.begin(), m_pending.begin() + m_size);
        m_pending.erase(m_pending.begin(), m_pending.begin() + m_size);
        return true;
    }

  private:
    TextFileLines& m_in;
    size_t m_size;
    std::vector<wxString> m_pending;
};

// ToCDouble expects a decimal point whatever the locale is. The finite test also turns away texts
// for infinity or NaN, which can parse as numbers but would spoil later comparisons.
bool ToNumber(const wxString& token, double& value) {
    return token.ToCDouble(&value) && std::isfinite(value);
}

// The line names of the areas while they are read. The polygons point to
// them until reading ends, also when it ends by an exception.
class AreaLineNames {
  public:
    AreaLineNames() = default;
    // A copy would reset the user data of the same polygons a second time, possibly while the
    // other object still needs it.
    AreaLineNames(const AreaLineNames&) = delete;
    AreaLineNames& operator=(const AreaLineNames&) = delete;
    // Resets the pointers before m_lists frees the arrays they point to. The polygons must still
    // exist at this time; they do, as m_polygons owns them beyond the end of ReadAreas.
    ~AreaLineNames() {
        for (auto& [polygon, names] : m_lists) polygon->SetUserData(nullptr);
    }

    // The list takes the array before the polygon learns its address, so a failing emplace_back
    // leaves no dangling pointer. Later growth of the vector moves the unique_ptr but not the
    // array, and the address stays valid.
    void Attach(CXPolygon* polygon, std::unique_ptr<wxArrayString> names) {
        m_lists.emplace_back(polygon, std::move(names));
        polygon->SetUserData(m_lists.back().second.get());
    }

  private:
    std::vector<std::pair<CXPolygon*, std::unique_ptr<wxArrayString>>> m_lists;
};

}  // namespace

// Throws a pointer, like the other errors of the partition, so handlers have to catch
// CXKvException* and not a reference.
void CXPolygonList::ThrowUnreadable(const char* kind, const wxString& file) {
    throw new CXKvException(
        wxString::FromUTF8(CFormat("error while reading %s file %s", kind, Utf8(file).c_str())),
        808);
}

void CXPolygonList::ReadPoints(TextFileLines& in, const wxString& file, SPoint3DMap& byName) {
    Records records(in, 4);
    std::vector<wxString> r;
    while (records.Next(r)) {
        // Held by a unique_ptr until the coordinates are read, so that the exception for a bad
        // number frees the record.
        auto point = std::make_unique<SPoint3D>();
        point->name = r[0];
        if (!ToNumber(r[1], point->x) || !ToNumber(r[2], point->y) || !ToNumber(r[3], point->z))
            ThrowUnreadable("points", file);
        // A name given twice: the last record counts, as in a map.
        byName[point->name] = point.get();
        // An overwritten record stays in m_points and is counted. After "A 1 2 3" and "A 4 5 6"
        // the list holds two points, while lines naming A get the one at 4, 5, 6.
        m_points.Append(point.release());
    }
    PrintOut(CFormat("red %d points from %s\n", static_cast<int>(m_points.GetCount()),
                     Utf8(file).c_str()));
}

// Needs the finished point map, as lines store pointers to its records. A record is the line name,
// start point, end point and the two areas beside the line.
void CXPolygonList::ReadLines(TextFileLines& in, const wxString& file, const SPoint3DMap& points) {
    Records records(in, 5);
    std::vector<wxString> r;
    while (records.Next(r)) {
        const auto start = points.find(r[1]);
        const auto end = points.find(r[2]);
        if (start == points.end() || end == points.end()) {
            throw new CXKvException(
                wxString::FromUTF8(CFormat("error point %s or point %s not found ",
                                           Utf8(r[1]).c_str(), Utf8(r[2]).c_str())),
                800);
        }
        auto* line = new SLine;
        line->name = r[0];
        line->firstArea = r[3];
        line->secondArea = r[4];
        line->start = start->second;
        line->end = end->second;
        // The box doesn't depend on the direction of the line: from (4, 1) to (2, 5) it is x 2 to
        // 4 and y 1 to 5.
        line->minX = std::fmin(line->start->x, line->end->x);
        line->minY = std::fmin(line->start->y, line->end->y);
        line->maxX = std::fmax(line->start->x, line->end->x);
        line->maxY = std::fmax(line->start->y, line->end->y);
        // The owning list takes the line before the area check below, so that a line refused with
        // 804 is still deleted by Clear.
        m_lines.Append(line);
        m_linesByName[line->name] = line;
        // The area name "-1" stands for the outside. One such side makes an outside line, none an
        // inner line, and two are an error.
        const bool firstOutside = line->firstArea == "-1";
        const bool secondOutside = line->secondArea == "-1";
        if (firstOutside && secondOutside) throw new CXKvException("free lines does not word", 804);
        (firstOutside || secondOutside ? m_outsideLines : m_innerLines).Append(line);
    }
    const std::string name = Utf8(file);
    PrintOut(CFormat("red %d lines from %s\n", static_cast<int>(m_lines.GetCount()), name.c_str()));
    PrintOut(CFormat("red %d inner lines from %s\n", static_cast<int>(m_innerLines.GetCount()),
                     name.c_str()));
    PrintOut(CFormat("red %d outer lines from %s\n", static_cast<int>(m_outsideLines.GetCount()),
                     name.c_str()));
}

// Works line by line, unlike the other two readers, because the number of tokens varies. All areas
// are parsed first and get their nodes in a second pass.
void CXPolygonList::ReadAreas(TextFileLines& in, const wxString& file) {
    AreaLineNames nameLists;
    wxString text;
    while (in.Next(text)) {
        const std::vector<wxString> tokens = trafokern::Tokens(text);
        // A comment needs "#" as a token of its own; a first token such as "#F" is taken as an
        // area name.
        if (tokens.empty() || tokens[0] == "#") continue;
        long count = 0;
        if (tokens.size() < 2 || !tokens[1].ToLong(&count, 10))
            throw new CXKvException("error in area file read number of lines", 803);
        // The count must match the names that follow: "F 3 L1 L2 L3" has 5 tokens, less name and
        // count 3. A count of 0 without names passes and gives a polygon without nodes.
        if (count < 0 || static_cast<unsigned long>(count) != tokens.size() - 2)
            throw new CXKvException("error in area file", 802);
        std::unique_ptr<wxArrayString> names;
        std::unique_ptr<CXPolygon> polygon;
        // Both allocations sit inside the try, so running out of memory here is reported as 801
        // like any other file error.
        try {
            names = std::make_unique<wxArrayString>();
            for (size_t k = 2; k < tokens.size(); ++k) names->Add(tokens[k]);
            polygon = std::make_unique<CXPolygon>();
        } catch (const std::bad_alloc&) {
            throw new CXKvException("not enough memory", 801);
        }
        polygon->SetName(tokens[0]);
        // Appended before the name check, so the partition keeps it.
        CXPolygon* area = polygon.release();
        m_polygons.Append(area);
        nameLists.Attach(area, std::move(names));
        if (m_polygonsByName.count(area->GetName())) {
            throw new CXKvException(wxString::FromUTF8(CFormat("polygon with name %s exists",
                                                               Utf8(area->GetName()).c_str())),
                                    807);
        }
        m_polygonsByName[area->GetName()] = area;
    }
    PrintOut(CFormat("red %d areas from %s\n", static_cast<int>(m_polygons.GetCount()),
                     Utf8(file).c_str()));
    // Runs while nameLists is still alive, since FillPolygons reads the names through the user
    // data. An 805 or 806 stops the loop and leaves the areas before it filled.
    for (CXPolygon* polygon : m_polygons) {
        if (m_verbose) PrintOut(CFormat("polygon %s\n", Utf8(polygon->GetName()).c_str()));
        FillPolygons(*polygon, m_lines);
    }
}
