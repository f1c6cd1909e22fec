/*
 * Moves a point between text fields and a coordinate record, once as three plain numbers and once
 * as two angles in degrees, minutes and seconds plus a height. Reading normalises the typed texts,
 * parses them, stores the results and builds an echo of what was read; showing formats the record,
 * fills the fields and returns the same texts as one line. Angles are radians in the record.
 * CreateControls must run before the other methods of a panel that use its controls, since the
 * control pointers are null until then.
 */
#include "single_input.h"

#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

#include "text_table.h"
#include "trafokern/kv_koord.h"

namespace {

constexpr double kPi = 3.141592653589793;
const wxString kNoHeightText = "-999999999";
const wxString kTwoBlanks = "  ";

void CoordinatesMissing(wxWindow* parent) {
    wxMessageBox(VeskarText(404), VeskarText(612), wxOK | wxICON_INFORMATION, parent);
}

// ReadFiniteDouble accepts only a point as decimal separator, so a typed comma is replaced first.
// Every comma is replaced: "1,234,5" becomes "1.234.5" and is refused as no number.
wxString Decimal(const wxString& text) {
    wxString value = text;
    value.Replace(",", ".");
    return value;
}

// The angle in radians from degrees, minutes and seconds: a negative degree
// value (its sign bit, so "-0" counts) makes the whole angle negative, as a
// negative minute value does with zero degrees.
double Angle(double d, double m, double s) {
    // Comparing with zero would miss "-0". For -0 30 0 the minutes become -30 and the angle is
    // -0.5 degrees; for -10 30 36 it is -10 - 0.5 - 0.01 = -10.51 degrees.
    if (std::signbit(d)) {
        m = -m;
        s = -s;
    } else if (d == 0 && m < 0) {
        // The minutes already carry the sign, so only the seconds follow: 0 -30 36 gives -0.5 -
        // 0.01 = -0.51 degrees.
        s = -s;
    }
    return ((m / 60 + d) + s / 3600) / 180 * kPi;
}

// Height of a reading: the approximate-height marker, or the typed text.
// false when the typed text is no number.
bool ReadHeight(bool approx, wxString& heightText, double& height) {
    if (approx) {
        height = kNoHeight;
        // The text is replaced as well, so the caller's echo shows the marker and not what was
        // typed.
        heightText = kNoHeightText;
        return true;
    }
    return ReadFiniteDouble(heightText, height);
}

}  // namespace

bool ReadFiniteDouble(const wxString& text, double& value) {
    double read = 0;
    // The value is left untouched on failure, so a record field keeps its former content.
    if (!text.ToCDouble(&read) || !std::isfinite(read)) return false;
    value = read;
    return true;
}

wxString HeightText(double height) {
    // The tolerance lets a marker that picked up a small rounding error still count as no height.
    if (std::fabs(height - kNoHeight) < 0.001) return kNoHeightText;
    return wxString::Format("%.4lf", height);
}

CKvSingleInputCart::CKvSingleInputCart(wxWindow* parent, int id, const wxPoint& position,
                                       const wxSize& size, long style, const wxString& name)
    : CKvSingleInput(parent, id, position, size, style, name) {}

int CKvSingleInputCart::CreateControls() {
    // The layout has to exist first, because FindWindow finds only controls already created. The
    // casts are unchecked, so these ids must keep their control types.
    CreateSingleInputCartLayout(this, true, true);
    const int labels[] = {10065, 10068, 10070}, texts[] = {10066, 10069, 10071};
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = static_cast<wxStaticText*>(FindWindow(labels[i]));
        m_texts[i] = static_cast<wxTextCtrl*>(FindWindow(texts[i]));
    }
    m_unit = static_cast<wxStaticText*>(FindWindow(10067));
    return 0;
}

void CKvSingleInputCart::Clear() {
    for (wxTextCtrl* text : m_texts) text->Clear();
}

bool CKvSingleInputCart::ReadPoint(bool approxChecked, bool approxEnabled, wxString& echo,
                                   DB_koord* record) {
    wxString texts[3];
    for (int i = 0; i < 3; ++i) texts[i] = Decimal(m_texts[i]->GetValue());
    // Each coordinate is stored as soon as it parses. When the result is false, the record may
    // therefore hold a new x beside an old y.
    const bool x = ReadFiniteDouble(texts[0], record->x);
    const bool y = ReadFiniteDouble(texts[1], record->y);
    // A fixed "0.0" keeps the content of the height field from failing the reading. The record's
    // height becomes 0, or kNoHeight when the approximate height applies.
    if (IsTwoDimensional()) texts[2] = "0.0";
    // A ticked but disabled approximate-height box does not count.
    const bool z = ReadHeight(approxChecked && approxEnabled, texts[2], record->z);
    const bool ok = x && y && z;
    if (!ok) CoordinatesMissing(this);
    if (IsTwoDimensional()) texts[2].clear();
    echo = texts[0] + kTwoBlanks + texts[1] + kTwoBlanks + texts[2];
    return ok;
}

wxString CKvSingleInputCart::ShowPoint(const DB_koord* record) {
    const wxString x = wxString::Format("%.4lf", record->x);
    const wxString y = wxString::Format("%.4lf", record->y);
    const wxString z = IsTwoDimensional() ? wxString() : HeightText(record->z);
    SetTexts(x, y, z);
    return x + kTwoBlanks + y + kTwoBlanks + z;
}

void CKvSingleInputCart::GetTexts(wxString& x, wxString& y, wxString& z) const {
    x = m_texts[0]->GetValue();
    y = m_texts[1]->GetValue();
    z = m_texts[2]->GetValue();
}

void CKvSingleInputCart::SetTexts(const wxString& x, const wxString& y, const wxString& z) {
    m_texts[0]->SetValue(x);
    m_texts[1]->SetValue(y);
    m_texts[2]->SetValue(z);
}

void CKvSingleInputCart::SetLabels(const wxString& x, const wxString& y, const wxString& z) {
    m_labels[0]->SetLabel(x);
    m_labels[1]->SetLabel(y);
    m_labels[2]->SetLabel(z);
    // New labels can differ in width, so the panel is arranged again.
    Layout();
}

void CKvSingleInputCart::SetReadOnly() {
    for (wxTextCtrl* text : m_texts) text->SetEditable(false);
}

void CKvSingleInputCart::EnableHeight(bool disable) {
    m_texts[2]->Enable(!disable);
}

bool CKvSingleInputCart::IsHeightEnabled() const {
    return m_texts[2]->IsEnabled();
}

CKvSingleInputGeogr::CKvSingleInputGeogr(wxWindow* parent, int id, const wxPoint& position,
                                         const wxSize& size, long style, const wxString& name)
    : CKvSingleInput(parent, id, position, size, style, name) {}

int CKvSingleInputGeogr::CreateControls() {
    CreateSingleInputGeogrLayout(this, true, true);
    for (int i = 0; i < 17; ++i) m_controls[i] = FindWindow(10048 + i);
    return 0;
}

wxTextCtrl* CKvSingleInputGeogr::Text(int index) const {
    // Degrees, minutes, seconds of each angle row, then the height field.
    static const int kOffsets[7] = {1, 3, 5, 8, 10, 12, 15};
    // Index 3, the longitude degrees, maps to offset 8 and so to control 10056. Changing the
    // layout's order of controls means changing the offsets.
    return static_cast<wxTextCtrl*>(m_controls[kOffsets[index]]);
}

void CKvSingleInputGeogr::Clear() {
    for (int i = 0; i < 7; ++i) Text(i)->Clear();
}

bool CKvSingleInputGeogr::ReadPoint(bool approxChecked, bool approxEnabled, wxString& echo,
                                    DB_koord* record) {
    wxString texts[7];
    for (int i = 0; i < 7; ++i) texts[i] = Text(i)->GetValue();
    // Only the seconds and the height may have a decimal comma; "10,5" typed as degrees or minutes
    // is refused.
    for (int i : {2, 5, 6}) texts[i] = Decimal(texts[i]);
    double parts[6] = {};
    bool anglesRead = true;
    for (int i = 0; i < 6; ++i) anglesRead = ReadFiniteDouble(texts[i], parts[i]) && anglesRead;
    // Latitude and longitude are stored together or not at all, while the height is stored
    // independently of them.
    if (anglesRead) {
        record->x = Angle(parts[0], parts[1], parts[2]);
        record->y = Angle(parts[3], parts[4], parts[5]);
    }
    if (IsTwoDimensional()) texts[6] = "0.0";
    const bool heightRead = ReadHeight(approxChecked && approxEnabled, texts[6], record->z);
    const bool ok = anglesRead && heightRead;
    if (!ok) CoordinatesMissing(this);
    if (IsTwoDimensional()) texts[6].clear();
    echo = texts[0];
    for (int i = 1; i < 7; ++i) echo += kTwoBlanks + texts[i];
    return ok;
}

wxString CKvSingleInputGeogr::ShowPoint(const DB_koord* record) {
    wxString lat[3], lon[3];
    CXKvKoord::D2DMS(record->x, lat[0], lat[1], lat[2], 5);
    CXKvKoord::D2DMS(record->y, lon[0], lon[1], lon[2], 5);
    const wxString height = IsTwoDimensional() ? wxString() : HeightText(record->z);
    SetTexts(lat[0], lat[1], lat[2], lon[0], lon[1], lon[2], height);
    // One blank separates the parts of an angle and two separate the values, unlike the echo of
    // ReadPoint, which puts two blanks between all texts.
    return lat[0] + " " + lat[1] + " " + lat[2] + kTwoBlanks + lon[0] + " " + lon[1] + " " +
           lon[2] + kTwoBlanks + height;
}

void CKvSingleInputGeogr::SetTexts(const wxString& latD, const wxString& latM, const wxString& latS,
                                   const wxString& lonD, const wxString& lonM, const wxString& lonS,
                                   const wxString& height) {
    const wxString* texts[7] = {&latD, &latM, &latS, &lonD, &lonM, &lonS, &height};
    for (int i = 0; i < 7; ++i) Text(i)->SetValue(*texts[i]);
}

void CKvSingleInputGeogr::SetReadOnly() {
    for (int i = 0; i < 7; ++i) Text(i)->SetEditable(false);
}

void CKvSingleInputGeogr::EnableHeight(bool disable) {
    Text(6)->Enable(!disable);
}

bool CKvSingleInputGeogr::IsHeightEnabled() const {
    return Text(6)->IsEnabled();
}
