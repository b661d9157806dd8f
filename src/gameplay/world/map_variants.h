#pragma once

#include "engine/core/component.h"

namespace gameplay {

/// Of the children "0" to "3", shows the one for the chosen map's dressing variant and hides the others.
void ShowChosenVariant(const engine::Object& parent);

/// A prop, such as a tree, with a child for each dressing variant.
class MapVariant : public engine::Component {
 private:
  void OnCreated() override { ShowChosenVariant(*object); }
};

/// Shows only the child that is named after the chosen map's key: that map's sky, sun and hills.
class MapScenery : public engine::Component {
 private:
  void OnCreated() override;
};

}  // namespace gameplay
