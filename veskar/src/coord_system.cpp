#include "coord_system.h"

#include <new>

#include "trafokern/kv_exception.h"

namespace {

std::unique_ptr<CXLuskSysDtm> NewSystem() {
    try {
        return std::make_unique<CXLuskSysDtm>();
    } catch (const std::bad_alloc&) {
        throw new CXKvException("Not enough memory", 1400);
    }
}

}  // namespace

CXCoordSystem::CXCoordSystem() : m_source(NewSystem()), m_target(NewSystem()) {}

CXCoordSystem::CXCoordSystem(const CXCoordSystem& other) : CXCoordSystem() {
    *this = other;
}

CXCoordSystem& CXCoordSystem::operator=(const CXCoordSystem& other) {
    m_value = other.m_value;
    *m_source = *other.m_source;
    *m_target = *other.m_target;
    return *this;
}

void CXCoordSystem::SetValue(double value) {
    m_value = value;
}

double CXCoordSystem::GetValue() {
    return m_value;
}

CXLuskSysDtm* CXCoordSystem::GetSysDtmSource() {
    return m_source.get();
}

CXLuskSysDtm* CXCoordSystem::GetSysDtmTarget() {
    return m_target.get();
}

CXCoordSystem::~CXCoordSystem() = default;
