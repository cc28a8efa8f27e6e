#pragma once

/// The plans of every family's missions, for the families here and the tests that build one.
#include "app/issuing/tag_mission_plan.h"
#include "app/mk3/mk3_family.h"
#include "app/vt9000/vt9000_family.h"
