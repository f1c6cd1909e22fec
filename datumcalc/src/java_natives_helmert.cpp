// Natives of tarvo.datumcalc.KVDatumcalc that estimate seven Helmert
// parameters from arrays of Java coordinates.
#include <jni.h>

#include <cstddef>
#include <memory>
#include <new>

#include "helmert.h"
#include "java_access.h"
#include "java_codes.h"

using namespace datumcalc;
using namespace datumcalc::java;

namespace {

// The Java arguments common to both natives, held as the local references of the running call;
// nothing here owns or releases them.
struct Arguments {
    jobjectArray src, dst;
    jdoubleArray par;
    jobject s0;
    jobjectArray r1, r2;  // may be null
};

template <class T>
std::unique_ptr<T[]> allocate(size_t count) {
    // With nothrow a failed allocation yields a null pointer. A C++ exception must not leave a
    // native method and enter the Java machine.
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

// Residual arrays shorter than the point arrays would be written past their end.
int check_arrays(JNIEnv* env, const Arguments& a, int& n) {
    if (!a.src || !a.dst) return kNullPointArrays;
    n = env->GetArrayLength(a.src);
    if (env->GetArrayLength(a.dst) != n) return kUnequalLengths;
    // Longer residual arrays are accepted, and their elements from n on stay untouched.
    for (jobjectArray r : {a.r1, a.r2})
        if (r && env->GetArrayLength(r) < n) return kUnequalLengths;
    return 0;
}

// The codes are parameters because the same test runs before the estimation for given parameters
// and after it for results.
int check_parameters(JNIEnv* env, jdoubleArray par, int null_code, int length_code) {
    if (!par) return null_code;
    return env->GetArrayLength(par) == kHelmertParameters ? 0 : length_code;
}

// Both natives: flags null is comp7p; with flags, comp7px, which also reads
// par first and writes the dst points back.
int estimate(JNIEnv* env, const Arguments& a, const int* flags) {
    int n;
    if (int rc = check_arrays(env, a, n)) return rc;
    double par[kHelmertParameters] = {};
    if (flags) {
        if (int rc = check_parameters(env, a.par, kNullGivenParameters, kGivenParametersLength))
            return rc;
        // Safe from a range error because the length has just been checked to be
        // kHelmertParameters.
        env->GetDoubleArrayRegion(a.par, 0, kHelmertParameters, par);
    }
    // For n = 0 these are still non-null pointers to empty arrays, so the estimation itself has to
    // judge an empty point set.
    const auto src = allocate<DB_koord>(n), dst = allocate<DB_koord>(n);
    // Widened before multiplying: with 800,000,000 points, 3 * n would be 2,400,000,000 and
    // overflow a 32-bit int.
    const size_t values = 3 * static_cast<size_t>(n);
    // Missing residual buffers are refused by the estimation itself (1101).
    const auto res1 = allocate<double>(values), res2 = allocate<double>(values);
    if (!src || !dst) return kNoPointBuffer;
    if (int rc = read_coordinates(env, a.src, n, src.get())) return rc;
    if (int rc = read_coordinates(env, a.dst, n, dst.get())) return rc;

    double s0 = 0.0;
    if (int rc = flags ? _cdecl_comp7px(&n, src.get(), dst.get(), flags, par, &s0, res1.get(),
                                        res2.get())
                       : _cdecl_comp7p(&n, src.get(), dst.get(), par, &s0, res1.get(), res2.get()))
        return rc;
    // The points go back before the parameters, so dst can already be changed when a later step
    // returns a code.
    if (flags) {
        if (int rc = write_coordinates(env, a.dst, n, dst.get())) return rc;
    }
    // For comp7p this is the first look at par, so a null or wrongly sized array is reported as
    // -165 or -167 only after the estimation has run. For comp7px the earlier test has already
    // covered it.
    if (int rc = check_parameters(env, a.par, kNullParameters, kParametersLength)) return rc;
    env->SetDoubleArrayRegion(a.par, 0, kHelmertParameters, par);
    if (int rc = set_double(env, a.s0, s0)) return rc;
    // The residuals come last; parameters and s0 are already stored if writing them fails.
    if (int rc = a.r1 ? write_residuals(env, a.r1, n, res1.get()) : 0) return rc;
    return a.r2 ? write_residuals(env, a.r2, n, res2.get()) : 0;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_comp7p(JNIEnv* env, jobject,
                                                               jobjectArray src, jobjectArray dst,
                                                               jdoubleArray par, jobject s0,
                                                               jobjectArray r1, jobjectArray r2) {
    // The null flags select comp7p in estimate, so par is output only and its old contents are
    // ignored.
    return estimate(env, Arguments{src, dst, par, s0, r1, r2}, nullptr);
}

// fix holds all seven parameters, else all are estimated.
JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_comp7px(JNIEnv* env, jobject,
                                                                jobjectArray src, jobjectArray dst,
                                                                jboolean fix, jdoubleArray par,
                                                                jobject s0, jobjectArray r1,
                                                                jobjectArray r2) {
    // A flag of 1 means that the parameter is estimated, 0 that it keeps its given value.
    const int flag = fix ? 0 : 1;
    const int flags[kHelmertParameters] = {flag, flag, flag, flag, flag, flag, flag};
    return estimate(env, Arguments{src, dst, par, s0, r1, r2}, flags);
}
}
