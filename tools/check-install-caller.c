/* A C caller built against an installation's include/ and lib/: the service
 * library must find the installation's sample patch from its own file.
 * Transforms one ETRS89 UTM point of the sample into the Landessystem of
 * Niedersachsen and prints the result code and the point; exits 0 only for
 * a transformed point. */
#include <stdio.h>

#include <veskar/veskar_capi.h>

int main(void) {
    int status = -1;
    void* handle = VeskarInit(&status);
    if (handle == NULL || status != 0) {
        printf("VeskarInit: %d\n", status);
        return 1;
    }
    const DB_koord in = {32547733.184, 5794636.635, 42.0, 0.001, 0.001, 0.001, 0, 0, 0};
    DB_koord out = {0};
    const int code = VeskarStructEx(handle, "NISA7P_P53", "ETLS", 2, 0, 0, &in, &out, 0, 0);
    printf("%d %.4f %.4f %.4f\n", code, out.x, out.y, out.z);
    return (VeskarDestroy(handle) != 0 || code != 0) ? 1 : 0;
}
