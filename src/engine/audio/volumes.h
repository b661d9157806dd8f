#pragma once

namespace engine {

/// The two kinds of sound, each with a volume that the player sets.
enum class Bus { Effects, Music };

/// From 0 to 1, kept in the preferences; 1 until one is stored. It scales every source on the bus.
float StoredVolume(Bus bus);
void StoreVolume(Bus bus, float volume);
inline bool IsMuted(Bus bus) { return StoredVolume(bus) == 0; }

}  // namespace engine
