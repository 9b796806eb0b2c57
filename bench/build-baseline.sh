#!/usr/bin/env bash
# Builds the engine library of another commit, for comparing engines in one
# run: the commit's tree is exported (git archive) into DIR/src and its
# VORN32 built optimised into DIR/build; the library's path is printed last.
#   bench/build-baseline.sh [commit] [dir]     (default: 98abb75 build-base)
#   build/bench/rating_throughput_bench --baseline="$(bench/build-baseline.sh | tail -1)"
set -euo pipefail
cd "$(dirname "$0")/.."
commit=${1:-98abb75}
dir=${2:-build-base}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
if [ "$(cat "$dir/commit" 2>/dev/null)" != "$(git rev-parse "$commit")" ]; then
  rm -rf "$dir/src"
  mkdir -p "$dir/src"
  git archive "$commit" | tar -x -C "$dir/src"
  git rev-parse "$commit" > "$dir/commit"
fi
cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ > "$dir/configure.log"
cmake --build "$dir/build" --target VORN32 -j "${JOBS:-4}" > "$dir/build.log"
echo "$dir/build/ZQDATA/VORN32.so"
