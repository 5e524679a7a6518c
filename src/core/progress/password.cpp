// The password encoding. Positions 0, 2, 4 hold the level index and 1, 3, 5
// the minutes (three base-36 digits each, least significant first), 6 the
// extra-tools marker, 7, 8, 9 the level set's check value.
#include "core/progress/password.h"

#include <cstring>

namespace {

// Symbol of each value 0..35. A shuffled order, so that the digits of a
// password do not read as plain numbers and small values do not all show
// as "0".
const char Symbols[] = "KT7XQ2MZ9BR4WHC0JV6PLDY3GSA8FN1EUO5I";
constexpr int SymbolCount = 36;
constexpr int ThreeDigits = SymbolCount * SymbolCount * SymbolCount;  // 46656

// The marker of position 6: CheatOn when extra tools were allowed; any other
// symbol there means they were not. CheatOff is the one written for that.
constexpr char CheatOn = 'X';
constexpr char CheatOff = 'K';

int ValueOf(char symbol) {
  const char* at = symbol ? strchr(Symbols, symbol) : nullptr;
  return at ? static_cast<int>(at - Symbols) : -1;
}

void PutDigits(char* out, int first, int step, int value) {
  value %= ThreeDigits;
  if (value < 0) value += ThreeDigits;
  for (int i = 0; i < 3; i++) {
    out[first + i * step] = Symbols[value % SymbolCount];
    value /= SymbolCount;
  }
}

int GetDigits(const char* text, int first, int step) {
  return ValueOf(text[first]) + SymbolCount * ValueOf(text[first + step]) +
         SymbolCount * SymbolCount * ValueOf(text[first + 2 * step]);
}

}  // namespace

int LevelSetCheckValue(const char* path) {
  const char* name = strrchr(path, '/');
  name = name ? name + 1 : path;
  int sum = 0;
  for (int i = 0; name[i]; i++) {
    if (name[i] == '.' && i >= 1) break;
    if (name[i] == '.') return 0;  // a name beginning with "."
    sum = (sum + static_cast<unsigned char>(name[i])) % ThreeDigits;
  }
  return sum;
}

void MakePassword(char* out, int levelIndex, int cheatFlag, int minutes, const char* levelSetPath) {
  PutDigits(out, 0, 2, levelIndex);
  out[6] = cheatFlag ? CheatOn : CheatOff;
  PutDigits(out, 1, 2, minutes);
  PutDigits(out, 7, 1, LevelSetCheckValue(levelSetPath));
  out[PasswordLength] = '\0';
}

int CheckPassword(char* text, const char* levelSetPath, int* levelIndex, unsigned char* cheatFlag,
                  int* minutes) {
  for (char* p = text; *p; p++)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  // A shorter text stops at its terminator, which is no symbol.
  for (int i = 0; i < PasswordLength; i++)
    if (ValueOf(text[i]) < 0) return 0;
  if (GetDigits(text, 7, 1) != LevelSetCheckValue(levelSetPath)) return 0;
  *levelIndex = GetDigits(text, 0, 2);
  *minutes = GetDigits(text, 1, 2);
  *cheatFlag = text[6] == CheatOn ? 1 : 0;
  return 1;
}
