/*
 * Keeps one table of service calls for the whole program, filled at first with functions that
 * refuse requests and touch no service. Replacement overwrites the table in place, so references
 * handed out earlier see the new functions too.
 */
#include "service_port.h"

namespace {

// Without a service every call fails like an uninitialised handle (code 4).
void* NoInit(int* status) {
    if (status) *status = 4;
    return nullptr;
}
int NoDestroy(void*) {
    return 4;
}
int NoStructInit(void*, const char*, const char*, int, int, double, int, int) {
    return 4;
}
int NoStructEx2(void*, const DB_koord*, DB_koord*) {
    return 4;
}
int NoCount(void*, unsigned* count) {
    // The count is zeroed too, so a caller that ignores the code finds no states.
    if (count) *count = 0;
    return 4;
}
int NoStates(void*, SStateInfo*) {
    return 4;
}
int NoMessage(int code, char* buf, int len) {
    if (buf && len > 0) buf[0] = 0;
    return code == 0 ? 0 : -1;
}

int NoDgmVersion() {
    return 0;
}

ServicePort& Port() {
    // The order must follow the members of ServicePort; NoInit serves both init calls.
    static ServicePort port{NoInit,  NoInit,   NoDestroy, NoStructInit, NoStructEx2,
                            NoCount, NoStates, NoMessage, NoDgmVersion};
    return port;
}

}  // namespace

const ServicePort& GetServicePort() {
    return Port();
}

void SetServicePort(const ServicePort& port) {
    Port() = port;
}
