#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, default 60), all at once. Any finding fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${PELLIMOR_FUZZ_BUILD_DIR:-$top/build-fuzz}
seconds=${FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELLIMOR_FUZZ=ON -DPELLIMOR_TESTS=OFF -DPELLIMOR_BENCH=OFF >/dev/null
# Only the fuzz targets (and what they link), not the game and its front end.
targets=()
for src in "$top"/fuzz/*.cpp; do
  name=${src##*/}
  targets+=("fuzz_${name%.cpp}")
done
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

pids=()
names=()
for t in "${targets[@]}"; do
  target="$build/$t"
  [ -x "$target" ] || continue
  name=${target##*/fuzz_}
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$top/fuzz/seeds/$name" ] && seeds=("$top/fuzz/seeds/$name")
  "$target" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/crash-$name-" >"$build/fuzz-$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: no finding in ${seconds}s"
  else
    echo "fuzz ${names[$i]}: FOUND A PROBLEM"
    tail -40 "$build/fuzz-${names[$i]}.log"
    failed=1
  fi
done
exit $failed
