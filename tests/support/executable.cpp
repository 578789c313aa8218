#include "support/executable.h"

#include "support/child.h"

namespace {

template <typename Entry>
std::vector<Entry> table_at(const std::string& image, std::size_t offset, std::size_t count) {
    std::vector<Entry> table(count);
    image.copy(reinterpret_cast<char*>(table.data()), count * sizeof(Entry), offset);
    return table;
}

} // namespace

Executable::Executable(const std::filesystem::path& path)
    : image(contents(path)), header(table_at<ElfW(Ehdr)>(image, 0, 1).front()),
      segments(table_at<ElfW(Phdr)>(image, header.e_phoff, header.e_phnum)),
      sections(table_at<ElfW(Shdr)>(image, header.e_shoff, header.e_shnum)) {
    for (const auto& section : sections) {
        if (section.sh_type != SHT_SYMTAB)
            continue;
        const char* const names = &image[sections[section.sh_link].sh_offset];
        const std::size_t count = section.sh_size / section.sh_entsize;
        for (const auto& symbol : table_at<ElfW(Sym)>(image, section.sh_offset, count))
            symbols[names + symbol.st_name] = symbol;
    }
}

std::string Executable::section_of(const ElfW(Sym) & symbol) const {
    return &image[sections[header.e_shstrndx].sh_offset + sections[symbol.st_shndx].sh_name];
}

std::string Executable::bytes_of(const ElfW(Sym) & symbol) const {
    const auto& section = sections[symbol.st_shndx];
    return image.substr(section.sh_offset + (symbol.st_value - section.sh_addr), symbol.st_size);
}
