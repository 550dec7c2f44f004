#!/usr/bin/env bash
# Runs a test program on a virtual display of its own, so window tests need no desktop and do
# not disturb one. The driver's one-time allocations are not the program's leaks.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS="suppressions=$here/lsan-driver.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Software rendering everywhere gives the same pixels on every machine.
export LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"
