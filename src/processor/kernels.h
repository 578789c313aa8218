// The integer and jump kernels. Each is a TPROC.
#pragma once

#include <cstdint>

extern "C" {
// C linkage keeps the symbol names plain. The kernel order test finds each kernel in the
// executable's symbol table and compares names such as MOVEAXC, which C++ mangling would change.
void MOVEAXC(std::int32_t passes);
void MOVEAXEBX(std::int32_t passes);
void XCHGEAXEBX(std::int32_t passes);
void CMPEAXC(std::int32_t passes);
void CMPEAXEBX(std::int32_t passes);
void INCEAX(std::int32_t passes);
void ADDEAXC(std::int32_t passes);
void ADDEAXEBX(std::int32_t passes);
void LEA(std::int32_t passes);
void SHLEAXC(std::int32_t passes);
void SHREAXC(std::int32_t passes);
void MULEBX(std::int32_t passes);
void DIVEBX(std::int32_t passes);
void NOTEAX(std::int32_t passes);
void OREAXC(std::int32_t passes);
void OREAXEBX(std::int32_t passes);
void PUSHEAXPOPEBX(std::int32_t passes);
void MOVEAXL(std::int32_t passes);
void MOVLEAX(std::int32_t passes);
void MOVLC(std::int32_t passes);

// The jump kernels go through the same TPROC scaling, so a pass has to make up units_per_pass
// units here too.
void JMPNEXTC30(std::int32_t passes);
void JMPBACKC30(std::int32_t passes);
void NEXTYDC30(std::int32_t passes);
void BACKYDC30(std::int32_t passes);
void NEXTNEYD(std::int32_t passes);
void BACKNEYD(std::int32_t passes);
}
