/*
 * Prints the message, then throws a pointer to a new CXKvException, so handlers must catch a
 * pointer.
 */
#include "matrix_fail.h"

#include "plane_console.h"
#include "trafokern/kv_exception.h"

namespace trafokern {

void MatrixFail(const std::string& message, int code) {
    PrintOut(message);
    throw new CXKvException(wxString::FromUTF8(message), code);
}

}  // namespace trafokern
