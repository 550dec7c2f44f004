#!/bin/bash
# Runs the program for one simulated second on a fresh data folder and compares everything it
# wrote on the console with the golden start-up log. The locale is fixed so that the device
# language, which the log names, is the same on every machine.
set -euo pipefail
arena=$1
golden=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
env -u LANGUAGE LC_ALL=C.UTF-8 LANG=C.UTF-8 "$arena" --headless --seconds 1 --data-dir "$data" \
  >"$data/summary.txt" 2>"$data/console.txt"
diff -u "$golden" "$data/console.txt"
