// Normal and error output of a program, each either to the console or to a
// file that grows with each run. Text is buffered: it reaches its file or
// the console when the buffer is full or the chain is released.
#pragma once

#include <wx/string.h>

#include <memory>

#include "trafokern/export.h"

class wxBufferedOutputStream;
class wxFile;
class wxFileOutputStream;
class wxTextOutputStream;

class TRAFOKERN_API CXRedirect {
  public:
    CXRedirect();
    // A redirection owns its chains alone.
    CXRedirect(const CXRedirect&) = delete;
    CXRedirect& operator=(const CXRedirect&) = delete;
    virtual ~CXRedirect();

    // InitStdOut (out), then InitStdErr (err).
    void Create(wxString out, wxString err);
    // The output chain: an empty name is the console's standard output (line
    // ends LF), any other a file appended to and created with mode 0666 when
    // missing (the platform's line end). Throws "not enough memory" with
    // 1900 to 1903 for the file object, file stream, buffered stream and
    // text stream, and "error while open file %s" (1904); what was built
    // stays in the chain until it is released.
    void InitStdOut(wxString name);
    // The error chain alike (standard error for an empty name); a name equal
    // to the output's, not empty, writes through the output chain's stream.
    void InitStdErr(wxString name);

    // Writing to a chain that is not built throws "output not initialised"
    // (1905). The formatting forms take printf formats of wide strings: a
    // wide string argument needs "%ls", since "%s" reads a narrow one.
    void WriteStdout(const wxString& text);
    void WriteStdout(const wchar_t* format, ...);
    void WriteStderr(const wxString& text);
    void WriteStderr(const wchar_t* format, ...);

    // Release a chain: its buffered text is written out. The console's
    // descriptors stay open.
    void ClearOutput();
    void ClearError();

  private:
    struct Chain;
    void Build(Chain& chain, const wxString& name, int console);
    void Release(Chain& chain, Chain& other);
    static void Write(Chain& chain, const wxString& text);

    std::unique_ptr<Chain> m_out;
    std::unique_ptr<Chain> m_err;
};
