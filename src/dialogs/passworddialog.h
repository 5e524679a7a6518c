// The main menu's password dialog, on the display side of the passwords.
#ifndef TIKKO_SHELL_PASSWORDDIALOG_H
#define TIKKO_SHELL_PASSWORDDIALOG_H

// Runs the password dialog. Answers 1 when a valid password was entered, with
// PasswordLevel, CheatFlag and StartMinutes then holding its values, else 0
// (a wrong password is answered with a message first).
int AskPassword();

#endif
