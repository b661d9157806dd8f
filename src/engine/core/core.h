#pragma once

// All that a component's .cpp file needs of the core. Its header includes component.h alone.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/reflect.h"
#include "engine/core/text.h"
