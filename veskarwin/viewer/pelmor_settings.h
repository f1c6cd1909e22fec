// The viewer's settings record and its file ~/.tarvo/veskar/cfg/pelmor.cfg:
// window geometry, the layers shown and the residual scale.
#pragma once

#include <array>

#include "settings_interface.h"

struct SPelmorSettings {
    // Field indices; flags are 1 for on and 0 for off.
    enum Field {
        m_nFrameX,
        m_nFrameY,
        m_nFrameWidth,
        m_nFrameHeight,
        m_nShowRefPoints,     // tool 28030
        m_nShowTrPoints,      // tool 28031
        m_nShowResPos,        // residual positions of series 0, tool 28032
        m_nShowResHeight,     // residual heights of series 0, tool 28033
        m_nShowUndistPos,     // residual positions of series 1, tool 28034
        m_nShowUndistHeight,  // residual heights of series 1, tool 28035
        m_nShowScales,        // menu check item 28027
        m_nShowRefNames,      // tool 28036
        m_nShowTrNames,       // tool 28037
        kFieldCount
    };

    std::array<int, kFieldCount> fields{};
    double m_dResidualScale = 10.0;  // millimetres of residual drawn as 50 pixels

    int& operator[](int field) { return fields.at(field); }
    int operator[](int field) const { return fields.at(field); }
};

class CPelmorSettings : public CSettingsInterface<SPelmorSettings> {
  public:
    CPelmorSettings();

    // The version the viewer writes, and the older one it still reads.
    static constexpr double kVersion = 1.1;
    static constexpr double kVersion10 = 1.0;

    // Public too: the frame goes back to them after an unreadable file.
    void SetDefaults(SPelmorSettings* record) override;

  protected:
    // Version 1.1: all 13 fields; 1.0: fields 0 to 10 (11 and 12 become 0);
    // any other version gives the defaults.
    void Read(SPelmorSettings* record, SettingsReader& in) override;
    void Write(SPelmorSettings* record, SettingsWriter& out, double* version) override;
};
