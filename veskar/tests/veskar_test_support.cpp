/*
 * Turns a thrown exception pointer into its plain code and hands the tests the process-wide grids
 * and polynomials.
 */
#include "veskar_test_support.h"

#include "trafokern/kv_exception.h"

namespace veskar_test {

int ThrownCode(const std::function<void()>& call) {
    try {
        call();
    } catch (CXKvException* e) {
        // Read before the delete, which ends the exception's life.
        const int code = e->GetCode();
        delete e;
        return code;
    }
    return -1;
}

CXGridsDEDhhn92Initializer* Grids() {
    veskar::InitializeSharedGrids();
    return &veskar::SharedGridInitializer();
}

CXPolynomeDE* Polynomials() {
    return &veskar::SharedPolynomials();
}

}  // namespace veskar_test
