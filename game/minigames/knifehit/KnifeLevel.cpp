/*
 * Turns the level table's JSON text into KnifeLevel records, checking each field before it is
 * read. The first problem ends the parse with a message that gives its path, such as
 * Levels[2].anim[1], so callers get a full list or none. LoadKnifeLevels puts a single built-in
 * level in place of a failed list. The parser fills in the picture's name only and leaves
 * targetSprite empty.
 */
#include "game/minigames/knifehit/KnifeLevel.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace petnook {
namespace {
using json = nlohmann::json;

bool number(const json& j) { return j.is_number() && std::isfinite(j.get<double>()); }
}  // namespace

std::optional<std::vector<KnifeLevel>> ParseKnifeLevels(const std::string& text, std::string* problem) {
  // Lets each check report and leave in one statement; `problem` may be null when the caller wants
  // no message.
  auto fail = [&](const std::string& why) -> std::optional<std::vector<KnifeLevel>> {
    if (problem) *problem = "knife levels: " + why;
    return std::nullopt;
  };
  // The last argument turns exceptions off, so bad text comes back as a discarded value.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("not valid JSON");
  if (!doc.is_object() || !doc.contains("Levels") || !doc["Levels"].is_array()) return fail("expected {\"Levels\": [...]}");
  const json& list = doc["Levels"];
  if (list.empty()) return fail("Levels is empty");
  std::vector<KnifeLevel> out;
  for (size_t i = 0; i < list.size(); ++i) {
    const json& l = list[i];
    const std::string at = "Levels[" + std::to_string(i) + "]";
    if (!l.is_object()) return fail(at + ": expected an object");
    KnifeLevel level;
    // The order of the tests matters: presence, then type, then range, because indexing a missing
    // key of a const object or converting a wrong type is not allowed.
    if (!l.contains("knivesAtStart") || !number(l["knivesAtStart"]) || l["knivesAtStart"].get<double>() < 0 ||
        l["knivesAtStart"].get<double>() > 24)
      return fail(at + ".knivesAtStart: expected a number from 0 to 24");
    level.knivesAtStart = l["knivesAtStart"].get<float>();
    // The range is checked in 64 bits, so 4294967297 is refused instead of shrinking to 1 as an
    // int. A value written 7.0 is refused too, as it is not an integer to the parser.
    if (!l.contains("knivesNo") || !l["knivesNo"].is_number_integer() || l["knivesNo"].get<int64_t>() < 1 ||
        l["knivesNo"].get<int64_t>() > 100)
      return fail(at + ".knivesNo: expected a whole number from 1 to 100");
    level.knivesNo = l["knivesNo"].get<int>();
    if (!l.contains("target") || !l["target"].is_string() || l["target"].get<std::string>().empty())
      return fail(at + ".target: expected the name of a target picture");
    level.target = l["target"].get<std::string>();
    if (!l.contains("anim") || !l["anim"].is_array() || l["anim"].empty()) return fail(at + ".anim: expected a list of keys");
    std::vector<engine::AnimationCurve::Key> keys;
    // Starts below 0 so that a first key at time 0 counts as rising. Times 0, 0.5, 1 pass; 0, 0.5,
    // 0.5 fail at the third key.
    float last = -1;
    for (size_t k = 0; k < l["anim"].size(); ++k) {
      const json& key = l["anim"][k];
      const std::string kat = at + ".anim[" + std::to_string(k) + "]";
      if (!key.is_array() || (key.size() != 2 && key.size() != 4)) return fail(kat + ": expected [time, value] or [time, value, in, out]");
      for (const json& v : key)
        if (!number(v)) return fail(kat + ": expected numbers");
      const float t = key[0].get<float>();
      if (t < 0 || t > 1 || t <= last) return fail(kat + ": times rise from 0 to 1");
      last = t;
      // A key of two numbers gets flat tangents, 0 in and 0 out.
      keys.push_back({t, key[1].get<float>(), key.size() == 4 ? key[2].get<float>() : 0, key.size() == 4 ? key[3].get<float>() : 0});
    }
    level.anim = engine::AnimationCurve(std::move(keys));
    out.push_back(std::move(level));
  }
  return out;
}

// The result has at least one level, since the parser refuses an empty list. The message starts
// out as "missing" and is overwritten only when the text was found but did not parse.
std::vector<KnifeLevel> LoadKnifeLevels() {
  std::string problem = "knife levels: assets/minigames/knife_levels.json is missing";
  if (auto text = engine::Resources::LoadText("minigames/knife_levels"))
    if (auto levels = ParseKnifeLevels(*text, &problem)) return *levels;
  engine::Debug::Log(problem + "; playing one plain level");
  KnifeLevel plain;
  plain.knivesNo = 7;
  // Constant 1, which leaves the target's spin unscaled.
  plain.anim = engine::AnimationCurve::Linear(0, 1, 1, 1);
  plain.target = "log";
  return {plain};
}

}  // namespace petnook
