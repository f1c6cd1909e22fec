// A recording stand-in for the transformation service behind the request
// adapter's port: it logs every set-up and call and answers as scripted.
#pragma once

#include <functional>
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

struct FakeService {
    std::vector<FakeSetup> setups;
    std::vector<std::string> calls;  // "init" and "ex2" in call order
    int initResult = 0;
    // Result of each VeskarStructEx2 call by its index (0 for unlisted).
    std::function<int(int index, const DB_koord& in)> ex2Result;
    // What VeskarStructEx2 writes: the input shifted by these amounts.
    double shift[3] = {1, 2, 3};
    std::vector<SStateInfo> states;
    int ex2Count = 0;
};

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
