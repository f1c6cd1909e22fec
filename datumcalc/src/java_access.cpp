/*
 * Moves values between Java objects and the C records by calling getters and setters through JNI.
 * Tables of method names drive the work: find_methods turns a table into method ids on the
 * object's own class, and the callers then index ids and values by table position, so table order
 * and record layout must agree. Readers collect values in local arrays and fill the record only
 * after the last call has succeeded. Writers go through call_setters, apart from the text setter,
 * which passes an object. The array functions repeat the single-object ones and stop at the first
 * nonzero code.
 */
#include "java_access.h"

#include <cstring>
#include <span>

#include "java_codes.h"

namespace datumcalc::java {

namespace {

// A local reference that is given back at the end of its scope, so that
// loops over long arrays stay within the machine's local-reference capacity.
template <class T>
class Local {
  public:
    Local(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    // A copy would delete the same reference a second time when its own scope ends.
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    ~Local() {
        // DeleteLocalRef is among the JNI calls permitted while an exception is pending, so this
        // also works on the early returns that leave a Java exception for the caller.
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    T get() const { return ref_; }

  private:
    JNIEnv* env_;
    T ref_;
};

// A Java method by name and JNI descriptor: "()D" takes nothing and returns a double, "(D)V" takes
// a double and returns nothing. GetMethodID matches both parts, so a getter that returns float is
// not found.
struct Method {
    const char* name;
    const char* signature;
};

// The position in this table is the position of the double in DB_koord, because the values are
// copied as one block. Reordering the entries would swap members without any error.
constexpr Method kCoordinateGetters[] = {
    {"getX", "()D"},  {"getY", "()D"},  {"getZ", "()D"},  {"getSx", "()D"}, {"getSy", "()D"},
    {"getSz", "()D"}, {"getRx", "()D"}, {"getRy", "()D"}, {"getRz", "()D"},
};
constexpr Method kCoordinateSetters[] = {
    {"setX", "(D)V"},  {"setY", "(D)V"},  {"setZ", "(D)V"},  {"setSx", "(D)V"}, {"setSy", "(D)V"},
    {"setSz", "(D)V"}, {"setRx", "(D)V"}, {"setRy", "(D)V"}, {"setRz", "(D)V"},
};
// The record's nine members in the order of the accessors.
constexpr int kCoordinateValues = 9;
// The memcpy calls between DB_koord and a double array need a record of nine doubles without
// padding or further members.
static_assert(sizeof(DB_koord) == kCoordinateValues * sizeof(double));

constexpr const char* kTextGetter = "()Ljava/lang/String;";
// Seven double getters come first, then four byte getters, then the ones that are only looked up.
// read_datum finds its ids by these positions, so a new entry must respect the grouping and the
// two counts below.
constexpr Method kDatumGetters[] = {
    {"getTra_x", "()D"},
    {"getTra_y", "()D"},
    {"getTra_z", "()D"},
    {"getRot_x", "()D"},
    {"getRot_y", "()D"},
    {"getRot_z", "()D"},
    {"getDtmscale", "()D"},
    {"getPrecise", "()B"},
    {"getDtmtype", "()B"},
    {"getDummy1", "()B"},
    {"getDummy2", "()B"},
    // Required of a datum class, though the record takes none of them.
    {"getKeydtm", kTextGetter},
    {"getDtmname", kTextGetter},
    {"getDtm_ident", kTextGetter},
    {"getSequence", "()[I"},
};
// The bytes start right behind the doubles: flag 0 uses ids[7], getPrecise, and flag 3 uses
// ids[10], getDummy2.
constexpr int kDatumDoubles = 7;
constexpr int kDatumBytes = 4;

constexpr Method kResidualSetters[] = {{"setRx", "(D)V"}, {"setRy", "(D)V"}, {"setRz", "(D)V"}};
constexpr Method kDoubleSetter[] = {{"setValue", "(D)V"}};
constexpr Method kTextSetter[] = {{"setValue", "(Ljava/lang/String;)V"}};

// The methods of the class of object (not null) into ids: 0, no_class or
// no_method.
int find_methods(JNIEnv* env, jobject object, std::span<const Method> methods, jmethodID* ids,
                 int no_class, int no_method) {
    // The class reference may be released on return although the ids live on: a method id stays
    // valid while its class is loaded, and the caller's object keeps it loaded.
    const Local<jclass> cls(env, env->GetObjectClass(object));
    if (!cls.get()) return no_class;
    for (size_t i = 0; i < methods.size(); ++i) {
        ids[i] = env->GetMethodID(cls.get(), methods[i].name, methods[i].signature);
        if (!ids[i]) {
            // GetMethodID has raised an error in the machine. It is cleared here so that the
            // caller sees just the return code and further JNI calls are permitted.
            env->ExceptionClear();  // NoSuchMethodError
            return no_method;
        }
    }
    return 0;
}

// Calls the setters of object (at most a coordinate's nine) with one value
// each.
int call_setters(JNIEnv* env, jobject object, std::span<const Method> setters, const double* values,
                 int no_class, int no_method) {
    // Room for the longest setter table. A table with more than nine entries would write past the
    // end of this array.
    jmethodID ids[kCoordinateValues];
    if (int rc = find_methods(env, object, setters, ids, no_class, no_method)) return rc;
    for (size_t i = 0; i < setters.size(); ++i) {
        env->CallVoidMethod(object, ids[i], values[i]);
        // The exception stays pending and the remaining setters are not called. Those already
        // called keep their effect, so the object can be left partly updated.
        if (env->ExceptionCheck()) return no_method;
    }
    return 0;
}

}  // namespace

int read_coordinate(JNIEnv* env, jobject coordinate, DB_koord& k) {
    if (!coordinate) return kNullReadCoordinate;
    jmethodID ids[kCoordinateValues];
    if (int rc = find_methods(env, coordinate, kCoordinateGetters, ids, kNoReadCoordinateClass,
                              kCoordinateMethod))
        return rc;
    // Gathered apart from k, so that a getter that throws midway leaves k as it was.
    double values[kCoordinateValues];
    for (int i = 0; i < kCoordinateValues; ++i) {
        values[i] = env->CallDoubleMethod(coordinate, ids[i]);
        // A getter that throws gives the same code as one that is missing; only the pending
        // exception tells the two cases apart.
        if (env->ExceptionCheck()) return kCoordinateMethod;
    }
    std::memcpy(&k, values, sizeof values);
    return 0;
}

int write_coordinate(JNIEnv* env, jobject coordinate, const DB_koord& k) {
    if (!coordinate) return kNullWrittenCoordinate;
    double values[kCoordinateValues];
    std::memcpy(values, &k, sizeof values);
    return call_setters(env, coordinate, kCoordinateSetters, values, kNoWrittenCoordinateClass,
                        kCoordinateMethod);
}

int read_coordinates(JNIEnv* env, jobjectArray coordinates, int n, DB_koord* k) {
    for (int i = 0; i < n; ++i) {
        // A null element reaches read_coordinate as null and ends the loop with -101. Records
        // before it are filled by then, those after it are not.
        const Local<jobject> element(env, env->GetObjectArrayElement(coordinates, i));
        if (int rc = read_coordinate(env, element.get(), k[i])) return rc;
    }
    return 0;
}

int write_coordinates(JNIEnv* env, jobjectArray coordinates, int n, const DB_koord* k) {
    for (int i = 0; i < n; ++i) {
        const Local<jobject> element(env, env->GetObjectArrayElement(coordinates, i));
        // Elements before the failing one have already received their new values; nothing is
        // rolled back.
        if (int rc = write_coordinate(env, element.get(), k[i])) return rc;
    }
    return 0;
}

int read_datum(JNIEnv* env, jobject datum, DB_dtm& dtm) {
    if (!datum) return kNullJavaDatum;
    jmethodID ids[std::size(kDatumGetters)];
    // The lookup covers the whole table, so a class without getSequence is refused with -185 even
    // though that method is never called.
    if (int rc = find_methods(env, datum, kDatumGetters, ids, kNoDatumClass, kDatumMethod))
        return rc;
    double values[kDatumDoubles];
    for (int i = 0; i < kDatumDoubles; ++i) {
        values[i] = env->CallDoubleMethod(datum, ids[i]);
        if (env->ExceptionCheck()) return kDatumMethod;
    }
    jbyte flags[kDatumBytes];
    for (int i = 0; i < kDatumBytes; ++i) {
        flags[i] = env->CallByteMethod(datum, ids[kDatumDoubles + i]);
        if (env->ExceptionCheck()) return kDatumMethod;
    }
    // Clears the record first, so that the text members and the sequence are empty whatever dtm
    // held before. This comes after the last Java call, which keeps dtm unchanged on failure.
    dtm = DB_dtm{};
    for (int i = 0; i < 3; ++i) {
        dtm.tra[i] = values[i];
        // Rotations follow the three shifts in the table: for i = 1, tra[1] takes values[1] from
        // getTra_y and rot[1] takes values[4] from getRot_y.
        dtm.rot[i] = values[3 + i];
    }
    dtm.scale = values[6];
    dtm.precise = flags[0];
    dtm.dtmtype = flags[1];
    dtm.dummy1 = flags[2];
    dtm.dummy2 = flags[3];
    return 0;
}

int set_double(JNIEnv* env, jobject holder, double value) {
    if (!holder) return kNullDoubleHolder;
    // The single double serves as an array of length one, matching the one entry of kDoubleSetter.
    return call_setters(env, holder, kDoubleSetter, &value, kNoDoubleHolderClass,
                        kDoubleHolderMethod);
}

int set_text(JNIEnv* env, jobject holder, const char* text) {
    const Local<jstring> string(env, env->NewStringUTF(text));
    if (!string.get()) {
        // Cleared for the same reason as a failed lookup: the caller is told by the code alone.
        env->ExceptionClear();  // OutOfMemoryError
        return kTextNotMade;
    }
    jmethodID id;
    if (int rc = find_methods(env, holder, kTextSetter, &id, kNoTextHolderClass, kTextHolderMethod))
        return rc;
    env->CallVoidMethod(holder, id, string.get());
    return env->ExceptionCheck() ? kTextHolderMethod : 0;
}

int write_residuals(JNIEnv* env, jobjectArray residuals, int n, const double* values) {
    for (int i = 0; i < n; ++i) {
        const Local<jobject> element(env, env->GetObjectArrayElement(residuals, i));
        // Tested here because call_setters hands the object straight to GetObjectClass, which
        // needs a real object.
        if (!element.get()) return kResidualsMethod;
        // Element i takes three consecutive values starting at 3 * i, so element 2 gets values 6,
        // 7 and 8. Both failure codes are the same, as residuals have no separate code for a class
        // that is not found.
        if (int rc = call_setters(env, element.get(), kResidualSetters, values + 3 * i,
                                  kResidualsMethod, kResidualsMethod))
            return rc;
    }
    return 0;
}

}  // namespace datumcalc::java
