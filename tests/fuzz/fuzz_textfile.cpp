// Fuzzes the text-file reader: byte-order marks, UTF-16 of any length, lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "datafiles/textcodec.h"
#include "datafiles/txtfile.h"
#include "util/strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The raw bytes go through the same decoder the game uses, so byte-order marks and odd-length
    // UTF-16 reach the line splitter.
    std::string text = decodeText(std::string(reinterpret_cast<const char*>(data), size));
    auto f = std::make_shared<TTxtFile>();
    f->txt = splitLines(text);
    // Asks for every line index plus one beyond each end: with 3 lines, n runs from -1 to 4, so -1
    // and 4 probe how out-of-range requests are handled.
    for (int n = -1; n <= f->lines() + 1; ++n) (void)textLine(f, n);
    (void)utf8Length(text);
    (void)utf8Sub(text, 2, 5);
    (void)encodeText(text);
    return 0;
}
