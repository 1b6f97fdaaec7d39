#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test under CTest; builds the libraries
# and the runner with clang as well (warnings as errors, no tests run there).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
cmake --preset asan >/dev/null
cmake --preset clang >/dev/null
# The clang tree is built beside the sanitizer tree and the tests, at a lower priority: it takes the cores the
# sanitizer tree leaves idle while it links its libraries and test programs, and those the tests leave idle. Its
# output goes to a log, shown when it fails.
mkdir -p build
clang_log=build/clang-build.log
nice -n 10 cmake --build --preset clang -j "$jobs" >"$clang_log" 2>&1 &
clang_build=$!
clang_result() {
  if wait "$clang_build"; then
    echo "clang build: done (warnings as errors)"
  else
    cat "$clang_log"
    echo "clang build: FAILED" >&2
    return 1
  fi
}
if ! cmake --build --preset asan -j "$jobs"; then
  clang_result || true
  exit 1
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
tests=0
ctest --preset asan -j "$jobs" || tests=$?
clang_result
exit "$tests"
