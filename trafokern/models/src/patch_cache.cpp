#include "patch_cache.h"

namespace trafokern {

PatchCache& PatchCache::Instance() {
    static PatchCache* const cache = new PatchCache;
    return *cache;
}

bool PatchCache::IsFilled() {
    wxCriticalSectionLocker lock(m_lock);
    return m_filled;
}

void PatchCache::MarkFilled() {
    wxCriticalSectionLocker lock(m_lock);
    m_filled = true;
}

void PatchCache::AppendTo(XVeskarPatchList& list) {
    wxCriticalSectionLocker lock(m_lock);
    for (std::uint32_t i = 0; i < m_count; ++i) list.push_back(m_entries[i].patch);
}

int PatchCache::Store(const wxString& name, CXVeskarPatchRO* patch) {
    wxCriticalSectionLocker lock(m_lock);
    const int result = Refusal(name);
    if (result == 0)
        m_entries[m_count++] = {name, patch};
    else
        m_refused.push_back(patch);
    return result;
}

int PatchCache::Refusal(const wxString& name) const {
    for (std::uint32_t i = 0; i < m_count; ++i)
        if (m_entries[i].name == name) return -1;
    return m_count == kCapacity ? -2 : 0;
}

wxCriticalSection& PatchDirectoryLock() {
    static wxCriticalSection* const lock = new wxCriticalSection;
    return *lock;
}

}  // namespace trafokern
