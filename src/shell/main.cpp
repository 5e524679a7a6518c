#include <allegro.h>

// Placeholder until start-up lands.
int main() { return 0; }
END_OF_MAIN()
