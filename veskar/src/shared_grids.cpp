#include "shared_grids.h"

#include <mutex>

namespace veskar {
namespace {

// Built at load, before any handle can exist.
CXGridsDEDhhn92Initializer g_initializer;
CXPolynomeDE g_polynomials;
std::mutex g_gridLock;
bool g_gridsLoaded = false;

}  // namespace

CXGridsDEDhhn92Initializer& SharedGridInitializer() {
    return g_initializer;
}

CXPolynomeDE& SharedPolynomials() {
    return g_polynomials;
}

void InitializeSharedGrids() {
    std::lock_guard<std::mutex> lock(g_gridLock);
    if (g_gridsLoaded) return;
    g_initializer.initialize();
    g_gridsLoaded = true;
}

}  // namespace veskar
