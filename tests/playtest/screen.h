#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "playtest/driver.h"

// What a player sees on the screen, and a finger to touch it with.
namespace playtest {

/// On a canvas, on the screen, inside its masks, and neither faded out nor scaled to nothing.
bool IsShown(const engine::Object& object);
/// Without their tags, parents before children.
std::vector<std::string> ShownTexts();
/// Whether a shown text holds these words, whole.
bool ShowsText(const std::string& words);
/// The shown objects that listen to the pointer, are interactable and are not covered.
std::vector<engine::Ref<engine::Object>> Touchables();

/// The middle of a shown text, or of an object given by its name or the end of its path. It waits a moment
/// for a target that is still arriving, and fails on one that stays missing or covered.
engine::Vec2 Aim(Driver& driver, const std::string& target);
/// Puts a finger down, moves it evenly over `seconds`, and lifts it.
void Stroke(Driver& driver, engine::Vec2 from, engine::Vec2 to, double seconds);

}  // namespace playtest
