/* Reader of the agency terrain model: an index file and a data file of square
 * 1 km tiles keyed by their south-west corner in whole kilometres, each tile
 * either one constant height or a block of 16-bit node heights in decimetres.
 *
 * One model per process, in process-wide state that no call guards: callers
 * serialise loading and releasing against every other call. Between them the
 * heights only read the model (its data file mapped into memory, or read as a
 * stream under a lock of its own where it cannot be mapped), so pPunktHoehe
 * may be called from several threads at once.
 *
 * Heights are answered for Gauss-Krüger 3° points on the Bessel ellipsoid,
 * easting with zone prefix, in any zone: the point is re-expressed in the zone
 * whose central meridian is nearest to it first. */
#ifndef OSTAVDGM_H
#define OSTAVDGM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define OSTAVDGM_API __attribute__((visibility("default")))

/* Result of loading a model. */
typedef struct {
    /* 0 loaded; 1 data file missing or unreadable (or an index path too short
     * to name one); 2 no index path or index not openable; 3 index and data
     * file do not belong together; 4 an empty file or no tile record; 5 read or
     * positioning error; 6 out of memory. */
    int32_t ReturnVal;
    /* 1 Gauss-Krüger keys (first key below 100000000), 2 UTM keys with a
     * two-digit zone prefix, 0 when loading failed. */
    int32_t SystemVal;
} TGitterParams;

/* Loads the model whose index is indexPath; the data file is the same path with
 * its last four characters replaced by ".dat". A model loaded before is
 * released first. A null or empty path gives ReturnVal 2 and changes nothing;
 * a null result returns at once. */
OSTAVDGM_API void pGitterParams(const char* indexPath, TGitterParams* result);

/* Terrain height [m] at a Gauss-Krüger 3° point (easting with zone prefix,
 * northing, [m]). status: 0 on a node, 1 constant tile, 2 interpolated from up
 * to four nodes, 3 no surrounding node has a value (height -11111.1), 4 on a
 * node without value (height -11111 when the tile header does not match its
 * record, otherwise untouched), 5 no tile (untouched), 6 no model loaded
 * (untouched), 7 the point cannot be converted (untouched; also for values
 * that are not finite or whose centimetres lie outside the int32 range). A
 * null pointer returns at once and writes nothing. */
OSTAVDGM_API void pPunktHoehe(double easting, double northing, double* height, int* status);

/* Releases the model; harmless without one. Returns 0. */
OSTAVDGM_API int pGitterEnde(void);

/* Writes the library's version number, 204. */
OSTAVDGM_API void pDLLVersion(int* version);

/* Writes into text (at most size characters including the terminating 0) the
 * kind and date of the data file dataFileName below
 * $TARVO_ROOT_DIR/veskar/dgm/: "DGM-T mit Stand vom DD.MM.YYYY" up to
 * 500000000 bytes, "ALKIS-MigDGM mit Stand vom DD.MM.YYYY" above (modification
 * date in UTC), or one of the "unbestimmt" texts. Needs no loaded model. */
OSTAVDGM_API void pDGMVersion(const char* dataFileName, char* text, int size);

#ifdef __cplusplus
}
#endif

#endif
