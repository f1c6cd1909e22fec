// The calls the desktop program makes into the transformation service, as a
// table of function pointers: the program uses the library's functions, the
// tests put a recording fake in their place.
#pragma once

#include "veskar/veskar_capi.h"

struct ServicePort {
    void* (*init)(int* status);
    void* (*init2DTo3D)(int* status);
    int (*destroy)(void* handle);
    int (*structInit)(void* handle, const char* land, const char* mode, int type, int reserved1,
                      double height, int reserved2, int strip);
    int (*structEx2)(void* handle, const DB_koord* in, DB_koord* out);
    int (*getNPossibleStates)(void* handle, unsigned* count);
    int (*getPossibleStates)(void* handle, SStateInfo* records);
    int (*getErrorMsg)(int code, char* buf, int len);
    // Version of the agency terrain-model library the service uses.
    int (*getDgmVersion)();
};

// The port every request uses. The program's start-up sets the service
// library's functions; until then every call fails with code 4 (handle not
// initialised), so the engine links without the library.
const ServicePort& GetServicePort();
// Replaces the port (the program's start-up and the tests); the table is
// copied.
void SetServicePort(const ServicePort& port);
