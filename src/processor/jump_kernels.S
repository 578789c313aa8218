# The jump kernels: a chain of 1000 jumps in each pass. YD marks conditional jumps that are taken,
# NEYD ones that are not, and C30 the 30 filler bytes behind each jump, which never run.

#include "processor/frame.inc"

        .equ    FILLER_BYTES, 30
        .equ    STRIDE, 2 + FILLER_BYTES

.macro filler
        .fill   FILLER_BYTES, 1, 0x90
.endm

# No jump changes the flags, so this one compare decides every jump of the pass.
.macro compare_zero_with number
        mov     eax, 0
        cmp     eax, \number
.endm

.macro forward_chain jump
        .rept COPIES
        \jump   . + STRIDE
        filler
        .endr
.endm

# Is entered at its far end, and leaves for the label 3, which the kernel places behind it.
.macro backward_chain jump
        jmp     2f
1:      jmp     3f
        \jump   1b
        .rept COPIES - 2
        filler
        \jump   . - STRIDE
        .endr
        filler
2:      \jump   . - STRIDE
.endm

kernel JMPNEXTC30
each_pass
        forward_chain jmp
end_kernel

kernel JMPBACKC30
each_pass
        backward_chain jmp
        filler
3:
end_kernel

kernel NEXTYDC30
each_pass
        compare_zero_with 0
        forward_chain je
end_kernel

kernel BACKYDC30
each_pass
        compare_zero_with 0
        backward_chain je
3:
end_kernel

# The mix of forms is part of the test, and the assembler would shorten every jump that it can.
kernel NEXTNEYD
each_pass
        compare_zero_with 1
        .rept 979
        {disp32} je 1f
        .endr
        .rept 21
        je      1f
        .endr
1:
end_kernel

# Here too: the first of the near jumps could be a short one.
kernel BACKNEYD
each_pass
        compare_zero_with 1
1:
        .rept 63
        je      1b
        .endr
        .rept 937
        {disp32} je 1b
        .endr
end_kernel
