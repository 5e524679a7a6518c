// The game palette. Every index is both a colour (drawn solid) and a row of
// the colour map (drawn translucent): rows 0..63 darken, 64..127 lighten,
// 128 leaves the pixel alone, 129..191 tint along the ramp 192..205 and
// 192..255 add a glow. The colours are chosen so both readings fit: the
// bevel rows 16/32 are dark, 88/104 light, the highlight row 112 pale.
#ifndef TIKKO_MAKEDAT_PALETTE_H
#define TIKKO_MAKEDAT_PALETTE_H

#include "core/resources/colortables.h"

// Bands of related shades, darkest first.
constexpr int SlateFirst = 1, SlateCount = 15;      // dark blue-greys
constexpr int GreyFirst = 16, GreyCount = 15;       // neutral greys 16..30
constexpr int WarmFirst = 37, WarmCount = 11;       // runner colour 1, plus 32..35
constexpr int WarmDarkFirst = 32, WarmDarkCount = 4;
constexpr int CoolFirst = 48, CoolCount = 16;       // runner colour 2
constexpr int GreenFirst = 64, GreenCount = 16;
constexpr int SilverFirst = 80, SilverCount = 16;   // "any colour"
constexpr int VioletFirst = 96, VioletCount = 8;    // 96..103
constexpr int LilacFirst = 105, LilacCount = 7;     // 105..111
constexpr int PinkFirst = 113, PinkCount = 15;      // 113..127
constexpr int RedFirst = 129, RedCount = 16;        // 129..144
constexpr int BrownFirst = 145, BrownCount = 15;    // 145..159
constexpr int TealFirst = 161, TealCount = 16;      // 161..176
constexpr int NightFirst = 177, NightCount = 15;    // 177..191, deep blues
constexpr int GoldFirst = 192, GoldCount = 14;      // 192..205, also the tint ramp
constexpr int AmberFirst = 206, AmberCount = 12;    // 206..217 orange-yellow
constexpr int SkyFirst = 218, SkyCount = 11;        // 218..228
constexpr int LimeFirst = 236, LimeCount = 8;       // 236..243
constexpr int PureFirst = 244, PureCount = 7;       // 244..250 saturated

// Fixed roles.
constexpr int ColTransparent = 0;
constexpr int ColTitleShadow = 1;
constexpr int ColBoardBackdrop = 8;    // also the label of a disabled dialog item
constexpr int ColBevelShadowDeep = 16;   // darken row, 25 %
constexpr int ColDialogFrame = 25;
constexpr int ColTitleBar = 31;
constexpr int ColBevelShadow = 32;       // darken row, 50 %
constexpr int ColFocus = 36;
constexpr int ColBevelLight = 88;        // lighten row, 38 %
constexpr int ColBevelLightStrong = 104; // lighten row, 63 %
constexpr int ColHighlight = 112;        // lighten row, 75 %
constexpr int ColIdentity = 128;
constexpr int ColBestTimes = 160;
constexpr int ColSlider = 229;
constexpr int ColGrey0 = 230;            // dialog greys, dark to light
constexpr int ColGrey1 = 231;
constexpr int ColGrey2 = 232;
constexpr int ColGrey3 = 233;
constexpr int ColGrey4 = 234;
constexpr int ColGrey5 = 235;
constexpr int ColButton = 251;
constexpr int ColWhite = 252;
constexpr int ColFallbackBackdrop = 255;
constexpr int ColInk = 1;                // outline of every part

// Translucent rows by effect; strength 0..63 (tint 0..62).
constexpr int DarkenRow(int strength) { return strength < 0 ? 0 : strength > 63 ? 63 : strength; }
constexpr int LightenRow(int strength) { return 64 + DarkenRow(strength); }
constexpr int TintRow(int strength) { return strength < 1 ? 128 : strength > 63 ? 191 : 128 + strength; }
constexpr int GlowRow(int strength) { return 192 + DarkenRow(strength); }

void BuildGamePalette(PaletteColour* palette);

#endif
