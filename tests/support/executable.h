// A linked program of the test's own build, read from its file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <link.h>

struct Executable {
    explicit Executable(const std::filesystem::path& path);

    std::string section_of(const ElfW(Sym) & symbol) const;
    std::string bytes_of(const ElfW(Sym) & symbol) const;

    std::string image;
    ElfW(Ehdr) header{};
    std::vector<ElfW(Phdr)> segments;
    std::vector<ElfW(Shdr)> sections;
    std::map<std::string, ElfW(Sym)> symbols;
};
