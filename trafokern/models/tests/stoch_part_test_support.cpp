/*
 * Writes the coordinate texts, flat records and binary parts that the stochastic part tests read,
 * and looks up results by point name. Computed and target text go through one formatter, so both
 * list the same names in the same order. The grouped writers append to the caller's buffer and
 * return it, so the order of calls is the order of the bytes.
 */
#include "stoch_part_test_support.h"

#include <cstdio>

namespace stoch_test {

namespace {

std::string Lines(const std::vector<RefPoint>& points, bool target) {
    std::string text;
    char line[160];
    for (const RefPoint& p : points) {
        double v[3];
        for (int i = 0; i < 3; ++i) v[i] = p.computed[i] + (target ? p.residual[i] : 0.0);
        // Three numbers of at most 24 characters, three spaces and the line feed take 76 of the
        // 159 usable characters, so names of up to 83 characters fit. A longer line would be cut
        // and lose its line feed.
        std::snprintf(line, sizeof line, "%s %.17g %.17g %.17g\n", p.name.c_str(), v[0], v[1],
                      v[2]);
        text += line;
    }
    return text;
}

const SPoint3D* Lookup(SPoint3DMap& map, const std::string& name) {
    // A missing name gives null; the lookup adds no entry to the map.
    auto found = map.find(wxString(name));
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

std::string ComputedText(const std::vector<RefPoint>& points) {
    return Lines(points, false);
}

std::string TargetText(const std::vector<RefPoint>& points) {
    return Lines(points, true);
}

wxFileName FileName(const std::string& path) {
    return wxFileName(wxString::FromUTF8(path));
}

SStochasticPartV2 Record(const std::vector<SStPartPoint>& points, std::uint32_t version) {
    SStochasticPartV2 record;
    record.version = version;
    record.count = static_cast<std::uint32_t>(points.size());
    record.Points = points;
    return record;
}

Bytes PlainPart(std::uint32_t n, const std::vector<SStPartPoint>& points, double value1,
                double value2) {
    Bytes bytes;
    // The count is n as given and not points.size(), so a header can announce more or fewer
    // entries than follow.
    bytes.I32(3).I32(static_cast<std::int32_t>(n)).F64(value1).F64(value2);
    for (const SStPartPoint& p : points)
        bytes.I32(static_cast<std::int32_t>(p.id))
            .F64(p.x)
            .F64(p.y)
            .F64(p.z)
            .F64(p.dx)
            .F64(p.dy)
            .F64(p.dz);
    return bytes;
}

Bytes& GroupedHeader(Bytes& bytes, std::uint32_t version, std::uint32_t groups) {
    bytes.I32(static_cast<std::int32_t>(version)).I32(static_cast<std::int32_t>(groups));
    for (double v : {1.5, 2.5, 1.0, 2.0, 3.0, 4.0, 0.001}) bytes.F64(v);
    return bytes;
}

Bytes& GroupHeader(Bytes& bytes, std::uint32_t n, std::uint32_t code, std::uint32_t bx,
                   std::uint32_t by, std::uint32_t bz) {
    for (std::uint32_t v : {n, code, bx, by, bz}) bytes.I32(static_cast<std::int32_t>(v));
    return bytes;
}

Bytes& Point(Bytes& bytes, const GroupedPoint& p) {
    bytes.I32(static_cast<std::int32_t>(p.id)).F64(p.x).F64(p.y).F64(p.z);
    for (std::uint32_t m : {p.mx, p.my, p.mz}) bytes.I32(static_cast<std::int32_t>(m));
    return bytes.U8(p.sx).U8(p.sy).U8(p.sz);
}

const SPoint3D* Residual(CXTrStochPart& part, const std::string& name) {
    SPoint3DMap map;
    part.GetRefPoints(map);
    return Lookup(map, name);
}

const SPoint3D* Coordinate(CXTrStochPart& part, const std::string& name) {
    SPoint3DMap map;
    part.GetRefPointsCoords(map);
    return Lookup(map, name);
}

}  // namespace stoch_test
