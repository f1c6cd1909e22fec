/*
 * Writes the fixed help text to the stream it is given. The command line test compares it byte for
 * byte with usage.txt, so a change of wording or spacing here needs the same change there.
 */
#include "usage.h"

namespace veskarcmd {

namespace {

// The version line in main.cpp spells the name out itself, so a new name has to be set in both
// places.
constexpr const char* kProduct = "VESKAR_NI";

}  // namespace

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "%s - Zur Transformation von Koordinaten im DHDN und %s\n", kProduct,
                 "ETRS89");
    // Fixed text, independent of the build date and time in the version line.
    std::fprintf(out, "             Revision 1.5.0\n");
    std::fprintf(out, "             OSTAV-Pirel-Modus ist aktiviert.\n");
    std::fprintf(out, "Befehlszeile:\n");
    std::fprintf(out, "    %s -t tran [-l land] [Optionen] [infile [outfile]]\n", kProduct);
    std::fprintf(out, "  Argumente:\n");
    std::fprintf(out, "    -t tran  : Benutze Transformation tran\n");
    std::fprintf(out, "    -l land  : Benutze Bundesland-Kennung land\n");
    std::fprintf(out, "    infile   : input file [stdin]\n");
    std::fprintf(out, "    outfile  : output file [stout]\n");
    // A selection: ParseArguments also accepts "-v", "-nh" and "-utm", for example, which are not
    // listed.
    std::fprintf(out, "  Optionen:\n");
    std::fprintf(out, "    -llh     : Eingabe und Ausgabe von ellipsoidischen Koordinaten\n");
    std::fprintf(out, "               (nur ETRS89)\n");
    std::fprintf(out, "    -st wert : Setze Abbildungsstreifen bzw. -zone auf Wert wert\n");
    std::fprintf(out, "    -2D      : Aktiviere Hoehenverschneidung\n");
    std::fprintf(out, "    +S       : aktiviere Stochastik-Ausgabe\n");
    std::fprintf(out, "    -?       : Ausgabe dieser Online-Hilfe\n");
    std::fprintf(out, "    -q       : Deaktiviere Ausgaben auf Fehler-Kanal\n");
    std::fprintf(out, "    -time    : Aktiviere Ausgabe der Rechenzeit\n");
    std::fprintf(out, "    -s       : Zeige alle Laender und Patches\n");
    std::fprintf(out, "Transformationen:\n");
    // The two names are opposite directions between the same pair of systems. The tests also pass
    // "etls" in lower case.
    std::fprintf(out, "    ETLS: %s nach %s\n", "ETRS89", "DHDN/GK");
    std::fprintf(out, "    LSET: %s nach %s\n", "DHDN/GK", "ETRS89");
    std::fprintf(out, "Bundesland-Kennungen:\n");
    std::fprintf(out, "    NISA7P_P53: Transformationsmodell Niedersachsen\n");
    std::fprintf(out, "Beispiele:\n");
    std::fprintf(out, "  Transformation einer Datei von ETRS89/UTM\n");
    std::fprintf(out, "  nach %s:\n", "DHDN/GK");
    std::fprintf(out, "    %s -l NISA7P_P53 -t ETLS -2D < Eingabe-Datei > Ausgabe-Datei\n",
                 kProduct);
}

}  // namespace veskarcmd
