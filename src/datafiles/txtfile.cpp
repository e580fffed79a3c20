/*
 * Loads the language's version of a text file as a list of lines and hands out lines by number.
 * Read failures go to the log and to an optional handler. A failed load still returns a file, with
 * no lines, so every textLine on it gives kBeyondText.
 */
#include "datafiles/txtfile.h"

#include "app/globals.h"
#include "datafiles/textcodec.h"
#include "platform/files.h"
#include "platform/log.h"

const char* const kBeyondText = "(BEYOND TEXT ARRAY LENGTH!)";

namespace {
TDataErrorHandler dataErrorHandler = nullptr;
}

void setDataErrorHandler(TDataErrorHandler h) { dataErrorHandler = h; }

// Always logged; the handler set by setDataErrorHandler is then called when one is set.
void reportDataError(const std::string& message) {
    plat::debugLog("data error: " + message);
    if (dataErrorHandler) dataErrorHandler(message);
}

// Splits at '\n' only, so a CR before it stays on the line, and a final line break adds no empty
// line: "a\n\nb\n" gives a, an empty line, and b.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t k = text.find('\n', start);
        if (k == std::string::npos) {
            if (start < text.size()) lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, k - start));
        start = k + 1;
    }
}

bool readTextFile(const std::string& path, std::string& out) {
    std::string bytes;
    if (!plat::readFileBytes(path, bytes)) return false;
    out = decodeText(bytes);
    return true;
}

// Accepts 1 to 15 ASCII letters, digits, '-' or '_', so a code cannot hold a dot or a path
// separator.
bool validLanguageCode(const std::string& code) {
    if (code.empty() || code.size() > 15) return false;
    for (unsigned char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

// The language folder goes between the file's folder and its name: txt/popup.txt with the language
// en becomes txt/en/popup.txt.
std::string langPath(const std::string& path) {
    return plat::joinPath(plat::joinPath(plat::extractDir(path), language), plat::stripDir(path));
}

PTxtFile loadLangText(const std::string& path) {
    auto f = std::make_shared<TTxtFile>();
    std::string lp = langPath(path);
    std::string text;
    if (!readTextFile(lp, text)) {
        reportDataError("Couldn't read text file: " + lp);
        return f;
    }
    f->txt = splitLines(text);
    return f;
}

std::string textLine(const PTxtFile& file, int n) {
    // Lines count from 1, so n = 1 reads txt[0]; a null file or an n outside 1..lines() gives the
    // marker text.
    if (!file || n < 1 || n > file->lines()) return kBeyondText;
    return file->txt[static_cast<size_t>(n - 1)];
}
