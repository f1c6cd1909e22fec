// Filling the C records of the state queries from the states.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

#include "tr_veskar_state.h"
#include "veskar/veskar_capi.h"

namespace veskar_capi {

// text as UTF-8 with strncpy semantics: the rest of the field zero-filled,
// no terminator when the text fills the field.
void CopyText(char* field, std::size_t size, const wxString& text);

template <std::size_t N>
void CopyText(char (&field)[N], const wxString& text) {
    CopyText(field, N, text);
}

// The leading decimal digits of text as a number; 0 when there are none or
// the number exceeds int32.
int32_t LeadingNumber(const wxString& text);

void FillRecord(CTrVeskarState& state, SStateInfo& record);
void FillRecord(CTrVeskarState& state, SStateInfoEx& record);
void FillRecord(CTrVeskarState& state, SStateInfoEx2& record);

}  // namespace veskar_capi
