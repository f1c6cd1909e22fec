// Natives of tarvo.datumcalc.KVDatumcalc that answer without converting:
// the texts of the natives' codes, and the shared datum, which is not served.
// The texts are kept as Java callers have always seen them.
#include <jni.h>

#include <algorithm>
#include <iterator>

#include "java_access.h"
#include "java_codes.h"

using namespace datumcalc::java;

namespace {

// Pairs a code with its text. The table also has codes without a constant in java_codes.h, such as
// -192.
struct Message {
    int code;
    const char* text;
};

// Sorted by code, most negative first.
constexpr Message kMessages[] = {
    {-192, "Unable find object class"},
    {-191, "Unable to find default constructor for object"},
    {-185, "Missing function of java KVDatum"},
    {-184, "Unable fo find class for JAVA KVDatum"},
    {-183, "Null pointer to java KVDatum"},
    {-182, "Null pointer to DB_dtm"},
    {-181, "Null pointer to LUSK_SYS_DTM"},
    {-172, "Unable to find class for KVSystemName"},
    {-171, "Null pointer to KVSystemName"},
    {-167, "Invalid java array length"},
    {-166, "Invalid c array"},
    {-165, "Invalid java array"},
    {-164, "Missing function of class KVResiduals"},
    {-163, "Invalid java array length"},
    {-162, "Invalid c array"},
    {-161, "Invalid java array"},
    {-153, "Unable to find method id for setValue of  KVDoubleValue"},
    {-152, "Unable to find KVDoubleValue class"},
    {-151, "Pointer to result double was null"},
    {-141, "Invalid coordinate pointer"},
    {-133, "Unable to find method id for setValue of  KVStringValue"},
    {-132, "Unable to find KVStringValue class"},
    {-131, "Pointer to result string was null"},
    {-123, "Unable to find method id for setValue of  KVObjectValue"},
    {-122, "Unable to find KVObjectValue class"},
    {-121, "Pointer to result object was null"},
    {-113, "Missing function of class KVCoord"},
    {-112, "Unable to find java coordinate class"},
    {-111, "NullPointer to coordiante"},
    {-102, "Unable to find java coordinate class"},
    {-101, "NullPointer to coordiante."},
    {-100, "Function not implemented in the moment"},
    {-99, "No valid pointer for result given"},
    {-33, "Nullpointer given for output coordiante"},
    {-32, "Nullpointer given for geodetic datum"},
    {-31, "Nullpointer given for input coordiante"},
    {-22, "Different number of points in source and target system"},
    {-21, "Nullpointer given for input coordiante arrays"},
    {-11, "Unable to create object for class LUSKSystemDatum"},
};

// The binary search in message() relies on this order, so an entry put in the wrong place stops
// the build. Two equal codes would pass the test, and the search would then find the first.
static_assert(std::is_sorted(std::begin(kMessages), std::end(kMessages),
                             [](const Message& a, const Message& b) { return a.code < b.code; }));

// The result points to a string literal, so it stays valid and nobody frees it.
const char* message(int code) {
    const auto* it = std::lower_bound(std::begin(kMessages), std::end(kMessages), code,
                                      [](const Message& m, int c) { return m.code < c; });
    // lower_bound gives the first entry not below code, which need not be equal: for -150 it stops
    // at -141, and the comparison turns that into "Undefined error". For 0 or a positive code it
    // gives the end, which must be tested before it is read.
    return it != std::end(kMessages) && it->code == code ? it->text : "Undefined error";
}

}  // namespace

extern "C" {

// The returned number is the status of this call itself, while the text travels through the
// holder's setValue. An unknown code is no failure: the holder gets the fallback text and the
// result is 0.
JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_getErrorMessage(JNIEnv* env, jobject,
                                                                        jint code, jobject holder) {
    // set_text requires a holder that is not null, so the test belongs here.
    if (!holder) return kNullMessageHolder;
    return set_text(env, holder, message(code));
}

// Answers -100 on every call without using the Java environment; getErrorMessage has a text for
// that code.
JNIEXPORT jint JNICALL Java_tarvo_datumcalc_KVDatumcalc_getShrdDatum(JNIEnv*, jobject) {
    return kNotImplemented;
}
}
