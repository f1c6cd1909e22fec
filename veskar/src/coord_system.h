// The two system records through which coordinates enter and leave a
// state's datum, and the shift of its height system against DHHN92.
#pragma once

#include <memory>

#include "trafokern/lusk_sys_dtm.h"

class CXCoordSystem {
  public:
    // Throws CXKvException "Not enough memory" 1400 when a record cannot be made.
    CXCoordSystem();
    CXCoordSystem(const CXCoordSystem& other);
    // The height shift and both records by value.
    CXCoordSystem& operator=(const CXCoordSystem& other);

    // Height shift in metres.
    virtual void SetValue(double value);
    virtual double GetValue();
    // ETRS89 -> state: the source record carries the seven parameters of that
    // direction; the target record those of state -> ETRS89.
    virtual CXLuskSysDtm* GetSysDtmSource();
    virtual CXLuskSysDtm* GetSysDtmTarget();
    virtual ~CXCoordSystem();

  private:
    double m_value = 0;
    std::unique_ptr<CXLuskSysDtm> m_source;
    std::unique_ptr<CXLuskSysDtm> m_target;
};
