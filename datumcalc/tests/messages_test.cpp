#include <gtest/gtest.h>

#include <string>

#include "datumcalc.h"

namespace {

TEST(Messages, TextsOfTheTable) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {1, "Definitionsdatei [path\\]DEFAULT nicht gefunden"},
        {5, "Koordinatensystem mit dem Lagestatus n unbekannt"},
        {6, "Koordinatensystem mit dem Lagestatus n unbekannt"},
        {26, "Fehler beim Lesen des Masstabes (Ausgangssystem)"},
        {35, "Fehler beim Lesen des Masstabes (Ausgangssystem)"},
        {45, "Fehler beim Lesen des Masstabes (Ausgangssystem)"},
        {47, "Fehler beim Lesen der Y-Wertes im Schwerpunkt (Ausgangssystem)"},
        {68, "Fehler beim Lesen der grossen Halbaachse (Zielsystem)"},
        {91, "Koordinatendatei kann zum Lesen nicht geffnet werden"},
        {205, "keine Konvergenz bei der Bestimmung der Gesamtbogenllnge"},
        {502, "keine Konvergenz bei der Bestimmung von e**2"},
        {1101, "zu wenig Speicher in dbnorpal()"},
        {64768, "TRAFOKERN: unknown error in DLL"},
        {64769, "TRAFOKERN: stocastic part not ready"},
        {65248, "VESKAR: format error in projection string (not ETxx@land)"},
        {65292, "Berlinmod.dll could not be loaded"},
        {65535, "unknown Transformation, in Datumcalc not implemented"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(datumcalc_strerror(c.code)), c.text) << c.code;
        EXPECT_EQ(datumcalc_strerror(c.code), _cdecl_datumcalc_strerror(c.code));
    }
}

TEST(Messages, CodesWithoutARowGiveEmptyText) {
    for (int code : {0, -1, -3, -5, 92, 99, 101, 209, 64773, 65523, 65534, 65536, 1 << 30})
        EXPECT_STREQ(datumcalc_strerror(code), "") << code;
}

}  // namespace
