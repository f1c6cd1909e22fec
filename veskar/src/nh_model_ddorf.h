// NH model of type 6: the Düsseldorf height grid where it answers, a
// general terrain model elsewhere; both are type-4 models of the factory.
#pragma once

#include <functional>

#include "nh_model.h"

namespace veskar {

class NHModelDDorf : public NHModel {
  public:
    // The general sub-model (4, param, id) and the Düsseldorf one (4, null,
    // 5). Status: the sum of their registered statuses (-99 for one not
    // registered), -2 when one is missing; a line on the standard error
    // stream unless 0.
    NHModelDDorf(int id, const char* param);

    double GetNH_LS(double height, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                    CTrVeskarState* state, char* given) override;
    double GetNH_ET(double height, const CXKvKoord* point, CTrVeskarState* state,
                    char* given) override;
    double GetNH_DB(double height, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                    CTrVeskarState* state, CTrVeskarState* dbRefState, char* given) override;

  private:
    // The Düsseldorf model's answer; after its CXKvException the general
    // model's. Anything else fails with 2113 naming the operation.
    double Ask(const char* operation, const std::function<double(NHModel&)>& query);

    NHModel* m_general = nullptr;  // not owned: registered models
    NHModel* m_ddorf = nullptr;
};

}  // namespace veskar
