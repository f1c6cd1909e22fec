#include "fake_service.h"

#include <cstdio>
#include <cstring>

namespace {

FakeService* g_fake = nullptr;

int FakeInit(void*, const char* land, const char* mode, int type, int heightGiven, double height,
             int stripGiven, int strip) {
    g_fake->calls.push_back("init");
    g_fake->setups.push_back({land, mode, type, heightGiven, height, stripGiven, strip});
    return g_fake->initResult;
}

int FakeEx2(void*, const DB_koord* in, DB_koord* out) {
    g_fake->calls.push_back("ex2");
    const int index = g_fake->ex2Count++;
    const int r = g_fake->ex2Result ? g_fake->ex2Result(index, *in) : 0;
    if (r != 0) return r;
    *out = *in;
    out->x += g_fake->shift[0];
    out->y += g_fake->shift[1];
    out->z += g_fake->shift[2];
    return 0;
}

int FakeCount(void*, unsigned* count) {
    *count = static_cast<unsigned>(g_fake->states.size());
    return 0;
}

int FakeStates(void*, SStateInfo* records) {
    for (size_t i = 0; i < g_fake->states.size(); ++i) records[i] = g_fake->states[i];
    return 0;
}

// The message texts the tests look for.
int FakeMessage(int code, char* buf, int len) {
    if (code == 13) {
        std::snprintf(buf, len, "3D-Transformation ist nicht moeglich");
        return 0;
    }
    std::snprintf(buf, len, "%d: Returncode ist nicht definiert", code);
    return -1;
}

}  // namespace

ScopedFakeService::ScopedFakeService() : m_previous(GetServicePort()) {
    g_fake = &m_fake;
    SetServicePort({FakeInit, FakeEx2, FakeCount, FakeStates, FakeMessage});
}

ScopedFakeService::~ScopedFakeService() {
    SetServicePort(m_previous);
    g_fake = nullptr;
}
