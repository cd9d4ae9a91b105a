#pragma once
// The knife throw's levels, a designer's table (assets/minigames/knife_levels.json):
//
//   {"Levels": [{"knivesAtStart": 2, "knivesNo": 7, "target": "cheese", "anim": [[0, 1], [0.5, 2.5, 0, 0], [1, 1]]}]}
//
// `knivesAtStart` knives are in the target when the level begins, `knivesNo` must be thrown in; `anim` is the
// curve over 0..1 that scales the target's spin (keys of time, value and optionally in and out tangents);
// `target` names the target's picture, art/minigames/knifehit/target_<target>.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace petnook {

struct KnifeLevel {
  float knivesAtStart = 0;
  int knivesNo = 1;
  engine::AnimationCurve anim;
  std::string target;
  engine::SpritePtr targetSprite;
};

// The levels in `text`, or nothing with `problem` saying what is wrong and where (nothing is half read).
std::optional<std::vector<KnifeLevel>> ParseKnifeLevels(const std::string& text, std::string* problem);
// The shipped table; when it is missing or broken, the problem goes to the log and one plain level stands
// in, so the game can still be played.
std::vector<KnifeLevel> LoadKnifeLevels();

}  // namespace petnook
