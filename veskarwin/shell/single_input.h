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

// What both entry panels offer the transformation panel.
class CKvSingleInput : public wxPanel {
  public:
    CKvSingleInput(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                   long style, const wxString& name)
        : wxPanel(parent, id, position, size, style, name) {}

    virtual int CreateControls() = 0;
    virtual void Clear() = 0;
    // Reads the typed point into record; false (after message 404) when a
    // needed value is no finite number. echo: the texts as read.
    virtual bool ReadPoint(bool approxChecked, bool approxEnabled, wxString& echo,
                           DB_koord* record) = 0;
    // Fills the texts and returns the result text.
    virtual wxString ShowPoint(const DB_koord* record) = 0;
    virtual void SetReadOnly() = 0;
    // The height text is enabled when disable is false.
    virtual void EnableHeight(bool disable) = 0;
    virtual bool IsHeightEnabled() const = 0;
    void SetTwoDimensional(bool twoDimensional) { m_twoDimensional = twoDimensional; }
    bool IsTwoDimensional() const { return m_twoDimensional; }

  private:
    bool m_twoDimensional = false;
};

class CKvSingleInputCart : public CKvSingleInput {
  public:
    CKvSingleInputCart(wxWindow* parent, int id, const wxPoint& position = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = kPanelStyle,
                       const wxString& name = kPanelName);

    int CreateControls() override;
    void Clear() override;
    bool ReadPoint(bool approxChecked, bool approxEnabled, wxString& echo,
                   DB_koord* record) override;
    wxString ShowPoint(const DB_koord* record) override;
    void SetReadOnly() override;
    void EnableHeight(bool disable) override;
    bool IsHeightEnabled() const override;
    void GetTexts(wxString& x, wxString& y, wxString& z) const;
    void SetTexts(const wxString& x, const wxString& y, const wxString& z);
    void SetLabels(const wxString& x, const wxString& y, const wxString& z);

  private:
    wxStaticText* m_labels[3] = {};
    wxTextCtrl* m_texts[3] = {};
    wxStaticText* m_unit = nullptr;
};

class CKvSingleInputGeogr : public CKvSingleInput {
  public:
    CKvSingleInputGeogr(wxWindow* parent, int id, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = kPanelStyle,
                        const wxString& name = kPanelName);

    int CreateControls() override;
    void Clear() override;
    bool ReadPoint(bool approxChecked, bool approxEnabled, wxString& echo,
                   DB_koord* record) override;
    wxString ShowPoint(const DB_koord* record) override;
    void SetReadOnly() override;
    void EnableHeight(bool disable) override;
    bool IsHeightEnabled() const override;
    // Latitude degrees, minutes, seconds, longitude likewise, height.
    void SetTexts(const wxString& latD, const wxString& latM, const wxString& latS,
                  const wxString& lonD, const wxString& lonM, const wxString& lonS,
                  const wxString& height);

  private:
    // The seven texts in the order of SetTexts.
    wxTextCtrl* Text(int index) const;

    // Controls 10048 to 10064 in layout order.
    wxWindow* m_controls[17] = {};
};

// A finite double from the whole text; false for anything else ("nan",
// "inf" and overflowing values are no coordinates).
bool ReadFiniteDouble(const wxString& text, double& value);
// The height text of a shown point: "%.4lf", "-999999999" for no height.
wxString HeightText(double height);
