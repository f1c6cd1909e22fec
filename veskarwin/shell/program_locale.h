// The locale of the desktop program: the user's for texts, dates ("%c") and
// character classes, "C" for numbers, so that every number is read and
// written with a decimal point. wxGTK leaves the process in the "C" locale,
// where every non-ASCII text would be lost.
#pragma once

void SetupProgramLocale();
