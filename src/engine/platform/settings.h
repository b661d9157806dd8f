#pragma once

#include <string_view>

#include "engine/core/reflect.h"
#include "engine/core/run_state.h"

/// Makes a registered record a section of the settings file: `SETTINGS(AdSettings, "ads");`.
/// Its values are then in `RunState<AdSettings>()`.
#define SETTINGS(Record, section)                                                              \
  ENGINE_AT_START(::engine::detail::RegisterSettings(section, [](const ::engine::Data& data) { \
    ::engine::Reader().Read(::engine::RunState<Record>(), data);                               \
  }))

namespace engine {

/// Fills the run's settings from a parsed settings file. Throws DataError on an unknown key or a bad value.
void ApplySettings(const Data& settings);

namespace detail {
void RegisterSettings(std::string_view section, void (*read)(const Data&));
}

}  // namespace engine
