#pragma once

#include "app/loggers/logger_family.h"
#include "app/mk3/mk3_family.h"
#include "app/older_tag/older_tag_family.h"
#include "app/onewire/onewire_family.h"
#include "app/vt9000/vt9000_family.h"
