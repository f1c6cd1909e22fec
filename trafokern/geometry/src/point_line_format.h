// The text of the point writers' lines, formatted into a byte buffer as
// UTF-8 without printf: what "%11.4f", "%21.13e" and "%12.256s" give in the C
// locale, to the byte.
#pragma once

#include <wx/string.h>

#include <string>

class CXKvPoint;

namespace trafokern {

// v in fixed notation with `decimals` decimals, right-aligned in width.
void AppendFixed(std::string& text, double v, int width, int decimals);
// v as d.ddde±XX with `decimals` decimals, right-aligned in width.
void AppendScientific(std::string& text, double v, int width, int decimals);
// At most 256 characters of text, right-aligned in width characters.
void AppendRight(std::string& text, const wxString& field, size_t width);

// Where the group of three accuracy values stands: in a point file the line
// break comes after a blank (" \\\n"), in the listing before the group ends
// with one.
enum class Continuation { kFile, kListing };

// The plane or cartesian line of PunktOutSol (kFile) or punkt_out_sol
// (kListing, always with height) without its final line end.
void AppendSolLine(std::string& text, const CXKvPoint& p, bool stochastic, bool noHeight,
                   Continuation style);
// The geographic line of PunktOutLLh without its final line end.
void AppendLLhLine(std::string& text, const CXKvPoint& p, bool stochastic, bool noHeight);

}  // namespace trafokern
