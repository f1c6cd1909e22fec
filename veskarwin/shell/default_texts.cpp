// The built-in German texts of the desktop program.
#include "text_table.h"

namespace {

// One row of the built-in table: the number that code passes to look a text up, and the text
// itself. MakeBatch, for instance, asks VeskarText for 523 and 524 to build its message box.
struct DefaultText {
    int id;
    // Points to a string literal, which lives as long as the program, so nobody frees it.
    const char* text;  // UTF-8
};

// Rows are grouped by subject and need no sorting: 428 stands before 422, because each row is
// stored under its own id. Blanks at the ends of texts matter, as in 420 and 421, which leave room
// for a file name between them. An ampersand in a menu text marks the following letter as its
// keyboard shortcut, and the bar in a filter separates description from pattern, so translations
// have to keep both.
constexpr DefaultText kTexts[] = {
    // Menus and main frame.
    {300, "&Datei"},
    {301, "&Modus"},
    {302, "&Optionen"},
    {303, "&Hilfe"},
    {304, "Schließen"},
    {305, "&Transformation"},
    {306, "&Generator Japan"},
    {307, "&Einzelpunkt"},
    {308, "D&atei"},
    {309, "&Sprache"},
    {310, "&Deutsch"},
    {311, "&Englisch"},
    {312, "&Japanisch"},
    {313, "Info"},
    {314, "DLL-Info"},
    // Transformation panels, files and protocol.
    {400, "Es wurde keine Eingabedatei gewählt."},
    {401, "Es wurde keine Ausgabedatei gewählt."},
    {402, "Fehler beim öffnen der Datei."},
    {403, "Datei auswählen"},
    {404, "Input: Bitte Koordinaten eingeben!"},
    {405, "Die DLL konnte nicht gefunden werden."},
    {406, "Fehler in der Länderangabe."},
    {407, "Fehler in der Transformationsangabe."},
    {408, "Fehlerhafter Wertebereich der Eingangswerte."},
    {409, "Bitte Näherungshöhe eingeben!"},
    {410, "Bitte Streifen bzw. Zone eingeben!"},
    {411, "Datei wurde erfolgreich transformiert."},
    {412, "Bei der Transformation traten Fehler auf."},
    {413, "Weitere Informationen finden Sie in der Logdatei."},
    {414, "Die Logdatei konnte nicht geöffnet werden!"},
    {415, "Die Eingabedatei konnte nicht geöffnet werden!"},
    {416, "Die Ausgabedatei konnte nicht geöffnet werden!"},
    {417, "Fehler beim Lesen der EingabeDatei."},
    {418, "Fehler beim Schreiben der Logdatei."},
    {419, "Ungültiges Dateiformat!"},
    {420, "Die Datei "},
    {421, " existiert nicht!"},
    {428, "Tarvo® VESKAR - Fehler"},
    // File-dialog filters: description, a bar, pattern.
    {422, "Alle Dateien (*.*)|*.*"},
    {423, "Koordinatendateien (*.xyz)|*.xyz"},
    {424, "Koordinatendateien (*.llh)|*.llh"},
    {425, "Koordinatendateien (*.utm)|*.utm"},
    {426, "Koordinatendateien (*.gkh)|*.gkh"},
    {427, "Koordinatendateien (*.sol)|*.sol"},
    // Japan patch generator (English built in).
    {500, "JGD-File does not exist!"},
    {501, "2-Week-File does not exist!"},
    {502, "Please insert correct date!"},
    {503, "Please insert correct ID between 0 and 63!"},
    {504, "Patch with ID"},
    {505, "already exists!"},
    {506, "Overwrite?"},
    {507, "Choose file"},
    {508, "JGD2000 file *.xyz|*.xyz"},
    {509, "2 Week Average file *.xyz|*.xyz"},
    {510, "Choose path"},
    {511, "Problems with opening template-files"},
    {512, "Problems with creating doall.bat-File"},
    {513, "Problems with creating Pol.cfg-File"},
    {514, "Generation"},
    {515, "Generating..."},
    {516, "Process"},
    {517, "finished successful!"},
    {518, "failed with ExitCode"},
    {519, "Generation could not be started!"},
    {520, "Do you really want to cancel the generation?"},
    {521, "terminated"},
    {522, "Generation could not be canceled!"},
    {523, "Cannot find environment variable"},
    {524, "Error"},
    {525, "Cannot find the self-test input file:"},
    {526, "Cannot read the self-test input file:"},
    {550, "Generator"},
    {551, "JGD 2000"},
    {552, "2 Week average"},
    {553, "Generated File"},
    {554, "Options"},
    {555, "Input file"},
    {556, "Date"},
    {557, "mm/dd/yyyy"},
    {558, "Output path"},
    {559, "Comment"},
    {560, "ID"},
    {561, "Browse"},
    {562, "Start"},
    // Product and about box; the maker's lines and addresses are neutral.
    {600, "Tarvo VESKAR"},
    {601, "VESKAR Produktinformation"},
    {602, "VESKAR"},
    {603, "Tool zur Koordinatentransformation"},
    {604, "Koordinatentransformation für Deutschland"},
    {605, "ETRS89, DB_REF und Landessysteme"},
    {606, "Lage- und Höhensysteme der Länder"},
    {607, "Nur für die Verwendung mit amtlichen Daten"},
    {610, "VESKAR DLL-Info"},
    {612, "Tarvo / OSTAV VESKAR_NI"},
    {650, "www.veskar.example"},
    {651, "www.geobasis.example/veskar"},
};

// Dividing the size of the array by the size of one row gives the row count at compile time: 15
// menu texts, 23 for transformation, 6 filters, 40 for the Japan generator and 12 for product and
// about box make 96. Adding or removing a row stops the build until the number is changed too. The
// check counts rows only, so an id used twice would go unnoticed.
static_assert(sizeof kTexts / sizeof kTexts[0] == 96, "the built-in table holds 96 texts");

}  // namespace

// Passes the whole table through SetText, one call for each row in table order. Ids that are not
// in the table are not touched here.
void CVeskarHashMap::SetDefaultTexts() {
    // The explicit UTF-8 decoding keeps umlauts and the ® sign right under any locale. FromUTF8
    // yields an empty string for invalid bytes, so this source has to stay saved as UTF-8.
    for (const DefaultText& entry : kTexts) SetText(entry.id, wxString::FromUTF8(entry.text));
}
