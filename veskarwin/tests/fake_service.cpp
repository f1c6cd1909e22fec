/*
 * Stands in for the service with plain functions that find their state through one global pointer,
 * since the port's calls carry no reference to the fake. ScopedFakeService sets that pointer and
 * installs the functions; each test then scripts answers in the FakeService and reads the recorded
 * calls from it. The functions use the pointer unchecked, so they may run only while a
 * ScopedFakeService lives.
 */
#include "fake_service.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

FakeService* g_fake = nullptr;

// Takes the first entry off the script, so {4, 0} answers 4 once and 0 from then on.
int NextStatus(std::vector<int>& script) {
    if (script.empty()) return 0;
    const int status = script.front();
    script.erase(script.begin());
    return status;
}

void* NewHandle(bool twoDimensional, int* status) {
    g_fake->handleCalls.push_back(twoDimensional ? "init2d" : "init");
    *status = NextStatus(twoDimensional ? g_fake->init2DStatus : g_fake->initStatus);
    // The handle is made and counted whatever the status is, so liveHandles returns to 0 only if
    // the caller also destroys the handle of a failed opening.
    ++g_fake->liveHandles;
    return new FakeHandle{twoDimensional};
}

void* FakeOpen(int* status) {
    return NewHandle(false, status);
}

void* FakeOpen2D(int* status) {
    return NewHandle(true, status);
}

int FakeDestroy(void* handle) {
    g_fake->handleCalls.push_back("destroy");
    // A null handle is still logged as a destroy but leaves liveHandles alone, so a test can tell
    // such a call by its result 4.
    if (!handle) return 4;
    --g_fake->liveHandles;
    delete static_cast<FakeHandle*>(handle);
    return 0;
}

int FakeInit(void*, const char* land, const char* mode, int type, int heightGiven, double height,
             int stripGiven, int strip) {
    g_fake->calls.push_back("init");
    g_fake->setups.push_back({land, mode, type, heightGiven, height, stripGiven, strip});
    return g_fake->initResult;
}

int FakeEx2(void* handle, const DB_koord* in, DB_koord* out) {
    g_fake->calls.push_back("ex2");
    g_fake->ex2Handles.push_back(static_cast<const FakeHandle*>(handle));
    // The index is the count before this call: the first call gets 0, and calls that fail use up
    // an index too.
    const int index = g_fake->ex2Count++;
    const int r = g_fake->ex2Result ? g_fake->ex2Result(index, *in) : 0;
    // A scripted failure leaves the output record as the caller passed it.
    if (r != 0) return r;
    *out = *in;
    // The output already holds a copy of the input, so ex2Output need only set what it changes.
    // Without it the default shift turns (10, 20, 30) into (11, 22, 33), and the other members
    // pass through.
    if (g_fake->ex2Output) {
        g_fake->ex2Output(static_cast<const FakeHandle*>(handle), *in, *out);
        return 0;
    }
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
    // The caller's array must have room for as many records as FakeCount reports.
    for (size_t i = 0; i < g_fake->states.size(); ++i) records[i] = g_fake->states[i];
    return 0;
}

// The message texts the tests look for.
int FakeMessage(int code, char* buf, int len) {
    // Scripted texts are looked up first, so a test can also replace the built-in text of code 13.
    const auto scripted = g_fake->messages.find(code);
    if (scripted != g_fake->messages.end()) {
        std::snprintf(buf, len, "%s", scripted->second.c_str());
        return 0;
    }
    if (code == 13) {
        std::snprintf(buf, len, "3D-Transformation ist nicht moeglich");
        return 0;
    }
    // An unknown code still fills the buffer, although the result is -1.
    std::snprintf(buf, len, "%d: Returncode ist nicht definiert", code);
    return -1;
}

int FakeDgmVersion() {
    return g_fake->dgmVersion;
}

// strncpy semantics: zero-filled, no terminator when the text fills the field.
void CopyText(char* field, size_t size, const char* text) {
    std::memset(field, 0, size);
    std::memcpy(field, text, std::min(std::strlen(text), size));
}

}  // namespace

SStateInfo FakeStateRecord(const char* name, const char* code, int projectionId) {
    SStateInfo record{};
    record.version = 2;
    CopyText(record.name, sizeof record.name, name);
    CopyText(record.code, sizeof record.code, code);
    // Only id 2 gives the axis names E and N; ids 1 and 3 both give R and H.
    const bool utm = projectionId == 2;
    CopyText(record.compX, sizeof record.compX, utm ? "E" : "R");
    CopyText(record.compY, sizeof record.compY, utm ? "N" : "H");
    CopyText(record.compZ, sizeof record.compZ, "H");
    record.projectionId = projectionId;
    record.patched = 1;
    return record;
}

std::vector<SStateInfo> FakeNisaPatches() {
    return {FakeStateRecord("Niedersachsen Weser", "NISA7P_P53", 1),
            FakeStateRecord("Niedersachsen Aller", "NISA7P_P54", 1),
            FakeStateRecord("Niedersachsen Küste", "NISA7P_P55", 1),
            FakeStateRecord("Niedersachsen Ems", "NISA7P_P56", 2),
            FakeStateRecord("Niedersachsen Harz", "NISA7P_P57", 3)};
}

// The previous port is saved in the initializer list, before the body replaces it.
ScopedFakeService::ScopedFakeService() : m_previous(GetServicePort()) {
    g_fake = &m_fake;
    SetServicePort({FakeOpen, FakeOpen2D, FakeDestroy, FakeInit, FakeEx2, FakeCount, FakeStates,
                    FakeMessage, FakeDgmVersion});
}

ScopedFakeService::~ScopedFakeService() {
    // The port goes back first, so that it no longer leads to the fake functions when their
    // pointer is cleared.
    SetServicePort(m_previous);
    g_fake = nullptr;
}
