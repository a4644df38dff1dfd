#!/usr/bin/env bash
# Runs scripts/check-layers on small made-up trees: one file with one include per case.
# Usage: check_layers_test.sh PATH_TO_CHECK_LAYERS
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file | include line | expected exit status (0 allowed, 1 refused)
cases=(
  'engine/core/a.cpp|#include "engine/math/v.h"|0'
  'engine/core/a.cpp|#include <gtest/gtest.h>|0'
  'engine/core/a.cpp|#include "core/pet.h"|1'
  'engine/core/a.cpp|#include "content/c.h"|1'
  'engine/core/a.cpp|#include <screens/s.h>|1'
  'engine/core/a.cpp|#include "../../home/h.h"|1'
  'engine/core/a.cpp|  #  include "home/h.h"|1'
  'engine/core/a.cpp|// #include "home/h.h"|0'
  'core/a.cpp|#include "screens/s.h"|0'
  'screens/a.h|#include "home/h.h"|0'
  'core/a.cpp|#include "content/c.h"|1'
  'home/a.cpp|#include "minigames/memory/m.h"|1'
  'screens/a.cpp|#include "piano/p.h"|1'
  'minigames/memory/a.cpp|#include "minigames/memory/b.h"|0'
  'minigames/memory/sub/a.cpp|#include "../b.h"|0'
  'minigames/memory/a.cpp|#include "core/pet.h"|0'
  'minigames/memory/a.cpp|#include "screens/s.h"|0'
  'minigames/memory/a.cpp|#include "minigames/jump/j.h"|1'
  'minigames/memory/a.cpp|#include "../jump/j.h"|1'
  'minigames/memory/a.cpp|#include "home/h.h"|1'
  'minigames/memory/a.cpp|#include "piano/p.h"|1'
  'minigames/memory/a.cpp|#include "content/c.h"|1'
  'piano/a.cpp|#include "minigames/jump/j.h"|1'
  'screens/a.cpp|#include "minigames/hub.h"|0'
  'minigames/memory/a.cpp|#include "minigames/hub.h"|0'
  'minigames/memory/a.cpp|#include "../hub.h"|0'
  'piano/a.cpp|#include "minigames/hub.h"|0'
  'minigames/hub.cpp|#include "home/h.h"|0'
  'minigames/hub.cpp|#include "minigames/jump/j.h"|1'
  'minigames/hub.cpp|#include "content/c.h"|1'
  'core/a.cpp|#include "minigames/jump/j.h"|1'
  'piano/a.cpp|#include "home/h.h"|1'
  'content/a.cpp|#include "minigames/jump/j.h"|0'
  'content/a.cpp|#include "home/h.h"|0'
  'content/a.cpp|#include "app/r.h"|1'
  'app/a.cpp|#include "app/r.h"|0'
  'app/a.cpp|#include "content/c.h"|0'
  'tests/app/a.cpp|#include "app/r.h"|0'
  'tests/core/a.cpp|#include "app/r.h"|1'
  'tests/core/a.cpp|#include "content/c.h"|0'
  'bench/a.cpp|#include "app/r.h"|1'
  'tests/engine/a.cpp|#include "tests/support/f.h"|0'
  'tests/engine/a.cpp|#include "core/pet.h"|1'
  'tests/support/a.h|#include "content/c.h"|1'
)

failed=0
n=0
for c in "${cases[@]}"; do
  IFS='|' read -r file line want <<<"$c"
  n=$((n + 1))
  tree="$work/$n"
  mkdir -p "$tree/$(dirname "$file")" "$tree/minigames/jump" "$tree/minigames/memory" "$tree/home"
  printf '#pragma once\n' > "$tree/minigames/jump/j.h"
  printf '#pragma once\n' > "$tree/minigames/memory/b.h"
  printf '#pragma once\n' > "$tree/home/h.h"
  printf '#pragma once\n' > "$tree/minigames/hub.h"
  printf '%s\n\nint f();\n' "$line" > "$tree/$file"
  out=$("$check" "$tree" 2>&1)
  got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: $file with '$line': exit $got, expected $want${out:+ ($out)}"
    failed=1
  elif [ "$want" = 1 ] && [[ $out != "$file:1: may not include "* ]]; then
    echo "FAIL: $file with '$line': the report does not name the file and line: $out"
    failed=1
  fi
done

# Every bad include of a tree is reported, not only the first.
tree="$work/many"
mkdir -p "$tree/engine" "$tree/home"
printf '#include "engine/a.h"\n#include "core/b.h"\n#include "app/c.h"\n' > "$tree/engine/x.cpp"
out=$("$check" "$tree")
if [ "$out" != $'engine/x.cpp:2: may not include "core/b.h"\nengine/x.cpp:3: may not include "app/c.h"' ]; then
  echo "FAIL: expected both bad includes of engine/x.cpp, got: $out"
  failed=1
fi

# A folder with no sources is an error, so a wrong path never passes as clean.
mkdir "$work/empty"
if "$check" "$work/empty" >/dev/null 2>&1; then
  echo "FAIL: a folder without sources passed"
  failed=1
fi
exit $failed
