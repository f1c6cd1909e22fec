/*
 * Keeps three double rasters, one each for X, Y and Z, together with one header of texts and
 * numbers. Loading runs through LoadOnce, whose callback turns the three records into rasters.
 * UpdateSVeskarPatch goes the opposite way, and WriteCHeader calls it before it writes one C
 * header per component. SetUpPatch fills the descriptive fields and GiveOverview prints header and
 * rasters. The text fields have a fixed size, so writing ends them with a zero and reading stops
 * at their end.
 */
#include "trafokern/veskar_patch.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "c_format.h"
#include "trafokern/kv_exception.h"

using trafokern::CFormat;

namespace {

// The nothrow form returns null when the raster's own memory cannot be had, which becomes the
// library's exception. An exception from the raster's constructor passes through unchanged.
std::unique_ptr<CXRasterDouble> NewRaster() {
    std::unique_ptr<CXRasterDouble> raster(new (std::nothrow) CXRasterDouble);
    if (!raster) throw new CXKvException("Not enough memory", 1219);
    return raster;
}

// At most N - 1 characters of text, the rest of the field zero. The last
// byte too: a field that held a text to its end would otherwise run on past
// the new text.
template <std::size_t N>
void SetText(char (&field)[N], const char* text) {
    // Null counts as an empty text. With N = 8, "ABCDEFGHIJ" gives length 7, so seven characters
    // are copied and one zero byte follows.
    const std::size_t length = text ? strnlen(text, N - 1) : 0;
    if (length > 0) std::memcpy(field, text, length);
    std::memset(field + length, 0, N - length);
}

// Uses fputs because the text is already formatted: a percent sign in a comment would be taken for
// a conversion by printf.
void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
}

// A header text as its bytes, up to its first zero byte.
template <std::size_t N>
std::string Bytes(const char (&field)[N]) {
    // Bounded by N, so a field without a zero byte is returned in full instead of being read past
    // its end.
    return std::string(field, strnlen(field, N));
}

}  // namespace

// If a later raster cannot be created, the ones already made are freed by their unique_ptr
// members.
CXVeskarPatch::CXVeskarPatch()
    : m_rasterX(NewRaster()), m_rasterY(NewRaster()), m_rasterZ(NewRaster()) {}

CXVeskarPatch::~CXVeskarPatch() = default;

bool CXVeskarPatch::IsPatchDll() {
    return m_isPatchDll;
}

// The patch remains the owner: the pointer must not be deleted and is valid only as long as the
// patch lives. The same holds for the other component getters.
CXRaster* CXVeskarPatch::GetComponentX() {
    return m_rasterX.get();
}

CXRaster* CXVeskarPatch::GetComponentY() {
    return m_rasterY.get();
}

CXRaster* CXVeskarPatch::GetComponentZ() {
    return m_rasterZ.get();
}

// Gives the same object as GetComponentX, but with its concrete type, so that no cast is needed.
CXRasterDouble* CXVeskarPatch::GetComponentX_Native() {
    return m_rasterX.get();
}

CXRasterDouble* CXVeskarPatch::GetComponentY_Native() {
    return m_rasterY.get();
}

CXRasterDouble* CXVeskarPatch::GetComponentZ_Native() {
    return m_rasterZ.get();
}

// The callback reads from the three record members, so they have to be filled before it runs. The
// result is that of LoadOnce.
long CXVeskarPatch::ReadRasterBin(const wxFileName& name, long offset) {
    return LoadOnce(name, offset, [this] {
        m_rasterX->ReadRaster(m_recordX);
        m_rasterY->ReadRaster(m_recordY);
        m_rasterZ->ReadRaster(m_recordZ);
    });
}

void CXVeskarPatch::Create(wxString) {}

// Replaces each text completely, with null giving an empty field, and sets the header to version
// 2. GPSWeek and GPSTime are not touched and keep their values.
void CXVeskarPatch::SetUpPatch(const char* country, const char* comment, const char* patchID,
                               const char* name, unsigned long patchVersion, unsigned short value,
                               const char* datum, const char* lagestatus, const char* epsgCode,
                               const char* ellipsoid, const char* project,
                               const char* heightsystem) {
    m_header.version = 2;
    SetText(m_header.Country, country);
    SetText(m_header.Comment, comment);
    SetText(m_header.PatchID, patchID);
    SetText(m_header.Name, name);
    SetText(m_header.Datum, datum);
    SetText(m_header.Lagestatus, lagestatus);
    SetText(m_header.EPSGCode, epsgCode);
    SetText(m_header.Ellipsoid, ellipsoid);
    SetText(m_header.Project, project);
    SetText(m_header.Heightsystem, heightsystem);
    m_header.PatchVersion = static_cast<std::uint32_t>(patchVersion);
    m_header.value = value;
}

// For each raster the step count is set before its record is taken, so that the record reflects
// it. Call this after changing raster values and before using the records.
void CXVeskarPatch::UpdateSVeskarPatch() {
    // 65535 steps: the values lie in 0 .. 65533.
    constexpr unsigned long kSteps = 65535;
    m_rasterX->SetUpBandwidth(kSteps);
    m_rasterX->GetRasterStruct(m_recordX);
    m_rasterY->SetUpBandwidth(kSteps);
    m_rasterY->GetRasterStruct(m_recordY);
    m_rasterZ->SetUpBandwidth(kSteps);
    m_rasterZ->GetRasterStruct(m_recordZ);
}

// Brings the rasters up to date first, since the scale and translation passed on below are read
// from them. For the name "p" the files are p_mod1, p_mod2 and p_mod3, for X, Y and Z.
int CXVeskarPatch::WriteCHeader(wxString name) {
    UpdateSVeskarPatch();
    int result = 0;
    int type = 1;
    for (CXRasterDouble* raster : {m_rasterX.get(), m_rasterY.get(), m_rasterZ.get()}) {
        const wxString file = name + wxString::Format("_mod%d", type);
        // The results are combined with OR, so a nonzero one from an early raster is not lost and
        // the remaining rasters are still written.
        result |= raster->WriteRasterAsCHeader(file, raster->GetScale(), raster->GetTrans(), type);
        ++type;
    }
    return result;
}

void CXVeskarPatch::GiveOverview() {
    // The header is packed: its numbers are taken by value.
    const SVeskarPatch& h = m_header;
    Print("overview patch\n");
    Print(CFormat("version      %d\n", static_cast<int>(h.version)));
    Print(CFormat("Country      %s\n", Bytes(h.Country).c_str()));
    Print(CFormat("Comment      %s\n", Bytes(h.Comment).c_str()));
    Print(CFormat("PatchID      %s\n", Bytes(h.PatchID).c_str()));
    Print(CFormat("Datum        %s\n", Bytes(h.Datum).c_str()));
    Print(CFormat("Lagestatus   %s\n", Bytes(h.Lagestatus).c_str()));
    Print(CFormat("EPSGCode     %s\n", Bytes(h.EPSGCode).c_str()));
    Print(CFormat("Ellipsoid    %s\n", Bytes(h.Ellipsoid).c_str()));
    Print(CFormat("Project      %s\n", Bytes(h.Project).c_str()));
    Print(CFormat("Heightsystem %s\n", Bytes(h.Heightsystem).c_str()));
    // The casts match the %ld conversions, which expect a long; a 32-bit number passed directly
    // would be wrong where long has 64 bits.
    Print(CFormat("PatchVersion %ld\n", static_cast<long>(h.PatchVersion)));
    Print(CFormat("GPSWeek      %ld\n", static_cast<long>(h.GPSWeek)));
    Print(CFormat("GPSTime      %ld\n", static_cast<long>(h.GPSTime)));
    m_rasterX->GiveOverView();
    m_rasterY->GiveOverView();
    m_rasterZ->GiveOverView();
}
