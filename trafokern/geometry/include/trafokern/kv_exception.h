// The exception of the core library and of everything built on it. It is
// thrown by pointer (throw new CXKvException(...)) and the handler that
// catches the pointer deletes it, in whichever library.
#pragma once

#include <wx/string.h>

#include "trafokern/export.h"

class TRAFOKERN_API CXKvException {
  public:
    CXKvException(wxString message, int code);
    // Defined in the library, so that the type is one type in every binary.
    virtual ~CXKvException();

    int GetCode() const { return m_code; }
    const wxString& GetMessage() const { return m_message; }
    // "<code>: <message>".
    wxString GetErrorText() const;

  private:
    int m_code;
    wxString m_message;
};
