// A look at a PCX file's header before the library's loader trusts it.
#ifndef TIKKO_DIALOGS_PCXCHECK_H
#define TIKKO_DIALOGS_PCXCHECK_H

// Nonzero when filename is a regular file that starts with a whole PCX header
// of 8-bit planes (one or three) whose picture is 1..maxWidth by 1..maxHeight
// pixels and needs at most 16 MB, as a bitmap and as the lines of the file.
int PcxHeaderPlausible(const char* filename, int maxWidth, int maxHeight);

#endif
