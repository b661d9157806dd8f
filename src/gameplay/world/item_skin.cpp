/*
 * Exchanges decorative items for templates of a chosen variant. The choices come from a shared
 * table template for each `type`, not from the item's own list. An item does this by itself only
 * in the garage scene; elsewhere a qb_Group can pass a variant to all the items below it.
 */
#include "gameplay/world/item_skin.h"

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "shell/scenes/scene_changer.h"

namespace gameplay {

RECORD(ItemSkinMember, FIELDS(skinName, skinList, density));
COMPONENT(ItemSkin, engine::Component, FIELDS(type, skinList), METHODS(ChangeSkin));
COMPONENT(qb_Group, engine::Component, FIELDS(groupName, visible, frozen),
          METHODS(Hide, Show, Freeze, UnFreeze, CleanUp, Creart0, Creart1, Creart2, Creart3));
COMPONENT(qb_Object, engine::Component);
COMPONENT(qb_ObjectContainer, engine::Component);

engine::Ref<engine::Object> ItemSkinMember::GetNewItem() const {
  return skinList.at(engine::Random().Int(0, static_cast<int>(skinList.size())));
}

void ItemSkin::OnFirstFrame() {
  if (engine::SceneName() == "Garage") ChangeSkin(shell::SceneChanger::index());
}

void ItemSkin::ChangeSkin(int index) {
  const auto table = engine::LoadTemplate("Skin/" + type)->Get<ItemSkin>();
  // `index` must be a variant the table has, or at() throws.
  const ItemSkinMember& member = table->skinList.at(index);
  // A density of 0.3 keeps about three items in ten; the others are destroyed below with nothing
  // in their place.
  if (engine::Random().Value() <= member.density) {
    engine::Instantiate(member.GetNewItem(), {object->Parent(), object->Position(), object->Rotation()})
        ->SetLocalScale(object->LocalScale());
  }
  object->Destroy();
}

void qb_Group::ChangeSkins(int index) {
  for (const auto& item : object->GetAllInChildren<ItemSkin>()) {
    if (item) item->ChangeSkin(index);
  }
}

}  // namespace gameplay
