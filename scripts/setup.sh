#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing; with all of them present it does
# nothing. Without root it uses sudo, and without sudo it prints the apt-get line to run and fails.
# libbenchmark-dev is optional, as the build skips the benchmarks without it: it is installed only together
# with a package the build needs. `setup.sh --fuzz` also needs clang and its fuzzing runtime, for the fuzzing build
# (-DCATHOME_FUZZ=ON).
set -euo pipefail
fuzz=()
[ "${1:-}" = --fuzz ] && fuzz=(clang libclang-rt-14-dev)
needed=(g++ cmake ninja-build libgtest-dev libsqlite3-dev "${fuzz[@]}")
optional=(libbenchmark-dev)

missing() { for pkg in "$@"; do dpkg -s "$pkg" >/dev/null 2>&1 || echo "$pkg"; done; }
mapfile -t need < <(missing "${needed[@]}")
mapfile -t extra < <(missing "${optional[@]}")
[ ${#need[@]} -eq 0 ] && exit 0

packages=("${need[@]}" "${extra[@]}")
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup.sh: the build needs Debian packages that are not installed; run as root:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${packages[*]}" >&2
  exit 1
fi
echo "installing: ${packages[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${packages[@]}"
