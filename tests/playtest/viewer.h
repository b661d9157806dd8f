#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace playtest {

/// What `playtest view` is asked to show. Empty texts are choices that were not made.
struct ViewOptions {
  std::vector<std::string> paths;  // of templates, models or pictures; one that ends in "/" is a folder
  std::string with;                // the parameters of each, as YAML
  std::string eye;
  std::string target;
  std::string from;  // yaw and pitch of the one side to look from
  float fieldOfView = 0;
  bool top = false;
  bool row = false;
  bool bare = false;  // no ground
  float after = 0;    // seconds to run first
};

/// Draws a contact sheet of the screen's size in the running world, whose frames `wait` runs.
engine::Bitmap DrawContactSheet(const ViewOptions& options, const std::function<void(float seconds)>& wait);

}  // namespace playtest
