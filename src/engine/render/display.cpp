#include "engine/render/display.h"

#include <climits>

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"

namespace engine {
namespace {

/// After the player last touched, pressed or scrolled, and after a new camera comes on, frames keep the
/// display's pace so long, for what answers: a button, a panel that comes in, a camera that coasts to a stop.
constexpr std::chrono::milliseconds kAnswering{600};

Quality ChosenQuality() { return RunState<GraphicsSettings>().quality; }

/// Bottom to top, less those that the main camera covers.
std::vector<Camera*> ScreenCameras() {
  std::vector<Camera*> cameras = TheGraphics().cameras;
  std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  const Ref<Camera> main = Camera::Main();
  if (main && main->FillsScreen()) cameras.erase(cameras.begin(), std::ranges::find(cameras, main.Pointer()));
  return cameras;
}

ViewPlan PlanPortrait(const Portrait& portrait, Vec2 size) {
  const std::vector<const MeshRenderer*> meshes = ShownMeshes(*LoadTemplate(portrait.of));
  const View view = View::Framing(PointsOf(meshes), portrait.yaw, portrait.pitch, {.fieldOfView = 20}, size);
  ViewPlanner planner =
      ViewPlanner::InStudio({.view = view, .background = kClear, .shadowFocus = ExtentOf(meshes)});
  for (const MeshRenderer* renderer : meshes) renderer->AddTo(planner);
  return planner.Finish();
}

}  // namespace

Display::Display() = default;

Display::~Display() = default;

void Display::OpenWindow(const WindowSettings& settings) {
  window_ = std::make_unique<Window>(settings);
  if (settings.paced) pacer_.emplace(window_->RefreshRate());
  PollWindow();
  EveryFrame(Phase::Draw, [this] { ShowFrame(); });
}

void Display::PollWindow() {
  const WindowNews news = window_->Poll([this](InputEvent event) {
    if (!std::holds_alternative<HoverEvent>(event)) stirred_ = std::chrono::steady_clock::now();
    Input().Push(std::move(event));
  });
  const glm::ivec2 size = window_->PixelSize();
  TheScreen().width = size.x;
  TheScreen().height = size.y;
  if (news.focused != state_.focused) SetAppFocus(news.focused);
  if (news.hidden != state_.hidden) SetAppPaused(news.hidden);
  if (news.quit) RequestQuit();
  if (news.exposed || news.hidden != state_.hidden) {
    shown_.Forget();
    stirred_ = std::chrono::steady_clock::now();  // the window has no picture to keep, and wants one at once
  }
  state_ = news;
}

void Display::Prepare() {
  try {
    Device().Prepare();
  } catch (const std::exception& error) {
    LogWarning("Drawing could not be prepared, and starts with the first picture: {}", error.what());
  }
}

std::chrono::steady_clock::time_point Display::NextFrame(std::chrono::steady_clock::time_point start) const {
  return pacer_ ? pacer_->NextFrame(start) : FramePacer(0).NextFrame(start);
}

void Display::DrawOffscreen() {
  shown_.Forget();  // the picture of the screen's last frame, which the window keeps, is drawn over
  const Frame frame = PlanFrame();
  Device().DrawOffscreen(frame.views, frame.screen, TheScreen().Size());
}

Bitmap Display::Screenshot() {
  DrawOffscreen();
  return Device().ReadOffscreen();
}

Bitmap Display::Photograph(ViewRequest request) {
  RunBeforeDrawHooks();
  return Device().Photograph(PlanScene(std::move(request)));
}

ViewPlan Display::PlanScene(ViewRequest request) {
  ViewPlanner planner = ViewPlanner::InScene(std::move(request));
  planner.AddScene();
  for (Painter* painter : TheGraphics().painters) {
    painter->PaintWorld(planner.StartPainting({}, INT_MAX), planner.CurrentView());
  }
  ViewPlan plan = planner.Finish();
  TakePortraits(plan.painted);
  return plan;
}

gl::Device& Display::Device() {
  if (!device_) {
    if (!window_) window_ = Window::Offscreen();
    device_ = std::make_unique<gl::Device>(ChosenQuality());
  }
  return *device_;
}

void Display::ShowFrame() {
  if (IsHidden()) {
    Swap();
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  const Ref<Camera> ambient = AmbientCamera(now);
  // Not yet due, the frame is not even planned: nothing it would show could be drawn before it is.
  if (ambient && !pacer_->Due(shownAt_, now, ambient->ambientRate)) {
    Swap();
    pacer_->Skipped();
    return;
  }
  Frame frame = PlanFrame();
  Device().FinishFrame();  // the last frame's copy into the window: its views have been drawn by now
  const glm::ivec2 size = TheScreen().Size();
  const float smallestMove = ambient ? ShownFrame::kSmallestAmbientMove : ShownFrame::kSmallestMove;
  const ShownFrame::Change change =
      pacer_ ? shown_.Compare(frame.views, frame.screen, size, smallestMove) : ShownFrame::Change::All;
  if (change == ShownFrame::Change::None) {
    Swap();
    pacer_->Skipped();
    return;
  }
  // The last frame is finished while this one is planned and its shadows are drawn; it is shown before
  // anything is drawn into the window.
  if (change == ShownFrame::Change::All) Device().DrawAhead(frame.views);
  Swap();
  bool drawnWhole = false;
  if (change == ShownFrame::Change::Screen &&
      Device().DrawOverLastViews(frame.screen, shown_.ScreenAreas(), size)) {
    shown_.RememberScreen(std::move(frame.screen));
  } else if (change == ShownFrame::Change::Part &&
             Device().DrawPartOverLastViews(shown_.PartPlan(), shown_.PartAreas(), shown_.SkyMoved(),
                                            frame.screen, shown_.ScreenAreas(), size)) {
    std::vector<ViewPlan> views;
    views.push_back(std::move(shown_.PartPlan()));
    shown_.Remember(std::move(views), std::move(frame.screen), size);
  } else {
    shown_.Forget();  // so that what it holds on to can go before the new frame is drawn
    // Behind a menu much stands still, so the whole picture is kept, to be drawn again only where it changes;
    // but not while frames come whole one after another, as when a vehicle turns on its platform.
    const Ref<Camera> main = Camera::Main();
    const bool capped = pacer_ && pacer_->IsCapping();
    Device().Show(frame.views, frame.screen, size, pacer_ && main && main->ambientRate > 0 && !shownWhole_,
                  !capped);
    if (pacer_) shown_.Remember(std::move(frame.views), std::move(frame.screen), size);
    drawnWhole = true;
  }
  shownWhole_ = drawnWhole;
  shownAt_ = now;
  swapDue_ = true;
  // A software renderer finishes the frame while the next one is prepared, where that follows at once; but
  // where frames wait for the display, each is shown as soon as it is drawn.
  if ((pacer_ && pacer_->IsCapping()) || !Device().FinishesLater()) Swap();
}

void Display::Swap() {
  if (!swapDue_) return;
  if (device_) device_->FinishFrame();
  window_->Swap();
  swapDue_ = false;
  ++framesShown_;
  if (pacer_) pacer_->Swapped(std::chrono::steady_clock::now());
}

Ref<Camera> Display::AmbientCamera(FramePacer::Clock::time_point now) {
  if (!pacer_ || ScreenCameras().size() != 1) return {};
  const Ref<Camera> main = Camera::Main();
  if (!(main == mainCamera_)) {
    mainCamera_ = main;
    stirred_ = now;  // a new scene or view settles at the display's pace, as its menu comes in
  }
  const bool left =
      main && main->ambientRate > 0 && Input().Touches().empty() && now - stirred_ >= kAnswering;
  return left ? main : Ref<Camera>();
}

Display::Frame Display::PlanFrame() {
  ++framesDrawn_;
  RunBeforeDrawHooks();
  const Graphics& graphics = TheGraphics();
  for (Camera* camera : graphics.cameras) {
    if (camera->TakePictureRequest()) camera->target->SetPhotograph(Device().Photograph(PlanView(*camera)));
  }
  Frame frame;
  for (const Camera* camera : ScreenCameras()) frame.views.push_back(PlanView(*camera));
  for (Painter* painter : graphics.painters) painter->PaintScreen(frame.screen);
  for (Overlay* overlay : graphics.overlays) Guarded(overlay, [&] { overlay->Paint(frame.screen); });
  TakePortraits(frame.screen);
  return frame;
}

ViewPlan Display::PlanView(const Camera& camera) {
  const bool shadows = ChosenQuality() != Quality::Low && !camera.orthographic;
  return PlanScene({camera.CurrentView(), camera.layers, camera.layerDistances, camera.background, shadows});
}

void Display::TakePortraits(const DrawList& list) {
  for (const DrawList::Batch& batch : list.Batches()) {
    Texture* texture = batch.style.texture.get();
    const Portrait* portrait = texture ? texture->WantedPortrait() : nullptr;
    if (portrait) texture->SetPixels(Device().Photograph(PlanPortrait(*portrait, texture->WantedSize())));
  }
}

Display& TheDisplay() { return RunState<Display>(); }

}  // namespace engine
