// Entries of the resource file "tikko.dat", addressed by index only.
#ifndef TIKKO_SHELL_RESOURCES_H
#define TIKKO_SHELL_RESOURCES_H

constexpr int ResTextFont = 0;
constexpr int ResPointerNormal = 1;      // 1..4 mouse pointers
constexpr int ResPointerAlternative = 3;
constexpr int ResVanishFrames = 5;       // 5..12, 32x32 translucent
constexpr int ResResultsBackdrop = 13;   // 640x480
constexpr int ResHighlightBestTimes = 14;
constexpr int ResHighlightLevelEditor = 15;
constexpr int ResHighlightExit = 16;
constexpr int ResHighlightOptions = 17;
constexpr int ResHighlightPlay = 18;
constexpr int ResHighlightPassword = 19;
constexpr int ResColorMap = 20;          // 65536 raw bytes
constexpr int ResPalette = 21;
constexpr int ResPanelCover = 22;        // 80x448
constexpr int ResFailureFrames = 23;     // 23..30, 64x64 translucent
constexpr int ResScreenBackground = 31;  // 640x480
constexpr int ResActionIcons = 32;       // strip of 12x12 icons, icon n at x = 12n
constexpr int ResDigits = 33;            // strip of 5x7 digits, digit d at x = 5d
// Samples 34..49 (46 unused).
constexpr int SndSizeDown = 34;
constexpr int SndColourDown = 35;
constexpr int SndMenuChoice = 36;
constexpr int SndCoverClose = 37;
constexpr int SndCoverOpen = 38;
constexpr int SndFailure = 39;
constexpr int SndExitReached = 40;
constexpr int SndToken = 41;
constexpr int SndBounce = 42;
constexpr int SndPartAction = 43;
constexpr int SndCurve = 44;
constexpr int SndHighlight = 45;
constexpr int SndUnused = 46;
constexpr int SndColourUp = 47;
constexpr int SndSizeUp = 48;
constexpr int SndTeleport = 49;
constexpr int ResTokenFrames = 50;       // 50..57, 32x32 translucent
constexpr int ResUnused58 = 58;
constexpr int ResPartPictures = 58;      // part picture n is entry 58 + n (n 1..160)
constexpr int ResClosedExits = 74;       // closed exit of picture n is entry 74 + n (n 145..160)
constexpr int ResStartBackgrounds = 235; // 235..238, per start group
constexpr int ResSizeChange1 = 239;      // 239..245
constexpr int ResSizeChange2 = 246;      // 246..252
constexpr int ResColourChange1 = 253;    // 253..259
constexpr int ResColourChange2 = 260;    // 260..266
constexpr int ResSuccessFrames = 267;    // 267..274, 64x64 translucent
constexpr int ResPartChangedFrames = 275;  // 275..282, 64x64 translucent
constexpr int ResMenuPicture = 283;      // 640x480
constexpr int ResPanelStripNormal = 284; // 32x448; blank look at y 320
constexpr int ResPanelStripHover = 285;
constexpr int ResPanelStripState1 = 286;
constexpr int ResTeleportFrames = 287;   // 287..294, 32x32 translucent
constexpr int ResourceEntryCount = 295;

#endif
