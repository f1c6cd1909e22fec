/*
 * Loads a binary patch file into a header and three raster records, and shows the records as
 * rasters through views. Both ReadRasterBin forms end in LoadOnce, which lets one read per object
 * happen under a lock. That read checks the digests first, then takes header, X, Y and Z in file
 * order, each part starting at the position the previous one returned. A position of 0 stands for
 * a file that could not be opened, while bad content throws.
 */
#include "trafokern/veskar_patch_ro.h"

#include "patch_file_format.h"
#include "trafokern/kv_exception.h"
#include "trafokern/raster_int_ro.h"

using View = CXRasterIntRo<SRaster_tag>;

CXVeskarPatchRO::CXVeskarPatchRO() = default;

CXVeskarPatchRO::~CXVeskarPatchRO() {
    // The views read the records: they go first.
    m_componentX.reset();
    m_componentY.reset();
    m_componentZ.reset();
}

bool CXVeskarPatchRO::IsPatchDll() {
    return false;
}

wxString CXVeskarPatchRO::GetPatchFileName() {
    return m_fileName.GetFullPath();
}

wxString CXVeskarPatchRO::GetPatchID() const {
    return HeaderText(m_header.PatchID);
}

// The version is padded to two digits: ID "ABC" with version 3 gives "ABC_P03".
wxString CXVeskarPatchRO::GetPatchName() const {
    return wxString::Format("%s_P%02ld", GetPatchID(), static_cast<long>(m_header.PatchVersion));
}

CXRaster* CXVeskarPatchRO::GetComponentX() {
    return m_componentX.get();
}

CXRaster* CXVeskarPatchRO::GetComponentY() {
    return m_componentY.get();
}

CXRaster* CXVeskarPatchRO::GetComponentZ() {
    return m_componentZ.get();
}

// ReadHeader depends on the zeroed header: for the older layout it copies texts without their
// terminating zero.
void CXVeskarPatchRO::ClearStructure() {
    m_header = SVeskarPatch{};
    for (SRaster_tag* record : {&m_recordX, &m_recordY, &m_recordZ}) *record = SRaster_tag{};
}

SVeskarPatch* CXVeskarPatchRO::GetVeskarPatchStruct() {
    return &m_header;
}

long CXVeskarPatchRO::ReadRasterBin(long offset) {
    if (!m_fileName.IsOk())
        throw new CXKvException("invalid filename \"" + m_fileName.GetFullName() + "\"", 1216);
    return ReadRasterBin(wxFileName(m_fileName), offset);
}

// The views hold the addresses of the records, so the records must stay in place as long as the
// views exist.
long CXVeskarPatchRO::ReadRasterBin(const wxFileName& name, long offset) {
    return LoadOnce(name, offset, [this] {
        m_componentX = std::make_unique<View>(&m_recordX);
        m_componentY = std::make_unique<View>(&m_recordY);
        m_componentZ = std::make_unique<View>(&m_recordZ);
    });
}

// The first call decides: later ones return its result and ignore their own name and offset.
long CXVeskarPatchRO::LoadOnce(const wxFileName& name, long offset,
                               const std::function<void()>& makeComponents) {
    // Held during the whole read, so a second thread waits for the finished result and never sees
    // half-built components.
    wxCriticalSectionLocker lock(m_loadLock);
    if (m_loaded) return m_loadResult;
    // Marked before reading: a read that throws is not tried again.
    m_loaded = true;
    const long result = ReadRasterBinInternal(name, offset);
    if (result > 0) makeComponents();
    // Kept only once the components exist: a failure there leaves 0.
    m_loadResult = result;
    return m_loadResult;
}

long CXVeskarPatchRO::ReadRasterBinInternal(const wxFileName& name, long offset) {
    // A file whose length cannot be found also fails here, before any field is changed.
    if (!CheckRasterCheckSum(name))
        throw new CXKvException("checksum error while reading patch " + name.GetFullPath(), 9);
    ClearStructure();
    long position = ReadHeader(name, offset);
    // A position of 0 means the file went away after its digests were read.
    for (SRaster_tag* record : {&m_recordX, &m_recordY, &m_recordZ})
        if (position > 0) position = ReadRasterCompBin(name, *record, position);
    if (position == 0) return 0;
    // The digests follow the Z component directly.
    if (position + trafokern::PatchDigestsLength() != trafokern::PatchFileLength(name))
        trafokern::ThrowBadPatchFile(name);
    // Reached only after the length check, so the name of a rejected file is not stored.
    StoreFileName(name);
    return position;
}

void CXVeskarPatchRO::StoreFileName(const wxFileName& name) {
    if (name != m_fileName) m_fileName = name;
}
