/*
 * Drives scenes by hand and compares what their components record with the exact order expected.
 * Recorders write into a journal owned by the test, so calls from different nodes land in one
 * sequence that can be compared whole. The tests call the frame steps themselves, and what Destroy
 * requests goes only when FlushDestroyed runs. Copying, searching, poses and reloading are checked
 * on small node trees built in each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

// Writes every lifecycle call into a shared journal as "<name>.<call>".
class Recorder : public Component {
 public:
  // The defaults let the search tests add recorders that write nothing.
  explicit Recorder(std::vector<std::string>* journal = nullptr, std::string tag = {})
      : log(journal), name(std::move(tag)) {}
  // A copy writes to the same journal as its source and starts with the source's target and
  // partner; OnCopied then moves those.
  Recorder(const Recorder& o) = default;

  // Not owned and may be null. The tests declare the journal before the scene or loader, so it
  // outlives the recorders that point to it.
  std::vector<std::string>* log;
  std::string name;
  Node* target = nullptr;       // a designer reference
  Recorder* partner = nullptr;  // another one
  // Runs after Update has been noted, which lets a test destroy things in the middle of the
  // scene's update pass.
  std::function<void()> onUpdate;

  void Note(const char* what) {
    if (log) log->push_back(name + "." + what);
  }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // Map gives the counterpart for a pointer into the copied tree and returns other pointers
  // unchanged. The added quote mark tells copies from sources in the journal and also shows that
  // this ran before Awake: "root" wakes as "root'".
  void OnCopied(const CloneMap& map) override {
    target = map.Map(target);
    partner = map.Map(partner);
    name += "'";
  }
};

using Journal = std::vector<std::string>;

TEST(SceneLifecycle, CallsArriveInOrderAndStartWaitsForTheFirstActiveFrame) {
  Journal j;
  Scene scene;
  Node* hidden = scene.CreateNode("hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>(&j, "h");
  Node* shown = scene.CreateNode("shown");
  shown->AddComponent<Recorder>(&j, "s");
  // Awake comes even on an inactive node, but OnEnable does not, so h has one entry and s has two.
  EXPECT_EQ(j, (Journal{"h.Awake", "s.Awake", "s.OnEnable"}));

  j.clear();
  scene.Update();
  scene.FixedUpdate();
  scene.LateUpdate();
  EXPECT_EQ(j, (Journal{"s.Start", "s.Update", "s.FixedUpdate", "s.LateUpdate"}));

  j.clear();
  hidden->SetActive(true);
  scene.Update();
  scene.Update();
  // h now gets the Start it missed, just before its first Update. It runs ahead of s because its
  // node was created first, and the second frame has no Start.
  EXPECT_EQ(j, (Journal{"h.OnEnable", "h.Start", "h.Update", "s.Update", "h.Update", "s.Update"}));

  // Disabling and enabling: OnDisable/OnEnable each time, Start never again.
  j.clear();
  auto* s = shown->GetComponent<Recorder>();
  s->SetEnabled(false);
  scene.Update();
  s->SetEnabled(true);
  scene.Update();
  // The first frame runs while s is disabled, so only h updates in it.
  EXPECT_EQ(j, (Journal{"s.OnDisable", "h.Update", "s.OnEnable", "h.Update", "s.Update"}));
}

TEST(SceneLifecycle, DeactivatingAParentDisablesTheWholeSubtreeButAnInactiveChildStaysOff) {
  Journal j;
  Scene scene;
  Node* parent = scene.CreateNode("p");
  Node* child = parent->CreateChild("c");
  Node* off = parent->CreateChild("off");
  off->SetActive(false);
  parent->AddComponent<Recorder>(&j, "p");
  child->AddComponent<Recorder>(&j, "c");
  off->AddComponent<Recorder>(&j, "o");
  // Drops the wake-up calls, so that what follows shows only the effect of switching the parent.
  j.clear();

  parent->SetActive(false);
  // Switching goes from parent to child, the opposite of destruction. The node "off" was never
  // enabled, so there is no "o.OnDisable".
  EXPECT_EQ(j, (Journal{"p.OnDisable", "c.OnDisable"}));
  EXPECT_FALSE(child->ActiveInHierarchy());
  // ActiveSelf is the node's own flag and is untouched by the parent; ActiveInHierarchy also needs
  // the ancestors to be active. That is how the child comes back by itself while "off" does not.
  EXPECT_TRUE(child->ActiveSelf());
  j.clear();
  parent->SetActive(true);
  EXPECT_EQ(j, (Journal{"p.OnEnable", "c.OnEnable"}));
  EXPECT_FALSE(off->ActiveInHierarchy());
}

TEST(SceneDestroy, WaitsForTheEndOfTheFrameAndTellsChildrenFirstOnce) {
  Journal j;
  Scene scene;
  Node* car = scene.CreateNode("car");
  Node* wheel = car->CreateChild("wheel");
  Node* bolt = wheel->CreateChild("bolt");
  car->AddComponent<Recorder>(&j, "car");
  wheel->AddComponent<Recorder>(&j, "wheel");
  bolt->AddComponent<Recorder>(&j, "bolt");
  scene.Update();
  j.clear();

  scene.Destroy(car);
  scene.Destroy(wheel);  // already going with its parent
  scene.Destroy(car);    // a second request
  EXPECT_EQ(scene.FindNode("bolt"), bolt) << "still there until the end of the frame";
  EXPECT_TRUE(j.empty());
  scene.FlushDestroyed();
  // The deepest node goes first, and each component gets OnDisable directly followed by OnDestroy.
  // Three requests over the same tree still give one pair per component.
  EXPECT_EQ(j, (Journal{"bolt.OnDisable", "bolt.OnDestroy", "wheel.OnDisable", "wheel.OnDestroy",
                        "car.OnDisable", "car.OnDestroy"}));
  EXPECT_EQ(scene.FindNode("car"), nullptr);
  EXPECT_EQ(scene.ComponentCount(), 0u);
  j.clear();
  scene.Update();
  EXPECT_TRUE(j.empty());
}

TEST(SceneDestroy,
     AnInactiveComponentIsToldOnlyOnDestroyAndRequestsMadeWhileDestroyingAreHonoured) {
  Journal j;
  Scene scene;
  Node* a = scene.CreateNode("a");
  a->SetActive(false);
  a->AddComponent<Recorder>(&j, "a");
  Node* b = scene.CreateNode("b");
  auto* rb = b->AddComponent<Recorder>(&j, "b");
  // b's update destroys a and then itself, during the frame
  rb->onUpdate = [&] {
    scene.Destroy(a);
    scene.Destroy(rb);
  };
  j.clear();
  scene.Update();
  scene.FlushDestroyed();
  // a was requested first, yet b's component goes before a's node. a never had OnEnable, so it
  // gets OnDestroy without an OnDisable.
  EXPECT_EQ(j, (Journal{"b.Start", "b.Update", "b.OnDisable", "b.OnDestroy", "a.OnDestroy"}));
  EXPECT_NE(scene.FindNode("b"), nullptr) << "destroying a component keeps its node";
  EXPECT_EQ(b->ComponentCount(), 0u);
  EXPECT_EQ(scene.FindNode("a"), nullptr);
}

TEST(SceneDestroy, DestroyingDuringUpdateSkipsTheRestOfThatComponentsCalls) {
  Journal j;
  Scene scene;
  Node* first = scene.CreateNode("first");
  Node* second = scene.CreateNode("second");
  auto* r1 = first->AddComponent<Recorder>(&j, "1");
  second->AddComponent<Recorder>(&j, "2");
  // DestroyNow acts at once, while the scene is still walking its components. The second one is
  // later in that walk and must be passed over.
  r1->onUpdate = [&] { scene.DestroyNow(second); };
  scene.Update();
  EXPECT_EQ(std::count(j.begin(), j.end(), "2.Update"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "2.OnDestroy"), 1);
  // The callback holds a pointer to a node that no longer exists, so it has to go before the next
  // Update.
  r1->onUpdate = nullptr;
  scene.FlushDestroyed();
  scene.Update();  // the emptied slot is gone without a crash
}

TEST(SceneCopy, CopiesFieldsAndMovesReferencesInsideTheCopyButKeepsOutsideOnes) {
  Journal j;
  Scene scene;
  Node* outside = scene.CreateNode("outside");
  Node* model = scene.CreateNode("model");
  model->SetLocalPosition({1, 2, 3});
  model->SetLayer(5);
  Node* part = model->CreateChild("part");
  Node* hiddenPart = model->CreateChild("hiddenPart");
  hiddenPart->SetActive(false);
  auto* root = model->AddComponent<Recorder>(&j, "root");
  auto* p = part->AddComponent<Recorder>(&j, "part");
  root->target = part;
  root->partner = p;
  // This points out of the copied tree on purpose; the other three references stay inside it.
  p->target = outside;
  p->partner = root;
  Node* holder = scene.CreateNode("holder");
  j.clear();

  Node* copy = scene.Copy(*model, holder);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), holder);
  EXPECT_EQ(copy->Name(), "model");
  EXPECT_EQ(copy->LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(copy->Layer(), 5);
  ASSERT_EQ(copy->ChildCount(), 2u);
  EXPECT_FALSE(copy->Child(1)->ActiveSelf());

  auto* rootCopy = copy->GetComponent<Recorder>();
  auto* partCopy = copy->Child(0)->GetComponent<Recorder>();
  ASSERT_NE(rootCopy, root);
  EXPECT_EQ(rootCopy->target, copy->Child(0));
  EXPECT_EQ(rootCopy->partner, partCopy);
  EXPECT_EQ(partCopy->target, outside) << "a reference outside the copied tree stays";
  EXPECT_EQ(partCopy->partner, rootCopy);
  // The copies wake only after every reference has been moved.
  EXPECT_EQ(j, (Journal{"root'.Awake", "root'.OnEnable", "part'.Awake", "part'.OnEnable"}));
  // The source is untouched.
  EXPECT_EQ(root->target, part);
  // Remapping must write to the copies only, or the source would end up pointing into its own
  // duplicate.
  EXPECT_EQ(p->partner, root);
}

TEST(SceneCopy, ANodeCanBeCopiedUnderItself) {
  Scene scene;
  Node* n = scene.CreateNode("n");
  n->CreateChild("a");
  // The copy becomes a child of the node being copied, so it must not be copied in turn. n ends
  // with "a" and the copy, which makes 2, and the copy holds only its own "a".
  Node* copy = scene.Copy(*n, n);
  EXPECT_EQ(n->ChildCount(), 2u);
  EXPECT_EQ(copy->ChildCount(), 1u);
}

TEST(SceneFind, ComponentsOnANodeItsChildrenAndItsParents) {
  Scene scene;
  Node* top = scene.CreateNode("top");
  Node* mid = top->CreateChild("mid");
  Node* off = mid->CreateChild("off");
  Node* leaf = mid->CreateChild("leaf");
  off->SetActive(false);
  auto* rTop = top->AddComponent<Recorder>();
  auto* rOff = off->AddComponent<Recorder>();
  auto* rLeaf = leaf->AddComponent<Recorder>();

  EXPECT_EQ(mid->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), rLeaf) << "inactive nodes are skipped";
  // With inactive nodes included, "off" wins over "leaf" because it was created first among mid's
  // children.
  EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), rOff);
  // The result is depth first with the node itself before its children, and siblings keep their
  // order.
  EXPECT_EQ(top->GetComponentsInChildren<Recorder>(true),
            (std::vector<Recorder*>{rTop, rOff, rLeaf}));
  // The search upwards starts at the node itself, so leaf finds its own component before the one
  // on top.
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), rLeaf);
  EXPECT_EQ(mid->GetComponentInParent<Recorder>(), rTop);
  EXPECT_EQ(top->Find("mid/leaf"), leaf);
  EXPECT_EQ(top->Find("mid/none"), nullptr);
  EXPECT_EQ(scene.FindComponent<Recorder>(), rTop);
}

TEST(SceneTransform, WorldPoseFollowsParentsAndReparentingCanKeepIt) {
  Scene scene;
  Node* a = scene.CreateNode("a");
  a->SetLocalPosition({10, 0, 0});
  a->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  Node* b = a->CreateChild("b");
  b->SetLocalPosition({0, 0, 1});  // a's forward is world +x after the turn
  // b sits one unit along a's forward, which the turn points at +x, so x is 10 + 1 = 11.
  EXPECT_NEAR(b->Position().x, 11.0f, 1e-5f);
  EXPECT_NEAR(b->Position().z, 0.0f, 1e-5f);
  EXPECT_NEAR(a->Forward().x, 1.0f, 1e-5f);

  a->SetLocalPosition({20, 0, 0});  // children follow a change of the parent
  EXPECT_NEAR(b->Position().x, 21.0f, 1e-5f);

  // With true the world pose is kept, so the local pose is recomputed. Without a parent both
  // become x = 21.
  b->SetParent(nullptr, true);
  EXPECT_NEAR(b->Position().x, 21.0f, 1e-4f);
  EXPECT_NEAR(b->LocalPosition().x, 21.0f, 1e-4f);
  b->SetParent(a, false);  // the local pose is kept, so b is now placed by a's pose
  const glm::vec3 expected = a->TransformPoint({21, 0, 0});
  EXPECT_NEAR(b->Position().x, expected.x, 1e-4f);
  EXPECT_NEAR(b->Position().z, expected.z, 1e-4f);
  // a's quarter turn about y takes +x to -z, so the local (21, 0, 0) lands 21 units along -z from
  // a's position.
  EXPECT_NEAR(expected.z, -21.0f, 1e-4f);

  // b is a's child at this point, so accepting this would cut both off from the root in a loop.
  a->SetParent(b);  // a cycle is refused
  EXPECT_EQ(a->Parent(), scene.Root());
}

TEST(SceneLoaderTest, LoadingAgainDestroysTheOldSceneAndBuildsItAnew) {
  Journal j;
  SceneLoader loader;
  int builds = 0;
  loader.Register(0, "Boot",
                  [&](Scene& s) { s.CreateNode("boot")->AddComponent<Recorder>(&j, "boot"); });
  // The build count goes into the tag, so the journal tells the first Main scene from the second.
  loader.Register(1, "Main", [&](Scene& s) {
    ++builds;
    s.CreateNode("main")->AddComponent<Recorder>(&j, "main" + std::to_string(builds));
  });
  ASSERT_TRUE(loader.LoadNow(0));
  loader.Load(1);
  EXPECT_EQ(loader.CurrentIndex(), 0) << "a load waits for the end of the frame";
  loader.ApplyPending();
  EXPECT_EQ(loader.CurrentIndex(), 1);
  // Asking for the scene that is already current is a real reload, not a request to be skipped.
  loader.Load(1);
  loader.ApplyPending();
  EXPECT_EQ(builds, 2);
  // The old scene is taken down completely before the next one wakes, so objects of two scenes are
  // never awake together.
  EXPECT_EQ(j, (Journal{"boot.Awake", "boot.OnEnable", "boot.OnDisable", "boot.OnDestroy",
                        "main1.Awake", "main1.OnEnable", "main1.OnDisable", "main1.OnDestroy",
                        "main2.Awake", "main2.OnEnable"}));
  // No scene is registered as 7. The load fails and scene 1 stays current.
  EXPECT_FALSE(loader.LoadNow(7));
  EXPECT_EQ(loader.CurrentIndex(), 1);
}

}  // namespace
}  // namespace engine
