// Level passwords: ten symbols that carry a level index, the minutes played
// and the extra-tools flag, bound to a level set by a check value of its file
// name. The encoding is plain code without the graphics library.
#ifndef TIKKO_SHELL_PASSWORD_H
#define TIKKO_SHELL_PASSWORD_H

constexpr int PasswordLength = 10;  // a buffer holds one more byte for the NUL

// The check value of a level set: the character codes of its file name (what
// follows the last "/") up to its first "." after the first character, added
// up modulo 46656. A name beginning with "." gives 0.
int LevelSetCheckValue(const char* path);

// Fills out (at least PasswordLength + 1 bytes) with the password of a level.
// A level index or minute count of 46656 or more keeps only its lowest three
// base-36 digits.
void MakePassword(char* out, int levelIndex, int cheatFlag, int minutes, const char* levelSetPath);

// Checks an entered password against a level set; the text is turned into
// upper case in place. Answers 1 and fills the three outputs when it is
// accepted, 0 (outputs untouched) when not.
int CheckPassword(char* text, const char* levelSetPath, int* levelIndex, unsigned char* cheatFlag,
                  int* minutes);

#endif
