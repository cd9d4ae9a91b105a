// Mistakes in a graph are reported once, naming file and line, and the rest of the graph keeps working.
#include "tests/engine/anim/anim_fixture.hpp"

namespace animtest {
namespace {

bool HasError(const engine::AnimatorController& c, const std::string& fileAndLine, const std::string& fragment) {
  for (const auto& e : c.errors())
    if (e.find(fileAndLine) != std::string::npos && e.find(fragment) != std::string::npos) return true;
  return false;
}

// Goes behind << in the assertions, where gtest evaluates it only on failure; the output then
// shows which errors were there instead of just "false".
std::string AllErrors(const engine::AnimatorController& c) {
  std::string all;
  for (const auto& e : c.errors()) all += e + "\n";
  return all;
}

TEST_F(AnimTest, UnknownStateParameterAndClipAreReportedWithFileAndLine) {
  // No animator is created in this test, so all three mistakes have to come out of loading alone.
  auto c = engine::AnimatorController::Load("broken_refs");
  EXPECT_TRUE(HasError(*c, "broken_refs.json:13: ", "names unknown state 'sleeep'")) << AllErrors(*c);
  EXPECT_TRUE(HasError(*c, "broken_refs.json:14: ", "unknown parameter 'isSleepy'")) << AllErrors(*c);
  EXPECT_TRUE(HasError(*c, "broken_refs.json:17: ", "unknown clip 'nap'")) << AllErrors(*c);
  // HasError would also pass if a message were there twice; the exact count rules out duplicates
  // and additional complaints.
  EXPECT_EQ(c->errors().size(), 3u) << AllErrors(*c);
  EXPECT_TRUE(engine::Debug::Contains("broken_refs.json:13: "));
  // Compares pointers, not contents: the second Load has to hand back the same object.
  EXPECT_EQ(engine::AnimatorController::Load("broken_refs"), c) << "loaded, and reported, once per process";
}

// Two animators share one controller, and neither puppet exposes 'NoSuchReceiver'. The missing
// receiver is met by both, yet it is logged once for the graph, and the sound event next to it
// still reaches each puppet.
TEST_F(AnimTest, UnknownReceiverIsReportedOnceAndTheGraphKeepsWorking) {
  auto c = engine::AnimatorController::Load("broken_refs");
  auto* first = Puppet({"Known"}, "First");
  auto* second = Puppet({"Known"}, "Second");
  auto* a = Animate(first, c);
  auto* b = Animate(second, c);
  // Three seconds give three passes of the looping state, hence the three calls of Known expected
  // from each probe below.
  harness->Seconds(3.0);
  EXPECT_EQ(engine::Debug::Count("'NoSuchReceiver'"), 1);
  EXPECT_TRUE(HasError(*c, "broken_refs.json:5: ", "event 'NoSuchReceiver' of state 'BaseLayer.iddle' has no receiver"))
      << AllErrors(*c);
  EXPECT_EQ(ProbeOf(first)->Count("Known"), 3);
  EXPECT_EQ(ProbeOf(second)->Count("Known"), 3);

  // Parameter values and the current state belong to the animator, not to the shared controller:
  // only a moves to sleep, while b stays in iddle.
  a->SetInteger("hits", 3);  // the sound transition on line 15
  harness->Frames(1);
  EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("sleep"));
  EXPECT_TRUE(b->GetCurrentStateInfo(0).IsName("iddle"));
  // isSleeping is not set anywhere in this test, so the way back relies on its starting value
  // being false.
  a->SetInteger("hits", 0);
  harness->Frames(1);
  EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("iddle")) << "sleep -> iddle on !isSleeping";
}

// The puppet exposes OnlyExposed but not Listed, while the caller's list holds just the opposite.
// Only OnlyExposed is reported, so a given list takes the place of looking at the components.
TEST_F(AnimTest, ReceiversAreCheckedAgainstTheCallersListWhenGiven) {
  auto c = Graph(R"json({"layers": [{"name": "BaseLayer", "states": [{"name": "s", "loop": true, "events": [
      {"time": 0.5, "function": "Listed"},
      {"time": 0.5, "function": "OnlyExposed"}]}]}]})json");
  auto* pet = Puppet({"OnlyExposed"});
  auto* anim = pet->AddComponent<engine::Animator>();
  // Set before the controller and the first update, so the list is already there when the events
  // are checked.
  anim->SetKnownReceivers({"Listed"});
  anim->SetController(c);
  // Both events sit at 0.5 and this update covers only 0.1, so the report does not wait until an
  // event falls due.
  anim->Advance(0.1f);
  EXPECT_TRUE(HasError(*c, "inline.json:3: ", "'OnlyExposed' of state 'BaseLayer.s' has no receiver: it is not among "
                                              "the receivers listed for 'Pet'"))
      << AllErrors(*c);
  EXPECT_EQ(c->errors().size(), 1u) << AllErrors(*c);
}

TEST_F(AnimTest, BrokenJsonNamesItsLineAndLeavesAnAnimatorThatDoesNothing) {
  auto c = engine::AnimatorController::Load("broken_syntax");
  // Has to be an ASSERT: the next line indexes errors()[0], which needs at least one entry.
  ASSERT_EQ(c->errors().size(), 1u);
  EXPECT_NE(c->errors()[0].find("broken_syntax.json:4: invalid JSON"), std::string::npos) << c->errors()[0];
  EXPECT_TRUE(c->layers().empty());
  // The animator takes the broken controller like any other. With no layers, an update passes
  // quietly, Play returns false and the info for layer 0 is marked invalid.
  auto* anim = Animate(Puppet(), c);
  anim->Advance(0.1f);
  EXPECT_FALSE(anim->Play("anything"));
  EXPECT_FALSE(anim->GetCurrentStateInfo(0).valid);

  // A missing file also yields a controller that can be dereferenced, carrying one error, so the
  // caller gets a message and not a null pointer.
  auto missing = engine::AnimatorController::Load("animators/nope");
  ASSERT_EQ(missing->errors().size(), 1u);
  EXPECT_NE(missing->errors()[0].find("'animators/nope' not found"), std::string::npos);
}

// One faulty graph with the report it must cause. Keep to a single mistake per graph, because the
// test accepts exactly one error.
struct GraphMistake {
  // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  const char* json;  // line 1 is the opening brace
  const char* fileAndLine;
  const char* fragment;
};
// gtest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const GraphMistake& m, std::ostream* os) { *os << m.name; }

class Mistakes : public AnimTest, public ::testing::WithParamInterface<GraphMistake> {};

TEST_P(Mistakes, AreReportedWithTheirLine) {
  auto c = Graph(GetParam().json);
  // Binding problems show once an animator plays the graph.
  auto* anim = Animate(Puppet(), c);
  // One update is enough to bind tracks to parts. The missingPart case depends on it, since only
  // then is there a 'Pet' under which 'Body/Nose' can be looked for.
  anim->Advance(0.1f);
  EXPECT_TRUE(HasError(*c, GetParam().fileAndLine, GetParam().fragment)) << AllErrors(*c);
  // Also holds for mistakes found on loading: playing the graph afterwards must not add a second
  // report.
  EXPECT_EQ(c->errors().size(), 1u) << AllErrors(*c);
}

// To add a case, count lines from the one that opens the raw string: in misspeltKey the word
// 'exitTme' stands on the second, hence "inline.json:2: ". Reflowing a graph therefore changes the
// expected line. 'Pet' in missingPart is the name of the object that Puppet() builds.
INSTANTIATE_TEST_SUITE_P(
    Graphs, Mistakes,
    ::testing::Values(
        GraphMistake{"misspeltKey", R"json({"layers": [{"name": "BaseLayer", "states": [
  {"name": "a", "transitions": [{"to": "a", "exitTme": 1}]}]}]})json",
                     "inline.json:2: ", "unknown key 'exitTme'"},
        GraphMistake{"unknownDefaultState", R"json({"layers": [
  {"name": "BaseLayer", "defaultState": "spva", "states": [{"name": "a"}]}]})json",
                     "inline.json:2: ", "unknown default state 'spva'; it starts in 'a'"},
        GraphMistake{"flagComparedWithNumber", R"json({"parameters": {"isSleeping": false},
  "layers": [{"name": "BaseLayer", "states": [{"name": "a"},
    {"name": "b", "transitions": [{"to": "a", "conditions": ["isSleeping > 1"]}]}]}]})json",
                     "inline.json:3: ", "'isSleeping' is a flag"},
        GraphMistake{"anyStateWithoutCondition", R"json({"layers": [{"name": "BaseLayer",
  "states": [{"name": "a"}],
  "anyState": [{"to": "a"}]}]})json",
                     "inline.json:3: ", "needs conditions or an exit time"},
        GraphMistake{"unknownEase", R"json({"clips": {"c": {"tracks": [
  {"path": "Body", "property": "scale", "keys": [[0, 1], [1, 2, "Bouncy"]]}]}},
  "layers": [{"name": "BaseLayer", "states": [{"name": "a", "clip": "c"}]}]})json",
                     "inline.json:2: ", "unknown ease 'Bouncy'"},
        GraphMistake{"unknownProperty", R"json({"clips": {"c": {"tracks": [
  {"path": "Body", "property": "skew", "keys": [[0, 1]]}]}},
  "layers": [{"name": "BaseLayer", "states": [{"name": "a", "clip": "c"}]}]})json",
                     "inline.json:2: ", "unknown property 'skew'"},
        GraphMistake{"missingPart", R"json({"clips": {"c": {"tracks": [
  {"path": "Body/Nose", "property": "scale", "keys": [[0, 1]]}]}},
  "layers": [{"name": "BaseLayer", "states": [{"name": "a", "clip": "c"}]}]})json",
                     "inline.json:2: ", "part 'Body/Nose' not found under 'Pet'"},
        GraphMistake{"unregisteredBehaviour", R"json({"layers": [{"name": "BaseLayer", "states": [
  {"name": "a", "behaviours": ["isHitStateChang"]}]}]})json",
                     "inline.json:2: ", "unknown behaviour 'isHitStateChang'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimTest, MisusedParametersAreLoggedOnceAndIgnored) {
  auto* anim = Animate(Puppet({"Breath"}), engine::AnimatorController::Load("puppet"));
  anim->SetBool("isSlepping", true);
  // Repeated on purpose: the message may appear once, however often the wrong name is used.
  anim->SetBool("isSlepping", true);
  // isSleeping is a flag in this graph. Had the 1 been converted instead of refused, GetBool below
  // would return true.
  anim->SetInteger("isSleeping", 1);
  EXPECT_EQ(engine::Debug::Count("SetBool('isSlepping') on 'Pet': the controller has no such parameter"), 1);
  EXPECT_TRUE(engine::Debug::Contains("SetInteger('isSleeping') on 'Pet': the parameter is of another type"));
  EXPECT_FALSE(anim->GetBool("isSleeping"));
}

}  // namespace
}  // namespace animtest
