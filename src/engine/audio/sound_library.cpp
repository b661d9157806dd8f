/*
 * Ties the sound records to their YAML fields, and reads the one library from
 * "Sounds/Library.sounds.yaml" through the asset cache.
 */
#include "engine/audio/sound_library.h"

#include "engine/content/assets.h"

namespace engine {

RECORD(SoundGroup, FIELDS(volume, pitchSpread, voices, loop));
RECORD(Playlist, FIELDS(clips, volume));
RECORD(SoundLibrary, FIELDS(sounds, playlists));
ASSET(SoundLibrary, LoadRecord<SoundLibrary>, ".sounds.yaml");

const SoundLibrary& SoundLibrary::Get() { return *Load<SoundLibrary>("Sounds/Library"); }

}  // namespace engine
