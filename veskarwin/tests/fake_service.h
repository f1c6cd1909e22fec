// A recording stand-in for the transformation service behind the program's
// port: it hands out fake handles, logs every set-up and call and answers as
// scripted.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "service_port.h"

struct FakeSetup {
    std::string land;
    std::string mode;
    int type;
    int heightGiven;
    double height;
    int stripGiven;
    int strip;
};

// The two kinds of handle the fake hands out.
struct FakeHandle {
    bool twoDimensional;
};

struct FakeService {
    std::vector<FakeSetup> setups;
    std::vector<std::string> calls;  // "init" and "ex2" in call order
    int initResult = 0;
    // Result of each VeskarStructEx2 call by its index (0 for unlisted).
    std::function<int(int index, const DB_koord& in)> ex2Result;
    // What VeskarStructEx2 writes: the input shifted by these amounts.
    double shift[3] = {1, 2, 3};
    // When set, writes the output in place of the shift (after ex2Result).
    std::function<void(const FakeHandle* handle, const DB_koord& in, DB_koord& out)> ex2Output;
    std::vector<SStateInfo> states;
    int ex2Count = 0;

    // Handles: the status of the next VeskarInit (VeskarInit2DTo3D) calls,
    // one entry per call, 0 once the list is used up.
    std::vector<int> initStatus;
    std::vector<int> init2DStatus;
    std::vector<std::string> handleCalls;       // "init", "init2d", "destroy" in order
    std::vector<const FakeHandle*> ex2Handles;  // the handle of every VeskarStructEx2
    int liveHandles = 0;
    // Texts of VeskarGetErrorMsg beyond the built-in ones.
    std::map<int, std::string> messages;
    // What VeskarGetOSTAVDgmVersion answers.
    int dgmVersion = 204;
};

// A state record as the service fills it (the texts UTF-8).
SStateInfo FakeStateRecord(const char* name, const char* code, int projectionId);
// The five patch states of the handles: NISA7P_P53 to NISA7P_P57, in code
// order, their names not in that order; P56 is a UTM Land, P57 Soldner.
std::vector<SStateInfo> FakeNisaPatches();

// Installs a fresh fake as the port for the object's life and restores the
// previous port afterwards.
class ScopedFakeService {
  public:
    ScopedFakeService();
    ~ScopedFakeService();
    FakeService& operator*() { return m_fake; }
    FakeService* operator->() { return &m_fake; }

  private:
    FakeService m_fake;
    ServicePort m_previous;
};
