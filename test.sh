#!/usr/bin/env bash
# Installs what is missing, then builds everything for i386 and x86_64 and runs all tests on both.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$(readlink -f "$0")")/scripts/common.sh"

install_build_tools
install_missing g++-multilib doctest-dev
"$root/scripts/i386-is-native.sh" || install_missing qemu-user

for preset in i386 x86_64; do
    echo "Building and testing $preset"
    build "$preset" all
    ctest --test-dir "$root/build/$preset" --output-on-failure --no-tests=error
done
