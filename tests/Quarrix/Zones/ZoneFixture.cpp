#include "ZoneFixture.h"

#include "engine/content/Registry.h"

// The pool copies the counter with the model only when the registry knows it.
ENGINE_REGISTER_COMPONENT(zones_test::FlightCounter)
