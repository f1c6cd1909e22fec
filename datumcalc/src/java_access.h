// Reading and writing the Java objects that the natives receive. Methods are
// found by name on each object's own class, so any class that has them
// serves. Failures come back as the natives' codes: a class or method that
// cannot be found is cleared from the machine (nothing is thrown into Java),
// while an exception raised by a called Java method stays pending for the
// Java caller, and nothing more is called in Java after it.
#pragma once

#include <jni.h>

#include "datumcalc.h"

namespace datumcalc::java {

// x, y, z, sx, sy, sz, rxy, rxz, ryz through getX .. getRz and setX .. setRz.
int read_coordinate(JNIEnv* env, jobject coordinate, DB_koord& k);         // 0, -101, -102, -113
int write_coordinate(JNIEnv* env, jobject coordinate, const DB_koord& k);  // 0, -111..-113
// n elements of an array of at least n coordinates.
int read_coordinates(JNIEnv* env, jobjectArray coordinates, int n, DB_koord* k);
int write_coordinates(JNIEnv* env, jobjectArray coordinates, int n, const DB_koord* k);

// The seven parameters, precise, dtmtype and the dummies; key, name, ident
// and sequence stay empty.
int read_datum(JNIEnv* env, jobject datum, DB_dtm& dtm);  // 0, -183..-185

// setValue of a holder.
int set_double(JNIEnv* env, jobject holder, double value);    // 0, -151..-153
int set_text(JNIEnv* env, jobject holder, const char* text);  // 0, -131..-133; holder not null

// setRx, setRy, setRz of the first n elements of an array of at least n
// objects, with three values per element; a null element is -164 too.
int write_residuals(JNIEnv* env, jobjectArray residuals, int n, const double* values);

}  // namespace datumcalc::java
