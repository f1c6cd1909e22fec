/*
 * Combines two terrain models into one by asking the Düsseldorf model first and the general one
 * when that fails. The three queries differ only in the call they wrap; Ask holds the order and
 * the error handling for them.
 */
#include "nh_model_ddorf.h"

#include <cstdio>

#include "trafokern/kv_exception.h"

namespace veskar {
namespace {

// Registered status of a sub-model; -99 when it is not registered.
int RegisteredStatus(const NHModel& model) {
    // Lookup needs somewhere to put the model, but only the status is used.
    NHModel* found = nullptr;
    int status = 0;
    return GetNHRegistry().Lookup(model.GetParams(), &found, &status) ? status : -99;
}

}  // namespace

// The sub-models are created here, before RegisterAndOpen takes the construction lock. Their own
// constructors take the same non-recursive lock, so creating them inside the open function would
// deadlock.
NHModelDDorf::NHModelDDorf(int id, const char* param)
    : NHModel(NHModelParams(6, id, 0, param)),
      m_general(CreateNHModel(4, param, id, 0)),
      m_ddorf(CreateNHModel(4, nullptr, 5, 0)) {
    RegisterAndOpen([this] {
        // Statuses are 0 or negative, so the sum is 0 only when both are usable: 0 + -2 gives -2.
        const int status =
            m_general && m_ddorf ? RegisteredStatus(*m_general) + RegisteredStatus(*m_ddorf) : -2;
        if (status != 0) std::fputs("Error: DGM NHModelDDorf initialization failed\n", stderr);
        return status;
    });
}

double NHModelDDorf::Ask(const char* operation, const std::function<double(NHModel&)>& query) {
    const wxString failure = wxString::Format("NHModelDDorf::%s() failed", operation);
    try {
        if (m_ddorf) return query(*m_ddorf);
    } catch (CXKvException* e) {
        delete e;  // outside the grid: the general model answers
    } catch (...) {
        // Leaves Ask at once; the general model is not tried after a foreign exception.
        throw new CXKvException(failure, 2113);
    }
    try {
        if (m_general) return query(*m_general);
    } catch (CXKvException* e) {
        // Exceptions are thrown as pointers, so the handler frees this one before the common
        // failure below replaces it.
        delete e;
    } catch (...) {
    }
    throw new CXKvException(failure, 2113);
}

double NHModelDDorf::GetNH_LS(double height, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                              CTrVeskarState* state, char* given) {
    return Ask("GetNH_LS", [&](NHModel& model) {
        return model.GetNH_LS(height, point, pointEtrs89, state, given);
    });
}

double NHModelDDorf::GetNH_ET(double height, const CXKvKoord* point, CTrVeskarState* state,
                              char* given) {
    return Ask("GetNH_ET",
               [&](NHModel& model) { return model.GetNH_ET(height, point, state, given); });
}

double NHModelDDorf::GetNH_DB(double height, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                              CTrVeskarState* state, CTrVeskarState* dbRefState, char* given) {
    return Ask("GetNH_DB", [&](NHModel& model) {
        return model.GetNH_DB(height, point, pointEtrs89, state, dbRefState, given);
    });
}

}  // namespace veskar
