#pragma once
#include <string>
#include <vector>

// String helpers shared by the whole game.
std::string upper(const std::string& s);
std::string lower(const std::string& s);
// Letter case ignored (ASCII letters; other characters compare exactly).
bool equalsNoCase(const std::string& a, const std::string& b);
// Removes every character with a code up to 32 (blanks, tabs, line ends) at both ends.
std::string trim(const std::string& s);
std::vector<std::string> split(const std::string& s, const std::string& sep);
bool startsWith(const std::string& s, const std::string& prefix);
bool endsWith(const std::string& s, const std::string& suffix);
std::string replaceAll(std::string s, const std::string& from, const std::string& to);
// Number readings in the data's sense: the leading number of the text, 0 when there is none.
double toDouble(const std::string& s);
long long toInt(const std::string& s);
// Escapes a text for a JSON string value (quotes not included).
std::string jsonEscape(const std::string& s);

// UTF-8 helpers.
std::vector<unsigned> utf8Decode(const std::string& s);
std::string utf8Encode(const std::vector<unsigned>& cps);
void utf8Append(std::string& out, unsigned cp);
// Number of code points, and a substring counted in code points.
size_t utf8Length(const std::string& s);
std::string utf8Sub(const std::string& s, size_t start, size_t count = std::string::npos);
