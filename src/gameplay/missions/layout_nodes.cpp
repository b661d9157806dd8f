/*
 * Turns a tree of objects into a flat list of records and back. GetNowData walks the children in
 * pre-order and stores their template, local pose, depth and configuration; LoadAsset creates them
 * again, finding each parent from the depth. Configuration travels as text: RegisterValue writes a
 * field's name, type and value, and SetExData finds the field by that name and parses the text.
 */
#include "gameplay/missions/layout_nodes.h"

#include "engine/content/templates.h"
#include "engine/core/core.h"

namespace gameplay {

using engine::Object;
using engine::Ref;

RECORD(EasyPrefabsStringData, FIELDS(Name, type, value));
RECORD(EasyPrefabNodeData,
       FIELDS(name, position, angle, scale, depth, objectTemplate, exData, isFirsrOfChild));
COMPONENT(EasyPrefabExData, engine::Component, METHODS(GetExData));
COMPONENT(EasyPrefabNode, engine::Component,
          FIELDS(assetName, tag1, tag2, tag3, CreatBySelf, AutoCreat, nodeList),
          METHODS(LoadAsset, CleanNodes, GetNowData, FreashAssetName));

namespace {

// These names are stored in the records and compared in SetExData, so changing one would make
// saved entries of that type unreadable.
constexpr const char* kBool = "System.Boolean";
constexpr const char* kInt = "System.Int32";
constexpr const char* kFloat = "System.Single";
constexpr const char* kText = "System.String";

template <class T>
void Restore(const engine::BoundField& field, const std::optional<T>& value,
             const EasyPrefabsStringData& entry) {
  // Covers a missing field, a field of another type and text that does not parse; in each case the
  // field keeps its value.
  if (!field.As<T>() || !value)
    return engine::LogError("Cannot restore {} to \"{}\"", entry.Name, entry.value);
  *field.As<T>() = *value;
}

}  // namespace

void EasyPrefabExData::RegisterValue(bool value, const std::string& name) {
  dataList.push_back({name, kBool, engine::ToText(value)});
}
void EasyPrefabExData::RegisterValue(int value, const std::string& name) {
  dataList.push_back({name, kInt, engine::ToText(value)});
}
void EasyPrefabExData::RegisterValue(float value, const std::string& name) {
  // Seven significant digits: 1234.5678f is stored as "1234.568".
  dataList.push_back({name, kFloat, fmt::format("{:.7g}", value)});
}
void EasyPrefabExData::RegisterValue(const std::string& value, const std::string& name) {
  dataList.push_back({name, kText, value});
}

void EasyPrefabExData::SetExData(const ExDataList& list) {
  for (const EasyPrefabsStringData& entry : list) {
    const engine::BoundField field = Class().Field(Self(), entry.Name);
    if (entry.type == kBool) Restore(field, engine::ParseBool(entry.value), entry);
    if (entry.type == kInt) Restore(field, engine::ParseInt(entry.value), entry);
    if (entry.type == kFloat) Restore(field, engine::ParseFloat(entry.value), entry);
    if (entry.type == kText) Restore(field, std::optional(entry.value), entry);
  }
}

void EasyPrefabNode::OnFirstFrame() {
  if (AutoCreat) LoadAsset();
}

void EasyPrefabNode::LoadAsset() {
  // Clears the nodes of an earlier build, which would otherwise stand beside the new ones.
  CleanNodes();
  // parents[d] is the parent for a record of depth d. For depths 0, 1, 1, 0 the first node goes
  // under this object, the next two under the first, and the last under this object again. A
  // record that skips a level makes at() throw.
  std::vector<Ref<Object>> parents{object};
  for (const EasyPrefabNodeData& record : nodeList) {
    const Ref<Object> node = engine::Instantiate(record.objectTemplate, {parents.at(record.depth)});
    node->SetLocalPosition(record.position);
    node->SetLocalAngles(record.angle);
    node->SetLocalScale(record.scale);
    if (const auto configurable = node->Get<EasyPrefabExData>(); configurable && record.exData)
      configurable->SetExData(*record.exData);
    // Drops the deeper levels of the previous branch before this node becomes the parent for depth
    // + 1.
    parents.resize(record.depth + 1);
    parents.push_back(node);
  }
}

// Removes direct children that carry an EasyPrefabNode and leaves other children in place.
void EasyPrefabNode::CleanNodes() {
  for (const Ref<Object>& child : object->Children()) {
    if (child->Get<EasyPrefabNode>()) child->Destroy();
  }
}

void EasyPrefabNode::GetNowData() {
  nodeList.clear();
  Record(*object, 0);
}

void EasyPrefabNode::Record(const Object& parent, int depth) {
  bool first = true;
  for (const Ref<Object>& child : parent.Children()) {
    const Ref<EasyPrefabNode> node = child->Get<EasyPrefabNode>();
    // A child without the component is left out together with everything below it.
    if (!node) continue;
    EasyPrefabNodeData& record = nodeList.emplace_back(EasyPrefabNodeData{
        node->assetName, child->LocalPosition(), child->LocalAngles(), child->LocalScale(), depth});
    record.isFirsrOfChild = std::exchange(first, false);
    if (child->origin) record.objectTemplate = engine::LoadTemplate((*child->origin)["use"].AsText());
    if (const auto configurable = child->Get<EasyPrefabExData>()) {
      configurable->GetExData();
      record.exData = configurable->dataList;
    }
    // Must stay last: the recursion appends to nodeList, which may reallocate and leave `record`
    // dangling.
    if (!node->CreatBySelf) Record(*child, depth + 1);
  }
}

}  // namespace gameplay
