#include "trafokern/veskar_patch_dll.h"

#include <climits>
#include <cstdint>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "platform/dynamic_library.h"
#include "raster_memory.h"
#include "trafokern/kv_exception.h"

namespace {

using GetParams = int (*)(SVeskarPatchParams*);
using GetValues = void (*)(unsigned short*);

// The entry points' suffixes in the order they are bound. The first three
// must exist but are not called.
constexpr const char* kEntryPoints[] = {"Init",
                                        "Destroy",
                                        "GetDllVersion",
                                        "GetParamsXPatch",
                                        "GetParamsYPatch",
                                        "GetParamsZPatch",
                                        "GetXPatch",
                                        "GetYPatch",
                                        "GetZPatch"};
constexpr std::size_t kGetParamsX = 3;  // then Y and Z
constexpr std::size_t kGetX = 6;        // then Y and Z

// Node indices of a raster are ints.
constexpr std::uint64_t kMaxNodes = INT_MAX;

// One component from the library; a non-zero answer of getParams leaves it
// as it was.
void FillComponent(CXRasterDouble& raster, SVeskarPatchParams& params, GetParams getParams,
                   GetValues getValues) {
    if (getParams(&params) != 0) return;
    // In 64 bits: two 32-bit counts may multiply beyond 32 bits.
    const std::uint64_t nodes = std::uint64_t{params.nX} * params.nY;
    if (nodes > kMaxNodes) trafokern::ThrowNotEnoughMemory(1700);
    raster.Create(params.x0, params.y0, params.nX, params.nY, params.dx, params.dy);
    std::vector<unsigned short> raw = trafokern::AllocateArray<unsigned short>(nodes, 0, 1700);
    getValues(raw.data());
    raster.SetGrid(raw.data(), params.scale, params.offset);
}

}  // namespace

CXVeskarPatchDll::CXVeskarPatchDll() {
    m_isPatchDll = true;
}

CXVeskarPatchDll::~CXVeskarPatchDll() = default;

void CXVeskarPatchDll::Create(wxString name) {
    m_library.reset(new (std::nothrow) platform::DynamicLibrary);
    if (!m_library) trafokern::ThrowNotEnoughMemory(1700);
    const std::string library = name.utf8_string();
    if (!m_library->Load(library)) throw new CXKvException("could not load dll " + name, 1702);

    void* entries[std::size(kEntryPoints)];
    for (std::size_t i = 0; i < std::size(kEntryPoints); ++i) {
        entries[i] = m_library->GetSymbol((library + kEntryPoints[i]).c_str());
        if (!entries[i]) throw new CXKvException("error while loading dll " + name, 1701);
    }
    // Zeroed once: each call gets the record as the previous one left it.
    SVeskarPatchParams params{};
    CXRasterDouble* rasters[] = {m_rasterX.get(), m_rasterY.get(), m_rasterZ.get()};
    for (int k = 0; k < 3; ++k) {
        FillComponent(*rasters[k], params, reinterpret_cast<GetParams>(entries[kGetParamsX + k]),
                      reinterpret_cast<GetValues>(entries[kGetX + k]));
    }
}
