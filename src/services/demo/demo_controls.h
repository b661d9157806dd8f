#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "shell/ui/dialogs/message_box.h"
#include "shell/ui/drop_down_item.h"

namespace services {

// What the demo scenes share. Any of their controls may be missing.

inline void CloseMessage() { shell::MessageBox::Instance()->CloseMessageBox(); }
inline void ShowTip(const std::string& text) { shell::MessageBox::ShowTip(text, "OK", CloseMessage); }

/// Fills the drop-downs with an enumeration's names. Each choice is passed on.
template <class Enum>
void OfferChoice(const engine::Component* owner, const shell::DropDownItem::DropDowns& dropDowns, Enum chosen,
                 std::function<void(std::type_identity_t<Enum>)> changed) {
  for (const auto& dropDown : dropDowns) {
    if (!dropDown) continue;
    dropDown->InitEnum(chosen);
    dropDown->ValueChangeEvent.Listen(owner, [changed](const engine::Ref<shell::DropDownItem>& source) {
      if (Enum value{}; source->TryGetEnumValue(value)) changed(value);
    });
  }
}

}  // namespace services
