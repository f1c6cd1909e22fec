// The main program's settings record and its file
// ~/.tarvo/veskar_ni/cfg/veskar_ni.cfg.
#pragma once

#include <wx/string.h>

#include <array>

#include "settings_interface.h"

struct SSettings {
    // Field indices; codes as the transformation panel uses them.
    enum Field {
        m_nMode,            // 0 single point, 1 file
        m_nInFrame,         // 0 ETRF89, 1 DB_REF, 2 Land system, 3 Land system LD
        m_nInCoordType,     // 0 cartesian, 1 geographic, 2 projected
        m_nInProjection,    // 0 Gauss-Krueger, 1 UTM, 2 Soldner
        m_nInState,         // index in the input Land list
        m_nOutFrame,        // codes as m_nInFrame
        m_nOutCoordType,    // codes as m_nInCoordType
        m_nOutProjection,   // codes as m_nInProjection
        m_nOutState,        // index in the output Land list
        m_nTransformWidth,  // frame size while the transformation is shown
        m_nTransformHeight,
        m_nFrameX,
        m_nFrameY,
        m_nInViewWidth,  // window showing the input file
        m_nInViewHeight,
        m_nInViewX,
        m_nInViewY,
        m_nOutViewWidth,  // window showing the output file
        m_nOutViewHeight,
        m_nOutViewX,
        m_nOutViewY,
        m_nPatchWidth,  // frame size while the Japan generator is shown
        m_nPatchHeight,
        m_nModule,       // 0 transformation, 1 Japan generator, 2 Germany generator
        m_nLanguage,     // 0 none chosen, 1 German, 2 English, 3 Japanese
        m_nPatchDWidth,  // frame size while the Germany generator is shown
        m_nPatchDHeight,
        kFieldCount
    };

    std::array<int, kFieldCount> fields{};
    wxString m_strJgdFile;     // JGD2000 input file of the Japan generator
    wxString m_strOutputPath;  // output directory of the Japan generator

    int& operator[](int field) { return fields.at(field); }
    int operator[](int field) const { return fields.at(field); }
};

class CVeskarSettingsInterface : public CSettingsInterface<SSettings> {
  public:
    CVeskarSettingsInterface();

    // The only version this program reads and writes.
    static constexpr double kVersion = 1.0;

  protected:
    void Write(SSettings* record, SettingsWriter& out, double* version) override;
    // A version other than 1.0 gives the defaults.
    void Read(SSettings* record, SettingsReader& in) override;
    void SetDefaults(SSettings* record) override;
};
