#include "trafokern/kv_exception.h"

#include <utility>

CXKvException::CXKvException(wxString message, int code)
    : m_code(code), m_message(std::move(message)) {}

CXKvException::~CXKvException() = default;

wxString CXKvException::GetErrorText() const {
    return wxString::Format("%d: %s", m_code, m_message);
}
