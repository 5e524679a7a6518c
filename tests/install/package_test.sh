#!/usr/bin/env bash
# cpack -G DEB makes the Debian package: section games, the project version,
# the Allegro runtime library among its dependencies, and every installed file
# below /usr.
#   package_test.sh BUILD_DIR SCRATCH VERSION
set -u
build=$1 dir=$2 version=$3
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$dir" && mkdir -p "$dir" || exit 1
(cd "$build" && cpack -G DEB -B "$dir") >"$dir/cpack.log" 2>&1 || fail "cpack failed: $(cat "$dir/cpack.log")"
deb=$(ls "$dir"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package made: $(cat "$dir/cpack.log")"
[ "$(dpkg-deb -f "$deb" Package)" = tikko ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
dpkg-deb -f "$deb" Depends | grep -q 'liballegro4' || fail "no Allegro dependency: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -c "$deb" | awk '{print $6}' >"$dir/contents.txt"
for f in ./usr/games/tikko ./usr/bin/tikko-run ./usr/bin/tikko-levels ./usr/bin/tikko-solve \
         ./usr/share/games/tikko/tikko.dat ./usr/share/games/tikko/default.set \
         ./usr/share/applications/org.example.MrTikko.desktop \
         ./usr/share/metainfo/org.example.MrTikko.metainfo.xml \
         ./usr/share/icons/hicolor/256x256/apps/tikko.png ./usr/share/man/man6/tikko.6.gz \
         ./usr/share/doc/tikko/LICENSE; do
  grep -qxF "$f" "$dir/contents.txt" || fail "the package lacks $f"
done
echo PASS
