// CloneWithoutPatch for each concrete state class: a template between the
// class and its parent that copy-constructs a new object of the class.
#pragma once

#include "tr_veskar_state.h"

template <class Derived, class Base>
class CTrVeskarStateCloneable : public Base {
  public:
    using Base::Base;
    CTrVeskarState* CloneWithoutPatch() override {
        return new Derived(static_cast<const Derived&>(*this));
    }
};

// The families name their own template; all behave alike.
template <class Derived, class Base>
using CTrVeskarDHDNCloneable = CTrVeskarStateCloneable<Derived, Base>;
template <class Derived, class Base>
using CTrVeskarSTNCloneable = CTrVeskarStateCloneable<Derived, Base>;
template <class Derived, class Base>
using CTrVeskarBRANCloneable = CTrVeskarStateCloneable<Derived, Base>;
