#!/usr/bin/env bash
# Installs what is missing, builds opmeter and starts it in the current directory.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$(readlink -f "$0")")/scripts/common.sh"

build_native opmeter

printf 'opmeter: starting the %s build; Ctrl-\\ stops a run\n' "$preset" >&2
if [[ -t 1 && -t 2 ]]; then
    sleep 2 # the program begins by clearing the screen
fi
exec "$root/build/$preset/opmeter"
