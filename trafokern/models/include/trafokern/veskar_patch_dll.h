// A writable patch whose components come from a patch library: a shared
// library that exports nine C entry points named by the library name
// followed by "Init", "Destroy", "GetDllVersion", "GetParamsXPatch",
// "GetParamsYPatch", "GetParamsZPatch", "GetXPatch", "GetYPatch" and
// "GetZPatch". GetParams?Patch(SVeskarPatchParams*) describes a component
// (0, or anything else for a component the library does not supply);
// Get?Patch(unsigned short*) fills its nX nY raw values row by row, each
// node being raw / scale + offset.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "trafokern/export.h"
#include "trafokern/veskar_patch.h"

namespace platform {
class DynamicLibrary;
}

// The record a patch library fills for each component (56 bytes; offset
// before scale).
struct SVeskarPatchParams {
    double offset;
    double scale;
    double x0;
    double y0;
    std::uint32_t nX;  // nodes per row
    std::uint32_t nY;  // rows
    double dx;
    double dy;
};

static_assert(sizeof(SVeskarPatchParams) == 56);
static_assert(offsetof(SVeskarPatchParams, nX) == 32);
static_assert(offsetof(SVeskarPatchParams, dx) == 40);

class TRAFOKERN_API CXVeskarPatchDll : public CXVeskarPatch {
  public:
    CXVeskarPatchDll();
    // Unloads the library.
    ~CXVeskarPatchDll() override;

    // Loads the library of that name (".so" added when it has no extension;
    // only bare names, looked for on the loader's search path) and fills the
    // components from it. Throws 1702 when it cannot be loaded, 1701 when an
    // entry point is missing, 1700 when a component does not fit into memory.
    // The header stays empty.
    void Create(wxString name) override;

  private:
    std::unique_ptr<platform::DynamicLibrary> m_library;
};
