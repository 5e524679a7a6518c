#!/usr/bin/env bash
# The Debian package, as a distribution's packager looks at it. One part a run:
#   built      cpack -G DEB makes it from the distribution build: section
#              games, the project version with the package revision, the
#              Allegro runtime among its dependencies, every file below /usr,
#              the copyright file and both changelogs
#   lintian    lintian -I --pedantic reports no error and no warning, and
#              only the informational tags the README's packaging section
#              names (skipped where lintian is missing)
#   icons      the icons are compressed PNG pictures of their sizes
#   data_path  every program names only /usr's data folder, no other prefix's
#   package_test.sh PART BUILD_DIR SCRATCH VERSION APP_ID
set -u
part=$1 build=$2 dir=$3 version=$4 app_id=$5
readme=$(dirname "$0")/../../README.md
fail() { echo "FAIL: $*"; exit 1; }
deb=$dir/tikko.deb
root=$dir/root

make_package() {
  rm -rf "$dir" && mkdir -p "$dir" || exit 1
  (cd "$build" && cpack -G DEB -B "$dir/cpack") >"$dir/cpack.log" 2>&1 || fail "cpack failed: $(cat "$dir/cpack.log")"
  made=$(ls "$dir"/cpack/*.deb 2>/dev/null | head -n 1)
  [ -n "$made" ] || fail "no package made: $(cat "$dir/cpack.log")"
  mv "$made" "$deb" && dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
  [ "$(dpkg-deb -f "$deb" Package)" = tikko ] || fail "package name $(dpkg-deb -f "$deb" Package)"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "version $(dpkg-deb -f "$deb" Version)"
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
  dpkg-deb -f "$deb" Depends | grep -q 'liballegro4' || fail "no Allegro dependency: $(dpkg-deb -f "$deb" Depends)"
  dpkg-deb -c "$deb" | awk '{print $6}' >"$dir/contents.txt"
  for f in ./usr/games/tikko ./usr/games/tikko-run ./usr/games/tikko-levels ./usr/games/tikko-solve \
           ./usr/share/games/tikko/tikko.dat ./usr/share/games/tikko/default.set \
         ./usr/share/games/tikko/expert.set \
           ./usr/share/applications/$app_id.desktop ./usr/share/metainfo/$app_id.metainfo.xml \
           ./usr/share/icons/hicolor/256x256/apps/tikko.png ./usr/share/man/man6/tikko.6.gz \
           ./usr/share/doc/tikko/copyright ./usr/share/doc/tikko/changelog.gz \
           ./usr/share/doc/tikko/changelog.Debian.gz; do
    grep -qxF "$f" "$dir/contents.txt" || fail "the package lacks $f"
  done
  grep -v '^\./$' "$dir/contents.txt" | grep -v '^\./usr/' && fail "files outside /usr"
  doc=$root/usr/share/doc/tikko
  head -n 1 "$doc/copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
  grep -q '^License: Expat$' "$doc/copyright" || fail "the copyright file names no Expat (MIT) licence"
  grep -q "^Copyright: 20[0-9][0-9]" "$doc/copyright" || fail "the copyright file has no years"
  zcat "$doc/changelog.Debian.gz" | head -n 1 | grep -q "^tikko ($version-1) " ||
    fail "changelog.Debian: $(zcat "$doc/changelog.Debian.gz" | head -n 1)"
  zcat "$doc/changelog.gz" | grep -q "^## $version " || fail "the upstream changelog has no $version"
}

# The informational tags the README justifies, one "- `tag`:" line each in
# its packaging section.
justified_tags() {
  sed -n '/^## Packaging/,/^## /p' "$readme" | sed -n 's/^- `\([a-z0-9-]*\)`:.*/\1/p'
}

check_lintian() {
  if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian is not installed (tools/install-deps.sh test installs it)"
    exit 0
  fi
  lintian -I --pedantic "$deb" >"$dir/lintian.log" 2>&1
  grep -E '^[EWX]: ' "$dir/lintian.log" && fail "lintian reports errors or warnings"
  justified=$(justified_tags)
  [ -n "$justified" ] || fail "no justified tags found in the README"
  for tag in $(sed -n 's/^[IP]: [^ ]* \([a-z0-9-]*\).*/\1/p' "$dir/lintian.log" | sort -u); do
    grep -qxF "$tag" <<<"$justified" || fail "lintian tag $tag is not justified in the README: $(cat "$dir/lintian.log")"
  done
}

# A PNG's first deflate block is not a stored one, and the file is smaller
# than one byte a pixel.
check_icons() {
  for size in 16 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/tikko.png
    [ -f "$png" ] || fail "no $size-pixel icon"
    got=$(identify -format '%m %wx%h' "$png" 2>&1) || fail "$png does not read: $got"
    [ "$got" = "PNG ${size}x$size" ] || fail "the $size-pixel icon is $got"
    bytes=$(od -An -v -tx1 "$png" | tr -d ' \n')
    after=${bytes#*49444154}  # "IDAT", then the zlib header's two bytes
    [ "$after" != "$bytes" ] || fail "$png has no picture data"
    block=$((0x${after:4:2} >> 1 & 3))
    [ "$block" != 0 ] || fail "the $size-pixel icon is stored, not compressed"
    if [ "$size" -ge 64 ]; then
      [ "$(stat -c %s "$png")" -lt $((size * size)) ] || fail "the $size-pixel icon takes $(stat -c %s "$png") bytes"
    fi
  done
  shot=$root/usr/share/doc/tikko/screenshot.png
  [ "$(identify -format '%wx%h' "$shot")" = 640x480 ] || fail "the screenshot is not 640 x 480"
  [ "$(stat -c %s "$shot")" -lt 100000 ] || fail "the screenshot takes $(stat -c %s "$shot") bytes"
}

# The game's data path, kept whole in the program, is /usr's; no program
# names another data folder of the game.
check_data_path() {
  for program in "$root"/usr/games/*; do
    paths=$(grep -a -o '[[:graph:]]*share/games/tikko' "$program" | sort -u)
    for path in $paths; do
      case $path in
        /usr/share/games/tikko|../share/games/tikko) ;;
        *) fail "$program names $path" ;;
      esac
    done
  done
  grep -a -q -x -F '/usr/share/games/tikko' <(tr '\0' '\n' <"$root/usr/games/tikko") ||
    fail "the game does not name /usr/share/games/tikko"
}

case $part in
  built) make_package ;;
  lintian) check_lintian ;;
  icons) check_icons ;;
  data_path) check_data_path ;;
  *) fail "unknown part $part" ;;
esac
echo PASS
