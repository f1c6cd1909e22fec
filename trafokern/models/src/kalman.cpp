// The buffers and counters of the estimators.
#include "trafokern/kalman.h"

#include <wx/log.h>

#include <cstdlib>
#include <exception>

#include "c_format.h"
#include "trafokern/kv_exception.h"

CKalman::CKalman() {
    Init();
}

CKalman::~CKalman() {
    try {
        ClearAll();
    } catch (CXKvException* e) {
        delete e;
    }
}

void CKalman::Buffers(double** out[kBuffers]) {
    double** fixed[] = {&m_Qxx, &m_X, &m_Apr, &m_Work1, &m_Qat, &m_Aqat, &m_A0, &m_A1, &m_A2};
    int k = 0;
    for (double** b : fixed) out[k++] = b;
    for (double*& b : m_Work) out[k++] = &b;
}

void CKalman::InitBuffers() {
    try {
        ClearAll();
        double** buffers[kBuffers];
        Buffers(buffers);
        for (double** b : buffers) AllocMem(b, 1);
    } catch (CXKvException* e) {
        wxLogMessage("exception %d: %s", e->GetCode(), e->GetErrorText());
        delete e;
    } catch (...) {
        throw new CXKvException("unexpected error", 701);
    }
    KInitDefault();
}

void CKalman::Init() {
    InitBuffers();
}

void CKalman::KInitRenew() {
    InitBuffers();
}

void CKalman::KInitDefault() {
    m_NParams = 0;
    m_NKernel = 0;
    m_Vtpv = 0;
    m_DVtpv = 0;
    m_NObs = 0;
    m_Spare = 1;
}

void CKalman::ClearAll() {
    try {
        double** buffers[kBuffers];
        Buffers(buffers);
        for (double** b : buffers) FreeMem(b);
    } catch (...) {
        throw new CXKvException("unexpected error", 702);
    }
}

void CKalman::AllocMem(double** buffer, int n) {
    FreeMem(buffer);
    // A buffer is never left without an element, so no size gives null.
    *buffer = static_cast<double*>(std::calloc(n > 1 ? n : 1, sizeof(double)));
    if (!*buffer) throw new CXKvException("error while alloc mem", 700);
}

void CKalman::ReallocMem(double** buffer, int n) {
    if (!buffer || !*buffer) throw new CXKvException("error while realloc mem input is NULL", 703);
    const int count = n > 1 ? n : 1;
    void* grown = std::realloc(*buffer, sizeof(double) * static_cast<std::size_t>(count));
    if (!grown) {
        throw new CXKvException(
            wxString(trafokern::CFormat("CKalman(): realloc failed, 8*%i bytes requested", n)),
            704);
    }
    *buffer = static_cast<double*>(grown);
}

void CKalman::FreeMem(double** buffer) {
    if (!buffer || !*buffer) return;
    std::free(*buffer);
    *buffer = nullptr;
}
