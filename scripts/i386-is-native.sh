#!/usr/bin/env bash
# Succeeds if this system starts i386 programs by itself. Needs only the assembler and the linker.
set -eu

# Not in /tmp, which may forbid running programs.
build=$(dirname "$(readlink -f "$0")")/../build
mkdir -p "$build"
folder=$(mktemp -d "$build/probe.XXXXXX")
trap 'rm -r "$folder"' EXIT

# The probe writes empty lines for as long as somebody could read them.
as --32 -o "$folder/probe.o" <<'END'
        .intel_syntax noprefix
        .globl  _start
_start: push    10
again:  mov     eax, 4          # write
        mov     ebx, 1
        mov     ecx, esp
        mov     edx, 1
        int     0x80
        cmp     eax, 1
        je      again
        mov     eax, 1          # exit
        int     0x80
END
ld -m elf_i386 -o "$folder/probe" "$folder/probe.o"

# An emulator that is registered with the kernel would start it too, but is then the process's file.
exec 3< <(exec "$folder/probe" 2>/dev/null)
read -r -u 3 && [[ /proc/$!/exe -ef $folder/probe ]]
