// Writes the data of a test installation root for the desktop program's
// end-to-end run: three Niedersachsen patches (one of them named as an
// automatic-state patch, which the self-test must never select) and the
// agency terrain model that the 2D-to-3D handle opens.
//   veskarwin_e2e_root ROOT
#include <cstdio>
#include <exception>
#include <filesystem>

#include "agency_model_writer.h"
#include "germany_test_support.h"
#include "trafokern/kv_exception.h"

namespace {

namespace fs = std::filesystem;
using germany_test::PatchSpec;

// Over the whole of Niedersachsen, 51-54.5 N x 6-12 E.
constexpr germany_test::PatchGrid kGrid{51.0, 6.0, 8, 13, 0.5};

// Smooth corrections of some decimetres, different for each patch.
germany_test::PatchField Field(double scale) {
    return [scale](int k, double lat, double lon) {
        const double unit[] = {1e-6, 1e-6, 0.01};
        return scale * unit[k] * (1 + (lat - 51) * (k + 1) + (lon - 6) * (3 - k));
    };
}

void WriteRoot(const fs::path& root) {
    struct Patch {
        const char* file;
        PatchSpec spec;
        double scale;
    } patches[] = {
        {"hannover.bin",
         {"NISA7P", 53, "Hannover", "DHDN", "LS", "31467", "BESSEL", "GK", "DHHN2016"},
         1.0},
        {"celle.bin",
         {"NISA7P", 55, "Celle", "DHDN", "LS", "31467", "BESSEL", "GK", "DHHN2016"},
         2.0},
        {"mitte.bin",
         {"NISA7P", 56, "Niedersachsen Mitte (AutoState)", "DHDN", "LS", "31467", "BESSEL", "GK",
          "DHHN2016"},
         3.0},
    };
    for (const Patch& p : patches)
        patch_writer::WritePatchFile(germany_test::PatchDir(root) / p.file, p.spec, kGrid,
                                     Field(p.scale));
    const fs::path dgm = root / "components" / "veskar" / "dgm";
    fs::create_directories(dgm);
    agency_model::Write(agency_model::StandardModel(), (dgm / "ostavdgm.idx").string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: veskarwin_e2e_root ROOT\n");
        return 2;
    }
    try {
        WriteRoot(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veskarwin_e2e_root: %s\n", e.what());
        return 1;
    } catch (CXKvException* e) {
        std::fprintf(stderr, "veskarwin_e2e_root: %s\n",
                     static_cast<const char*>(e->GetErrorText().utf8_str()));
        delete e;
        return 1;
    }
    return 0;
}
