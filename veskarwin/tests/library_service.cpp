/*
 * Writes a small installation to disk, loads the service library from it and hands the library's
 * functions to the program's port. The data files must exist before the library is loaded, so both
 * are made in that order at the first request and then shared by every test in the process. Scoped
 * objects swap the port in and out, while handles call the library directly.
 */
#include "library_service.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "agency_model_writer.h"
#include "germany_test_support.h"

namespace library_service {

namespace fs = std::filesystem;

// The position counts: WritePatches takes 53 + index as the version, so entry 0 must stay the one
// ending in P53.
const PatchName kPatches[5] = {{"NISA7P_P53", "Aurich"},
                               {"NISA7P_P54", "Oldenburg"},
                               {"NISA7P_P55", "Hannover"},
                               {"NISA7P_P56", "Braunschweig"},
                               {"NISA7P_P57", "Lueneburg"}};

namespace {

// xP = 1e-5 degrees, yP = 2e-5 degrees, Z = 0.5 m for NISA7P_P53; the other
// patches shift less, so that each Land gives its own result.
void WritePatches(const germany_test::Installation& installation) {
    for (int i = 0; i < 5; ++i) {
        const std::uint32_t version = 53 + i;
        // For i = 1 this gives version 54, file p54.bin, scale 0.5 and shifts of 5e-6, 1e-5 and
        // 0.25.
        const double scale = 1.0 / (i + 1);
        // The grid of 11 by 13 nodes, 0.5 degrees apart from 51 N and 6 E, ends at 56 N and 12 E.
        germany_test::WritePatch(installation, "p" + std::to_string(version) + ".bin",
                                 {"NISA7P", version, kPatches[i].name, "DHDN", "LS", "31467",
                                  "BESSEL", "GK", "DHHN2016"},
                                 {51.0, 6.0, 11, 13, 0.5}, [scale](int k, double, double) {
                                     const double value[] = {1e-5, 2e-5, 0.5};
                                     return value[k] * scale;
                                 });
    }
}

// Constant tiles over the 3 x 3 km around the point's Gauss-Krueger position
// (3549920 E, 5804981 N).
void WriteTerrainModel(const germany_test::Installation& installation) {
    agency_model::Model model;
    // Nine tiles, keyed by kilometres as e * 10000 + n: the point lies in 35495804, the middle
    // one, with a full ring around it.
    for (std::int32_t e = 3548; e <= 3550; ++e)
        for (std::int32_t n = 5803; n <= 5805; ++n)
            model.tiles.push_back(
                agency_model::ConstantTile(e * 10000 + n, static_cast<int>(kTerrainHeight)));
    const fs::path dir = installation.root.path() / "components" / "veskar" / "dgm";
    fs::create_directories(dir);
    agency_model::Write(model, (dir / "ostavdgm.idx").string());
}

}  // namespace

capi_test::CapiLibrary& Library() {
    // Kept for the process, as the library keeps its start-up.
    static germany_test::Installation* installation = [] {
        auto* made = new germany_test::Installation;
        WritePatches(*made);
        WriteTerrainModel(*made);
        return made;
    }();
    // Neither object is deleted, so no destructor runs at exit while the library may still be in
    // use.
    static capi_test::CapiLibrary* library = new capi_test::CapiLibrary(installation->root.path());
    return *library;
}

// The braces fill the port by position, so this order must follow the members of ServicePort.
ServicePort PortOf(const capi_test::CapiLibrary& library) {
    return {library.VeskarInit,        library.VeskarInit2DTo3D,  library.VeskarDestroy,
            library.VeskarStructInit,  library.VeskarStructEx2,   library.GetNPossibleStates,
            library.GetPossibleStates, library.VeskarGetErrorMsg, library.VeskarGetOSTAVDgmVersion};
}

DB_koord Record(double x, double y, double z) {
    return {x, y, z, 0.001, 0.001, 0.001, 0, 0, 0};
}

// The old port is read in the initializer list, before the body replaces it; nested objects
// therefore unwind correctly in reverse order.
ScopedLibraryService::ScopedLibraryService() : m_library(Library()), m_previous(GetServicePort()) {
    SetServicePort(PortOf(m_library));
}

ScopedLibraryService::~ScopedLibraryService() {
    SetServicePort(m_previous);
}

// m_status is declared before m_handle, so its -1 is set first and the init call then overwrites
// it. With the members swapped, the -1 would wipe out the returned status.
Handle::Handle(bool twoDimensional)
    : m_handle(twoDimensional ? Library().VeskarInit2DTo3D(&m_status)
                              : Library().VeskarInit(&m_status)) {}

Handle::~Handle() {
    if (m_handle) Library().VeskarDestroy(m_handle);
}

}  // namespace library_service
