#pragma once
// Where the fuel gauge's static out-of-fuel event lives; reached through FuelController::OnFuelEmpty().
#include "engine/core/Event.h"

namespace Project::Quarrix::FuelEmptySignal {

engine::Event<>& Event();

} // namespace Project::Quarrix::FuelEmptySignal
