// The deliverable as a caller sees it: a copy of the library file placed in
// lib/ below a test installation and loaded from there, so that its start-up
// derives the installation root from that copy. Nothing links the library.
#pragma once

#include <filesystem>
#include <string>

#include "veskar/veskar_capi.h"

namespace capi_test {

// Copies the built library to root/lib; its path there.
std::filesystem::path InstallLibraryCopy(const std::filesystem::path& root);

class CapiLibrary {
    // First, so that it is loaded before the function pointers look it up.
    void* m_handle;

  public:
    // Copies the built library to root/lib and loads it for the process.
    explicit CapiLibrary(const std::filesystem::path& root);
    // Loads a library file that already lies in an installation, such as a
    // program's own copy in root/bin.
    struct Installed {
        std::filesystem::path file;
    };
    explicit CapiLibrary(const Installed& installed);
    ~CapiLibrary();
    CapiLibrary(const CapiLibrary&) = delete;
    CapiLibrary& operator=(const CapiLibrary&) = delete;

    void* Symbol(const char* name) const;

#define CAPI_FUNCTION(name) \
    decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Symbol(#name))
    CAPI_FUNCTION(VeskarInit);
    CAPI_FUNCTION(VeskarInit2DTo3D);
    CAPI_FUNCTION(VeskarDestroy);
    CAPI_FUNCTION(GetNPossibleStates);
    CAPI_FUNCTION(GetPossibleStates);
    CAPI_FUNCTION(GetPossibleStatesEx);
    CAPI_FUNCTION(GetPossibleStatesEx2);
    CAPI_FUNCTION(VeskarGiveOverViewStates);
    CAPI_FUNCTION(GetPatchVersion);
    CAPI_FUNCTION(VeskarStructInit);
    CAPI_FUNCTION(VeskarStructEx2);
    CAPI_FUNCTION(VeskarStructEx);
    CAPI_FUNCTION(VeskarStruct);
    CAPI_FUNCTION(VeskarFileEx);
    CAPI_FUNCTION(VeskarFile);
    CAPI_FUNCTION(VeskarInitSystem);
    CAPI_FUNCTION(VeskarStructllh2xyz);
    CAPI_FUNCTION(VeskarStructxyz2llh);
    CAPI_FUNCTION(VeskarStructllh2xyzEx);
    CAPI_FUNCTION(VeskarStructxyz2llhEx);
    CAPI_FUNCTION(VeskarStructllh2RHhEx);
    CAPI_FUNCTION(VeskarStructRHh2llhEx);
    CAPI_FUNCTION(VeskarGetErrorMsg);
    CAPI_FUNCTION(GetDllVersion);
    CAPI_FUNCTION(veskar_get_version_);
    CAPI_FUNCTION(VeskarGetOSTAVDgmVersion);
    CAPI_FUNCTION(VeskarGetOSTAVDgmDLLVersion);
#undef CAPI_FUNCTION

  private:
    static void* Open(const std::filesystem::path& file);
};

}  // namespace capi_test
