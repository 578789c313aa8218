// A text of at most 255 characters that needs no heap. What does not fit is dropped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

class ShortString {
public:
    // The largest count that the one-byte length can hold, so raising it needs a wider length as
    // well.
    static constexpr std::size_t capacity = 255;

    constexpr ShortString() = default;
    constexpr explicit ShortString(std::string_view text) { *this += text; }

    constexpr ShortString& operator+=(char character) {
        // At 255 the length stays put instead of wrapping to 0, and the character is lost without
        // any signal to the caller.
        if (length < capacity)
            characters[length++] = character;
        return *this;
    }

    constexpr ShortString& operator+=(std::string_view text) {
        for (const char character : text)
            *this += character;
        return *this;
    }

    friend constexpr ShortString operator+(ShortString left, std::string_view right) {
        return left += right;
    }

    constexpr bool empty() const { return length == 0; }
    // The text has no closing NUL, and the view lasts only as long as this object.
    constexpr std::string_view view() const { return {characters.data(), length}; }
    constexpr operator std::string_view() const { return view(); }

private:
    std::uint8_t length = 0;
    std::array<char, capacity> characters{};
};
