/*
 * Gives the natives Java strings as C++ texts and raises Java exceptions by class name.
 */
#include "jni_support.h"

namespace kvcrypto::jni {

namespace {

void raise_class(JNIEnv* env, const char* class_name, const char* message) {
    jclass type = env->FindClass(class_name);
    // When the class cannot be found, FindClass has raised an error already.
    if (!type) return;
    env->ThrowNew(type, message);
    env->DeleteLocalRef(type);
}

}  // namespace

JavaText::JavaText(JNIEnv* env, jstring string) : env_(env), string_(string), chars_(nullptr) {
    if (!string) {
        raise_class(env, "java/lang/NullPointerException", "null String argument");
        throw JavaExceptionPending{};
    }
    chars_ = env->GetStringUTFChars(string, nullptr);
    if (!chars_) {
        // A constructor that throws gets no destructor call, so the reference is deleted here.
        env->DeleteLocalRef(string);
        throw JavaExceptionPending{};
    }
}

JavaText::~JavaText() {
    // Release needs the string reference, so it comes before the deletion. JNI permits both calls
    // while a Java exception is pending.
    env_->ReleaseStringUTFChars(string_, chars_);
    env_->DeleteLocalRef(string_);
}

void raise(JNIEnv* env, const char* message) {
    raise_class(env, "java/lang/Exception", message);
}

jstring new_string(JNIEnv* env, const std::string& text) {
    return env->NewStringUTF(text.c_str());
}

}  // namespace kvcrypto::jni
