/*
 * Escapes text for a URL byte by byte, so a UTF-8 letter of two bytes becomes two escapes.
 */
#pragma once

#include <string>
#include <string_view>

namespace zuve::platform {

/// Escapes every byte but letters, digits, "-._~" and those in `kept`.
inline std::string percentEncoded(std::string_view text, std::string_view kept = {}) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        // A char may be negative, which would spoil the indexes into HEX.
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = UNRESERVED.find(letter) != UNRESERVED.npos || kept.find(letter) != kept.npos;
        // A space is 32, so 2 and 0 give "%20".
        encoded += isPlain ? std::string{letter} : std::string{'%', HEX[byte / 16], HEX[byte % 16]};
    }
    return encoded;
}

}  // namespace zuve::platform
