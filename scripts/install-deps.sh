#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing (as root, through apt-get).
set -euo pipefail
# clang: the second compiler the libraries and the runner are built with (scripts/run-tests.sh); libxml2: the
# conforming parser the sales-order export test reads its files back with; libsimdjson-dev: the fast reader of plans;
# lld: the linker that lays out the release builds' functions by cmake/link-order.txt (without it the default linker
# links them in the compiler's order).
packages=(cmake make g++ clang libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libpugixml-dev libxml2-dev libsimdjson-dev lld)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get install -y "${missing[@]}" || { $sudo_cmd apt-get update && $sudo_cmd apt-get install -y "${missing[@]}"; }
fi
