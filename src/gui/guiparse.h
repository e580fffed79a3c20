#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Parse records of a GUI file: "key = value" entries and nested declarations
// (the menus of a menu bar).
struct TSmallObject;
struct TSimpleEntry {
    std::string _typ;    // key, as written
    std::string _value;  // value, quotes removed by the tokenizer
    std::string wyprintuj(const std::string& indent = "") const;
};

// One item of a nested declaration: an entry, or (when `object` is set) a deeper declaration.
struct TGuiToken {
    TSimpleEntry entry;
    std::shared_ptr<TSmallObject> object;
};

struct TSmallObject {
    std::vector<TGuiToken> _tokeny;
    std::string _typ;
    std::string _name;
    std::string wyprintuj(const std::string& indent = "") const;
};
using PSmallObject = std::shared_ptr<TSmallObject>;

// A top-level declaration of a GUI file.
struct TGuiDeclaration {
    std::string type;  // upper case
    std::string name;
    std::vector<TSimpleEntry> entries;
    std::vector<PSmallObject> nested;  // BAR only
};

// Splits a GUI file's text into declarations, each a list of tokens. Blanks,
// tabs and line feeds separate tokens outside double quotes; quotes are
// dropped; braces must stand apart.
std::vector<std::vector<std::string>> stworzListyTokenow(const std::string& text);

// Reads a nested declaration from `tokens` at `pos` (at its opening brace).
// None when it has no closing brace. Nesting deeper than kMaxNesting is refused.
PSmallObject odbierzDeklaracje(const std::string& type, const std::string& name,
                               const std::vector<std::string>& tokens, size_t& pos, int depth,
                               const std::function<void(const std::string&)>& error);
extern const int kMaxGuiNesting;

// Reads one token list as a declaration: type, name, "{", then key "=" value
// triples; a key not followed by "=" starts a nested declaration in a BAR
// and is an error elsewhere ("Nieprawidlowy wpis :" and the token). False
// when the list is too short to be a declaration.
bool readDeclaration(const std::vector<std::string>& tokens, TGuiDeclaration& out,
                     const std::function<void(const std::string&)>& error);
