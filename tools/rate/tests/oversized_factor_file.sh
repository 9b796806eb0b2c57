#!/usr/bin/env bash
# A data set whose factor file is a 3 GB hole, rated with the address space
# held to 2 GB (in kilobytes, or "unlimited" where a sanitizer's shadow
# memory needs more): the tool must say the engine's code and fail, directly
# and through Ratekit32, never print a quote.
#   oversized_factor_file.sh <rate tool> <data directory> <shipment> [<address space limit>]
set -uo pipefail
tool=$1 data=$2 shipment=$3 limit=${4:-2000000}
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$data"/. "$copy"/
truncate -s 0 "$copy/NACLASS1.F01"
truncate -s 3G "$copy/NACLASS1.F01"
status=0
for through in "" --ratekit; do
  output=$( (ulimit -v "$limit"; "$tool" "$shipment" --data "$copy" $through) 2>&1)
  code=$?
  echo "rate $through: exit $code"
  echo "$output"
  if [ "$code" -eq 0 ] || grep -q "Net charge\|Gross charge" <<<"$output" || ! grep -q "0210" <<<"$output"; then
    status=1
  fi
done
exit $status
