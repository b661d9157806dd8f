/*
 * Turns asset paths into one picture made of cells. DrawContactSheet expands folders, builds a
 * subject, lets the world run, and has Studio photograph it from the chosen sides into a Sheet.
 * Subjects take turns at the origin, and each is destroyed after its photographs so that it can't
 * stand in the next one's. One sun and one ground serve the whole sheet. A row counts as a single
 * subject, whatever the number of paths.
 */
#include "playtest/viewer.h"

#include <fmt/format.h>

#include "engine/content/assets.h"
#include "engine/content/content_index.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/terrain.h"

namespace playtest {
namespace {

using namespace engine;

constexpr Vec2 kFourSides[] = {{215, 18}, {35, 24}, {270, 4}, {165, 6}};  // the camera's yaw and pitch
constexpr Pixel kSheetColor{58, 66, 82, 255};
constexpr int kGutter = 2;

/// Cells of one size, filled row by row.
class Sheet {
 public:
  Sheet(int cells, glm::ivec2 size) : bitmap_(size.x, size.y, kSheetColor) {
    // Needs at least one cell, since the next line divides by the columns. Six cells give
    // sqrt(7.8), rounded up to 3 columns, and (6 + 3 - 1) / 3 = 2 rows; four give 2 by 2.
    columns_ = static_cast<int>(std::ceil(std::sqrt(cells * (cells > 4 ? 1.3 : 1))));
    pitch_ = size / glm::ivec2(columns_, (cells + columns_ - 1) / columns_);
    gutter_ = cells > 1 ? kGutter : 0;
  }

  Vec2 CellSize() const { return pitch_ - gutter_; }
  // With 3 columns the fifth cell finds filled_ at 4 and lands in column 1 of row 1, counted from
  // 0.
  void Add(const Bitmap& cell) {
    bitmap_.Paste(cell, filled_ % columns_ * pitch_.x, filled_ / columns_ * pitch_.y);
    ++filled_;
  }
  const Bitmap& Picture() const { return bitmap_; }

 private:
  Bitmap bitmap_;
  glm::ivec2 pitch_;
  int columns_, gutter_, filled_ = 0;
};

std::vector<std::string> TemplatesIn(const std::string& folder) {
  std::vector<std::string> paths = TheContent().Paths({std::string(kTemplateEnding)});
  std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(folder); });
  return paths;
}

/// Reads numbers that are joined by commas.
template <class Vector>
Vector Numbers(const std::string& text) {
  return FromData<Vector>(ParseYaml("[" + text + "]", "the command line"));
}

std::vector<std::string> Expand(const std::vector<std::string>& paths) {
  std::vector<std::string> expanded;
  for (const std::string& path : paths) {
    // A path without a final slash is taken as it is, so the next two lines serve folders alone.
    // Meshes count if there is no template, and sprites if there is neither.
    std::vector<std::string> found = path.ends_with('/') ? TemplatesIn(path) : std::vector{path};
    if (found.empty()) found = ListAssets<Mesh>(path);
    if (found.empty()) found = ListAssets<Sprite>(path);
    if (found.empty()) throw std::runtime_error(fmt::format("nothing to view in {}", path));
    expanded.insert(expanded.end(), found.begin(), found.end());
  }
  return expanded;
}

bool Lists(const std::vector<std::string>& paths, const std::string& path) {
  return std::ranges::count(paths, path) > 0;
}

Ref<Object> SpawnSubject(const std::string& path, const std::string& with) {
  // Doubled braces print as single ones: {use: "path", with: {}}. A mesh gets this text as its
  // description, while a sprite without parameters is named by its bare path.
  std::string description = fmt::format("{{use: \"{}\", with: {}}}", path, with.empty() ? "{}" : with);
  if (!HasTemplate(path) && Lists(ListAssets<Mesh>(path), path)) {
    description = fmt::format("{{MeshRenderer: {{mesh: {}}}}}", description);
  } else if (!HasTemplate(path) && Lists(ListAssets<Sprite>(path), path)) {
    description = fmt::format("{{SpriteRenderer: {{sprite: {}}}}}", with.empty() ? path : description);
  }
  const Ref<Object> subject = Build(ParseYaml(description, "the command line"));
  subject->SetActive(true);
  return subject;
}

/// A terrain counts with its level area alone.
Extent Measure(const Object& subject) {
  // Falls back from meshes to the terrain's level area, and then to a cube four units wide
  // standing on the position, so that a subject without meshes can be framed too.
  std::vector<const MeshRenderer*> meshes = ShownMeshes(subject);
  std::erase_if(meshes, [](const MeshRenderer* mesh) { return dynamic_cast<const Terrain*>(mesh); });
  const Ref<Terrain> terrain = subject.GetInChildren<Terrain>();
  if (!meshes.empty()) return ExtentOf(meshes);
  if (terrain) return {terrain->object->Position(), Vec3(terrain->flat.x, 1, terrain->flat.y) / 2.f};
  return {subject.Position() + kUp * 2.f, Vec3(2)};
}

/// A level or a district, which is looked at from above the hills and without fog.
bool IsPlace(const Extent& extent) { return Length(extent.half) > 30; }

void Describe(const std::string& path, const Object& subject) {
  size_t triangles = 0;
  for (const MeshRenderer* renderer : ShownMeshes(subject)) triangles += renderer->mesh->TriangleCount();
  if (triangles == 0) return fmt::print("{}\n", path);
  const Extent extent = ExtentOf(ShownMeshes(subject));
  const Vec3 min = extent.Min(), max = extent.Max();
  fmt::print("{}: x {:.2f}..{:.2f}  y {:.2f}..{:.2f}  z {:.2f}..{:.2f}  {} triangles\n", path, min.x, max.x,
             min.y, max.y, min.z, max.z, triangles);
}

/// A sun and a ground for whatever stands at the origin. A sun or a terrain of the subject's own comes first.
class Studio {
 public:
  explicit Studio(const ViewOptions& options) : options_(options) {}

  Bitmap Photograph(const Object& subject, Vec2 side, Vec2 size) const {
    if (const auto card = subject.Get<SpriteRenderer>(); card && card->sprite)
      return PhotographCard(*card, size);
    const Extent extent = Measure(subject);
    const View view = Aim(extent, side, size);
    ground_->SetActive(!options_.bare && !subject.GetInChildren<Terrain>());
    // The ground lies just under the subject or the origin, whichever is lower: a lowest point of
    // -0.5 puts it at -0.51. The gap keeps the two from sharing a plane.
    ground_->SetPosition(kUp * (std::min(extent.Min().y, 0.f) - 0.01f));
    // The sun turns with the camera, so that each side is lit alike. A view straight down has no
    // heading to follow and gets a fixed one.
    sun_->SetAngles({50, options_.top ? 40 : Heading(view.Forward()) - 25, 0});

    ViewRequest request{view};
    if (options_.eye.empty() || !IsPlace(extent))
      request.shadowFocus = Extent{extent.middle, extent.half * 1.3f};
    if (options_.eye.empty() && IsPlace(extent)) request.background = Atmosphere().horizon;
    if (options_.top) request.background = Atmosphere().horizon;
    return TheDisplay().Photograph(request);
  }

 private:
  Bitmap PhotographCard(SpriteRenderer& card, Vec2 size) const {
    const Vec2 own = card.sprite->Size();
    // The lens below makes one unit one pixel of the cell, so the card's size is set in pixels. A
    // 200 by 100 sprite in a 400 by 400 cell gets scale 0.9 * 2 and is shown 360 by 180.
    const float scale = 0.9f * std::min(size.x / own.x, size.y / own.y);
    card.size = own * scale;
    card.sprite->texture->WantScale(scale);
    ground_->SetActive(false);
    const Lens lens{.orthographic = true, .halfHeight = size.y / 2};
    return TheDisplay().Photograph(
        {.view = {-kForward, kNoRotation, lens, {0, 0}, size}, .background = Color{0.45f, 0.52f, 0.62f}});
  }

  View Aim(const Extent& extent, Vec2 side, Vec2 size) const {
    const float asked = options_.fieldOfView;
    if (!options_.eye.empty()) {
      const Vec3 eye = Numbers<Vec3>(options_.eye);
      const Vec3 target = options_.target.empty() ? extent.middle : Numbers<Vec3>(options_.target);
      return {eye,
              Facing(target - eye),
              {.fieldOfView = asked > 0 ? asked : 55, .nearClip = 0.15f},
              {0, 0},
              size};
    }
    const std::array<Vec3, 8> corners = extent.Corners();
    if (options_.top) return View::Framing(corners, 0, 90, {.orthographic = true}, size);
    if (IsPlace(extent) && options_.from.empty()) side.y = 35;
    return View::Framing(corners, side.x, side.y, {.fieldOfView = asked > 0 ? asked : 30, .farClip = 1500},
                         size);
  }

  // A reference, so the options must outlive the studio.
  const ViewOptions& options_;
  Ref<Object> sun_ = Build(ParseYaml("{name: Directional light, Light: {}}"));
  Ref<Object> ground_ = Build(ParseYaml(
      "{MeshRenderer: {mesh: {panel: [1600, 1600], facing: y, color: '#a9b8a0'}, castsShadow: false}}"));
};

std::vector<Vec2> Sides(const ViewOptions& options, size_t subjects) {
  // The option names where to look from, while a side holds the way the camera faces, hence the
  // half turn: "0,10" becomes yaw 180 and pitch 10.
  if (!options.from.empty()) return {Numbers<Vec2>(options.from) + Vec2(180, 0)};
  if (options.row) return {{195, 14}};
  if (subjects > 1 || options.top || !options.eye.empty()) return {kFourSides[0]};
  return {std::begin(kFourSides), std::end(kFourSides)};
}

/// Seen from the front, the first stands on the left.
Ref<Object> LineUp(const std::vector<std::string>& paths, const std::string& with) {
  const Ref<Object> row = NewObject("Row");
  float edge = 0;
  for (const std::string& path : paths) {
    const Ref<Object> subject = SpawnSubject(path, with);
    Describe(path, *subject);
    const Extent extent = Measure(*subject);
    // Moves the subject's greatest x to the edge. A first subject 2 wide fills -2 to 0 and leaves
    // the edge at -2.6, a gap of 0.3 of its own width.
    subject->SetPosition(subject->Position() + kRight * (edge - extent.Max().x));
    subject->SetParent(row);
    edge -= extent.half.x * 2.6f;
  }
  return row;
}

}  // namespace

Bitmap DrawContactSheet(const ViewOptions& options, const std::function<void(float)>& wait) {
  const std::vector<std::string> paths = Expand(options.paths);
  const size_t subjects = options.row ? 1 : paths.size();
  std::vector<Vec2> sides = Sides(options, subjects);
  const Studio studio(options);
  std::optional<Sheet> sheet;
  for (size_t i = 0; i < subjects; ++i) {
    const Ref<Object> subject =
        options.row ? LineUp(paths, options.with) : SpawnSubject(paths[i], options.with);
    wait(options.after);
    // A lone subject with no renderer, such as an interface page, is shown by the whole screen.
    if (subjects == 1 && !subject->GetInChildren<Renderer>()) return TheDisplay().Screenshot();
    // A flat card has one side worth seeing. This must precede the sheet, whose cell count comes
    // from the sides.
    if (subject->Get<SpriteRenderer>()) sides.resize(1);
    if (!options.row) Describe(paths[i], *subject);
    if (!sheet) sheet.emplace(static_cast<int>(subjects * sides.size()), TheScreen().Size());
    for (const Vec2& side : sides) sheet->Add(studio.Photograph(*subject, side, sheet->CellSize()));
    subject->DestroyNow();
  }
  return sheet->Picture();
}

}  // namespace playtest
