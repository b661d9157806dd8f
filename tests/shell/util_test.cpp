/*
 * Checks singletons that live for a scene or for a whole run, finding components by class name,
 * and the grouping of digits. The world tests build objects from YAML and run a frame where a
 * destruction has to take effect; the number test needs no world.
 */
#include "engine/ui/image.h"
#include "shell/util/extensity_method.h"
#include "shell/util/singletons.h"
#include "support/world_test.h"

namespace shell {
namespace {

using ExtensityMethodLibrary::ExtensityMethod;
using Util = test::WorldTest;

struct OnePerScene : wSingleton<OnePerScene> {};
COMPONENT(OnePerScene, engine::Component);

struct OnePerRun : engine::Component {
  int setting = 0;
  static engine::Ref<OnePerRun> Instance() { return TemplateSingleton<OnePerRun>("OnePerRun"); }
  void OnCreated() override {
    // The claim comes before the lookup below, which must give this very component while it is
    // still being created.
    ClaimPersistentSingleton(this);
    EXPECT_EQ(Instance().Pointer(), this);
  }
};
COMPONENT(OnePerRun, engine::Component, FIELDS(setting));

TEST_F(Util, ASecondSceneSingletonDestroysItself) {
  EXPECT_FALSE(OnePerScene::Instance());
  const auto first = Make<OnePerScene>("OnePerScene: {}");
  const auto second = Make("OnePerScene: {}");
  Frames();
  EXPECT_EQ(OnePerScene::Instance(), first);
  EXPECT_FALSE(second);
}

TEST_F(Util, APersistentSingletonIsMadeOnceARunFromItsTemplateOrBare) {
  EXPECT_EQ(OnePerRun::Instance()->object->name, "OnePerRun");
  // Once destroyed, the instance is not made again in the same run; only the restart below brings
  // a new one.
  OnePerRun::Instance()->object->DestroyNow();
  EXPECT_FALSE(OnePerRun::Instance());

  Restart();
  // The file must be there before the first Instance() of the new run, which builds from it: 7,
  // not the default 0.
  AddFile("OnePerRun.yaml", "OnePerRun: {setting: 7}");
  EXPECT_EQ(OnePerRun::Instance()->setting, 7);
  EXPECT_TRUE(OnePerRun::Instance()->object->IsKeptAcrossScenes());
}

TEST_F(Util, ComponentsAreFoundByClassNameParentsFirstAndSortedLikeWords) {
  const auto root = Make(R"(
children:
  - {name: cherry, Image: {}, children: [{name: Banana, RawImage: {}}]}
  - {name: apple, Image: {}, active: false})");
  const auto names = [](const auto& components) {
    std::string text;
    for (const auto& component : components) text += component->object->name + " ";
    return text;
  };
  // "Graphic" takes in both Image and RawImage, and false leaves out the inactive apple.
  EXPECT_EQ(names(ExtensityMethod::GetComponentsInChildren(root, "Graphic", false)), "cherry Banana ");
  auto all = ExtensityMethod::GetComponentsInChildren(root, "Graphic", true);
  // Case does not count: by character codes "Banana" would come before "apple".
  ExtensityMethod::SortByName(all, false);
  EXPECT_EQ(names(all), "apple Banana cherry ");

  ExtensityMethod::ClearListItemGameObject(all);
  // The entries count as null only once their objects are gone, so a frame runs before they are
  // dropped.
  Frames();
  ExtensityMethod::ClearNullItem(all);
  EXPECT_TRUE(all.empty());
}

TEST(Numbers, AreGroupedBeforeThePointAndAfterTheSign) {
  // With groups of 1, "12.55" is split in the 12 alone, and "-123" gets no comma behind its sign.
  const std::vector<std::tuple<std::string, int, std::string>> cases = {{"1234567", 3, "1,234,567"},
                                                                        {"123", 3, "123"},
                                                                        {"12.55", 1, "1,2.55"},
                                                                        {"-123", 3, "-123"},
                                                                        {"", 3, ""}};
  for (const auto& [text, group, expected] : cases) {
    EXPECT_EQ(ExtensityMethod::ToSeparatedNumber(text, group, ","), expected);
  }
}

}  // namespace
}  // namespace shell
