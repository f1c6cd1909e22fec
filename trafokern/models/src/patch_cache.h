// The process-wide cache of the patches read from the patch directory, and
// the lock that serialises whole scans of the directory (always taken before
// the cache's own lock).
#pragma once

#include <wx/string.h>
#include <wx/thread.h>

#include <array>
#include <cstdint>
#include <vector>

#include "trafokern/veskar_patch_files.h"

namespace trafokern {

class PatchCache {
  public:
    // Created on first use and never destroyed: the patches live as long as
    // the process.
    static PatchCache& Instance();

    bool IsFilled();
    void MarkFilled();
    // Appends the cached patches to the list, in cache order.
    void AppendTo(XVeskarPatchList& list);
    // Stores the patch under its name: 0, or -1 when the name is cached
    // already, -2 when the cache is full. A refused patch is kept alive all
    // the same, since the list of the scan that read it hands it out.
    int Store(const wxString& name, CXVeskarPatchRO* patch);

  private:
    PatchCache() = default;
    // Why the name cannot be stored (-1, -2), or 0; under the lock.
    int Refusal(const wxString& name) const;

    struct Entry {
        wxString name;
        CXVeskarPatchRO* patch = nullptr;
    };
    static constexpr std::size_t kCapacity = 256;

    wxCriticalSection m_lock;
    bool m_filled = false;
    std::uint32_t m_count = 0;
    std::array<Entry, kCapacity> m_entries;
    std::vector<CXVeskarPatchRO*> m_refused;
};

wxCriticalSection& PatchDirectoryLock();

}  // namespace trafokern
