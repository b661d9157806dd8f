#include "shell/ui/drop_down_item.h"

#include "engine/core/core.h"

namespace shell {

COMPONENT(DropDownItem, engine::Component, FIELDS(itemList, ValueChangeEvent));

void DropDownItem::Init(const std::vector<std::string>& choices, const std::string& chosen) {
  itemList = choices;
  _value = chosen;
}

}  // namespace shell
