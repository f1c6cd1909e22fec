// Writes the self-test input of the desktop program's end-to-end run from
// direct calls of the service library in the test root, and beside it the
// differences the self-test must report: each combination's result as the
// program shows it (four decimals), subtracted from its target row.
//   veskarwin_e2e_rows ROOT INPUT_FILE EXPECTED_FILE
//
// Rows (numbers from 1): 1 a Gauss-Krueger point of NISA7P_P53, 2 its ETRS89
// UTM position, 3 the same point in NISA7P_P55, 4 its ETRS89 UTM position
// 5 m too far east (the deliberately wrong row), then two main-meridian rows,
// an approximate-height row, and a row of the AutoState patch, which would
// show in a combination if the self-test selected that patch.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "capi_library.h"

namespace {

namespace fs = std::filesystem;

struct Point {
    double x, y, z;
};

// The point as the program's entry panels show it.
std::string Text(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return buffer;
}

Point Shown(const Point& p) {
    return {std::stod(Text(p.x)), std::stod(Text(p.y)), std::stod(Text(p.z))};
}

// The program's own copy of the service library in ROOT/bin, so that the
// library takes ROOT as its installation root as it does in the program.
class Service {
  public:
    explicit Service(const fs::path& root)
        : m_library(capi_test::CapiLibrary::Installed{root / "bin" / "libveskar_ni.so"}) {
        int status = -1;
        m_handle = m_library.VeskarInit(&status);
        if (m_handle == nullptr || status != 0)
            throw std::runtime_error("VeskarInit: " + std::to_string(status));
    }
    ~Service() { m_library.VeskarDestroy(m_handle); }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // One point; type is the form of the ETRS89 side (0 geographic, 2 UTM).
    Point Call(const char* land, const char* mode, int type, const Point& in, int strip = 0) {
        const DB_koord record{in.x, in.y, in.z, 0.001, 0.001, 0.001, 0, 0, 0};
        DB_koord out{};
        const int code = m_library.VeskarStructEx(m_handle, land, mode, type, 0, 0, &record, &out,
                                                  strip != 0, strip);
        if (code != 0)
            throw std::runtime_error(std::string("VeskarStructEx ") + land + " " + mode + ": " +
                                     std::to_string(code));
        return {out.x, out.y, out.z};
    }
    // Between two Land systems through ETRS89, as the program goes.
    Point LandToLand(const char* from, const char* to, const Point& in) {
        return Call(to, "ETLS", 0, Call(from, "LSET", 0, in));
    }

  private:
    capi_test::CapiLibrary m_library;
    void* m_handle = nullptr;
};

struct Row {
    std::string name, frame, projection, land, other;
    Point point;
    std::vector<int> targets;
    int meridian = 0;
};

void WriteRows(const std::string& file, const std::vector<Row>& rows) {
    std::ofstream out(file);
    out << rows.size() << "\n";
    for (const Row& r : rows) {
        out << r.name << " " << r.frame << " PROJ " << r.projection << " " << r.land << " "
            << r.other << " - " << Text(r.point.x) << " " << Text(r.point.y) << " "
            << Text(r.point.z) << " #";
        if (r.meridian) out << " " << r.meridian;
        for (int t : r.targets) out << " " << t;
        out << "\n";
    }
    if (!out) throw std::runtime_error("cannot write " + file);
}

void Run(const fs::path& root, const std::string& inputFile, const std::string& expectedFile) {
    Service service(root);
    const char* const p53 = "NISA7P_P53";
    const char* const p55 = "NISA7P_P55";
    const Point gk53{3550000, 5817000, 41};
    const Point utm53 = Shown(service.Call(p53, "LSET", 2, gk53));
    const Point gk55 = Shown(service.LandToLand(p53, p55, gk53));
    Point wrong = Shown(service.Call(p55, "LSET", 2, gk55));
    wrong.x += 5;
    const std::vector<Row> rows = {
        {"gk53", "LS", "GK", p53, "-", gk53, {1, 2, 3}},
        {"utm53", "ETRF89", "UTM", "-", p53, utm53, {1}},
        {"gk55", "LS", "GK", p55, "-", gk55, {1, 3, 4}},
        {"utm55wrong", "ETRF89", "UTM", "-", p55, wrong, {3, 4}},
        {"zone32",
         "DB_REF",
         "UTM",
         "-",
         "FOST",
         Shown(service.Call(p55, "LSET", 2, gk55, 32)),
         {},
         32},
        {"zone33",
         "DB_REF",
         "UTM",
         "-",
         "FOST",
         Shown(service.Call(p55, "LSET", 2, gk55, 33)),
         {},
         33},
        {"approx", "DB_REF", "GK", "-", "NAHH", {gk55.x, gk55.y, gk55.z}, {}},
        {"gk56", "LS", "GK", "NISA7P_P56", "-", gk53, {1, 2, 3, 4}},
    };
    WriteRows(inputFile, rows);

    // Each compared combination: what the program computes from the input
    // row's text, shown with four decimals, beside the target row.
    struct Combination {
        int in, out;
        Point result;
    } combinations[] = {
        {4, 4, wrong},
        {4, 3, service.Call(p55, "ETLS", 2, wrong)},
        {2, 1, service.Call(p53, "ETLS", 2, utm53)},
        {3, 4, service.Call(p55, "LSET", 2, gk55)},
        {3, 3, service.LandToLand(p55, p55, gk55)},
        {3, 1, service.LandToLand(p55, p53, gk55)},
        {1, 2, service.Call(p53, "LSET", 2, gk53)},
        {1, 3, service.LandToLand(p53, p55, gk53)},
        {1, 1, service.LandToLand(p53, p53, gk53)},
    };
    std::ofstream expected(expectedFile);
    for (const Combination& c : combinations) {
        const Point target = rows[c.out - 1].point;
        const Point shown = Shown(c.result);
        char line[160];
        std::snprintf(line, sizeof line, "%d %d %.2f %.2f %.2f\n", c.in, c.out,
                      (target.x - shown.x) * 1000, (target.y - shown.y) * 1000,
                      (target.z - shown.z) * 1000);
        expected << line;
    }
    if (!expected) throw std::runtime_error("cannot write " + expectedFile);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: veskarwin_e2e_rows ROOT INPUT_FILE EXPECTED_FILE\n");
        return 2;
    }
    try {
        Run(argv[1], argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veskarwin_e2e_rows: %s\n", e.what());
        return 1;
    }
    return 0;
}
