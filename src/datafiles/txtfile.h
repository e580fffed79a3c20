#pragma once
#include <memory>
#include <string>
#include <vector>

// Plain text files, one text per line, kept in a folder per language.
class TTxtFile {
public:
    std::vector<std::string> txt;
    int lines() const { return static_cast<int>(txt.size()); }
};
using PTxtFile = std::shared_ptr<TTxtFile>;

// Splits a text into lines at line feeds: a carriage return stays at the end
// of its line, and a final line feed adds no empty line.
std::vector<std::string> splitLines(const std::string& text);
// Reads a whole text file (byte-order marks honoured). False when it is missing.
bool readTextFile(const std::string& path, std::string& out);
// The language version of a text file: "txt/x.txt" is read from "txt/<language>/x.txt".
// A missing file is a data error of the run: it goes to the data-error handler.
PTxtFile loadLangText(const std::string& path);
// A language code names a folder of texts, so only a short code is taken:
// 1 to 15 letters, digits, '-' or '_' (never a path).
bool validLanguageCode(const std::string& code);
// The language path of a file (folder, language, file name).
std::string langPath(const std::string& path);
// Line n counted from 1, or "(BEYOND TEXT ARRAY LENGTH!)".
std::string textLine(const PTxtFile& file, int n);
extern const char* const kBeyondText;

// What happens when a text file the game needs is missing. The game ends the
// run with a message naming the file (after its normal shutdown); tools and
// tests only log it. The handler may return (the caller then gets an empty file).
using TDataErrorHandler = void (*)(const std::string& message);
void setDataErrorHandler(TDataErrorHandler handler);
void reportDataError(const std::string& message);
