#pragma once
// What a detector collects: a pickup with a currency.
#include "Project/Quarrix/Economy/CurrencyType.h"

namespace Project::Quarrix {

class ICollectible {
public:
    virtual ~ICollectible() = default;
    virtual Quarrix::CurrencyType CurrencyType() const = 0;
    virtual void Collect() = 0;
};

} // namespace Project::Quarrix
