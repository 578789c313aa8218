# The x87 kernels: 1000 copies of one group of instructions in each pass. Every group leaves the
# register stack as deep as it found it. A kernel without a preset works on what X last held.

#include "processor/frame.inc"

#define single(name) dword ptr variable(name)

        .section .rodata
        .balign 4
root_operand:           .float 1.15
tangent_operand:        .float 123.4
arctangent_operand:     .float 13.5
base_two_operand:       .float 4.285

        .text

kernel MOVYX
each_pass
        .rept COPIES
        fld     single(X)
        fstp    single(Y)
        .endr
end_kernel

# Sets the rounding control toward zero, where it stays for the rest of the run.
kernel MOVLROUNDX
each_pass
        .rept COPIES
        fstcw   variable(CW)
        or      word ptr variable(CW), 0x0C00
        fldcw   variable(CW)
        fld     single(X)
        fistp   dword ptr variable(L)
        .endr
end_kernel

kernel FADD
each_pass step=last
        .rept COPIES
        fld     single(X)
        fld     single(Y)
        faddp   st(1), st
        fstp    single(Z)
        .endr
end_kernel

kernel FCOM
each_pass step=last
        .rept COPIES
        fld     single(X)
        fld     single(Y)
        fcompp
        fstsw   ax
        sahf
        .endr
end_kernel

kernel FMUL
each_pass step=last
        .rept COPIES
        fld     single(X)
        fld     single(Y)
        fmulp   st(1), st
        fstp    single(Z)
        .endr
end_kernel

kernel FDIV
each_pass step=last
        .rept COPIES
        fld     single(X)
        fld     single(Y)
        fdivp   st(1), st
        fstp    single(Z)
        .endr
end_kernel

kernel MOVYABSX
each_pass
        .rept COPIES
        fld     single(X)
        fabs
        fstp    single(Y)
        .endr
end_kernel

kernel MOVYSQRTX, preset=root_operand
each_pass
        .rept COPIES
        fld     single(X)
        fsqrt
        fstp    single(Y)
        .endr
end_kernel

kernel MOVYSINX
each_pass
        .rept COPIES
        fld     single(X)
        fsin
        fstp    single(Y)
        .endr
end_kernel

kernel MOVSCSINCOSX
each_pass
        .rept COPIES
        fld     single(X)
        fsincos
        fstp    single(Y)
        fstp    single(Z)
        .endr
end_kernel

# fptan pushes 1 on top of the tangent, which therefore ends up in W.
kernel MOVYTANX, preset=tangent_operand
each_pass
        .rept COPIES
        fld     single(X)
        fptan
        fstp    single(Y)
        fstp    single(W)
        .endr
end_kernel

# With the operands in this order it is the arctangent of 1 / X.
kernel MOVYARCTANX, preset=arctangent_operand
each_pass
        .rept COPIES
        fld1
        fld     single(X)
        fpatan
        fstp    single(Y)
        .endr
end_kernel

# fscale takes only the integer part of X.
kernel MOVYEXP2X, preset=base_two_operand
each_pass
        .rept COPIES
        fld     single(X)
        fld1
        fscale
        fstp    single(Y)
        fstp    single(W)
        .endr
end_kernel

kernel MOVYLOG2X, preset=base_two_operand
each_pass
        .rept COPIES
        fld1
        fld     single(X)
        fyl2x
        fstp    single(Y)
        .endr
end_kernel
