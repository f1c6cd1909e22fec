// Java natives of class tarvo.ravond.kvdgm.kvdgm_javaJNI: the C exports of
// the terrain models and geoids, with handles carried as longs. No C++
// exception leaves a native; misused arrays become Java exceptions.
#include <jni.h>

#include <cstdint>

#include "kvdgm/kvdgm_dgm.h"
#include "kvdgm/kvdgm_geoid.h"

namespace {

template <class Handle>
Handle* FromLong(jlong handle) {
    // Going through intptr_t keeps the integer as wide as a pointer, also where pointers are
    // narrower than a jlong. The long carries no type, so it must come back with the same Handle
    // it was made from.
    return reinterpret_cast<Handle*>(static_cast<std::intptr_t>(handle));
}

template <class Handle>
jlong ToLong(Handle* handle) {
    return static_cast<jlong>(reinterpret_cast<std::intptr_t>(handle));
}

// The path as the platform's char string (null stays null) for Create;
// 0 when the virtual machine cannot convert it.
template <class Create>
jlong WithPath(JNIEnv* env, jstring path, Create&& create) {
    if (path == nullptr) return ToLong(create(nullptr));
    const char* chars = env->GetStringUTFChars(path, nullptr);
    // A failed conversion leaves a Java exception pending; it is cleared so that the Java caller
    // sees handle 0 and no exception.
    if (chars == nullptr) {
        env->ExceptionClear();
        return 0;
    }
    const jlong handle = ToLong(create(chars));
    // chars is valid only up to this call, so it comes after create, which must not keep the
    // pointer.
    env->ReleaseStringUTFChars(path, chars);
    return handle;
}

// Raises the Java exception of an unusable array; false when there is one.
bool UsableArray(JNIEnv* env, jarray array) {
    // ThrowNew only marks the exception as pending and the native code runs on, so a caller has to
    // return at once when this gives false.
    if (array == nullptr) {
        env->ThrowNew(env->FindClass("java/lang/NullPointerException"), "array null");
        return false;
    }
    if (env->GetArrayLength(array) < 1) {
        env->ThrowNew(env->FindClass("java/lang/IndexOutOfBoundsException"),
                      "Array must contain at least 1 element");
        return false;
    }
    return true;
}

// The one body of both height natives: the handle types share Height.
template <class Handle>
jdouble HeightNative(JNIEnv* env, jlong handle, jdouble lat, jdouble lon, jintArray status,
                     jdoubleArray grad1, jdoubleArray grad2) {
    // The chain stops at the first bad array, so no further JNI call is made with an exception
    // pending. Java gets the exception, not the 0.
    if (!UsableArray(env, status) || !UsableArray(env, grad1) || !UsableArray(env, grad2)) {
        return 0;
    }
    // 0xFFFF stays the reported status when the handle is null or Height throws; it is replaced
    // only after Height has returned.
    jint bits = 0xFFFF;
    Handle* h = FromLong<Handle>(handle);
    if (h == nullptr) {
        env->SetIntArrayRegion(status, 0, 1, &bits);
        return 0;
    }
    jdouble g1 = 0, g2 = 0, height = 0;
    try {
        // Starts at 0 because KvDgmBase::Height ORs its bits in. What Java had in status[0] is
        // overwritten, not merged.
        int word = 0;
        height = h->Height(lat, lon, &word, &g1, &g2);
        bits = word;
    } catch (...) {
        height = 0;
    }
    env->SetIntArrayRegion(status, 0, 1, &bits);
    env->SetDoubleArrayRegion(grad1, 0, 1, &g1);
    env->SetDoubleArrayRegion(grad2, 0, 1, &g2);
    return height;
}

// Release ends the handle's life, as in KvDgmBase, which deletes itself there, so the long must
// not be used again. A long of 0 is passed over.
template <class Handle>
void DeleteNative(jlong handle) {
    try {
        if (Handle* h = FromLong<Handle>(handle)) h->Release();
    } catch (...) {
    }
}

}  // namespace

extern "C" {

// In the exported names _1 is JNI's spelling of an underscore, so this one belongs to the Java
// method kvdgm_GetDGM and has to change together with it.
JNIEXPORT jlong JNICALL Java_tarvo_ravond_kvdgm_kvdgm_1javaJNI_kvdgm_1GetDGM(JNIEnv* env, jclass,
                                                                             jint model,
                                                                             jstring path) {
    return WithPath(env, path, [model](const char* p) { return kvdgm_GetDGM(model, p); });
}

JNIEXPORT jlong JNICALL Java_tarvo_ravond_kvdgm_kvdgm_1javaJNI_kvdgm_1GetGeoid(JNIEnv* env, jclass,
                                                                               jint model,
                                                                               jstring path) {
    return WithPath(env, path, [model](const char* p) { return kvdgm_GetGeoid(model, p); });
}

// The unnamed jobject is not read, but as an argument it keeps its Java object reachable until the
// native returns.
JNIEXPORT jdouble JNICALL Java_tarvo_ravond_kvdgm_kvdgm_1javaJNI_TRVDGM_1Height(
    JNIEnv* env, jclass, jlong handle, jobject, jdouble lat, jdouble lon, jintArray status,
    jdoubleArray grad1, jdoubleArray grad2) {
    return HeightNative<kvdgm::TRVDGM>(env, handle, lat, lon, status, grad1, grad2);
}

JNIEXPORT jdouble JNICALL Java_tarvo_ravond_kvdgm_kvdgm_1javaJNI_TRVGeoid_1Height(
    JNIEnv* env, jclass, jlong handle, jobject, jdouble lat, jdouble lon, jintArray status,
    jdoubleArray grad1, jdoubleArray grad2) {
    return HeightNative<kvdgm::TRVGeoid>(env, handle, lat, lon, status, grad1, grad2);
}

JNIEXPORT jint JNICALL Java_tarvo_ravond_kvdgm_kvdgm_1javaJNI_TRVGeoid_1Gradient2Rot(
    JNIEnv* env, jclass, jlong handle, jobject, jdouble lat, jdouble lon, jdouble h,
    jdouble gradNorth, jdouble gradEast, jint flags, jdoubleArray R) {
    kvdgm::TRVGeoid* geoid = FromLong<kvdgm::TRVGeoid>(handle);
    // A short array would be written past its end: refused like a null one.
    if (geoid == nullptr || R == nullptr || env->GetArrayLength(R) < 9) return -1;
    jdouble matrix[9];
    // The Java values are copied in first, so an element that Gradient2Rot does not write goes
    // back unchanged.
    env->GetDoubleArrayRegion(R, 0, 9, matrix);
    jint result = -2;
    try {
        result = geoid->Gradient2Rot(lat, lon, h, gradNorth, gradEast, flags, matrix);
    } catch (...) {
        // Returning here skips the copy back, so R keeps its old values; -2 tells this case from
        // the -1 of refused arguments.
        return -2;
    }
    env->SetDoubleArrayRegion(R, 0, 9, matrix);
    return result;
}

JNIEXPORT void JNICALL Java_tarvo_ravond_kvdgm_kvdgm_1javaJNI_delete_1TRVDGM(JNIEnv*, jclass,
                                                                             jlong handle) {
    DeleteNative<kvdgm::TRVDGM>(handle);
}

JNIEXPORT void JNICALL Java_tarvo_ravond_kvdgm_kvdgm_1javaJNI_delete_1TRVGeoid(JNIEnv*, jclass,
                                                                               jlong handle) {
    DeleteNative<kvdgm::TRVGeoid>(handle);
}
}
