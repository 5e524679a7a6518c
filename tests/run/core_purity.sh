#!/bin/sh
# core_purity.sh SRC_DIR FILE...: the core's files include no graphics
# library, and of the project's headers only the core's own, so nothing of
# the drawing side can reach the core through another header.
src=$1
shift
status=0
for file in "$@"; do
  if grep -n '#include *[<"]allegro' "$file"; then
    echo "$file: includes the graphics library"
    status=1
  fi
  for included in $(sed -n 's/^ *# *include *"\([^"]*\)".*/\1/p' "$file"); do
    found=0
    for core in "$@"; do
      [ "$core" = "$src/$included" ] && found=1
    done
    if [ $found = 0 ]; then
      echo "$file: includes $included, which is not part of the core"
      status=1
    fi
  done
done
exit $status
