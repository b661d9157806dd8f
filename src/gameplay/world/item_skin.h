#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace gameplay {

/// What one kind of item may become in one dressing variant.
struct ItemSkinMember {
  std::string skinName;
  std::vector<engine::Ref<engine::Object>> skinList;  ///< templates
  float density = 1;                                  ///< the chance that an item survives

  engine::Ref<engine::Object> GetNewItem() const;
};

/// A decorative item that can be exchanged for its like in another dressing variant. In the garage it is.
class ItemSkin : public engine::Component {
 public:
  std::string type = "Tree";
  std::vector<ItemSkinMember> skinList;  ///< on the table "Skin/" + `type`: a member for each variant

  void ChangeSkin(int index);

 private:
  void OnFirstFrame() override;
};

/// A group of painted scenery.
class qb_Group : public engine::Component {
 public:
  std::string groupName;
  bool visible = false, frozen = false;  ///< for the painting tool

  void AddObject(const engine::Ref<engine::Object>& item) { item->SetParent(object); }
  void Hide() { visible = false; }
  void Show() { visible = true; }
  void Freeze() { frozen = true; }
  void UnFreeze() { frozen = false; }
  void CleanUp() { object->DestroyNow(); }
  void Creart0() { ChangeSkins(0); }
  void Creart1() { ChangeSkins(1); }
  void Creart2() { ChangeSkins(2); }
  void Creart3() { ChangeSkins(3); }

 private:
  void ChangeSkins(int index);
};

/// Marks an item of painted scenery.
class qb_Object : public engine::Component {};

/// Marks the object that holds painted scenery.
class qb_ObjectContainer : public engine::Component {};

}  // namespace gameplay
