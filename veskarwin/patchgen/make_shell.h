// The template engine of the patch generators: copies a template line by line
// into a target file with every placeholder key ("%%NAME%%") replaced by its
// value.
#pragma once

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/string.h>

class CMakeShell {
  public:
    CMakeShell() = default;
    virtual ~CMakeShell() = default;
    CMakeShell(const CMakeShell&) = delete;
    CMakeShell& operator=(const CMakeShell&) = delete;

    void ClearPairs();
    // Appends text to the keys (list 0) or to the values (list 1).
    void AddEntry(const wxString& text, int list);

    // Writes targetFile from templateFile; 0 on success, 1 when the template
    // cannot be read (the target is then not touched) or the target cannot
    // be written. Keys are applied in their order to the line as changed by
    // the earlier ones. In a command file (extension "bat") every value is
    // written as one word of the batch dialect, so that a value is never
    // read as a command; configuration files get the values as they are.
    int Make(const wxFileName& templateFile, const wxFileName& targetFile);

  protected:
    // The values become exactly these, in key order.
    void SetValues(const wxString* values, size_t count);

  private:
    wxArrayString m_keys;
    wxArrayString m_values;
};

// The lines of a text file whose encoding is taken from its byte-order mark
// (UTF-8, UTF-16, UTF-32), else UTF-8 (bytes that are no UTF-8 as
// Latin-1); a line ends at LF, CR or CR LF. False when the file cannot be
// read or decodes to characters that are no Unicode.
bool ReadTemplateLines(const wxString& path, wxArrayString& lines);

// Writes each line followed by the batch line end, in UTF-8 without mark.
bool WriteLines(const wxString& path, const wxArrayString& lines);
