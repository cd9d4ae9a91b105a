#pragma once
// Wall pieces up both sides of a game that climbs: each side has the same number of pieces, `spacing`
// apart; once the view has climbed past the next mark, the lowest piece of each side moves up over the
// highest, so a few pieces make an endless shaft.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace petnook {

class LeapfrogWalls {
 public:
  std::vector<engine::Transform*> leftWalls, rightWalls;
  int nextWallIndex = 0;      // the lowest piece, the next to move
  int previousWallIndex = 0;  // the highest piece
  float flagPosY = 0;         // the mark the view must pass for the next move

  // Pieces i = 0, 1, ... at (leftX, firstY + i spacing) and (rightX, ...); the first move at `firstMark`.
  void Place(float leftX, float rightX, float firstY, float spacing, float firstMark);
  // The view is at `height`: one piece of each side moves up when the height, rounded, is above the mark.
  bool Climb(float height);

 private:
  float spacing_ = 10;
};

}  // namespace petnook
