#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

// A layout, or a part of one, can be stored flat: as records from which its tree is rebuilt.
namespace gameplay {

/// One saved field, all in text.
struct EasyPrefabsStringData {
  std::string Name, type, value;
};
using ExDataList = std::vector<EasyPrefabsStringData>;

/// The base of components whose configuration is saved with a flat layout.
class EasyPrefabExData : public engine::Component {
 public:
  ExDataList dataList;

  /// Fills `dataList`. An override calls this first, and then registers its own fields.
  virtual void GetExData() { dataList.clear(); }
  /// An entry that names no field, or whose text does not parse, is logged and passed over.
  virtual void SetExData(const ExDataList& list);

 protected:
  void RegisterValue(bool value, const std::string& name);
  void RegisterValue(int value, const std::string& name);
  void RegisterValue(float value, const std::string& name);
  void RegisterValue(const std::string& value, const std::string& name);
};

/// One node of a flat layout. The records are in pre-order.
struct EasyPrefabNodeData {
  std::string name;
  engine::Vec3 position{0}, angle{0}, scale{1};
  int depth = 0;
  engine::Ref<engine::Object> objectTemplate;
  std::optional<ExDataList> exData;
  bool isFirsrOfChild = false;
};

/// The root of a flat layout, and each object that takes part in one.
class EasyPrefabNode : public engine::Component {
 public:
  std::string assetName;
  std::string tag1, tag2, tag3;
  bool CreatBySelf = false;  ///< it builds its own content, so its children are not recorded
  bool AutoCreat = false;    ///< rebuild on the first frame
  std::vector<EasyPrefabNodeData> nodeList;

  void LoadAsset();
  void CleanNodes();
  /// For designers: records the children, each with the template that it was made from.
  void GetNowData();
  void FreashAssetName() { assetName = object->name; }

 private:
  void OnFirstFrame() override;
  void Record(const engine::Object& parent, int depth);
};

}  // namespace gameplay
