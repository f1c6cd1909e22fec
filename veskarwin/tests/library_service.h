// The real transformation service for the desktop tests: a test installation
// with the five Niedersachsen patches and an agency terrain model, a copy of
// the service library loaded from it, and the program's port bound to that
// copy's functions. The library reads its installation once per process, so
// a test program has one installation for all its tests.
#pragma once

#include "capi_library.h"
#include "service_port.h"

namespace library_service {

constexpr double kDeg = 3.141592653589793 / 180;

// A point inside the patch of NISA7P_P53 (constant shifts over 51-56 N,
// 6-12 E) with its UTM zone 32 position, and the height the terrain model
// gives around its Gauss-Krueger position.
constexpr double kLatDeg = 52.3759;
constexpr double kLonDeg = 9.7320;
constexpr double kUtmEasting = 32549829.857904;  // zone in the millions
constexpr double kUtmNorthing = 5803100.337684;
constexpr double kTerrainHeight = 73;  // metres
// A Gauss-Krueger position the patch does not cover.
constexpr double kOutsideEasting = 3550000;
constexpr double kOutsideNorthing = 4000000;

// The patch codes and their names; the names sort in another order.
struct PatchName {
    const char* code;
    const char* name;
};
extern const PatchName kPatches[5];

// The process's installation and library; made at the first call.
capi_test::CapiLibrary& Library();

// The port with the library's functions.
ServicePort PortOf(const capi_test::CapiLibrary& library);

// A point record with sigmas 0.001.
DB_koord Record(double x, double y, double z);

// Binds the port to the library for the object's life and restores the
// previous port afterwards.
class ScopedLibraryService {
  public:
    ScopedLibraryService();
    ~ScopedLibraryService();
    ScopedLibraryService(const ScopedLibraryService&) = delete;
    ScopedLibraryService& operator=(const ScopedLibraryService&) = delete;
    capi_test::CapiLibrary& operator*() { return m_library; }
    capi_test::CapiLibrary* operator->() { return &m_library; }

  private:
    capi_test::CapiLibrary& m_library;
    ServicePort m_previous;
};

// A handle of the library (the normal or the 2D-to-3D kind), destroyed with
// the object.
class Handle {
  public:
    explicit Handle(bool twoDimensional = false);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    void* get() const { return m_handle; }
    int status() const { return m_status; }

  private:
    int m_status = -1;
    void* m_handle;
};

}  // namespace library_service
