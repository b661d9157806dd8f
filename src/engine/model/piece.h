#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/model/mesh.h"
#include "engine/model/solid.h"

namespace engine::model {

/// A second colour on every `every`-th step along a tube or a lathe's profile.
struct Bands {
  Color color;
  int every = 2;
  int from = 0;
};

/// How a shape is coloured and shaded. What it leaves open is filled in by the groups around it.
struct Look {
  bool colored = false;  // its corners have their colours
  std::optional<Color> underside;
  std::optional<Bands> bands;
  std::optional<float> vary;
  std::optional<float> creaseDegrees;
  std::optional<Finish> finish;
  std::optional<std::string> slot;

  void FillFrom(const Look& group);
};

/// One shape of a model.
struct Piece {
  Solid solid;
  Look look;
  float naturalCreaseDegrees = 56;  // bevels look round, and a six-sided post keeps its edges
  bool convex = false;              // closed, and bulging everywhere: its corners outline all of it
};
using Pieces = std::vector<Piece>;

struct Extent {
  Vec3 low, high;
};
Extent ExtentOf(const Pieces& pieces);

/// Where a point lies in the picture plane of someone looking at it from the side `facing`, a unit axis.
Vec2 SeenFrom(Vec3 facing, Vec3 point);

/// Shades the pieces and merges them into one mesh, with a sub-mesh for each slot.
Mesh Bake(const Pieces& pieces);

}  // namespace engine::model
