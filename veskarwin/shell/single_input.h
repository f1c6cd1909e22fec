// The entry panels that carry one point between the user and a coordinate
// record: three fields (cartesian or projected) or latitude and longitude in
// degrees, minutes and seconds with a height. Heights: -999999999 stands for
// "no height"; with the two-dimensional flag the panel carries none.
#pragma once

#include <wx/panel.h>

#include "datumcalc.h"
#include "panel_layouts.h"

class wxStaticText;
class wxTextCtrl;

// The height that means "none" and its text.
constexpr double kNoHeight = -999999999.0;

class CKvSingleInputCart : public wxPanel {
  public:
    CKvSingleInputCart(wxWindow* parent, int id, const wxPoint& position = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = kPanelStyle,
                       const wxString& name = kPanelName);

    virtual int CreateControls();
    void Clear();
    // Reads the typed point into record; false (after message 404) when a
    // needed value is no finite number. echo: the texts as read.
    bool ReadPoint(bool approxChecked, bool approxEnabled, wxString& echo, DB_koord* record);
    // Fills the texts and returns the result text.
    wxString ShowPoint(const DB_koord* record);
    void GetTexts(wxString& x, wxString& y, wxString& z) const;
    void SetTexts(const wxString& x, const wxString& y, const wxString& z);
    void SetLabels(const wxString& x, const wxString& y, const wxString& z);
    void SetReadOnly();
    // The height text is enabled when disable is false.
    void EnableHeight(bool disable);
    void SetTwoDimensional(bool twoDimensional) { m_twoDimensional = twoDimensional; }
    bool IsTwoDimensional() const { return m_twoDimensional; }
    bool IsHeightEnabled() const;

  private:
    wxStaticText* m_labels[3] = {};
    wxTextCtrl* m_texts[3] = {};
    wxStaticText* m_unit = nullptr;
    bool m_twoDimensional = false;
};

class CKvSingleInputGeogr : public wxPanel {
  public:
    CKvSingleInputGeogr(wxWindow* parent, int id, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = kPanelStyle,
                        const wxString& name = kPanelName);

    int CreateControls();
    void Clear();
    bool ReadPoint(bool approxChecked, bool approxEnabled, wxString& echo, DB_koord* record);
    wxString ShowPoint(const DB_koord* record);
    // Latitude degrees, minutes, seconds, longitude likewise, height.
    void SetTexts(const wxString& latD, const wxString& latM, const wxString& latS,
                  const wxString& lonD, const wxString& lonM, const wxString& lonS,
                  const wxString& height);
    void SetReadOnly();
    void EnableHeight(bool disable);
    void SetTwoDimensional(bool twoDimensional) { m_twoDimensional = twoDimensional; }
    bool IsTwoDimensional() const { return m_twoDimensional; }
    bool IsHeightEnabled() const;

  private:
    // The seven texts in the order of SetTexts.
    wxTextCtrl* Text(int index) const;

    // Controls 10048 to 10064 in layout order.
    wxWindow* m_controls[17] = {};
    bool m_twoDimensional = false;
};

// A finite double from the whole text; false for anything else ("nan",
// "inf" and overflowing values are no coordinates).
bool ReadFiniteDouble(const wxString& text, double& value);
// The height text of a shown point: "%.4lf", "-999999999" for no height.
wxString HeightText(double height);
