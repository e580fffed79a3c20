#pragma once
#include <string>

// Text file encodings of the game's files: a byte-order mark selects UTF-16
// (little or big endian) or UTF-8; without one every byte is one character
// (Latin-1). Inside the game all text is UTF-8.
std::string decodeText(const std::string& bytes);
// One byte per character when every character fits in a byte, otherwise
// UTF-16 little endian with its mark.
std::string encodeText(const std::string& utf8);
