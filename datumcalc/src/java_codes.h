// Return codes of the Java natives; getErrorMessage has their texts.
#pragma once

namespace datumcalc::java {

// A value added here also needs an entry in kMessages, or getErrorMessage answers "Undefined
// error" for it.
inline constexpr int kNullPointArrays = -21;
inline constexpr int kUnequalLengths = -22;
inline constexpr int kNullIn = -31;
inline constexpr int kNullDatum = -32;
inline constexpr int kNullOut = -33;
inline constexpr int kNullMessageHolder = -99;
inline constexpr int kNotImplemented = -100;

inline constexpr int kNullReadCoordinate = -101;
inline constexpr int kNoReadCoordinateClass = -102;
inline constexpr int kNullWrittenCoordinate = -111;
inline constexpr int kNoWrittenCoordinateClass = -112;
// Shared by reading and writing, and by a method that is missing and one that throws.
inline constexpr int kCoordinateMethod = -113;

inline constexpr int kTextNotMade = -131;
inline constexpr int kNoTextHolderClass = -132;
inline constexpr int kTextHolderMethod = -133;
// The native point buffers could not be allocated; it does not concern a Java argument.
inline constexpr int kNoPointBuffer = -141;
inline constexpr int kNullDoubleHolder = -151;
inline constexpr int kNoDoubleHolderClass = -152;
inline constexpr int kDoubleHolderMethod = -153;

// The given parameters are tested before the estimation, in comp7px only. The codes from
// kNullParameters on belong to the test before the results are stored.
inline constexpr int kNullGivenParameters = -161;
inline constexpr int kGivenParametersLength = -163;
inline constexpr int kResidualsMethod = -164;
inline constexpr int kNullParameters = -165;
inline constexpr int kParametersLength = -167;

inline constexpr int kNullJavaDatum = -183;
inline constexpr int kNoDatumClass = -184;
inline constexpr int kDatumMethod = -185;

}  // namespace datumcalc::java
