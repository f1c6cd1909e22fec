// Messages for the codes of the C interface, and the versions.
#include <cstdio>
#include <cstring>

#include "ostavdgm.h"
#include "veskar/veskar_capi.h"

namespace {

struct Message {
    int code;
    const char* text;
};

// Searched from the top with the first match winning, so the order is free but a code must not
// appear twice. The texts are plain ASCII with umlauts spelled out, so they read the same in any
// usual code page and can be cut at any byte.
constexpr Message kMessages[] = {
    {0, "Transformation war erfolgreich"},
    {1, "Die Eingabedatei konnte nicht geoeffnet werden"},
    {2, "Die Ausgabedatei konnte nicht geoeffnet werden"},
    {3, "Fehler beim Lesen der Eingabedatei"},
    {4, "Veskar Handle ist nicht initialisiert"},
    {5, "Die Trans-Struktur ist nicht initialisiert"},
    {6, "Fehler in der Laenderangabe"},
    {7, "Fehler in der Transformationsangabe"},
    {8, "Es ist nicht genug Speicher vorhanden"},
    {9, "Checksum Fehler beim Lesen der Patch-Datei"},
    {10, "Ungueltige SStateInfo struct version"},
    {11, "Es stehen keine Bundeslaender zur Verfuegung"},
    {12, "Patch konnte nicht geladen werden"},
    {13, "3D-Transformation ist nicht moeglich"},
    {14, "DGM nicht initialisiert"},
    {15, "Der Punkt liegt ausserhalb des DGM"},
    {16, "DGM-Indexdatei konnte nicht gefunden werden"},
    {17, "DGM konnte nicht gefunden werden"},
    {18, "Nicht genuegend Speicher verfuegbar"},
    {19, "IDX- und DAT-Datei des DGM sind nicht kompatibel"},
    {20, "Der Projektionsname konnte nicht gefunden werden"},
    {21, "Der Ellipsoidname konnte nicht gefunden werden"},
    {22, "Das System ist nicht initialisiert"},
    {23, "IDX- und DAT-Datei des DGM sind leer"},
    {24, "Parameterwert fuer coordinfmt oder coordoutfmt nicht erlaubt"},
    {25, "Transformation der hoehensystem nicht erlaubt bzw. implementiert"},
    {96, "Veskar, interner Fehler, Bug"},
    {97, "Funktion nicht verfuegbar"},
    {98, "Keine DGM-Hoehe fuer den Punkt verfuegbar"},
    {99, "Funktion in dieser Variante nicht verfuegbar"},
    {980, "Konnte die Patch-Konfigurationsdatei nicht finden"},
    {981, "Konnte die Patch-Konfigurationsdatei nicht oeffnen"},
    {982, "Fehlerhafte Patch-Konfigurationsdatei"},
    {983, "Patch-Konfigurationsdatei enthaelt nicht die gewuenschte Sektion"},
    {984, "Patch-Konfiguration fehlgeschlagen"},
    {992, "Fehler beim Lesen der autostate Datei"},
    {993, "Die autostate Datei existiert nicht"},
    {994, "Raster fuer KvAutoState kann nicht initializiert werden"},
    {995, "Keine Landeszuordnung ueber AutoState ID moeglich"},
    {996, "Koordinaten ausserhalb AutoState Bereich"},
    {997, "could not change to new state"},
    {998, "Fehler beim Lesen der autostate Datei"},
    {999, "Fehler beim Lesen der Initialisieren von autostate"},
    {1335, "Das Bundesland existiert bereits"},
    {2113, "Keine Naeherungshoehe im Modell verfuegbar"},
    {-99, "unvorhergesehener Fehler"},
};

const char* MessageText(int code) {
    // The whole range shares one text and is answered before the table, so an entry there for 101
    // to 199 would not be reached. The 105 of a point beyond its strip gets its message here.
    if (code >= 101 && code <= 199) return "Fehlerhafter Wertebereich der Eingangswerte";
    for (const Message& m : kMessages)
        if (m.code == code) return m.text;
    return nullptr;
}

// The build stamp behind the what-string marker.
const char kWhat[] = "@(#) " __DATE__ " " __TIME__;

}  // namespace

extern "C" {

int VeskarGetErrorMsg(int code, char* buf, int len) {
    // Without a caller's buffer the work goes to an internal one of its own
    // length, so the terminator never lands before the buffer.
    char internal[20];
    // The return value still tells whether the code is known, so a call with a null buffer can
    // serve as a query.
    if (buf == nullptr || len < 1) {
        buf = internal;
        len = sizeof internal;
    }
    // len is at least 1 here, so the subtraction cannot wrap. With len 1 the room is 0 and the
    // caller gets an empty string.
    const size_t room = static_cast<size_t>(len) - 1;
    // Set before the copy because strncpy writes no terminator when the text fills the room. With
    // len 10, code 3 gives the nine characters "Fehler be" and this zero.
    buf[room] = 0;
    if (const char* text = MessageText(code)) {
        // strncpy also fills the unused room with zeros, so the buffer is written up to its full
        // length; len must not exceed its real size.
        std::strncpy(buf, text, room);
        return 0;
    }
    // An undefined code is put into the text, as in "500: Returncode ist nicht definiert", and
    // still returns -1. snprintf cuts to len and terminates by itself.
    if (len > 15) std::snprintf(buf, len, "%d: %s", code, "Returncode ist nicht definiert");
    return -1;
}

int GetDllVersion(void) {
    return 17;
}

const char* veskar_get_version_(void) {
    // Skips the five characters of the marker, "@(#) ", so the text starts with the date. It is
    // static storage that the caller must not free, and it dates the compilation of this source,
    // not of the whole library.
    return kWhat + 5;
}

int VeskarGetOSTAVDgmVersion(void) {
    // Zeroed first, so the result is 0 if the call leaves the first element unwritten. Only that
    // element is reported.
    int version[8] = {};
    pDLLVersion(version);
    return version[0];
}

// One function under both export names.
int VeskarGetOSTAVDgmDLLVersion(void) __attribute__((alias("VeskarGetOSTAVDgmVersion")));

}  // extern "C"
