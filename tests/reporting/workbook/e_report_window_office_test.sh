#!/usr/bin/env bash
# A shown report in a real window: a virtual display of its own with a window
# manager, then the test program, which clicks with xdotool.
set -euo pipefail
shots=${PLAT_SHOTS:-}
source "$(dirname "$0")/../../support/real_window.sh"
start_display
"$1"
