# The integer kernels: 1000 copies of one instruction, or of one pair, in each pass.

#include "processor/frame.inc"

kernel MOVEAXC
each_pass step=last
        .rept COPIES
        mov     eax, 347
        .endr
end_kernel

kernel MOVEAXEBX
each_pass step=last
        .rept COPIES
        mov     eax, ebx
        .endr
end_kernel

kernel XCHGEAXEBX
each_pass
        .rept COPIES
        xchg    eax, ebx
        .endr
end_kernel

kernel CMPEAXC
        mov     eax, 3
each_pass
        .rept COPIES
        cmp     eax, 247
        .endr
end_kernel

kernel CMPEAXEBX
        mov     eax, 3
        mov     ebx, 7
each_pass step=last
        .rept COPIES
        cmp     eax, ebx
        .endr
end_kernel

kernel INCEAX
each_pass
        .rept COPIES
        inc     eax
        .endr
end_kernel

kernel ADDEAXC
each_pass
        .rept COPIES
        add     eax, 425
        .endr
end_kernel

kernel ADDEAXEBX
each_pass step=last
        .rept COPIES
        add     eax, ebx
        .endr
end_kernel

kernel LEA
        mov     ebx, 100
        mov     ecx, 200
each_pass
        .rept COPIES
        lea     eax, [wide(bx) + wide(cx) * 4]
        .endr
end_kernel

kernel SHLEAXC
each_pass step=last
        .rept COPIES
        shl     eax, 2
        .endr
end_kernel

kernel SHREAXC
each_pass step=last
        .rept COPIES
        shr     eax, 2
        .endr
end_kernel

# Both factors are odd, so the running product never falls to 0.
kernel MULEBX
        mov     eax, 45
        mov     ebx, 37
each_pass
        .rept COPIES
        mul     ebx
        .endr
end_kernel

# 1 / 1 leaves its own operands behind, so no copy can fault.
kernel DIVEBX
        mov     edx, 0
        mov     eax, 1
        mov     ebx, 1
each_pass
        .rept COPIES
        div     ebx
        .endr
end_kernel

kernel NOTEAX
each_pass
        .rept COPIES
        not     eax
        .endr
end_kernel

kernel OREAXC
each_pass
        .rept COPIES
        or      eax, 5462
        .endr
end_kernel

kernel OREAXEBX
each_pass
        .rept COPIES
        or      eax, ebx
        .endr
end_kernel

kernel PUSHEAXPOPEBX
each_pass
        .rept COPIES
        push    wide(ax)
        pop     wide(bx)
        .endr
end_kernel

kernel MOVEAXL
each_pass
        .rept COPIES
        mov     eax, variable(L)
        .endr
end_kernel

kernel MOVLEAX
each_pass
        .rept COPIES
        mov     variable(L), eax
        .endr
end_kernel

kernel MOVLC
each_pass
        .rept COPIES
        mov     dword ptr variable(L), 212
        .endr
end_kernel
