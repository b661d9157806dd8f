#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect.h"

/// Registers how an asset class is loaded, and the endings of its files:
///   ASSET(Mesh, LoadMesh, ".model.yaml");
///   ASSET(Material, engine::LoadRecord<Material>, ".material.yaml");
/// A field of type `std::shared_ptr<Mesh>` then takes a content path, `{use: path, with: {...}}` or the
/// asset written inline. Equal descriptions give one shared asset.
#define ASSET(Class, load, ...)                    \
  ENGINE_AT_START(::engine::detail::RegisterAsset( \
      typeid(Class), {__VA_ARGS__},                \
      [](const ::engine::AssetSource& source) -> std::shared_ptr<::engine::Asset> { return load(source); }))

namespace engine {

/// What a loader is given. A loader reports a mistake by throwing DataError.
struct AssetSource {
  std::string path;            ///< the content path; empty when written inline
  std::string ending;          ///< which of the registered endings the file has
  std::filesystem::path file;  ///< empty when written inline or kept in memory
  Data data;                   ///< a YAML or JSON asset, with its parameters filled in
  Reader& reader;              ///< reads fields that name further assets and templates

  /// The file's bytes.
  std::string Bytes() const;
};

/// What `{use: path, with: {...}}` stands for inside an asset, with the description's further keys over it.
Data UsedData(const Data& description, const std::string& ending);

/// The loader of an asset that is a registered record.
template <class T>
std::shared_ptr<T> LoadRecord(const AssetSource& source) {
  auto record = std::make_shared<T>();
  ClassOf(typeid(T)).Read(record.get(), source.data, source.reader);
  return record;
}

namespace detail {
using AssetLoader = std::shared_ptr<Asset> (*)(const AssetSource&);
void RegisterAsset(const std::type_info& type, std::vector<std::string> endings, AssetLoader load);
std::shared_ptr<Asset> LoadAsset(const std::type_info& type, const Data& description);
bool HasAsset(const std::type_info& type, std::string_view path);
std::vector<std::string> ListAssets(const std::type_info& type, std::string_view folder);
}  // namespace detail

/// The asset at a content path such as "Icon/car1", loaded once and kept while this scene or the one before
/// asked for it. Throws DataError without one.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(detail::LoadAsset(typeid(T), std::string(path)));
}

/// Null when there is no such asset.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view path) {
  return detail::HasAsset(typeid(T), path) ? Load<T>(path) : nullptr;
}

/// The content paths of all assets of a class whose path starts with `folder`, sorted.
template <class T>
std::vector<std::string> ListAssets(std::string_view folder = "") {
  return detail::ListAssets(typeid(T), folder);
}

/// For a scene that replaces the others: assets that no longer stay are let go when nobody holds them.
void ForgetUnusedAssets();

/// Loads every file of the content whose name starts with `folder`, and gives one line for each that fails.
std::vector<std::string> CheckAllContent(std::string_view folder = "");

}  // namespace engine
