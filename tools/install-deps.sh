#!/usr/bin/env bash
# Installs what the game needs, on current Debian and Ubuntu releases:
#   install-deps.sh build   what building and running the game needs (./run.sh)
#   install-deps.sh test    that and what the tests need (./test.sh; the default)
# As root it runs apt-get; otherwise it prints the exact apt-get line and fails.
set -u
# zlib1g-dev: the resource generator compresses the icons' PNG pictures.
build=(build-essential cmake pkg-config liballegro4-dev zlib1g-dev)
# libclang-rt-dev: clang's runtime libraries for the fuzzers and sanitizers;
# lintian: the package test's look at the Debian package.
test=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
      xvfb xdotool imagemagick x11-utils desktop-file-utils appstream lintian)
case ${1:-test} in
  build) packages=("${build[@]}") ;;
  test) packages=("${build[@]}" "${test[@]}") ;;
  *) echo "usage: install-deps.sh [build|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null || {
    echo "install-deps: apt-get install failed for: ${missing[*]}" >&2; exit 1; }
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
