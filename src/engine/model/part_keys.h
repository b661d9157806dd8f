#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value_type.h"
#include "engine/model/piece.h"

// The three kinds of key that a part of a model has: those of its shape, its placing and its look.
namespace engine::model {

using Keys = std::vector<std::string>;

struct Shape {
  std::string name;
  Keys keys;  // besides its name
  Piece (*read)(const Data& part);
};
const std::vector<Shape>& Shapes();

const Keys& PlacingKeys();
/// Bends, moves and copies the pieces of a part.
void Place(Pieces& pieces, const Data& part);

const Keys& LookKeys();
/// Maps the material's picture onto pieces that have not been placed yet.
void FitPicture(Pieces& pieces, const Data& part);
/// Gives the part's look to those of its pieces that have none.
void Dress(Pieces& pieces, const Data& part);

template <class T>
std::optional<T> Optional(const Data& part, std::string_view key) {
  return FromData<std::optional<T>>(part[key]);
}

int ReadCount(const Data& value, int fallback, int least, int most);

/// While one lives, shapes are read as a far model reads them: with half their sides and steps, down to
/// `kFewestSides` around and one step, and without bevels.
class CoarseReading {
 public:
  static constexpr int kFewestSides = 6;

  CoarseReading();
  ~CoarseReading();
  CoarseReading(const CoarseReading&) = delete;
  CoarseReading& operator=(const CoarseReading&) = delete;

  /// `count` halved while a coarse reading lives, but not below `least`, unless it was so already.
  static int Fewer(int count, int least);
  static float Bevel(float bevel);
  static bool Active();

 private:
  bool was_;
};

/// "x", "-z" and so on as a unit vector.
Vec3 ReadDirection(const Data& value, Vec3 fallback);

}  // namespace engine::model
