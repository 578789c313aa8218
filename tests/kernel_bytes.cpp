// Every byte of the 46 kernels in the real program, against listings in hexadecimal.

#include "support/executable.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <sstream>

namespace {

constexpr bool is_x86_64 = sizeof(void*) == 8;

const Executable program(OPMETER_PROGRAM);

std::string little_endian(std::int64_t value, int length) {
    std::string bytes;
    for (int place = 0; place < length; ++place)
        bytes += static_cast<char>(value >> 8 * place);
    return bytes;
}

// A kernel as it should be. A listing is i386 code with semicolons between its instructions; in it
// [NAME] is a variable as an operand, &NAME is an address, and count and size are frame bytes.
class Expected {
public:
    Expected(const std::string& name, int arguments)
        : name(name), symbol(program.symbols.at(name)) {
        add(is_x86_64 ? "55; 48 89 E5; 53; 56; 57; 57" : "55; 89 E5; 53; 56; 57; FF 75 08");
        if (arguments == 2)
            add(is_x86_64 ? "56" : "FF 75 0C");
        add("FC");
    }

    void add(const std::string& listing, int copies = 1) {
        for (int copy = 0; copy < copies; ++copy) {
            std::istringstream instructions(listing);
            for (std::string text; std::getline(instructions >> std::ws, text, ';');)
                add_instruction(is_x86_64 ? in_64_bit_mode(text) : text);
        }
    }

    void add_jump(const std::string& opcode, std::int64_t displacement, int length) {
        add(opcode);
        bytes += little_endian(displacement, length);
    }

    void mark_loop() { loop = bytes.size(); }

    void close_loop(const std::string& opcode, int length) {
        add(opcode);
        bytes += little_endian(loop - std::ssize(bytes) - length, length);
    }

    void check() {
        add(is_x86_64 ? "48 8B 5D F8; 48 8B 75 F0; 48 8B 7D E8" : "8B 5D FC; 8B 75 F8; 8B 7D F4");
        add("C9; C3");

        CAPTURE(name);
        CHECK(symbol.st_info == ELF32_ST_INFO(STB_GLOBAL, STT_FUNC));
        CHECK(program.section_of(symbol) == ".text");
        CHECK(symbol.st_value % 64 == 0);
        CHECK(symbol.st_size == bytes.size());
        const std::string linked = program.bytes_of(symbol);
        const auto bytes_alike = std::ranges::mismatch(bytes, linked).in1 - bytes.begin();
        CHECK(bytes_alike == std::ssize(bytes));
    }

private:
    static std::string in_64_bit_mode(const std::string& instruction) {
        static const std::map<std::string, std::string> forced = {
            {"40", "FF C0"},         {"46", "FF C6"},         {"47", "FF C7"},
            {"A1 [L]", "8B 05 [L]"}, {"A3 [L]", "89 05 [L]"},
        };
        return forced.contains(instruction) ? forced.at(instruction) : instruction;
    }

    static std::int64_t address_of(const std::string& variable) {
        if (variable == "OZY+4M")
            return address_of("OZY") + 0x40'0000;
        return static_cast<std::int64_t>(program.symbols.at(variable).st_value);
    }

    void add_instruction(const std::string& text) {
        std::istringstream words(text);
        std::size_t operand_place = 0;
        std::int64_t operand = 0;
        for (std::string word; words >> word;) {
            if (word.front() == '[') {
                operand_place = bytes.size();
                operand = address_of(word.substr(1, word.size() - 2));
                bytes += little_endian(operand, 4);
            } else if (word.front() == '&') {
                bytes += little_endian(address_of(word.substr(1)), 4);
            } else if (word == "count") {
                bytes += is_x86_64 ? '\xE0' : '\xF0';
            } else if (word == "size") {
                bytes += is_x86_64 ? '\xD8' : '\xEC';
            } else {
                bytes += static_cast<char>(std::stoi(word, nullptr, 16));
            }
        }
        if (is_x86_64 && operand_place != 0) {
            const auto next_instruction = static_cast<std::int64_t>(symbol.st_value + bytes.size());
            bytes.replace(operand_place, 4, little_endian(operand - next_instruction, 4));
        }
    }

    std::string name;
    ElfW(Sym) symbol;
    std::string bytes;
    std::int64_t loop = 0;
};

enum Step { before, after };

struct Frame {
    std::string name;
    Step step = before;
    std::string set_up{};
    std::string preset{};
};

void check_kernel(const Frame& frame, const auto& add_work) {
    Expected code(frame.name, 1);
    if (!frame.preset.empty())
        code.add("BF &X; BE &" + frame.preset + "; FC; B9 04 00 00 00; F3 A4");
    code.add("BE 00 00 00 00");
    code.add(frame.set_up);
    code.mark_loop();
    code.add(frame.step == before ? "46" : "");
    add_work(code);
    code.add(frame.step == after ? "46" : "");
    code.add("3B 75 count");
    code.close_loop("0F 85", 4);
    code.check();
}

const std::string filler = "90 90 90 90 90 90 90 90 90 90 90 90 90 90 90 "
                           "90 90 90 90 90 90 90 90 90 90 90 90 90 90 90";

} // namespace

TEST_CASE("the straight-line kernels") {
    // clang-format off
    const struct {
        Frame frame;
        std::string unit;
    } cases[] = {
        {{"MOVEAXC", after},    "B8 5B 01 00 00"},
        {{"MOVEAXEBX", after},  "89 D8"},
        {{"XCHGEAXEBX"},        "93"},
        {{"CMPEAXC", before, "B8 03 00 00 00"},                 "3D F7 00 00 00"},
        {{"CMPEAXEBX", after, "B8 03 00 00 00; BB 07 00 00 00"}, "39 D8"},
        {{"INCEAX"},            "40"},
        {{"ADDEAXC"},           "05 A9 01 00 00"},
        {{"ADDEAXEBX", after},  "01 D8"},
        {{"LEA", before, "BB 64 00 00 00; B9 C8 00 00 00"},     "8D 04 8B"},
        {{"SHLEAXC", after},    "C1 E0 02"},
        {{"SHREAXC", after},    "C1 E8 02"},
        {{"MULEBX", before, "B8 2D 00 00 00; BB 25 00 00 00"},  "F7 E3"},
        {{"DIVEBX", before, "BA 00 00 00 00; B8 01 00 00 00; BB 01 00 00 00"}, "F7 F3"},
        {{"NOTEAX"},            "F7 D0"},
        {{"OREAXC"},            "0D 56 15 00 00"},
        {{"OREAXEBX"},          "09 D8"},
        {{"PUSHEAXPOPEBX"},     "50; 5B"},
        {{"MOVEAXL"},           "A1 [L]"},
        {{"MOVLEAX"},           "A3 [L]"},
        {{"MOVLC"},             "C7 05 [L] D4 00 00 00"},

        {{"MOVYX"},        "D9 05 [X]; D9 1D [Y]"},
        {{"MOVLROUNDX"},   "9B; D9 3D [CW]; 66 81 0D [CW] 00 0C; D9 2D [CW]; D9 05 [X]; DB 1D [L]"},
        {{"FADD", after},  "D9 05 [X]; D9 05 [Y]; DE C1; D9 1D [Z]"},
        {{"FCOM", after},  "D9 05 [X]; D9 05 [Y]; DE D9; 9B; DF E0; 9E"},
        {{"FMUL", after},  "D9 05 [X]; D9 05 [Y]; DE C9; D9 1D [Z]"},
        {{"FDIV", after},  "D9 05 [X]; D9 05 [Y]; DE F9; D9 1D [Z]"},
        {{"MOVYABSX"},     "D9 05 [X]; D9 E1; D9 1D [Y]"},
        {{"MOVYSQRTX", before, "", "root_operand"},
                           "D9 05 [X]; D9 FA; D9 1D [Y]"},
        {{"MOVYSINX"},     "D9 05 [X]; D9 FE; D9 1D [Y]"},
        {{"MOVSCSINCOSX"}, "D9 05 [X]; D9 FB; D9 1D [Y]; D9 1D [Z]"},
        {{"MOVYTANX", before, "", "tangent_operand"},
                           "D9 05 [X]; D9 F2; D9 1D [Y]; D9 1D [W]"},
        {{"MOVYARCTANX", before, "", "arctangent_operand"},
                           "D9 E8; D9 05 [X]; D9 F3; D9 1D [Y]"},
        {{"MOVYEXP2X", before, "", "base_two_operand"},
                           "D9 05 [X]; D9 E8; D9 FD; D9 1D [Y]; D9 1D [W]"},
        {{"MOVYLOG2X", before, "", "base_two_operand"},
                           "D9 E8; D9 05 [X]; D9 F1; D9 1D [Y]"},
    };
    // clang-format on
    for (const auto& row : cases)
        check_kernel(row.frame, [&](Expected& code) { code.add(row.unit, 1000); });
}

TEST_CASE("the jump kernels") {
    check_kernel({"JMPNEXTC30"}, [](Expected& code) { code.add("EB 1E;" + filler, 1000); });
    check_kernel({"JMPBACKC30"}, [](Expected& code) {
        code.add("E9 E5 7C 00 00; E9 00 7D 00 00; EB F9;" + filler);
        code.add("EB DE;" + filler, 999);
    });
    check_kernel({"NEXTYDC30"}, [](Expected& code) {
        code.add("B8 00 00 00 00; 83 F8 00");
        code.add("74 1E;" + filler, 1000);
    });
    check_kernel({"BACKYDC30"}, [](Expected& code) {
        code.add("B8 00 00 00 00; 83 F8 00; E9 E5 7C 00 00; E9 E2 7C 00 00; 74 F9;" + filler);
        code.add("74 DE;" + filler, 998);
        code.add("74 DE");
    });
    check_kernel({"NEXTNEYD"}, [](Expected& code) {
        code.add("B8 00 00 00 00; 83 F8 01");
        for (int displacement = 5910; displacement >= 42; displacement -= 6)
            code.add_jump("0F 84", displacement, 4);
        for (int displacement = 40; displacement >= 0; displacement -= 2)
            code.add_jump("74", displacement, 1);
    });
    check_kernel({"BACKNEYD"}, [](Expected& code) {
        code.add("B8 00 00 00 00; 83 F8 01");
        for (int displacement = -2; displacement >= -126; displacement -= 2)
            code.add_jump("74", displacement, 1);
        for (int displacement = -132; displacement >= -5748; displacement -= 6)
            code.add_jump("0F 84", displacement, 4);
    });
}

TEST_CASE("the memory kernels") {
    struct Form {
        std::string set_up, pass_start, pass_end;
    };
    const Form access = {.set_up = "BF 00 00 00 00; 8B 5D count",
                         .pass_start = "BE 00 00 00 00; 8D 05 [OZY]; 8B 55 size; 01 C6; 01 C2",
                         .pass_end = "47; 39 DF"};
    const Form copy = {.set_up = "8D 05 [OZY]; 8D 1D [OZY+4M]; 8B 4D size; BF 00 00 00 00",
                       .pass_start = "BE 00 00 00 00",
                       .pass_end = "47; 3B 7D count"};
    // clang-format off
    const struct {
        std::string name;
        Form form;
        std::string element_loop;
    } cases[] = {
        {"WRITE32BIT0TOOZY",    access, "C7 06 00 00 00 00; 83 C6 04; 39 D6; 75 F3"},
        {"WRITE16BIT0TOOZY",    access, "66 C7 06 00 00; 83 C6 02; 39 D6; 75 F4"},
        {"READ32BITECXFROMOZY", access, "8B 0E; 83 C6 04; 39 D6; 75 F7"},
        {"READ16BITCXFROMOZY",  access, "66 8B 0E; 83 C6 02; 39 D6; 75 F6"},
        {"COPY32BITOZYAREA",    copy,   "83 C6 04; 8B 14 30; 89 14 33; 39 CE; 75 F3"},
        {"COPY16BITOZYAREA",    copy,   "83 C6 02; 66 8B 14 30; 66 89 14 33; 39 CE; 75 F1"},
    };
    // clang-format on
    for (const auto& row : cases) {
        Expected code(row.name, 2);
        code.add(row.form.set_up);
        code.mark_loop();
        code.add(row.form.pass_start + ";" + row.element_loop + ";" + row.form.pass_end);
        code.close_loop("75", 1);
        code.check();
    }
}

TEST_CASE("the program lies at fixed addresses, and nothing in it is both writable and code") {
    CHECK(program.header.e_type == ET_EXEC);
    CHECK(program.symbols.at("OZY").st_value % 4096 == 0);
    CHECK(program.symbols.at("OZY").st_size == 8'388'608);
    CHECK(std::ranges::count(program.segments, PT_GNU_STACK, &ElfW(Phdr)::p_type) == 1);
    for (const auto& segment : program.segments)
        CHECK((segment.p_flags & (PF_W | PF_X)) != (PF_W | PF_X));
}
