#!/bin/sh
# layers_test.sh SRC_DIR: each folder of the program includes only the
# project headers of its own layer and of the layers below it, so no arrow
# runs up. The order, bottom first: core, system, dialogs, run and results
# (side by side), screen, shell.
src=$1
status=0
allowed() {
  case $1 in
    core) echo "core" ;;
    system) echo "core system" ;;
    dialogs) echo "core system dialogs" ;;
    run) echo "core system dialogs run" ;;
    results) echo "core system dialogs results" ;;
    screen) echo "core system dialogs run results screen" ;;
    shell) echo "core system dialogs run results screen shell" ;;
  esac
}
for layer in core system dialogs run results screen shell; do
  for file in $(find "$src/$layer" -name '*.cpp' -o -name '*.h'); do
    for included in $(sed -n 's/^ *# *include *"\([^"/]*\)\/.*".*/\1/p' "$file"); do
      case " $(allowed $layer) " in
        *" $included "*) ;;
        *) echo "$file: the $layer layer includes $included/, which stands above it"
           status=1 ;;
      esac
    done
  done
done
for folder in "$src"/*/; do
  name=$(basename "$folder")
  [ -n "$(allowed "$name")" ] || { echo "$folder: a folder of no known layer"; status=1; }
done
exit $status
