# The memory kernels: each pass walks one block at the start of OZY, one element per step.
# edi counts the passes.

#include "platform/routine.inc"

        .equ    UPPER_HALF, 4 * 1024 * 1024

# The access is one instruction, on the element that esi points to.
.macro access_kernel name, element_size, access:vararg
        routine \name, arguments=2
        mov     edi, 0
        mov     ebx, PASS_COUNT
0:      mov     esi, 0
        lea     eax, variable(OZY)
        mov     edx, BLOCK_SIZE
        add     esi, eax
        add     edx, eax
1:      \access
        add     esi, \element_size
        cmp     esi, edx
        jne     1b
        inc     edi
        cmp     edi, ebx
        jne     0b
        end_routine
.endm

# The offset advances before the access, so what is copied lies one element into each half.
.macro copy_kernel name, element_size, register
        routine \name, arguments=2
        lea     eax, variable(OZY)
        lea     ebx, variable(OZY + UPPER_HALF)
        mov     ecx, BLOCK_SIZE
        mov     edi, 0
0:      mov     esi, 0
1:      add     esi, \element_size
        mov     \register, [wide(ax) + wide(si)]
        mov     [wide(bx) + wide(si)], \register
        cmp     esi, ecx
        jne     1b
        inc     edi
        cmp     edi, PASS_COUNT
        jne     0b
        end_routine
.endm

access_kernel   WRITE32BIT0TOOZY,       4,      mov dword ptr [wide(si)], 0
access_kernel   WRITE16BIT0TOOZY,       2,      mov word ptr [wide(si)], 0
access_kernel   READ32BITECXFROMOZY,    4,      mov ecx, [wide(si)]
access_kernel   READ16BITCXFROMOZY,     2,      mov cx, [wide(si)]
copy_kernel     COPY32BITOZYAREA,       4,      edx
copy_kernel     COPY16BITOZYAREA,       2,      dx
