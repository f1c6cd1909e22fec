/*
 * Fills a state's description record from one catalogue row, decoding each text from UTF-8.
 */
#include "land_texts.h"

void SetLandTexts(CTrVeskarState& state, const LandTexts& texts) {
    // Through the record: the year has no setter of its own.
    SStateDescription info = state.GetInfo();
    // Only these ten fields are replaced; epsg, extra, patched and patchVersion go back as GetInfo
    // returned them.
    info.code = wxString::FromUTF8(texts.code);
    info.shortCode = wxString::FromUTF8(texts.shortCode);
    info.name = wxString::FromUTF8(texts.name);
    info.datum = wxString::FromUTF8(texts.datum);
    info.positionStatus = wxString::FromUTF8(texts.positionStatus);
    info.ellipsoid = wxString::FromUTF8(texts.ellipsoid);
    info.projection = wxString::FromUTF8(texts.projection);
    info.heightSystem = wxString::FromUTF8(texts.heightSystem);
    info.year = wxString::FromUTF8(texts.year);
    info.description = wxString::FromUTF8(texts.description);
    state.SetInfo(info);
}
