#include "engine/content/assets.h"
#include "support/world_test.h"

namespace {

using AllContent = test::WorldTest;

TEST_F(AllContent, Loads) {
  for (const std::string& problem : engine::CheckAllContent()) ADD_FAILURE() << problem;
}

// Records and enumerations are looked up on first use, so a missing registration would otherwise show late.
TEST_F(AllContent, EveryComponentCanBeCopiedAndWritten) {
  for (const engine::ClassInfo* type : engine::AllClasses()) {
    if (!type->create) continue;
    const auto holder = engine::NewObject(type->name);
    holder->SetActive(false);
    engine::Component& component = holder->Add(*type->id);
    engine::Writer writer;
    EXPECT_NO_THROW(type->Write(component.Self(), writer)) << type->name;
    EXPECT_NO_THROW(engine::Instantiate(holder)) << type->name;
  }
}

}  // namespace
