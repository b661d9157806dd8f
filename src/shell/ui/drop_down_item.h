#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace shell {

/// A choice of one text out of a list.
class DropDownItem : public engine::Component {
 public:
  std::vector<std::string> itemList;
  engine::Event<engine::Ref<DropDownItem>> ValueChangeEvent;

  void Init(const std::vector<std::string>& choices, const std::string& chosen);
  const std::string& Value() const { return _value; }

 private:
  std::string _value;
};

}  // namespace shell
