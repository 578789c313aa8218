# shellcheck shell=bash
# Set-up and building, for the scripts that source this file. Nothing here reads standard input or
# writes to standard output: both belong to the program.

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

die() {
    echo "opmeter: $*" >&2
    exit 1
}

# Runs a command, and shows what it printed only if it fails.
quietly() {
    local output
    output=$("$@" </dev/null 2>&1) && return
    echo "$output" >&2
    die "failed: $*"
}

# Looks for what a Debian package provides, so that the answer holds on other systems too.
is_present() {
    case $1 in
    g++-multilib) g++ -m32 -x c++ -include string -o /dev/null - <<<'int main() {}' ;;
    doctest-dev) g++ -E -x c++ -include doctest/doctest.h /dev/null ;;
    qemu-user) command -v qemu-i386 ;;
    *) command -v "$1" ;;
    esac &>/dev/null
}

install_missing() {
    local package missing=() as_root=()
    for package; do
        is_present "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    is_present apt-get || die "please install these packages (Debian's names): ${missing[*]}"
    if ((EUID != 0)); then
        is_present sudo || die "please install these packages as root: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "opmeter: installing ${missing[*]}" >&2
    # One unreachable package source need not stop the installation.
    "${as_root[@]}" apt-get update </dev/null &>/dev/null || true
    # What qemu-user recommends would register the emulator with the kernel.
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

install_build_tools() {
    [[ $(uname -m) == @(x86_64|i?86) ]] || die "this program needs an x86 processor"
    install_missing g++ make cmake
}

# build PRESET TARGET
build() {
    quietly cmake -S "$root" --preset "$1"
    quietly cmake --build "$root/build/$1" --target "$2" --parallel "$(nproc)"
}

# Builds a target in the form that runs natively here, and leaves that form's name in $preset.
build_native() {
    install_build_tools
    preset=x86_64
    if "$root/scripts/i386-is-native.sh"; then
        preset=i386
        install_missing g++-multilib
    fi
    build "$preset" "$1"
}
