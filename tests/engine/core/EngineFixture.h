#pragma once

#include "tests/ResetFixture.h"

// The engine's tests start from the base fixture as it is: an empty world at frame 0.
using EngineTest = ResetTest;
