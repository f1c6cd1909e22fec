// The geoid implementations behind a TRVGeoid handle, and the status bits of
// their height queries.
#pragma once

#include "kvdgm/trvgeoid.h"

namespace kvdgm {

// An exception ended the query (for the GCG geoids together with kGeoidNoValue).
inline constexpr int kGeoidFailed = 0x01;
// The grid has no value at the point (outside, no data, ...).
inline constexpr int kGeoidNoValue = 0x02;

class KvGeoid : public TRVGeoid {
  public:
    void Release() override { delete this; }
};

}  // namespace kvdgm
