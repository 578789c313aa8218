#!/usr/bin/env bash
# Builds the accuracy benchmark in the form that runs natively here, and runs it.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$(readlink -f "$0")")/../scripts/common.sh"

build_native accuracy
echo "The $preset build, at the default time per check"
exec "$root/build/$preset/accuracy"
