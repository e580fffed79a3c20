// Fuzzes the grouped-entry reader and writer: decoding, the brace check, the
// group parser, lookups and writing the tree back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "datafiles/rcmfile.h"
#include "datafiles/textcodec.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TRCMFile f;
    f._txt = decodeText(std::string(reinterpret_cast<const char*>(data), size));
    if (f.checkTxt() == 1) f._grupa = f.readAll(f._txt, "MAINGROUP");
    (void)f.getString("a::b::c", 1);
    (void)f.getFloat("globalSnd::musics");
    (void)f.valueCount("x");
    f.setString("a::b::c", "v", 3);
    f.setFloat("z", 1.5);
    std::string out = encodeText(f.toText());
    // What the writer produced must read back without trouble.
    TRCMFile g;
    g._txt = decodeText(out);
    if (g.checkTxt() == 1) g._grupa = g.readAll(g._txt, "MAINGROUP");
    return 0;
}
