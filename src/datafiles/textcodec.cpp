/*
 * Converts the game's text files to and from UTF-8. decodeText picks UTF-16 or UTF-8 by the
 * byte-order mark; without a mark, each byte becomes the character with the same number.
 * encodeText writes one byte per character when it can, otherwise UTF-16 little endian with its
 * mark, so Latin-1 text written narrow reads back through that same byte mapping.
 */
#include "datafiles/textcodec.h"

#include <vector>

#include "util/strings.h"

namespace {
std::string decodeUtf16(const std::string& b, size_t start, bool bigEndian) {
    std::string out;
    out.reserve(b.size() / 2);
    // An odd last byte cannot form a character and is dropped.
    size_t end = start + ((b.size() - start) / 2) * 2;
    for (size_t i = start; i < end; i += 2) {
        unsigned char lo = static_cast<unsigned char>(b[i]), hi = static_cast<unsigned char>(b[i + 1]);
        unsigned u = bigEndian ? (lo << 8 | hi) : (hi << 8 | lo);
        // A high surrogate followed by a low one joins into one character: D83D DE00 gives 0x10000
        // + (0x3D << 10) + 0x200 = U+1F600.
        if (u >= 0xd800 && u <= 0xdbff && i + 3 < end) {
            unsigned char lo2 = static_cast<unsigned char>(b[i + 2]), hi2 = static_cast<unsigned char>(b[i + 3]);
            unsigned v = bigEndian ? (lo2 << 8 | hi2) : (hi2 << 8 | lo2);
            if (v >= 0xdc00 && v <= 0xdfff) {
                utf8Append(out, 0x10000 + ((u - 0xd800) << 10) + (v - 0xdc00));
                i += 2;
                continue;
            }
        }
        utf8Append(out, u);  // a lone surrogate becomes U+FFFD there
    }
    return out;
}
}  // namespace

std::string decodeText(const std::string& b) {
    if (b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xff && static_cast<unsigned char>(b[1]) == 0xfe)
        return decodeUtf16(b, 2, false);
    if (b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xfe && static_cast<unsigned char>(b[1]) == 0xff)
        return decodeUtf16(b, 2, true);
    if (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xef && static_cast<unsigned char>(b[1]) == 0xbb &&
        static_cast<unsigned char>(b[2]) == 0xbf)
        return utf8Encode(utf8Decode(b.substr(3)));  // invalid sequences become U+FFFD
    std::string out;
    out.reserve(b.size());
    // Without a mark, byte 0xE9 becomes U+00E9, so a UTF-8 file without the mark is read byte by
    // byte.
    for (unsigned char c : b) utf8Append(out, c);
    return out;
}

std::string encodeText(const std::string& utf8) {
    std::vector<unsigned> cps = utf8Decode(utf8);
    // Narrow only when every character is at most 255; a single wider character switches the whole
    // file to UTF-16.
    bool narrow = true;
    for (unsigned cp : cps)
        if (cp > 255) {
            narrow = false;
            break;
        }
    std::string out;
    if (narrow) {
        out.reserve(cps.size());
        for (unsigned cp : cps) out += static_cast<char>(cp);
        return out;
    }
    out.reserve(cps.size() * 2 + 2);
    out += '\xff';
    out += '\xfe';
    auto put = [&](unsigned u) {
        out += static_cast<char>(u & 0xff);
        out += static_cast<char>(u >> 8);
    };
    for (unsigned cp : cps) {
        // A character above U+FFFF becomes a surrogate pair, the reverse of decodeUtf16: U+1F600
        // gives D83D and then DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xd800 + (cp >> 10));
            put(0xdc00 + (cp & 0x3ff));
        } else {
            put(cp);
        }
    }
    return out;
}
