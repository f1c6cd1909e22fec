// Natives of tarvo.datumcalc.KVDatumcalc that convert single points: in the
// fixed systems, and by a datum that the Java caller gives.
#include <jni.h>

#include "java_access.h"
#include "java_codes.h"
#include "java_systems.h"

using namespace datumcalc::java;

namespace {

using SystemConversion = int (*)(const DB_koord*, LUSK_SYS_DTM*, DB_koord*, double*);
using DatumConversion = int (*)(const DB_koord*, const DB_dtm*, DB_koord*, double*);

// make_system() builds the system once both coordinates are given.
template <class MakeSystem>
int convert_in_system(JNIEnv* env, jobject in, jobject out, MakeSystem make_system,
                      SystemConversion convert) {
    // Tested ahead of read_coordinate and write_coordinate, so a null argument is reported as -31
    // or -33 here and not as their -101 or -111.
    if (!in) return kNullIn;
    if (!out) return kNullOut;
    // A local system for each call: the conversion gets a pointer to it, and no state is shared
    // between calls or threads.
    LUSK_SYS_DTM sys = make_system();
    DB_koord point, result;
    if (int rc = read_coordinate(env, in, point)) return rc;
    // A nonzero code of the conversion goes to Java unchanged, and out has not been touched by
    // then.
    if (int rc = convert(&point, &sys, &result, nullptr)) return rc;
    // The input was read completely before this first write, so in and out may be the same Java
    // object.
    return write_coordinate(env, out, result);
}

// Unlike convert_in_system, this does not test out at the start. A null out is noticed by
// write_coordinate after the conversion and comes back as -111.
int convert_by_datum(JNIEnv* env, jobject in, jobject datum, jobject out, DatumConversion convert) {
    if (!in) return kNullIn;
    if (!datum) return kNullDatum;
    DB_dtm dtm;
    // The datum is read before the point, so if both objects are unusable the caller gets the
    // datum's code.
    if (int rc = read_datum(env, datum, dtm)) return rc;
    DB_koord point, result;
    if (int rc = read_coordinate(env, in, point)) return rc;
    if (int rc = convert(&point, &dtm, &result, nullptr)) return rc;
    return write_coordinate(env, out, result);
}

}  // namespace

extern "C" {

// In the exported name "_1" is JNI's escape for an underscore, so Java declares this method as
// tr_BLh2GK. Changing the name, package or class on either side breaks the link between them.
JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_tr_1BLh2GK(JNIEnv* env, jobject, jobject in,
                                                                   jobject out, jint ell,
                                                                   jint strip) {
    // The lambda carries ell and strip by value and turns gauss_krueger_system into the
    // argument-free builder that convert_in_system expects.
    return convert_in_system(
        env, in, out, [=] { return gauss_krueger_system(ell, strip); }, tr_BLh2HRh);
}

JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_tr_1GK2BLh(JNIEnv* env, jobject, jobject in,
                                                                   jobject out, jint ell,
                                                                   jint strip) {
    // Must build the same system as tr_BLh2GK does for equal ell and strip, so that the two
    // natives undo each other.
    return convert_in_system(
        env, in, out, [=] { return gauss_krueger_system(ell, strip); }, tr_HRh2BLh);
}

JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_tr_1BLh2UTM(JNIEnv* env, jobject,
                                                                    jobject in, jobject out) {
    return convert_in_system(env, in, out, default_system, tr_BLh2HRh);
}

JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_tr_1UTM2BLh(JNIEnv* env, jobject,
                                                                    jobject in, jobject out) {
    // The default system forces no strip.
    return convert_in_system(env, in, out, default_system, tr_HRh2BLh);
}

JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_tr_1BLh2XYZ(JNIEnv* env, jobject,
                                                                    jobject in, jobject out) {
    // The geocentric conversions take the default system too, so they work on the WGS84 ellipsoid;
    // the caller cannot choose another one here.
    return convert_in_system(env, in, out, default_system, tr_BLh2XYZ);
}

JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_tr_1XYZ2BLh(JNIEnv* env, jobject,
                                                                    jobject in, jobject out) {
    return convert_in_system(env, in, out, default_system, tr_XYZ2BLh);
}

JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_tr_1ECF7XYZ(JNIEnv* env, jobject,
                                                                    jobject in, jobject dtm,
                                                                    jobject out) {
    // The Java order is input, datum, output, and both datum natives keep it. The three are plain
    // jobject values, so the compiler would not notice a swap.
    return convert_by_datum(env, in, dtm, out, tr_ECF7XYZ);
}

JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_tr_1XYZ7ECF(JNIEnv* env, jobject,
                                                                    jobject in, jobject dtm,
                                                                    jobject out) {
    return convert_by_datum(env, in, dtm, out, tr_XYZ7ECF);
}
}
