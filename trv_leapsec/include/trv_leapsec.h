/* Leap-second library: the leap seconds between GPS time and UTC
 * (GPS - UTC) for an epoch given as GPS week and second of week, and the dates
 * up to which its table is known.
 *
 * No state, no files, no threads: every function may be called from any
 * thread. Epochs count from the start of GPS week 0, 1980-01-06 00:00. Weeks
 * are not normalised: a second of week outside [0, 604800) is compared with
 * the thresholds of the given week as it stands. */
#ifndef TRV_LEAPSEC_H
#define TRV_LEAPSEC_H

#ifdef __cplusplus
extern "C" {
#endif

#define TRV_LEAPSEC_API __attribute__((visibility("default")))

/* Leap seconds in force at an epoch counted on the GPS time scale.
 * gpsWeek: GPS week (weeks before 77, including negative ones, give 0).
 * secondsOfWeek: seconds since the start of that week in GPS time; fractions
 * count. Result: 0 to 18. */
TRV_LEAPSEC_API int _TRVLeapSec_GetGpsLeapSecond(int gpsWeek, double secondsOfWeek);

/* The same for an epoch whose second of week is counted on the UTC scale. */
TRV_LEAPSEC_API int _TRVLeapSec_GetUtcLeapSecond(int gpsWeek, double secondsOfWeek);

/* Date of the last leap second in the table (the day it ended): 2016-12-31.
 * A null pointer is skipped; the others are still written. */
TRV_LEAPSEC_API void _TRVLeapSec_KnownLeapSecondDate(int* year, int* month, int* day);

/* Date until which the table is known to be valid: 2025-12-30. Null pointers
 * are skipped as above. */
TRV_LEAPSEC_API void _TRVLeapSec_KnownExpirationDate(int* year, int* month, int* day);

/* Version text with build date and time; static, never freed by the caller.
 * Both names are one function. */
TRV_LEAPSEC_API const char* _TRVLeapSec_GetVersion(void);
TRV_LEAPSEC_API const char* _trv_leapsec_GetVersion(void);

/* Identification string "@(#) trv_leapsec" followed by the version text;
 * static. */
TRV_LEAPSEC_API const char* _trv_leapsec_GetWhatid(void);

#ifdef __cplusplus
}
#endif

#endif
