/*
 * Keeps one volume per bus in the preferences; the range is enforced on reading, so a stored 1.5
 * comes back as 1.
 */
#include "engine/audio/volumes.h"

#include "engine/core/reflect.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

std::string_view KeyOf(Bus bus) { return bus == Bus::Music ? "MusicVolume" : "MixerVolume"; }

}  // namespace

ENUM(Bus, Effects, Music);

float StoredVolume(Bus bus) { return Clamp01(Prefs().GetFloat(KeyOf(bus), 1)); }

void StoreVolume(Bus bus, float volume) { Prefs().SetFloat(KeyOf(bus), volume); }

}  // namespace engine
