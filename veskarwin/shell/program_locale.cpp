/*
 * Sets all categories first and the numeric one second, because LC_ALL would overwrite an earlier
 * LC_NUMERIC.
 */
#include "program_locale.h"

#include <clocale>

void SetupProgramLocale() {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
}
