// The base of the model estimators: the buffers the least-squares kernel
// (kalman_kernel.h) works on, the observation counters and the trace flags.
// The buffers come from the C allocator because the estimator resizes them
// in place; their sizes are the estimator's to keep.
#pragma once

#include <cstdint>

#include "trafokern/export.h"
#include "trafokern/kalman_kernel.h"

class TRAFOKERN_API CKalman {
  public:
    // Flags off, then Init.
    CKalman();
    // The buffers are owned; nothing in the system copies an estimator.
    CKalman(const CKalman&) = delete;
    CKalman& operator=(const CKalman&) = delete;
    virtual ~CKalman();

    // ClearAll, every buffer one zeroed element, then KInitDefault. A failed
    // allocation is logged ("exception %d: %s") and leaves that buffer and
    // the later ones null; any other failure throws 701.
    virtual void Init();
    virtual void SetDebug(bool debug) { m_Debug = debug; }
    virtual void SetVerbose(bool verbose) { m_Verbose = verbose; }
    // Frees *buffer if set, then n zeroed doubles (at least one). Throws 700
    // when the allocation fails.
    virtual void AllocMem(double** buffer, int n);
    // Resizes *buffer to n doubles (at least one), keeping the leading
    // contents; new elements are not cleared. Throws 703 for a null buffer
    // and 704 when the resize fails, the old buffer still valid.
    virtual void ReallocMem(double** buffer, int n);
    // Frees *buffer if set and nulls it.
    virtual void FreeMem(double** buffer);
    // The same as Init.
    virtual void KInitRenew();
    // Counters back to zero; buffers and flags stay.
    virtual void KInitDefault();
    // Frees all sixteen buffers; throws 702 on any failure.
    void ClearAll();

  protected:
    bool m_Debug = false;
    bool m_Verbose = false;
    // Parameters the model has placed in the state.
    std::int32_t m_NParams = 0;
    // Dimension kept by KfInsertParams and KfRemoveParams.
    std::int32_t m_NKernel = 0;
    double* m_Qxx = nullptr;  // packed Q
    double* m_X = nullptr;    // parameters x
    double* m_Apr = nullptr;  // a-priori variances for KfInsertParams
    double* m_Work1 = nullptr;
    // Dimension handed to the gain, dot and update routines.
    std::int32_t m_NDim = 0;
    double* m_Qat = nullptr;   // gain vector Q·aᵀ
    double* m_Aqat = nullptr;  // one element: aqat of the last gain
    std::int32_t m_Spare = 0;
    // Coefficients of the first three blocks of an observation row.
    double* m_A0 = nullptr;
    double* m_A1 = nullptr;
    double* m_A2 = nullptr;
    double* m_Work[7] = {};
    double m_Vtpv = 0;   // sum of squared normalised innovations
    double m_DVtpv = 0;  // contribution of the last update
    std::int32_t m_NObs = 0;

  private:
    static constexpr int kBuffers = 16;
    // The sixteen buffers in their fixed order.
    void Buffers(double** out[kBuffers]);
    void InitBuffers();
};
