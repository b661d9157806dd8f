#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/model/mesh.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/handles.h"
#include "engine/render/texture.h"

namespace engine::gl {

enum Attribute : uint32_t { kPosition, kUv, kColor, kNormal, kFinish, kToWorld };

struct MeshBuffers {
  Handle layout{Kind::VertexArray};
  Handle vertices{Kind::Buffer};
  Handle indices{Kind::Buffer};
  std::vector<bool> glossy;  // for each sub-mesh: whether any of its vertices is
};

/// How a picture continues past its edges.
enum class Wrap { Clamp, Repeat };

/// Gives the bound texture the picture at its one size, to be read through linear filtering: for a picture
/// that no one needs to keep but the graphics card.
void UploadPicture(const Bitmap& bitmap);

/// The graphics card's copies of meshes and textures: made on first use, renewed when the asset changes.
class Resources {
 public:
  explicit Resources(bool anisotropic) : anisotropic_(anisotropic) {}

  const MeshBuffers& Of(const std::shared_ptr<const Mesh>& mesh);
  /// Binds the texture to the picture unit and returns its name.
  uint32_t Bind(const std::shared_ptr<Texture>& texture, Wrap wrap);
  /// Counts the pictures of the screen's list as shown in this frame, even those that a layer keeps without
  /// drawing them again.
  void KeepShown(const DrawList& screen);
  /// Frees the copies of assets that are gone, and of large pictures that can be drawn again and have not
  /// been shown for a while. Called once a frame.
  void Sweep();

 private:
  struct Image {
    Handle handle{Kind::Texture};
    std::optional<Wrap> wrap;
    std::weak_ptr<Texture> texture;
    size_t bytes = 0;
    uint64_t lastShown = 0;  // the frame
  };
  template <class Data>
  struct Copy {
    std::weak_ptr<const void> asset;
    uint32_t version = 0;
    Data data;

    /// Whether the copy must be filled again. A new asset can have the address of one that is gone.
    template <class Asset>
    bool Renew(const std::shared_ptr<Asset>& current, uint32_t currentVersion) {
      if (!asset.expired() && version == currentVersion) return false;
      asset = current;
      version = currentVersion;
      return true;
    }
  };

  bool anisotropic_;
  uint64_t frame_ = 0;
  std::unordered_map<const Mesh*, Copy<MeshBuffers>> meshes_;
  std::unordered_map<const Texture*, Copy<Image>> textures_;
};

}  // namespace engine::gl
