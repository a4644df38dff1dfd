#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed game from another folder: it reads the
# content installed beside it, and $CATHOME_CONTENT_DIR points it at another content folder.
# Usage: installed_run_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -uo pipefail
cmake=$1 build=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install exited $?"
[ -x "$prefix/bin/cathome" ] || fail "no $prefix/bin/cathome"
mkdir "$work/elsewhere"
cd "$work/elsewhere" || exit 1
unset CATHOME_CONTENT_DIR
export XDG_DATA_HOME=$work/data HOME=$work/home

# Found on PATH and started from a folder that holds nothing of the game.
out=$(PATH="$prefix/bin:$PATH" cathome --seconds 1 2>&1) || fail "the installed game exited $?: $out"
[[ $out != *"is missing"* && $out != *"level data is null"* ]] || fail "content not found: $out"
[[ $out == *"Display ads: banner load requested"* ]] || fail "the ads settings were not read: $out"

# What it reads is the installed copy, not the source tree's.
rm "$prefix/share/cathome/content/resources/table_level_exp.txt"
out=$("$prefix/bin/cathome" --seconds 1 2>&1) || fail "exited $? without the level table: $out"
[[ $out == *"[Levels] level data is null!"* ]] || fail "the removed level table was still found: $out"

out=$(CATHOME_CONTENT_DIR="$source/content" "$prefix/bin/cathome" --seconds 1 2>&1) || fail "exited $?: $out"
[[ $out != *"level data is null"* ]] || fail "CATHOME_CONTENT_DIR was not used: $out"
exit 0
