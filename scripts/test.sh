#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests.
#   ./scripts/test.sh             every test, normal build in build/
#   ./scripts/test.sh --sanitize  every test built with clang under AddressSanitizer (leak detection
#                                 on) and UndefinedBehaviorSanitizer, in build-asan/
#   ./scripts/test.sh --thread    the tests of code that runs threads (main-thread posting, the
#                                 settings store's save worker, web requests and the services that
#                                 make them) and of the purchase ledger, under ThreadSanitizer, in
#                                 build-tsan/
#   ./scripts/test.sh --crash     the game killed at random moments of play, saves and purchases,
#                                 a hundred times (label "crash"), in build/
#   ./scripts/test.sh --release   every test in an optimized Release build, in build-release/: the
#                                 optimizer's own warnings (which stop the build) show only there
# The tests labelled "crash" or "soak" are long and run only on request.
# A sanitizer report stops the test program, so its test fails. Suppressions in .ci/sanitizers/
# name third-party libraries only.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
MODE="${1:-}"
JOBS="${JOBS:-$(nproc)}"
SUPPRESSIONS="$PWD/.ci/sanitizers"
export HF_SOURCE_DIR="$PWD"
LONG='^(crash|soak)$'

case "$MODE" in
  "")
    BUILD_DIR="${BUILD_DIR:-build}"
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD_DIR" -j "$JOBS"
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 600 -LE "$LONG"
    ;;
  --crash)
    BUILD_DIR="${BUILD_DIR:-build}"
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD_DIR" -j "$JOBS" --target hoverfire test_proof_crash
    ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 1800 -L '^crash$'
    ;;
  --release)
    BUILD_DIR="${BUILD_DIR:-build-release}"
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$BUILD_DIR" -j "$JOBS"
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 600 -LE "$LONG"
    ;;
  --sanitize)
    BUILD_DIR="${BUILD_DIR:-build-asan}"
    CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DHF_SANITIZE=address,undefined -DHF_BUILD_BENCH=OFF >/dev/null
    cmake --build "$BUILD_DIR" -j "$JOBS"
    # Mesa's GL library loads its software driver per display and unloads it when the display
    # closes; LeakSanitizer then sees the driver's caches from a module that is gone and cannot
    # tell whose they are. Keeping the driver loaded for the whole process leaves them reachable.
    MESA_DRIVER="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)"
    if [ -n "$MESA_DRIVER" ]; then export LD_PRELOAD="$MESA_DRIVER"; fi
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1"
    export LSAN_OPTIONS="suppressions=$SUPPRESSIONS/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 900 -LE "$LONG"
    ;;
  --thread)
    BUILD_DIR="${BUILD_DIR:-build-tsan}"
    THREADED=(test_engine_core test_engine_platform test_core_store test_services_consent test_services_xpromo
              test_economy_purchases)
    CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DHF_SANITIZE=thread -DHF_BUILD_BENCH=OFF >/dev/null
    cmake --build "$BUILD_DIR" -j "$JOBS" --target "${THREADED[@]}"
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$SUPPRESSIONS/tsan.supp"
    for t in "${THREADED[@]}"; do
      "$BUILD_DIR/tests/$t" --gtest_brief=1
    done
    ;;
  *)
    echo "usage: $0 [--release | --sanitize | --thread | --crash]" >&2
    exit 2
    ;;
esac
