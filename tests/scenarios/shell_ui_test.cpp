// The panel stack, the dialogs and the lists, worked by real taps and drags.
#include "engine/content/content_index.h"
#include "engine/content/templates.h"
#include "scenarios/game_test.h"
#include "shell/data/progress.h"
#include "shell/time/time_manager.h"
#include "shell/ui/counting_numbers.h"
#include "shell/ui/dialogs/info_windows_ctrl.h"
#include "shell/ui/dialogs/message_box.h"
#include "shell/ui/drop_down_item.h"
#include "shell/ui/panels/widget_buttons.h"
#include "shell/ui/screen_fitting.h"
#include "shell/ui/scroll/carousel.h"
#include "shell/ui/scroll/empty_touch_auto_action_deal.h"
#include "shell/ui/scroll/page_select.h"
#include "shell/ui/scroll/scroll_rect_adjust.h"
#include "shell/ui/scroll/scrollable_text.h"
#include "shell/ui/scroll/scrollbar_adjust.h"

namespace shell {
namespace {

using engine::Ref;
using Plumeo::Widget::WidgetManager;
using enum Plumeo::Widget::WidgetName;
using testing::ElementsAre;

// Shows the record's Key as the cell's text, so that a script can tap a cell by it ("tap car7")
// and InTheMiddle can name the cell it hits.
struct KeyCell : ScrollerElementViewBase<CarData> {
  void RefreshCellView() override {
    ScrollerElementViewBase::RefreshCellView();
    object->GetInChildren<engine::Text>()->text = _data->Key;
  }
};

// Feeds the carousel with the game's CarData records. The tests count on their order: index 0 is
// car1 and index 6 is car7, so a reported index plus one gives the number in the key.
struct KeyCarousel : ScrollerControlBase<CarData, KeyCell> {
  Records<CarData> targetList() override { return GameDataExtensions::GetDataList<CarData>(); }
};

// InfoWindowsCtrl gets the method to call as the text "Agreed", so the method is also listed in
// METHODS at its registration. Renaming it means changing that entry and the tests' strings too.
struct Asker : engine::Component {
  void Agreed() { ++agreed; }
  int agreed = 0;
};

COMPONENT(KeyCell, CarouselCell);
COMPONENT(KeyCarousel, ScrollerControlBaseDelegate);
COMPONENT(Asker, engine::Component, METHODS(Agreed));

class ShellUi : public test::GameTest {
 protected:
  // Puts the scene, the panel templates and the panel database in memory before the first Play,
  // whose 0.1 s brings the scene up before a test body runs.
  ShellUi() {
    StartIn("Loading");
    engine::TheContent().Put(
        "Scenes/Loading.scene.yaml",
        "children: [{use: Ui/Canvas, tag: Parent, children: [{name: FWindow}]}, {WidgetManager: {}}]");
    engine::TheContent().Put("Test/Panel.yaml",
                             R"({use: Ui/Tweens/PanelPop, Widget: {}, CanvasGroup: {}, Rect: {size: 100}})");
    engine::TheContent().Put("Test/Tabs.yaml", R"(
CanvasGroup: {}
CompositieWidget: {tabWidgets: [{id: TopBar, tabButton: A, tabWidget: A}, {id: None, tabButton: B, tabWidget: B}]}
children: [{use: Test/Panel, ThreeStateButton: {}, each: [{name: A}, {name: B}]}])");
    // Ids and keys must match the code's spelling letter for letter. ShopPanle is pooled, so a
    // popped one is kept for reuse; SettingPanel and DailyPanel are dialogs, so one takes the
    // other's place.
    engine::TheContent().Put("WidgetDatabase.panels.yaml", R"(database:
  - {Id: ShopPanle, perfabPath: Test/Panel, PoolOnLoad: true}
  - {Id: SettingPanel, perfabPath: Test/Panel, dialogWidget: true}
  - {Id: DailyPanel, perfabPath: Test/Panel, dialogWidget: true}
  - {Id: LevelPanel, perfabPath: Test/Tabs})");
    Play("wait 0.1");
  }

  // Builds the YAML under the object tagged Parent, plays 0.1 s so that the new components are
  // running, and returns the first T on the object itself or below it.
  template <class T = engine::Component>
  Ref<T> Put(const std::string& yaml) {
    const auto made = engine::Build(engine::ParseYaml(yaml), {engine::FindByTag("Parent")});
    Play("wait 0.1");
    return made->GetInChildren<T>();
  }

  static Ref<WidgetManager> Stack() { return WidgetManager::Instance(); }

  // Cell is an inactive pattern for the cells that are shown. Each index from DragEndEvent is
  // appended to reported, which keeps growing until a test clears it.
  Ref<KeyCarousel> PutCarousel() {
    const auto carousel = Put<KeyCarousel>(R"({name: Cars, use: Ui/Carousel,
        KeyCarousel: {scroller: ., cellViewPrefab: Cell}, children: [{name: Cell, active: false, use: Ui/Button,
          KeyCell: {lockObj: Lock}, Button: {onClick: .OnClick_Jump}, children: [{use: Ui/Lock}]}]})");
    carousel->scroller->DragEndEvent.Listen(carousel.Pointer(),
                                            [this](int index) { reported.push_back(index); });
    return carousel;
  }

  // The point is the centre of the 1280 by 720 screen. A cell's child may be what is hit, hence
  // the climb to KeyCell. A cell has to be there, since the result of the lookup is used directly.
  static std::string InTheMiddle() {
    return engine::UiObjectAt({640, 360})->GetInParents<KeyCell>()->_data->Key;
  }

  std::vector<int> reported;
};

TEST_F(ShellUi, AButtonPushesItsPanelAndPopsItAndAPooledOneIsMadeOnce) {
  Put(R"({use: Ui/Button, with: {label: Shop}, at: [400, 0], children: [{name: Hint, Rect: {}}],
          WidgetButton: {button: ., widgetData: {id: ShopPanle}},
          WidgetConflictDetect: {conflictWidgets: [ShopPanle], setActiveItems: [Hint]}})");
  Play("tap Shop\n wait 0.5\n expect no object Hint");
  const auto shop = Stack()->GetTopWidget();
  Play("tap Shop\n wait 0.5\n expect object Hint");
  // A pooled panel is switched off and not destroyed, so this reference can still be compared with
  // the panel that the third tap brings up.
  EXPECT_FALSE(shop->object->IsActive());
  Play("tap Shop\n wait 0.5");
  EXPECT_EQ(Stack()->GetTopWidget(), shop);
}

TEST_F(ShellUi, ADialogReplacesADialogAndAPoppedPanelIsDestroyedAfterItsHide) {
  const auto shop = Stack()->Push({.id = ShopPanle});
  Stack()->Push({.id = SettingPanel, .lastActive = true});
  const auto daily = Stack()->Push({.id = DailyPanel, .lastActive = true});
  // Positions count down from the top: 0 is DailyPanel, 1 is the shop. Had SettingPanel stayed in
  // the stack, it would be at 1.
  EXPECT_EQ(Stack()->GetWidget(1), shop);

  Stack()->Pop(SettingPanel, true);  // not stacked any more
  EXPECT_FALSE(shop->CanvasGroup()->interactable);
  Play("wait 0.5");
  Stack()->Pop(true);
  Play("wait 0.1");
  // 0.1 s into a hide of 0.21 s the dialog still exists, yet the shop takes input again. After 0.3
  // s more, the reference to the destroyed dialog turns false.
  EXPECT_TRUE(daily && shop->CanvasGroup()->interactable);
  Play("wait 0.3");
  EXPECT_FALSE(daily);
}

TEST_F(ShellUi, APanelShownDuringItsHideStaysShown) {
  const auto shop = Stack()->Push({.id = ShopPanle});
  Play("wait 0.5");
  Stack()->Pop(true);
  Play("wait 0.1");
  // Pushed 0.1 s into the hide. If that hide still ran to its end, it would switch the panel off
  // or leave it scaled down; the full second that follows gives it time to show.
  Stack()->Push({.id = ShopPanle});
  Play("wait 1");
  EXPECT_TRUE(shop->object->IsActive());
  EXPECT_EQ(shop->object->LocalScale().x, 1);
}

TEST_F(ShellUi, APanelPoppedDuringItsShowPlaysItsHideToTheEnd) {
  const auto shop = Stack()->Push({.id = ShopPanle});
  Play("wait 0.2");  // of a show of 0.35 s, which ends before the hide of 0.21 s does
  Stack()->Pop(true);
  // This is 0.38 s after the push. The show would have ended at 0.35 s, while the hide, begun at
  // 0.2 s, ends at 0.41 s. The end of the show must not cut the hide short, so the panel is still
  // active here.
  Play("wait 0.18");
  EXPECT_TRUE(shop->object->IsActive());
  EXPECT_GT(shop->object->LocalScale().x, 0.05f);
  Play("wait 0.1");
  EXPECT_FALSE(shop->object->IsActive());
}

TEST_F(ShellUi, AnIdWithoutARowIsATabAndTheStackComesBackFromItsCache) {
  Stack()->Push({.compositieId = LevelPanel, .id = TopBar});
  EXPECT_TRUE(Stack()->CheckTopWidget(TopBar) && !Stack()->CheckWidget(TopBar));
  Play("expect object A\n expect no object B");

  Stack()->Push({.id = ShopPanle, .lastActive = true, .lastInteractive = true});
  // The first click moves the whole stack into a cache. The second finds the stack empty and
  // brings it back in the same order, with the panel below the shop still interactable, as
  // lastInteractive left it.
  Plumeo::Widget::WidgetPopAndCacheButton::OnButtonClick();
  EXPECT_EQ(Stack()->nowStackSize(), 0);
  Plumeo::Widget::WidgetPopAndCacheButton::OnButtonClick();
  EXPECT_TRUE(Stack()->CheckTopWidget(ShopPanle));
  EXPECT_TRUE(Stack()->GetWidget(1)->CanvasGroup()->interactable);
}

TEST_F(ShellUi, TheInfoDialogSendsItsAnswerAndClosesAlsoWithoutATarget) {
  TimeManager::SetScale(0);
  const auto asker = Put<Asker>("Asker: {}");
  InfoWindowsCtrl::AddInfo(asker->object, "First", "", true);
  // The second question replaces the first. The last argument picks the buttons: true gives OK,
  // false gives Yes.
  InfoWindowsCtrl::AddInfo(asker->object, "Second", "Agreed", false);
  Play("wait 0.5\n expect no text First\n expect no text OK\n tap Yes\n wait 0.1\n expect no object Dialog");
  EXPECT_EQ(asker->agreed, 1);

  InfoWindowsCtrl::AddInfo(asker->object, "Third", "Agreed", true);
  // The target is gone before the answer, so OK has no receiver and must still close the dialog.
  asker->object->Destroy();
  Play("wait 0.5\n tap OK\n wait 0.1\n expect no object Dialog");
}

TEST_F(ShellUi, TheMessageBoxRunsTheTappedActionAndStaysOpen) {
  MessageBoxDemo::ShowOption();
  Play(R"(wait 0.5
          tap Live
          until text You choose Live
          expect no text Die
          tap Get it
          wait 0.5
          expect text You choose Live)");
}

TEST_F(ShellUi, ADropDownUnfoldsAboveItsSiblingsAndReportsOnlyChanges) {
  const auto list =
      Put<DropDownItem>("{use: Ui/DropDown, with: {choices: [Red, Green, Blue]}, at: [0, 200]}");
  // Made after the list, and so a later sibling that would lie over it. It covers the place where
  // the choices unfold, so the tap on Blue needs the open list to be lifted above it.
  Put("{use: Ui/Card, at: [0, 20]}");
  int changes = 0;
  list->ValueChangeEvent.Listen(list.Pointer(), [&](const auto&) { ++changes; });
  // Blue is tapped twice, the second time by its path because the caption now reads Blue as well.
  // Choosing the same value again is no change, so the count stays at 1.
  Play("expect no text Blue\n tap Red\n wait 0.6\n tap Blue\n tap List/Blue\n expect text Green");
  EXPECT_EQ(list->Value(), "Blue");
  EXPECT_EQ(changes, 1);
  list->Init({"One"}, "Two");
  EXPECT_EQ(list->Value(), "");
  EXPECT_EQ(list->itemButtons.size(), 1u);
}

TEST_F(ShellUi, ACarouselReportsTheRecordInItsMiddleAfterAJumpATapOrADrag) {
  const auto carousel = PutCarousel();
  EXPECT_EQ(carousel->JumpToDataKey("car1"), 0);
  EXPECT_EQ(InTheMiddle(), "car1");
  Play("tap car7\n wait 0.4");
  EXPECT_EQ(InTheMiddle(), "car7");
  EXPECT_THAT(reported, ElementsAre(0, 6));

  for (int swipe = 0; swipe < 14; ++swipe) {  // further than the list is long
    reported.clear();
    Play("drag Cars -500 0\n wait 2");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(InTheMiddle(), fmt::format("car{}", reported[0] + 1));
  }
  // Inactive cells are counted too. At most nine exist after all that travel, because cells are
  // reused as the list moves.
  EXPECT_LE(carousel->object->GetAllInChildren<KeyCell>(engine::Search::All).size(), 9u);
}

TEST_F(ShellUi, ACarouselHiddenDuringASnapSnapsAgain) {
  const auto carousel = PutCarousel();
  const auto view = carousel->Get<engine::ScrollView>();
  Play("drag Cars -150 0");
  // Inertia is off while a snap runs, so this waits for the snap to begin. Hiding the carousel
  // breaks it off without a report; the next snap must run to its end, report once and turn
  // inertia back on.
  driver.Until([&] { return !view->inertia; }, "the snap");
  carousel->object->SetActive(false);
  carousel->object->SetActive(true);
  Play("drag Cars -150 0\n wait 2");
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_TRUE(view->inertia);
}

TEST_F(ShellUi, ACarouselWhoseSourceIsGoneCanStillBeDragged) {
  PutCarousel()->Remove();
  Play("wait 0.1\n drag Cars -400 0\n wait 2");
  EXPECT_THAT(reported, ElementsAre());
}

TEST_F(ShellUi, APagerTurnsPastHalfAPageAndGlidesThere) {
  const auto pager =
      Put<SelectType1>(R"({name: Pager, Rect: {size: 600}, Image: {}, children: [{name: Strip, Rect: {}}],
      SelectType1: {rectTransfrom: Strip, pageDistance: 1000, moveScale: 1.6, maxPage: 2}})");
  // moveScale stretches the drag: 300 moves the strip by 480, less than half of a 1000 page, so
  // the page stays. 620 gives 992 and turns it. The second such drag changes nothing, as maxPage 2
  // leaves pages 0 and 1.
  Play("drag Pager -300 0\n wait 2");
  EXPECT_EQ(pager->nowPage, 0);
  Play("drag Pager -620 0\n wait 2\n drag Pager -620 0\n wait 3");
  EXPECT_EQ(pager->nowPage, 1);
  EXPECT_NEAR(pager->rectTransfrom->AnchoredPosition().x, -1000, 1);
}

TEST_F(ShellUi, PagesLeftAloneTurnByThemselvesAndATouchRestartsTheWait) {
  // Each case starts at page 0 of 0 to 2. Restart goes from 2 on to 0, Yoyo turns round, an offset
  // of 1 leaves out the last page, and direction -1 begins by wrapping from 0 to 2.
  const std::pair<std::string, std::vector<int>> cases[] = {{"moveLoopType: Restart", {1, 2, 0, 1, 2}},
                                                            {"moveLoopType: Yoyo", {1, 2, 1, 0, 1}},
                                                            {"maxPageOffset: 1", {1, 0, 1, 0, 1}},
                                                            {"moveDirection: -1", {2, 1, 0, 2, 1}}};
  TimeManager::SetScale(0);
  for (const auto& [setting, pages] : cases) {
    const auto deal = Put<EmptyTouchAutoActionDeal>(
        "{name: Pages, Image: {}, SteppedPageSelect: {maxPage: 3}, EmptyTouchAutoActionDeal: {pageSelect: "
        "., " +
        setting + "}}");
    std::vector<int> seen;
    deal->addtionActionAfterAutoAction.Listen(deal.Pointer(),
                                              [&] { seen.push_back(deal->pageSelect->nowPage); });
    Play("wait 1.5\n tap Pages\n wait 6.5");
    EXPECT_EQ(seen, pages) << setting;
    // The next case makes another object named Pages, and its tap must not find this one.
    deal->object->Destroy();
  }
}

TEST_F(ShellUi, AListLeftAloneScrollsByElementsWithinItsRange) {
  const auto deal = Put<EmptyTouchAutoActionDeal>(R"({Rect: {size: 100}, EmptyTouchAutoActionDeal: {},
      ScrollView: {content: Content, horizontal: true, vertical: false},
      children: [{name: Content, Rect: {size: [300, 100]}, GridLayout: {cellSize: 70, spacing: 10}}]})");
  deal->CheckPageSelectOrScrollItemInfo();
  Play("wait 1.6");
  // One step is 70 + 10 = 80. Content of 300 in a view of 100 can move 100 to either side, so the
  // second step stops at 100 instead of 160. The third starts over at -100, and the fourth adds 80
  // to reach -20.
  for (const float expected : {80, 100, -100, -20}) {
    Play("wait 1");
    EXPECT_NEAR(deal->scrollRect->content->AnchoredPosition().x, expected, 0.01);
  }
}

TEST_F(ShellUi, CoinsCountWithoutOvershootAndSurviveBeingHidden) {
  Player()->money = 500;
  const auto coins = Put<moneyShow>("{Text: {}, moneyShow: {text: .}}");
  TimeManager::SetScale(0);
  Player()->money = 0;
  // The condition also ends on a negative number, so a count that runs past its goal fails the
  // next check instead of going unseen.
  driver.Until([&] { return engine::ParseInt(coins->text->text) <= 0; }, "the count");
  EXPECT_EQ(coins->text->text, "0");

  Player()->money = 900;
  driver.Until([&] { return coins->text->text != "0"; }, "the next count");
  // Hidden in the middle of a count, the text must jump to the final 900. The change to 70 happens
  // while it is hidden and is picked up once it is shown.
  coins->object->SetActive(false);
  EXPECT_EQ(coins->text->text, "900");
  Player()->money = 70;
  coins->object->SetActive(true);
  Play("until text 70");
}

TEST_F(ShellUi, APullBeyondTheEndAsksForMoreOnce) {
  const auto adjust =
      Put<ScrollRectAdjust>(R"({Rect: {size: 100}, children: [{name: Content, Rect: {size: [100, 300]}}],
      ScrollView: {content: Content, ends: Free},
      ScrollRectAdjust: {scrollRect: ., scrollRectRectTransform: ., contentRectTransform: Content}})");
  int asked = 0;
  adjust->requestMoreContensEvent.Listen(adjust.Pointer(), [&] { ++asked; });
  // Content of 300 in a view of 100 ends at 100. 109 is 9 beyond that and does not ask; 111 is 11
  // beyond and asks once, however many frames it stays. -150 is past the opposite end: it does not
  // ask, but the next pull to 111 asks again.
  for (const auto& [position, expected] : {std::pair(109, 0), {111, 1}, {-150, 1}, {111, 2}}) {
    adjust->contentRectTransform->SetAnchoredPosition({0, position});
    Play("wait 1.5");
    EXPECT_EQ(asked, expected) << position;
  }
}

TEST_F(ShellUi, AnAdjustedScrollBarCentresItsHandleUnderTheFingerAndFollowsItsValue) {
  const auto bar = Put<ScrollbarAdjust>(R"({name: Bar, Rect: {size: [400, 20]}, Image: {},
      Scrollbar: {direction: LeftToRight, handle: Handle, size: 0.5},
      ScrollbarAdjust: {scrollbar: ., scrollBarRect: ., handle: Handle, expandScrollBarAreaValue: 3},
      children: [{name: Handle, Rect: {anchor: Fill}, Image: {}}]})");
  EXPECT_EQ(bar->expandArea->Size(), engine::Vec2(400, 60));
  EXPECT_EQ(bar->targetCloneHandle->AnchoredPosition(), engine::Vec2(-100, 0));
  // The handle is half of 400, so its centre travels from -100 to 100. The finger ends 50 right of
  // the middle, which gives (50 + 100) / 200 = 0.75.
  Play("drag Bar 50 0\n wait 0.1");
  EXPECT_NEAR(bar->scrollbar->value, 0.75f, 0.01f);
  EXPECT_NEAR(bar->targetCloneHandle->AnchoredPosition().x, 50, 2);
}

TEST_F(ShellUi, AnItemMovesToItsLayerAndStaysOverItsTarget) {
  engine::FindByTag("Parent")->name = "Screen";
  // The camera faces the origin, where the new target stands, so the target is seen at the
  // screen's centre. Anchored at the bottom left, the item has that centre as its position: 640,
  // 360.
  engine::Build(engine::ParseYaml("{tag: MainCamera, at: [0, 0, -10], Camera: {}}"));
  const auto item = Put<SceneUIItem>(
      "{Rect: {anchor: BottomLeft}, SceneUIItem: {TargetCanvas: Screen, TargetUILayer: FWindow}}");
  item->target = engine::NewObject("Target");
  Play("wait 0.1");
  EXPECT_EQ(item->object->Parent()->name, "FWindow");
  EXPECT_EQ(item->Get<engine::Rect>()->AnchoredPosition(), engine::Vec2(640, 360));
}

TEST_F(ShellUi, WhatIsTooNarrowStillTakesOneToALine) {
  const auto log = Put<ScrollableText>(
      "{Rect: {size: 10}, Text: {}, ScrollableText: {textCompoment: ., colorFormat: '{1}'}}");
  log->Append("aé \n\nb");
  // With no room for two characters, each gets its own line. A continued line is indented by four
  // spaces, é stays whole although it takes two bytes in UTF-8, and the trailing blank and the
  // empty line are dropped.
  EXPECT_THAT(log->messages, ElementsAre("a", "    é", "b"));

  const auto grid = Put<engine::GridLayout>("{Rect: {size: 10}, GridLayout: {}}");
  // A cell 50 wide does not fit into 10, yet a line takes at least one. Three cells make three
  // lines of 20, which is 60.
  EXPECT_EQ(ScrollRectAdjust::GetMinLayoutSize(3, {50, 20}, *grid, engine::UiAxis::Vertical, 0), 60);
  EXPECT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(3, 10, 3), 0.5f);
}

}  // namespace
}  // namespace shell
