#include "engine/core/log.hpp"

int main() {
  engine::Debug::Log("petnook: nothing to show yet");
  return 0;
}
