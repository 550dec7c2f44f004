#include "engine/core/Debug.h"

int main() {
  engine::Debug::Log("arena");
  return 0;
}
