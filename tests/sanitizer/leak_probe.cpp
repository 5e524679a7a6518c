// Loses a block on purpose: the sanitizer run must report it, or leak
// detection has been switched off and every real leak would pass unseen.
#include <cstdio>
#include <cstdlib>

int main() {
  volatile char* lost = static_cast<char*>(malloc(64));
  lost[0] = 1;
  lost = nullptr;
  printf("block lost\n");
  return 0;
}
