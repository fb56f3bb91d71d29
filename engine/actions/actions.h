#pragma once

// Convenience include for scene code.
#include "engine/actions/action.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
