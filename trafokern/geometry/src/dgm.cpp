#include "trafokern/dgm.h"

void CDgm::Create() {}

double CDgm::GetValue(double&, double&) {
    return 0.0;
}

CDgm::~CDgm() = default;
