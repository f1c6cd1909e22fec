// Java natives of class tarvo.veskar.Veskar: each converts its Java arguments,
// calls the C interface and converts the results back. Every outcome is a
// code of the C interface; no native raises a Java exception, and a null or
// unusable argument object is refused before the C call.
#include <climits>
#include <cstring>
#include <vector>

#include "java_support.h"
#include "veskar/veskar_capi.h"

using veskar_java::Guarded;
using veskar_java::HandleOf;
using veskar_java::TextArgument;

namespace {

constexpr jint kNoMemory = 8;
constexpr jint kBadRecord = 10;
constexpr jint kNoStates = 11;
constexpr jint kUnusableArgument = 4;

// The setters of KVStateInfo, looked up on the class by its name.
struct StateSetters {
    jmethodID version, projection, transMode, id, name, x, y, z;
};

bool FindStateSetters(JNIEnv* env, StateSetters& s) {
    static const struct {
        jmethodID StateSetters::*member;
        const char* name;
        const char* signature;
    } kSetters[] = {
        {&StateSetters::version, "setVersion", "(I)V"},
        {&StateSetters::projection, "setProjection", "(I)V"},
        {&StateSetters::transMode, "setTransMode", "(I)V"},
        {&StateSetters::id, "setId", "(Ljava/lang/String;)V"},
        {&StateSetters::name, "setName", "(Ljava/lang/String;)V"},
        {&StateSetters::x, "setXCoordType", "(Ljava/lang/String;)V"},
        {&StateSetters::y, "setYCoordType", "(Ljava/lang/String;)V"},
        {&StateSetters::z, "setZCoordType", "(Ljava/lang/String;)V"},
    };
    jclass type = env->FindClass("tarvo/veskar/KVStateInfo");
    if (!veskar_java::NoException(env) || type == nullptr) return false;
    bool found = true;
    for (const auto& setter : kSetters) {
        s.*setter.member = env->GetMethodID(type, setter.name, setter.signature);
        found = veskar_java::NoException(env) && s.*setter.member != nullptr;
        if (!found) break;
    }
    env->DeleteLocalRef(type);
    return found;
}

bool SetInt(JNIEnv* env, jobject state, jmethodID setter, int32_t value) {
    env->CallVoidMethod(state, setter, static_cast<jint>(value));
    return veskar_java::NoException(env);
}

// Calls a String setter with the text of a record field.
template <std::size_t N>
bool SetText(JNIEnv* env, jobject state, jmethodID setter, const char (&field)[N]) {
    jstring text = veskar_java::NewJavaString(env, field, N);
    if (text == nullptr) return false;
    env->CallVoidMethod(state, setter, text);
    env->DeleteLocalRef(text);
    return veskar_java::NoException(env);
}

bool FillState(JNIEnv* env, jobject state, const StateSetters& s, const SStateInfo& r) {
    return SetInt(env, state, s.version, r.version) &&
           SetInt(env, state, s.projection, r.projectionId) &&
           SetInt(env, state, s.transMode, r.patched) && SetText(env, state, s.id, r.code) &&
           SetText(env, state, s.name, r.name) && SetText(env, state, s.x, r.compX) &&
           SetText(env, state, s.y, r.compY) && SetText(env, state, s.z, r.compZ);
}

// The caller's array holds at least count existing elements.
bool UsableStates(JNIEnv* env, jobjectArray states, unsigned count) {
    if (states == nullptr || count > static_cast<unsigned>(INT_MAX) ||
        env->GetArrayLength(states) < static_cast<jsize>(count))
        return false;
    for (jsize i = 0; i < static_cast<jsize>(count); ++i) {
        jobject state = env->GetObjectArrayElement(states, i);
        if (state == nullptr) return false;
        env->DeleteLocalRef(state);
    }
    return true;
}

jint PossibleStates(JNIEnv* env, jlong handle, jobjectArray states) {
    unsigned count = 0;
    if (const int code = GetNPossibleStates(HandleOf(handle), &count)) return code;
    if (count == 0) return kNoStates;
    // Checked before any record is filled, so that a refused array is left
    // as it was.
    if (!UsableStates(env, states, count)) return kBadRecord;
    std::vector<SStateInfo> records(count);
    if (const int code = GetPossibleStates(HandleOf(handle), records.data())) return code;
    StateSetters setters{};
    if (!FindStateSetters(env, setters)) return kBadRecord;
    for (unsigned i = 0; i < count; ++i) {
        if (records[i].version <= 0) return kBadRecord;
        jobject state = env->GetObjectArrayElement(states, static_cast<jsize>(i));
        const bool filled = FillState(env, state, setters, records[i]);
        env->DeleteLocalRef(state);
        if (!filled) return kBadRecord;
    }
    return 0;
}

jint StructEx2(JNIEnv* env, jlong handle, jobject in, jobject out) {
    veskar_java::CoordinateArrays inArrays{}, outArrays{};
    if (!veskar_java::GetCoordinateArrays(env, in, inArrays) ||
        !veskar_java::GetCoordinateArrays(env, out, outArrays))
        return kUnusableArgument;
    DB_koord record, result;
    veskar_java::ReadCoordinate(env, inArrays, record);
    if (const int code = VeskarStructEx2(HandleOf(handle), &record, &result)) return code;
    veskar_java::WriteCoordinate(env, outArrays, result);
    return 0;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_tarvo_veskar_Veskar_getDllVersion(JNIEnv*, jclass) {
    return GetDllVersion();
}

JNIEXPORT jstring JNICALL Java_tarvo_veskar_Veskar_veskarGetVersion_1(JNIEnv* env, jclass) {
    try {
        const char* stamp = veskar_get_version_();
        return veskar_java::NewJavaString(env, stamp, std::strlen(stamp));
    } catch (...) {
        return nullptr;
    }
}

JNIEXPORT jint JNICALL Java_tarvo_veskar_Veskar_veskarInit(JNIEnv* env, jclass, jobject holder) {
    jmethodID setValue = veskar_java::HolderSetter(env, holder, "(J)V");
    if (setValue == nullptr) return kUnusableArgument;
    int status = 0;
    void* handle = VeskarInit(&status);
    env->CallVoidMethod(holder, setValue, veskar_java::ValueOf(handle));
    veskar_java::NoException(env);
    return status;
}

JNIEXPORT jint JNICALL Java_tarvo_veskar_Veskar_veskarDestroy(JNIEnv*, jclass, jlong handle) {
    return VeskarDestroy(HandleOf(handle));
}

JNIEXPORT jint JNICALL Java_tarvo_veskar_Veskar_getNPossibleStates(JNIEnv* env, jclass,
                                                                   jlong handle, jobject holder) {
    jmethodID setValue = veskar_java::HolderSetter(env, holder, "(I)V");
    if (setValue == nullptr) return kUnusableArgument;
    unsigned count = 0;
    const int code = GetNPossibleStates(HandleOf(handle), &count);
    env->CallVoidMethod(holder, setValue, static_cast<jint>(count));
    veskar_java::NoException(env);
    return code;
}

JNIEXPORT jint JNICALL Java_tarvo_veskar_Veskar_getPossibleStates(JNIEnv* env, jclass, jlong handle,
                                                                  jobjectArray states) {
    return Guarded([&] { return PossibleStates(env, handle, states); });
}

JNIEXPORT jint JNICALL Java_tarvo_veskar_Veskar_veskarStructInit(JNIEnv* env, jclass, jlong handle,
                                                                 jstring land, jstring mode,
                                                                 jint type, jint reserved1,
                                                                 jdouble height, jint reserved2,
                                                                 jint strip) {
    return Guarded([&] {
        const TextArgument landText(env, land), modeText(env, mode);
        if (landText.failed() || modeText.failed()) return kNoMemory;
        return VeskarStructInit(HandleOf(handle), landText.get(), modeText.get(), type, reserved1,
                                height, reserved2, strip);
    });
}

JNIEXPORT jint JNICALL Java_tarvo_veskar_Veskar_veskarStructEx2(JNIEnv* env, jclass, jlong handle,
                                                                jobject in, jobject out) {
    return StructEx2(env, handle, in, out);
}

JNIEXPORT jint JNICALL Java_tarvo_veskar_Veskar_veskarFileEx(JNIEnv* env, jclass, jlong handle,
                                                             jstring land, jstring mode, jint type,
                                                             jint reserved1, jdouble height,
                                                             jstring infile, jstring outfile,
                                                             jint reserved2, jint strip) {
    return Guarded([&] {
        const TextArgument landText(env, land), modeText(env, mode), inText(env, infile),
            outText(env, outfile);
        if (landText.failed() || modeText.failed() || inText.failed() || outText.failed())
            return kNoMemory;
        return VeskarFileEx(HandleOf(handle), landText.get(), modeText.get(), type, reserved1,
                            height, inText.get(), outText.get(), reserved2, strip);
    });
}

}  // extern "C"
