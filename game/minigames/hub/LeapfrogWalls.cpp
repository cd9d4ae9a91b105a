/*
 * Keeps two columns of wall pieces ahead of a climbing view: Place sets them out and the first
 * mark, then each Climb that passes the mark moves one pair to the top, with the two indexes going
 * round the pieces in turn.
 */
#include "game/minigames/hub/LeapfrogWalls.hpp"

#include <algorithm>
#include <cmath>

namespace petnook {

void LeapfrogWalls::Place(float leftX, float rightX, float firstY, float spacing, float firstMark) {
  spacing_ = spacing;
  for (size_t i = 0; i < leftWalls.size() && i < rightWalls.size(); ++i) {
    const float y = firstY + spacing * static_cast<float>(i);
    leftWalls[i]->SetPosition({leftX, y, leftWalls[i]->position().z});
    rightWalls[i]->SetPosition({rightX, y, rightWalls[i]->position().z});
  }
  nextWallIndex = 0;
  previousWallIndex = static_cast<int>(std::min(leftWalls.size(), rightWalls.size())) - 1;
  flagPosY = firstMark;
}

bool LeapfrogWalls::Climb(float height) {
  const int pieces = static_cast<int>(std::min(leftWalls.size(), rightWalls.size()));
  if (pieces == 0 || static_cast<float>(std::lround(height)) <= flagPosY) return false;
  const auto next = static_cast<size_t>(nextWallIndex), previous = static_cast<size_t>(previousWallIndex);
  for (std::vector<engine::Transform*>* side : {&leftWalls, &rightWalls}) {
    engine::Transform* piece = (*side)[next];
    const engine::Vector3 p = piece->position();
    piece->SetPosition({p.x, (*side)[previous]->position().y + spacing_, p.z});
  }
  // With spacing 10 and pieces at 0, 10 and 20, the first move puts piece 0 at 30 and raises the
  // mark by 10.
  flagPosY += spacing_;
  previousWallIndex = nextWallIndex;
  nextWallIndex = (nextWallIndex + 1) % pieces;
  return true;
}

}  // namespace petnook
