#!/usr/bin/env bash
# System calls per rating in steady state: strace -c over a mix rated 0
# rounds and ROUNDS rounds (default 300) on each engine, for each mix
# (classes: the class-tariff harness of bench/shipments; samples: every
# sample shipment), on 1 and on 8 threads; the difference, divided by the
# ratings made, is printed per call name. With --baseline=PATH (a VORN32.so
# from bench/build-baseline.sh) the baseline engine is counted as well.
#   bench/count-syscalls.sh [build-dir] [rounds] [--baseline=PATH]
set -euo pipefail
build=build
rounds=300
baseline=
positional=0
for arg in "$@"; do
  case $arg in
    --baseline=*) baseline=${arg#--baseline=} ;;
    *) if [ $positional -eq 0 ]; then build=$arg; else rounds=$arg; fi; positional=$((positional + 1)) ;;
  esac
done
program=$build/bench/rating_syscalls
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
count() {  # rounds, output file, options...: "name calls" per line
  local n=$1 out=$2; shift 2
  strace -f -c -U name,calls -o "$tmp/raw" "$program" "$n" "$@" > "$tmp/ratings"
  awk 'NF == 2 && $1 != "total" && $2 ~ /^[0-9]+$/ { print $1, $2 }' "$tmp/raw" | sort > "$out"
}
report() {  # label, options...
  local label=$1; shift
  count 0 "$tmp/base" "$@"
  count "$rounds" "$tmp/many" "$@"
  local ratings
  ratings=$(awk '{ print $1 }' "$tmp/ratings")
  echo "== $label"
  join -a 2 -e 0 -o 0,1.2,2.2 "$tmp/base" "$tmp/many" |
    awk -v n="$ratings" '{ d = ($3 - $2) / n; total += d; if (d > 0.005) printf "%-16s %7.2f\n", $1, d }
                         END { printf "%-16s %7.2f  per rating (%d ratings)\n", "total", total, n }' |
    sort -k2 -n -r
}
engines=("current=$build/ZQDATA/VORN32.so")
[ -n "$baseline" ] && engines+=("baseline=$baseline")
for entry in "${engines[@]}"; do
  name=${entry%%=*}
  path=${entry#*=}
  for mix in classes samples; do
    for threads in 1 8; do
      report "$name engine, $mix, $threads thread(s)" --engine="$path" --mix="$mix" --threads="$threads"
    done
  done
done
