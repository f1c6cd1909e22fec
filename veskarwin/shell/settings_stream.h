// Checked reading and writing of the settings files' fields: integers
// little-endian, the version as an 80-bit number, strings as a 32-bit length
// and UTF-8 bytes. Every read is checked, so a short or inconsistent file is
// an error instead of zeros.
#pragma once

#include <wx/stream.h>
#include <wx/string.h>

#include <cstdint>

class SettingsReader {
  public:
    // length: the number of bytes the stream holds from its start.
    SettingsReader(wxInputStream& in, wxFileOffset length);

    // Each throws CXKvException when the data ends before the value.
    double ReadVersion();
    uint16_t ReadField();
    // A length beyond the bytes left throws before anything is allocated.
    wxString ReadText();

  private:
    void ReadExactly(void* buffer, size_t size);
    wxFileOffset BytesLeft() const;

    wxInputStream& m_in;
    wxFileOffset m_length;
};

class SettingsWriter {
  public:
    explicit SettingsWriter(wxOutputStream& out);

    void WriteVersion(double version);
    // The value's low 16 bits.
    void WriteField(int value);
    void WriteText(const wxString& text);

  private:
    wxOutputStream& m_out;
};
