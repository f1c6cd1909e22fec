// Writes the run table of the built-in byte raster of Germany as C++ array
// lines "{count, value},". The map is a stand-in, not real Land boundaries: a
// fixed outline split among the Land codes by nearest seed. Only integer
// arithmetic is used, so every compiler and machine produces the same table.
// The program checks the table's fixed properties and fails otherwise.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int kNx = 475;
constexpr int kNy = 250;
constexpr int kCells = kNx * kNy;
constexpr int kRuns = 2441;
constexpr int kZeroCells = 46746;
constexpr int kMaxCount = 5434;

struct Run {
    int count;
    int value;
};

// The raster's first and last runs, which every user of it may rely on.
const Run kHead[] = {{4523, 0}, {5, 5}, {470, 0}, {6, 5}, {460, 0}, {2, 5}, {7, 0},  {6, 5},
                     {32, 0},   {6, 5}, {420, 0}, {6, 5}, {3, 0},   {9, 5}, {31, 0}, {7, 5}};
const Run kTail[] = {{13, 14}, {1, 0}, {1, 14}, {129, 0}, {53, 13}, {285, 0}, {5, 14}, {5434, 0}};

const int kCodes[] = {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  13,  14,  15, 16,
                      18, 33, 34, 35, 45, 67, 70, 79, 80, 96, 105, 110, 111, 112};

// Rows 13 to 236 carry the outline; the head ends in row 12, the tail starts
// in row 237. Points of each edge: (row offset, column).
constexpr int kFirstRow = 13;
constexpr int kLastRow = 236;
const std::pair<int, int> kSouthEdge[] = {{0, 232},  {40, 110},  {100, 45},
                                          {160, 50}, {200, 130}, {223, 236}};
const std::pair<int, int> kNorthEdge[] = {{0, 300},   {40, 415},  {100, 452},
                                          {160, 458}, {200, 432}, {223, 304}};

// Seeds in permille of the rows (along the outline) and of the row's width.
struct Seed {
    int along;
    int across;
    int code;
};
const Seed kSeeds[] = {
    {20, 500, 5},    {60, 300, 6},    {60, 700, 5},    {90, 150, 7},   {110, 850, 3},
    {130, 450, 4},   {150, 100, 8},   {170, 650, 9},   {200, 300, 10}, {220, 900, 11},
    {240, 550, 12},  {260, 150, 15},  {290, 750, 16},  {310, 400, 18}, {330, 950, 1},
    {350, 250, 33},  {370, 600, 34},  {390, 100, 35},  {410, 800, 45}, {430, 450, 67},
    {450, 200, 70},  {470, 700, 79},  {490, 950, 80},  {510, 350, 96}, {530, 600, 105},
    {550, 100, 110}, {570, 850, 111}, {590, 450, 112}, {610, 250, 3},  {630, 700, 4},
    {650, 50, 6},    {670, 500, 7},   {690, 900, 8},   {710, 300, 9},  {730, 650, 10},
    {750, 150, 11},  {770, 850, 12},  {790, 400, 13},  {810, 100, 15}, {830, 700, 16},
    {850, 300, 14},  {870, 900, 13},  {890, 550, 14},  {920, 200, 1},  {950, 700, 13},
    {980, 450, 14},
};

class Lcg {
  public:
    int Next(int range) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((m_state >> 33) % static_cast<std::uint64_t>(range));
    }

  private:
    std::uint64_t m_state = 20240607;
};

int Interpolate(const std::pair<int, int>* points, int n, int k) {
    for (int i = 0; i + 1 < n; ++i) {
        const auto [k0, v0] = points[i];
        const auto [k1, v1] = points[i + 1];
        if (k <= k1) return v0 + (v1 - v0) * (k - k0) / (k1 - k0);
    }
    return points[n - 1].second;
}

struct Interval {
    int lo;
    int hi;  // exclusive
};

template <std::size_t N>
int SumCells(const Run (&runs)[N]) {
    int sum = 0;
    for (const Run& run : runs) sum += run.count;
    return sum;
}

template <std::size_t N>
int ZeroCells(const Run (&runs)[N]) {
    int sum = 0;
    for (const Run& run : runs) sum += run.value == 0 ? run.count : 0;
    return sum;
}

void Fail(const char* what) {
    std::fprintf(stderr, "autostate_runs_gen: %s\n", what);
    std::exit(1);
}

// The outline with jittered edges, widened or narrowed row by row until the
// cells outside it are exactly the zero cells the table must have.
std::vector<Interval> Outline() {
    const int kHeadCells = SumCells(kHead);
    const int kTailCells = SumCells(kTail);
    const int middleZeros = kZeroCells - ZeroCells(kHead) - ZeroCells(kTail);
    // Cells of rows 12 and 237 between head and tail stay outside.
    const int partialRows =
        (kFirstRow * kNx - kHeadCells) + (kCells - kTailCells - kLastRow * kNx - kNx);
    const int rows = kLastRow - kFirstRow + 1;
    int inside = rows * kNx - (middleZeros - partialRows);

    Lcg lcg;
    std::vector<Interval> outline(rows);
    for (int k = 0; k < rows; ++k) {
        outline[k].lo = Interpolate(kSouthEdge, std::size(kSouthEdge), k) + lcg.Next(5) - 2;
        outline[k].hi = Interpolate(kNorthEdge, std::size(kNorthEdge), k) + lcg.Next(5) - 2;
        inside -= outline[k].hi - outline[k].lo;
    }
    for (int k = 0; inside != 0; k = (k + 37) % rows) {
        Interval& row = outline[k];
        const int step = inside > 0 ? 1 : -1;
        if (k % 2 == 0) {
            if (row.lo - step >= 1 && row.hi - row.lo + step >= 3) row.lo -= step, inside -= step;
        } else if (row.hi + step <= kNx - 1 && row.hi - row.lo + step >= 3) {
            row.hi += step, inside -= step;
        }
    }
    return outline;
}

std::int64_t Distance2(int row, int col, int seedRow, int seedCol) {
    // A row is 0.04 degrees of longitude, a column 0.02 degrees of latitude.
    const std::int64_t dr = 5 * (row - seedRow);
    const std::int64_t dc = 4 * (col - seedCol);
    return dr * dr + dc * dc;
}

struct Map {
    std::vector<int> cells = std::vector<int>(kCells, 0);
    std::vector<std::pair<int, int>> seeds;  // (row, col) of each kSeeds entry

    // The nearest seed's code, or the nearest other code than skip.
    int Code(int row, int col, int skip = -1) const {
        std::int64_t best = INT64_MAX;
        int code = 0;
        for (std::size_t s = 0; s < seeds.size(); ++s) {
            if (kSeeds[s].code == skip) continue;
            const std::int64_t d = Distance2(row, col, seeds[s].first, seeds[s].second);
            if (d < best) best = d, code = kSeeds[s].code;
        }
        return code;
    }
};

struct Span {
    int first;
    int count;
    int value;
};

std::vector<Span> Spans(const std::vector<int>& cells) {
    std::vector<Span> spans;
    for (int i = 0; i < kCells; ++i) {
        if (spans.empty() || spans.back().value != cells[i]) {
            spans.push_back({i, 1, cells[i]});
        } else {
            ++spans.back().count;
        }
    }
    return spans;
}

template <std::size_t N>
void Put(std::vector<int>& cells, int first, const Run (&runs)[N]) {
    for (const Run& run : runs)
        for (int c = 0; c < run.count; ++c) cells[first++] = run.value;
}

Map Build() {
    const std::vector<Interval> outline = Outline();
    Map map;
    for (const Seed& seed : kSeeds) {
        const int k = seed.along * (kLastRow - kFirstRow) / 1000;
        const Interval& row = outline[k];
        map.seeds.push_back({kFirstRow + k, row.lo + seed.across * (row.hi - row.lo - 1) / 1000});
    }
    for (int k = 0; k < static_cast<int>(outline.size()); ++k) {
        const int row = kFirstRow + k;
        for (int col = outline[k].lo; col < outline[k].hi; ++col)
            map.cells[row * kNx + col] = map.Code(row, col);
    }
    Put(map.cells, 0, kHead);
    Put(map.cells, kCells - SumCells(kTail), kTail);
    return map;
}

// Adds runs inside the outline without changing the zero cells: one cell at
// the end of a run taken by a third code (+1), then single cells of the
// neighbouring code in the middle of long runs (+2 each).
void AddRuns(Map& map) {
    const int middleFirst = SumCells(kHead);
    const int middleEnd = kCells - SumCells(kTail);
    std::vector<Span> spans = Spans(map.cells);
    int missing = kRuns - static_cast<int>(spans.size());
    if (missing < 0) Fail("the outline has too many runs");
    if (missing % 2 == 1) {
        for (std::size_t s = 0; s + 1 < spans.size(); ++s) {
            const Span& a = spans[s];
            const Span& b = spans[s + 1];
            if (a.first < middleFirst || a.value == 0 || b.value == 0 || a.count < 2) continue;
            int third = 0;
            for (int code : kCodes) {
                if (code != a.value && code != b.value) {
                    third = code;
                    break;
                }
            }
            map.cells[a.first + a.count - 1] = third;
            --missing;
            break;
        }
        spans = Spans(map.cells);
    }
    std::vector<Span> eligible;
    for (const Span& s : spans) {
        if (s.value != 0 && s.count >= 3 && s.first >= middleFirst &&
            s.first + s.count <= middleEnd)
            eligible.push_back(s);
    }
    const std::size_t speckles = static_cast<std::size_t>(missing / 2);
    if (speckles > eligible.size()) Fail("not enough long runs for the speckles");
    for (std::size_t i = 0; i < speckles; ++i) {
        const Span& s = eligible[i * eligible.size() / speckles];
        const int cell = s.first + s.count / 2;
        map.cells[cell] = map.Code(cell / kNx, cell % kNx, s.value);
    }
}

void Check(const std::vector<Span>& spans) {
    if (static_cast<int>(spans.size()) != kRuns) Fail("wrong number of runs");
    for (std::size_t i = 0; i < std::size(kHead); ++i) {
        if (spans[i].count != kHead[i].count || spans[i].value != kHead[i].value)
            Fail("head runs differ");
    }
    const std::size_t tailStart = spans.size() - std::size(kTail);
    for (std::size_t i = 0; i < std::size(kTail); ++i) {
        if (spans[tailStart + i].count != kTail[i].count ||
            spans[tailStart + i].value != kTail[i].value)
            Fail("tail runs differ");
    }
    int zeros = 0;
    int maxCount = 0;
    std::vector<bool> seen(256, false);
    for (const Span& s : spans) {
        if (s.value == 0) zeros += s.count;
        maxCount = std::max(maxCount, s.count);
        seen[s.value] = true;
    }
    if (zeros != kZeroCells) Fail("wrong number of zero cells");
    if (maxCount != kMaxCount) Fail("wrong largest count");
    for (int code : kCodes) {
        if (!seen[code]) Fail("a Land code is missing");
        seen[code] = false;
    }
    seen[0] = false;
    if (std::find(seen.begin(), seen.end(), true) != seen.end()) Fail("a value outside the codes");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) Fail("usage: autostate_runs_gen OUTPUT");
    Map map = Build();
    AddRuns(map);
    const std::vector<Span> spans = Spans(map.cells);
    Check(spans);
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) Fail("cannot write the output file");
    std::fputs("// Generated by autostate_runs_gen at build time; do not edit.\n", out);
    for (const Span& s : spans) std::fprintf(out, "{%d, %d},\n", s.count, s.value);
    if (std::fclose(out) != 0) Fail("cannot write the output file");
    return 0;
}
