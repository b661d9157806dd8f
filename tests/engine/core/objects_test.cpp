/*
 * Builds small worlds of objects that carry probes, runs frames over them and compares the hooks
 * the probes heard with an expected string. The macros near the top register the probes, so that
 * YAML text can fill their fields and calls by name can find their methods. A hook passes through
 * Note, which adds an entry to the run's Trace and then runs what the test hung on it. TakeTrace
 * empties that list, so an expectation covers what has happened since the call before, and some
 * tests call it just to drop the setup.
 */
#include "engine/content/scenes.h"
#include "engine/core/probe.h"

namespace test {

using namespace engine;

namespace {

struct Trace {
  std::vector<std::string> entries;
};

// Differs from the base in capitals alone, so that a trace tells which Ping a call by name has
// reached.
class LoudProbe : public Probe {
  void Ping() override { Note("PING"); }
};

// Has no tie to Component, so a cast from a component to it must cross over to another base of the
// same object.
class Hearing {
 public:
  virtual int Heard() const = 0;

 protected:
  ~Hearing() = default;
};

/// Its interface lies behind the component's own part.
class Ear : public Probe, public Hearing {
  int Heard() const override { return number; }
};

}  // namespace

ENUM(Probe::Mood, Calm, Wild);
RECORD(Probe::Link, FIELDS(to, weight));
COMPONENT(Probe, Component, FIELDS(number, text, mood, color, other, peer, links, fired, counted),
          METHODS(Ping, Take, Point));
COMPONENT(LoudProbe, Probe);
COMPONENT(Ear, Probe);

void Probe::Note(const std::string& hook) {
  RunState<Trace>().entries.push_back(object->name + "." + hook);
  // The entry is written first, so whatever the handler sets off is traced after it. The check
  // matters: on[hook] alone would insert an empty function, and calling that throws.
  if (on.contains(hook)) on[hook]();
}

std::string TakeTrace(bool withFrames) {
  // Takes the whole list even when entries are dropped below, so frame entries left out now cannot
  // be asked for later.
  std::vector<std::string> entries = std::exchange(RunState<Trace>().entries, {});
  std::erase_if(entries, [&](const std::string& entry) {
    return !withFrames &&
           (entry.ends_with(".step") || entry.ends_with(".frame") || entry.ends_with(".after"));
  });
  return Join(entries, " ");
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Objects : public WorldTest {
 protected:
  Ref<Probe> MakeProbe(const std::string& name, const Ref<Object>& parent = {}) {
    return NewObject(name, parent)->Add<Probe>();
  }
};

TEST_F(Objects, HooksRunParentsFirstAndNotBeforeActivation) {
  const auto a = Make(R"({name: a, Probe: {}, children: [
      {name: b, Probe: {enabled: false}}, {name: c, active: false, Probe: {}}]})");
  // The disabled probe on b is created but not enabled; c is inactive, so its probe is not even
  // created.
  EXPECT_EQ(TakeTrace(), "a.created a.enabled b.created");
  Frames(2);
  EXPECT_EQ(TakeTrace(true), "a.first a.step a.frame a.after a.step a.frame a.after");

  a->Child("c")->SetActive(true);
  a->Child("b")->Get<Probe>()->SetEnabled(true);
  a->SetActive(false);
  Frames();
  // No first hook for b and c: the object a goes inactive before they meet a frame. It comes
  // below, once a is active again, while a does not repeat its own.
  EXPECT_EQ(TakeTrace(true), "c.created c.enabled b.enabled a.disabled b.disabled c.disabled");
  a->SetActive(true);
  Frames();
  EXPECT_EQ(TakeTrace(), "a.enabled b.enabled c.enabled b.first c.first");
}

TEST_F(Objects, AComponentIsFoundByItsClassItsBasesAndItsInterfaces) {
  const Ref<Object> thing = NewObject("thing");
  thing->Add<Probe>();
  const Ref<LoudProbe> loud = thing->Add<LoudProbe>();
  thing->Add<Ear>()->number = 7;
  for (int pass = 0; pass < 2; ++pass) {  // the second reads what the first learnt of each class
    for (Component* component : thing->ComponentList()) {
      EXPECT_EQ(Cast<Hearing>(component), dynamic_cast<Hearing*>(component));
      EXPECT_EQ(Cast<LoudProbe>(component), dynamic_cast<LoudProbe*>(component));
      EXPECT_EQ(Cast<const Probe>(component), dynamic_cast<const Probe*>(component));
    }
  }
  EXPECT_EQ(thing->Find<Hearing>()->Heard(), 7);
  EXPECT_EQ(thing->Get<LoudProbe>(), loud);
  EXPECT_EQ(thing->GetAll<Probe>().size(), 3u);
  EXPECT_EQ(Cast<Probe>(nullptr), nullptr);
}

TEST_F(Objects, DestructionWaitsForTheFramesEndAndMayBeRepeated) {
  const Ref<Probe> a = MakeProbe("a");
  const Ref<Probe> b = MakeProbe("b", a->object);
  Frames();
  TakeTrace();
  // The trace keeps the order of the requests, child first here, and neither the parent's end nor
  // the second request ends anything twice.
  b->object->Destroy();
  a->object->Destroy();
  a->object->Destroy();
  EXPECT_TRUE(a && b);
  Frames();
  EXPECT_EQ(TakeTrace(), "b.disabled b.destroyed a.disabled a.destroyed");
  EXPECT_FALSE(a || b);
  EXPECT_THROW(a->Ping(), std::logic_error);
}

TEST_F(Objects, AnyHookMayDestroyAnyObjectAtOnce) {
  for (const char* hook : {"enabled", "first", "step", "frame", "after", "ping", "disabled", "destroyed"}) {
    // Index 0 is the parent, 2 the probe whose hook strikes, 1 and 3 its neighbours, so a hook
    // ends its parent, itself or a sibling on either side.
    for (const int victim : {0, 1, 2, 3}) {
      const Ref<Object> root =
          Make("{name: root, active: false, Probe: {}, children: [{Probe: {}, repeat: {count: 3}}]}");
      // The root is still inactive, hence the search over all objects. Handlers must be hung
      // before activation, or the enabled hook would have passed by.
      const std::vector<Ref<Probe>> probes = root->GetAllInChildren<Probe>(Search::All);
      probes[2]->on[hook] = [&] {
        if (probes[victim]) probes[victim]->object->DestroyNow();
      };
      root->SetActive(true);
      Frames();
      if (probes[2]) probes[2]->object->Send("Ping");
      // For the disabled and destroyed hooks this call is what sets them off; for others the probe
      // may be gone already.
      if (probes[2]) probes[2]->object->DestroyNow();
      EXPECT_FALSE(probes[victim]) << hook;
      if (root) root->DestroyNow();
      const std::vector<std::string> trace = Split(TakeTrace(), " ");
      const auto count = [&](const char* end) {
        return std::ranges::count_if(trace, [&](auto& s) { return s.ends_with(end); });
      };
      EXPECT_EQ(count(".created"), count(".destroyed")) << hook << victim;
      EXPECT_EQ(count(".enabled"), count(".disabled")) << hook << victim;
    }
  }
}

TEST_F(Objects, AThrowingHookIsAFaultAndTheFrameGoesOn) {
  const Ref<Probe> a = MakeProbe("a", NewObject("top"));
  MakeProbe("b");
  // The field other was never set, so the arrow throws out of the hook; b still gets its frame,
  // and a its after.
  a->on["frame"] = [&] { a->other->Destroy(); };
  Frames();
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Probe of top/a: used an empty reference")));
  EXPECT_THAT(TakeTrace(true), HasSubstr("a.frame b.frame a.after"));
}

TEST_F(Objects, ACopyRemapsWhatLeadsInsideAndKeepsWhatLeadsOut) {
  const auto top = Make(R"({children: [{name: outside}, {name: a, children: [{name: b, Probe: {}}], Probe: {
      number: 4, other: outside, peer: b, links: [{to: b}], fired: {target: b, call: Point, with: a}}}]})");
  const Ref<Probe> copy = Instantiate(top->Child("a")->Get<Probe>());
  EXPECT_EQ(copy->object->name, "a");
  EXPECT_EQ(copy->number, 4);
  EXPECT_EQ(copy->other, top->Child("outside"));
  EXPECT_EQ(copy->peer->object, copy->object->Child("b"));
  EXPECT_EQ(copy->links[0].to, copy->object->Child("b"));
  // Calls Point on b with a, as the text says. Target and argument must both be the copies, so
  // that b's copy ends up pointing at a's copy.
  copy->fired.Raise();
  EXPECT_EQ(copy->peer->other, copy->object);
  top->Child("a")->Get<Probe>()->fired.Raise();
  EXPECT_EQ(top->Child("a/b")->Get<Probe>()->other, top->Child("a"));
}

TEST_F(Objects, ACallByNameIsVirtualAndReachesEveryCreatedComponent) {
  const auto a = Make(
      "{name: a, Probe: {enabled: false}, LoudProbe: {}, children: [{name: b, active: false, Probe: {}}]}");
  a->SetActive(false);
  TakeTrace();
  a->Send("Ping", 7);
  a->Send("Take", 7);
  a->Send("Nobody");
  a->Send("");
  a->Child("b")->Send("Ping");
  // Both components on a answer, though one is disabled and the object inactive, and Ping drops
  // the 7 it has no parameter for. The object b was never active, so its probe was not created and
  // stays silent.
  EXPECT_EQ(TakeTrace(), "a.ping a.PING a.take7 a.take7");
}

TEST_F(Objects, EventsPassTheirValueOrAConstantAndListenersEndWithTheirOwner) {
  const auto a = Make<Probe>(R"({name: a, children: [{name: b, Probe: {}}], Probe: {
      counted: [b.Take, {target: b, call: Take, with: 1}, .Ping, {target: b, call: SetActive, with: false}]}})");
  const Ref<Probe> listener = MakeProbe("c");
  a->counted.Listen(listener.Pointer(), [&](int value) { listener->Take(value * 2); });
  TakeTrace();
  a->counted.Raise(5);
  // The value 5 goes to b.Take, the constant 1 replaces it in the second entry, and the listener
  // added in code follows the listed ones with 5 * 2.
  EXPECT_EQ(TakeTrace(), "b.take5 b.take1 a.ping b.disabled c.take10");
  listener->RemoveNow();
  EXPECT_NO_THROW(a->counted.Raise(5));
}

TEST_F(Objects, PosesComposeAndReparentingKeepsTheWorldPose) {
  const auto parent =
      Make("{at: [10, 0, 0], turn: 90, scale: 2, children: [{at: [0, 0, 1], turn: [30, 0, 0]}]}");
  const Ref<Object> child = parent->Child(0);
  // A turn of 90 about y carries the child's z to x, and the scale doubles it: 10 + 1 * 2 = 12.
  EXPECT_THAT(child->Position(), IsNear(Vec3(12, 0, 0), 1e-4));
  EXPECT_THAT(child->Angles(), IsNear(Vec3(30, 90, 0), 1e-3));
  EXPECT_LT(child->Forward().y, 0);

  child->SetParent(nullptr);
  EXPECT_THAT(child->LocalPosition(), IsNear(Vec3(12, 0, 0), 1e-4));
  EXPECT_THAT(child->LocalScale(), IsNear(Vec3(2), 1e-4));
  // At scale 0 no local place could keep the child where it was, so it lands on the parent. Face
  // then gets a zero vector, which has no direction, and leaves the angles alone.
  parent->SetLocalScale(Vec3(0));
  child->SetParent(parent);
  child->Face(Vec3(0));
  EXPECT_THAT(child->Position(), IsNear(Vec3(10, 0, 0), 1e-4));
  EXPECT_THAT(child->Angles(), IsNear(Vec3(30, 90, 0), 1e-3));
  // The same numbers must come back, not just the same rotation: 350 may not turn into -10.
  for (const Vec3& angles : {Vec3(350, 20, 200), Vec3(0, 180, 0), Vec3(90, 40, 0)}) {
    EXPECT_THAT(ToAngles(FromAngles(angles)), IsNear(angles, 0.05));
  }
}

TEST_F(Objects, ASceneChangeEndsAllButKeptObjectsAndAHeldLoadWaits) {
  // The name m is used before m is read, so the reference cannot be resolved while n is being
  // made.
  AddFile("Scenes/Next.scene.yaml", "children: [{name: n, Probe: {other: m}}, {name: m, tag: Late}]");
  MakeProbe("old");
  MakeProbe("kept")->object->KeepAcrossScenes();
  const std::shared_ptr<SceneLoad> load = LoadSceneInBackground("Next");
  load->held = true;
  Frames(10);
  TakeTrace();
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(FindByName("n"));

  load->held = false;
  Frames();
  EXPECT_EQ(TakeTrace(), "old.disabled old.destroyed n.created n.enabled");
  EXPECT_EQ(SceneName(), "Next");
  EXPECT_EQ(FindByName("n")->Get<Probe>()->other, FindByTag("Late"));
  EXPECT_EQ(FindByType<Probe>()->object->name, "kept");
  EXPECT_THROW(LoadScene("Nowhere"), DataError);
}

TEST_F(Objects, QuittingRunsTheSameHooks) {
  std::string heard;
  const Ref<Probe> a = MakeProbe("a");
  // The name is captured by value, as the loop's variable is gone when the handlers run; heard
  // lives in the test, outside the run that Restart ends.
  for (const char* hook : {"quit", "disabled", "destroyed"}) a->on[hook] = [&heard, hook] { heard += hook; };
  Restart();
  EXPECT_EQ(heard, "quitdisableddestroyed");
}

}  // namespace
}  // namespace test
