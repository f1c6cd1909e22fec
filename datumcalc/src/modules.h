// Modules loaded by name on first use and kept for the life of the process:
// the Berlin model module, a datum-change module named in the datum record
// and the transformation module "veskar". Codes: -3 module not found or
// not loadable, -4 entry point missing, -5 datum-change initialisation
// refused; any other code is the module's own.
#pragma once

#include <cstddef>
#include <string>

#include "datumcalc.h"

namespace datumcalc {

// Finds module `name`, loading it when `load` is nonzero (from this
// library's directory, then the loader's path). Returns 0 with *out set,
// 1 when it is not loaded and load is 0, -2 when loading fails or the name
// is not a bare module name.
int module_handle(const char* name, int load, void** out);

// Calls berlin_trans of "berlinmod"; status 384 is earth-fixed cartesian.
int run_berlin_module(const double coordinates[3], int from, int to, DB_koord* out);

// Calls VeskarStruct(handle, land, mode, 1, 0, 0.0, in, out) of "veskar",
// initialising the module once per process.
int run_veskar_module(const char* land, const char* mode, const DB_koord* in, DB_koord* out);

// The parts of a dtm_ident "module:name@argument". A part that is missing or
// not shorter than 80 characters keeps its previous value.
struct DatumChangeTarget {
    std::string module = "unknown";
    std::string name = "unknown";
    std::string argument;
};
void split_dtm_ident(const char* text, size_t size, DatumChangeTarget& target);

// Converts `in` with the datum-change module named by the datum's dtm_ident
// (direction 0 earth-fixed to datum, 1 back); out and jac are written by the
// module. Once a ChangeDatum is bound it serves every later call.
int run_change_datum_module(const DB_dtm& dtm, const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                            int direction, double* jac);

// The datum's type: a nonzero dtmtype, else the type of the environment
// override KV_DATUMCALC_DATUM_IDENT / KV_DATUMCALC_DATUM_TYPE (read once per
// process) when dtm_ident contains its ident, else 0.
int datum_type(const DB_dtm& dtm);

}  // namespace datumcalc
