// Prints the password of a level for the whole-program tests:
//   e2e_make_password LEVEL CHEAT MINUTES LEVELSETPATH
#include <cstdio>
#include <cstdlib>

#include "core/progress/password.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: e2e_make_password LEVEL CHEAT MINUTES LEVELSETPATH\n");
    return 3;
  }
  char text[PasswordLength + 1];
  MakePassword(text, atoi(argv[1]), atoi(argv[2]), atoi(argv[3]), argv[4]);
  printf("%s\n", text);
  return 0;
}
