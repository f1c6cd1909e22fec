// The reader's own transverse Mercator module: Gauss-Krüger 3° and 6° strips
// and UTM on six ellipsoids, independent of the rest of the system. Angles are
// degrees, lengths metres, everything in double precision.
#pragma once

#include <cstdint>

// Projection kinds (the code; the arrays of TEllipsoidParams use code - 1).
enum GaussKind { kGaussKrueger3 = 1, kGaussKrueger6 = 2, kUtm = 3 };

// Zone argument asking the forward mapping to choose the zone itself.
constexpr int kAutomaticZone = 999;
// Zone argument of ConvertGauss: the zone next to the input's, on the point's side.
constexpr int kAdjacentZone = 900;

struct TEllipsoidParams {
    int32_t id;              // ellipsoid code 1..6, 99 for an unknown code
    double a;                // semi-major axis [m]
    double b;                // semi-minor axis [m]
    double e2;               // first eccentricity squared
    double es2;              // second eccentricity squared
    double e;                // first eccentricity
    double es;               // second eccentricity
    double c;                // polar radius of curvature a²/b [m]
    double n;                // (a - b)/(a + b)
    double arcLinear;        // c · E0: the meridian arc's term linear in latitude [m/rad]
    double arcCoef[20];      // K0..K19 of the meridian arc's series in cos² [m]
    double width[3];         // strip width per kind [°]
    double cmOffset[3];      // central meridian of zone z is z · width - cmOffset [°]
    double falseEasting[3];  // [m]
    double scale[3];         // scale on the central meridian
    int32_t zoneFactor[3];   // easting prefix per zone number [m]
    int32_t arcTerms;        // arcCoef entries built; the rest are 0 and add nothing
};

// Return codes of GeoToGauss and GaussToGeo.
enum GaussResult {
    kGaussOk = 0,
    kGaussBadKind = 1,         // kind not 1, 2 or 3
    kGaussBadConvergence = 2,  // convergence flag greater than 1
    kGaussEmptyRecord = 3,     // record never filled (id 0)
    kGaussOutOfDomain = 4,     // coordinates not finite or the zone beyond any sensible number
};

// The record of ellipsoid id (1 Bessel, 2 Hayford, 3 Krassowski, 4 WGS84,
// 5 WGS72, 6 GRS80); any other id gives id 99 with all values 0.
TEllipsoidParams FillEllipsoidParams(int id);

// Meridian arc from the equator to latitude [°] on the record's ellipsoid [m].
double MeridianArc(double latitude, const TEllipsoidParams& p);

// Forward mapping of a geographic point [°] into kind's strips. zone is the
// zone number or kAutomaticZone. convergenceFlag 1 also gives the meridian
// convergence [°], 0 gives 0. Nothing is written unless the result is kGaussOk.
int GeoToGauss(const TEllipsoidParams& p, double latitude, double longitude, double* easting,
               double* northing, int kind, int zone, int convergenceFlag, double* convergence);

// Inverse mapping. Gauss-Krüger eastings carry the zone prefix, which gives the
// zone (the argument is ignored); UTM eastings carry none and take the zone
// from the argument.
int GaussToGeo(const TEllipsoidParams& p, double easting, double northing, double* latitude,
               double* longitude, int kind, int zone, int convergenceFlag, double* convergence);

// Conversion modes of ConvertGauss: 1 GK3→GK3, 2 GK3→GK6, 3 GK3→geographic,
// 4 GK6→GK3, 5 GK6→GK6, 6 GK6→geographic, 7 geographic→GK3,
// 8 geographic→GK6, 9 geographic→UTM, 10 UTM→geographic. Geographic values are
// (latitude, longitude). status gets the last step's code, or 5 for a mode
// outside 1..10 or an ellipsoid outside 1..6; out1, out2 and convergence are
// written only with status 0.
void ConvertGauss(double x1, double x2, double* out1, double* out2, int mode, int zone,
                  int ellipsoid, int convergenceFlag, double* convergence, int* status);

// Status of ConvertGauss for a mode or an ellipsoid it does not know.
constexpr int kConvertBadArgument = 5;
