#!/usr/bin/env bash
# Runs scripts/setup.sh against stand-ins of dpkg, id, sudo and apt-get on PATH: which packages are missing,
# whether it runs as root, whether sudo exists. apt-get and sudo only record how they were called.
# Usage: setup_test.sh PATH_TO_SETUP_SH
set -uo pipefail
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DEBIAN_FRONTEND

mkdir "$work/bin" "$work/sudo"
ln -s "$(command -v env)" "$work/bin/env"
cat > "$work/bin/dpkg" <<'SHIM'
#!/bin/bash
[[ $1 == -s && " $SHIM_MISSING " == *" $2 "* ]] && exit 1
exit 0
SHIM
cat > "$work/bin/id" <<'SHIM'
#!/bin/bash
echo "$SHIM_UID"
SHIM
cat > "$work/bin/apt-get" <<'SHIM'
#!/bin/bash
echo "apt-get $*${DEBIAN_FRONTEND:+ (DEBIAN_FRONTEND=$DEBIAN_FRONTEND)}" >> "$SHIM_LOG"
[ -z "${SHIM_APT_FAILS:-}" ]
SHIM
cat > "$work/sudo/sudo" <<'SHIM'
#!/bin/bash
printf 'sudo ' >> "$SHIM_LOG"
exec "$@"
SHIM
chmod +x "$work"/bin/* "$work/sudo/sudo"

install='install -y --no-install-recommends'
# uid | sudo on PATH | missing packages | apt-get fails | exit status | calls, ";"-joined | text on stderr | argument
cases=(
  "1000|no||no|0|||"
  "1000|no|libbenchmark-dev|no|0|||"
  "1000|no|libgtest-dev|no|1||apt-get update && apt-get $install libgtest-dev"
  "1000|no|libsqlite3-dev libbenchmark-dev libgtest-dev|no|1||apt-get update && apt-get $install libgtest-dev libsqlite3-dev libbenchmark-dev"
  "1000|yes|g++|no|0|sudo apt-get update;sudo apt-get $install g++ (DEBIAN_FRONTEND=noninteractive)|"
  "0|no|cmake libbenchmark-dev|no|0|apt-get update;apt-get $install cmake libbenchmark-dev (DEBIAN_FRONTEND=noninteractive)|"
  "0|no|ninja-build|yes|1|apt-get update|"
  "0|no|clang libclang-rt-14-dev|no|0|||"
  "0|no|libclang-rt-14-dev libbenchmark-dev|no|0|apt-get update;apt-get $install libclang-rt-14-dev libbenchmark-dev (DEBIAN_FRONTEND=noninteractive)||--fuzz"
)

failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r uid sudo missing aptfails want wantcalls wanterr arg <<<"$c"
  log="$work/calls"
  : > "$log"
  path="$work/bin"
  [ "$sudo" = yes ] && path="$path:$work/sudo"
  apt=""
  [ "$aptfails" = yes ] && apt=1
  err=$(PATH="$path" SHIM_UID="$uid" SHIM_MISSING="$missing" SHIM_LOG="$log" SHIM_APT_FAILS="$apt" \
        "$BASH" "$setup" ${arg:+"$arg"} 2>&1 >/dev/null)
  got=$?
  calls=$(paste -sd ';' "$log")
  what="uid $uid, sudo $sudo, missing '$missing'"
  if [ "$got" != "$want" ]; then echo "FAIL ($what): exit $got, expected $want: $err"; failed=1; fi
  if [ "$calls" != "$wantcalls" ]; then echo "FAIL ($what): calls '$calls', expected '$wantcalls'"; failed=1; fi
  if [ -n "$wanterr" ] && [[ $err != *"$wanterr"* ]]; then echo "FAIL ($what): stderr '$err' lacks '$wanterr'"; failed=1; fi
  if [ -z "$wanterr" ] && [ "$want" = 0 ] && [ -n "$err" ]; then echo "FAIL ($what): unexpected stderr '$err'"; failed=1; fi
done
exit $failed
