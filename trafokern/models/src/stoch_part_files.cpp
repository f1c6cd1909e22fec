// The text files of the stochastic part: reference coordinates and station ids.
#include <wx/ffile.h>
#include <wx/log.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>

#include "c_format.h"
#include "plane_console.h"
#include "text_file_lines.h"
#include "trafokern/kv_exception.h"
#include "trafokern/stoch_part.h"
#include "word_reader.h"

using trafokern::CFormat;
using trafokern::Utf8;

namespace {

struct FileCloser {
    // A unique_ptr does not call its deleter for null, so a failed fopen needs no test here.
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenText(const wxFileName& name) {
    // The result is null when the file cannot be opened; callers test it.
    return File(std::fopen(name.GetFullPath().utf8_str(), "r"));
}

// The next "name x y z" record, whatever the line structure; false at the
// end or at the first record that is not one.
bool NextRecord(trafokern::WordReader& in, std::string& name, std::array<double, 3>& xyz) {
    // Stops at the first field that fails, so after false the arguments may be partly overwritten
    // and must not be used.
    return in.Word(name) && in.Number(xyz[0]) && in.Number(xyz[1]) && in.Number(xyz[2]);
}

// An unsigned decimal id in the 32-bit range.
bool ParseId(const wxString& token, std::uint32_t& id) {
    // The first character has to be a digit because the conversion itself would accept a sign and
    // turn -1 into a huge number. ToULong also fails on trailing characters, as in 12a. The upper
    // limit matters where unsigned long has 64 bits: 4294967296 is refused there.
    unsigned long value = 0;
    if (token.empty() || !wxIsdigit(token[0]) || !token.ToULong(&value) || value > UINT32_MAX)
        return false;
    id = static_cast<std::uint32_t>(value);
    return true;
}

}  // namespace

// Pairs the two files by point name. The position of a point comes from computed, its residual is
// target minus computed. It fills the maps and the rounded entries but not the flat record, which
// is left to the caller. False means that a file could not be opened and nothing was changed.
bool CXTrStochPart::MakeRefPoints(wxFileName& computed, wxFileName& target, std::size_t& named) {
    File first = OpenText(computed);
    File second = OpenText(target);
    if (!first || !second) return false;
    // Holds the computed file by name; a name given twice keeps its last coordinates.
    std::unordered_map<std::string, std::array<double, 3>> table;
    {
        trafokern::WordReader in(first.get());
        std::string name;
        std::array<double, 3> xyz{};
        while (NextRecord(in, name, xyz)) table[name] = xyz;
    }
    // Counts the distinct names of the computed file, not the pairs found.
    named = table.size();
    // New ids follow those held, so that they never replace held points.
    std::uint32_t id = m_residualsById.empty() ? 0 : GetMaxPointId() + 1;
    trafokern::WordReader in(second.get());
    std::string name;
    std::array<double, 3> t{};
    while (NextRecord(in, name, t)) {
        auto found = table.find(name);
        // A name missing from the computed file uses up no id, so the new ids stay consecutive.
        if (found == table.end()) continue;
        const std::array<double, 3>& c = found->second;
        const wxString label = wxString::FromUTF8(name);
        // A computed x of 100.00 and a target x of 100.02 give a residual dx of 0.02.
        EnterPoint(id, label, label, c[0], c[1], c[2], t[0] - c[0], t[1] - c[1], t[2] - c[2]);
        AddToPointShort(m_residualsById[static_cast<std::int32_t>(id)].get());
        ++id;
    }
    return true;
}

void CXTrStochPart::ReadRefPoints(wxFileName& computed, wxFileName& target) {
    std::size_t named = 0;
    if (!MakeRefPoints(computed, target, named)) return;
    RebuildPoints();
    ComputeStdDevs();
}

// Replaces the coordinate records and keeps the residuals, then links the two by id. A file that
// cannot be opened leaves the old coordinates in place.
void CXTrStochPart::ReadRefStatIds(wxFileName& file) {
    const wxString path = file.GetFullPath();
    // A line that cannot be read at all ends the file, with the line error.
    trafokern::TextFileLines lines(
        path, [&] { wxLogMessage("error while reading ref stations id file %s\n", path); });
    if (!lines.IsOk()) return;
    // The name map only points into the id map, so it is emptied first.
    m_coordsByName.clear();
    m_coordsById.clear();
    wxString line;
    for (int number = 1; lines.Next(line); ++number) {
        // A # anywhere in the line, not just at its start, makes it a comment. Such lines still
        // count in number, so messages give the true line of the file.
        if (line.Find('#') != wxNOT_FOUND) continue;
        const std::vector<wxString> tokens = trafokern::Tokens(line);
        std::uint32_t id = 0;
        double xyz[3] = {0, 0, 0};
        // The fields are id, name, x, y, z. The size is tested first, which guards the token
        // accesses after it. ToCDouble reads a decimal point whatever the locale.
        if (tokens.size() < 5 || !ParseId(tokens[0], id) || !tokens[2].ToCDouble(&xyz[0]) ||
            !tokens[3].ToCDouble(&xyz[1]) || !tokens[4].ToCDouble(&xyz[2])) {
            wxLogMessage("error while reading ref stations id file %s\n", path);
            continue;
        }
        // The later line replaces the earlier one, but not unnoticed.
        if (Find(m_coordsById, id))
            wxLogMessage("station id %lu given again in line %d of ref stations id file %s\n",
                         static_cast<unsigned long>(id), number, path);
        auto record =
            std::make_unique<SPoint3D>(SPoint3D{id, xyz[0], xyz[1], xyz[2], tokens[1], nullptr});
        ReplaceRecord(m_coordsById, m_coordsByName, std::move(record));
    }
    bool missing = false;
    // Linking waits until all lines are read, since a later line may replace a record.
    for (auto& entry : m_coordsById) {
        auto residual = m_residualsById.find(entry.first);
        entry.second->partner =
            residual == m_residualsById.end() ? nullptr : residual->second.get();
        missing = missing || !entry.second->partner;
    }
    // Thrown after the loop, so by then each record has its partner or null, not a link left half
    // done.
    if (missing) throw new CXKvException("point not found", 506);
}

void CXTrStochPart::WriteRefStatIds(wxFileName& file) {
    wxFFile out;
    {
        wxLogNull quiet;
        // A file that cannot be opened for writing ends the call without a message.
        if (!out.Open(file.GetFullPath(), "w")) return;
    }
    // All three heading lines contain a #, so ReadRefStatIds skips them when the file is read
    // back.
    std::string text(79, '#');
    text += "\n# reference coordinates and ids for veskar rover transformation              #\n";
    text += CFormat("# %4s %12s %16s %16s %16s        #\n", "ID", "name", "x", "y", "z");
    std::vector<const SPoint3D*> records;
    for (const auto& entry : m_coordsById) records.push_back(entry.second.get());
    // The map runs by signed key, which would put id 4000000000 before 5; the file is sorted by
    // the unsigned id instead.
    std::sort(records.begin(), records.end(),
              [](const SPoint3D* a, const SPoint3D* b) { return a->id < b->id; });
    for (const SPoint3D* r : records)
        text += CFormat("%6ld %12s %16.5lf %16.5lf %16.5lf\n", static_cast<long>(r->id),
                        Utf8(r->name).c_str(), r->x, r->y, r->z);
    out.Write(text.data(), text.size());
}
