#!/usr/bin/env bash
# The icons the resource generator draws: a PNG at every desktop size with a
# transparent corner and an opaque middle, the window icon's XPM the same
# picture as the 64-pixel PNG, the screenshot a whole 640 x 480 picture, and
# all of them the same bytes when drawn again.
#   icons_test.sh ICON_DIR MAKEDAT SCRATCH
set -u
dir=$1 makedat=$2 scratch=$3
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
"$makedat" --icons "$scratch" >"$scratch/log" 2>&1 || fail "drawing again failed: $(cat "$scratch/log")"
for file in "$dir"/*.png "$dir"/*.xpm; do
  cmp -s "$file" "$scratch/${file##*/}" || fail "${file##*/} differs when drawn again"
done
rm -rf "$scratch"
for size in 16 32 48 64 128 256; do
  png=$dir/tikko-$size.png
  got=$(identify -format '%m %wx%h' "$png" 2>&1) || fail "$png does not read: $got"
  [ "$got" = "PNG ${size}x${size}" ] || fail "$png is $got"
  half=$((size / 2))
  pixels=$(convert "$png" -format "%[pixel:p{0,0}] %[pixel:p{$half,$half}]" info:)
  case $pixels in
    "srgba(0,0,0,0) srgb("*|"srgba(0,0,0,0) srgba("*",1)") ;;
    *) fail "$png: corner and middle are $pixels" ;;
  esac
done
grep -q '^"64 64 [0-9]* 2",$' "$dir/tikko_icon.xpm" || fail "the XPM is not 64 x 64"
differing=$(compare -metric AE "$dir/tikko-64.png" "$dir/tikko_icon.xpm" null: 2>&1)
[ "$differing" = 0 ] || fail "the window icon differs from the 64-pixel icon in $differing pixels"
got=$(identify -format '%m %wx%h' "$dir/screenshot.png" 2>&1)
[ "$got" = "PNG 640x480" ] || fail "the screenshot is $got"
echo PASS
