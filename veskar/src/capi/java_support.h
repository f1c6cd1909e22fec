// What the Java natives share: Java strings as C texts and back, the
// coordinate and holder objects, and handles as longs. Nothing here leaves a
// Java exception pending: a missing class or method, or an exception thrown by
// a called Java method, is cleared, and the caller answers with a code.
#pragma once

#include <jni.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "datumcalc.h"

namespace veskar_java {

inline void* HandleOf(jlong value) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(value));
}
inline jlong ValueOf(void* handle) {
    return static_cast<jlong>(reinterpret_cast<std::intptr_t>(handle));
}

// Clears a pending exception; true when there was none.
bool NoException(JNIEnv* env);

// Runs a native's work so that no C++ exception reaches the machine: only an
// allocation can fail here, and it gives 8.
template <class Work>
jint Guarded(Work&& work) noexcept {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return 8;
    } catch (...) {
        return -99;
    }
}

// A String argument as a zero-terminated copy of its modified UTF-8 bytes.
// The characters are released and the local reference deleted at once; a
// null String stays a null pointer.
class TextArgument {
  public:
    TextArgument(JNIEnv* env, jstring string);
    const char* get() const { return m_null ? nullptr : m_text.c_str(); }
    // The machine could not hand out the characters (out of memory).
    bool failed() const { return m_failed; }

  private:
    std::string m_text;
    bool m_null = true;
    bool m_failed = false;
};

// The UTF-8 text in field, up to its first zero byte or the end of the
// field, as UTF-16; a byte that is no part of a valid sequence becomes U+FFFD.
// (The machine's own conversion takes modified UTF-8, which differs beyond
// U+FFFF and does not check its input.)
std::u16string Utf16(const char* field, std::size_t size);

// A Java string of that text; null when the machine cannot make it.
jstring NewJavaString(JNIEnv* env, const char* field, std::size_t size);

// The arrays that getXyz, getSxyz and getRxyz of a coordinate object return:
// false when the object is null, lacks a getter, or an array is null or
// shorter than 3.
struct CoordinateArrays {
    jdoubleArray part[3];
};
bool GetCoordinateArrays(JNIEnv* env, jobject coordinate, CoordinateArrays& arrays);
// x, y, z; sx, sy, sz; rxy, rxz, ryz from and into the three arrays.
void ReadCoordinate(JNIEnv* env, const CoordinateArrays& arrays, DB_koord& k);
void WriteCoordinate(JNIEnv* env, const CoordinateArrays& arrays, const DB_koord& k);

// The holder's setValue of the signature "(J)V" or "(I)V"; null when the
// holder is null or has none.
jmethodID HolderSetter(JNIEnv* env, jobject holder, const char* signature);

}  // namespace veskar_java
