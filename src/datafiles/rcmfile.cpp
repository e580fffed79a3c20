/*
 * Reads, edits and writes the grouped-entry files. Load decodes the bytes and checks that the
 * braces outside quotes balance; only then does it parse the text into a tree under a root group
 * named MAINGROUP. The setters walk the "::" key through the groups, building any that are
 * missing, and change entries in place, while the getters walk without building. save writes the
 * root's sub-groups back through encodeText. Each value is kept as a string: numbers are formatted
 * when written and parsed when read.
 */
#include "datafiles/rcmfile.h"

#include <cstdio>

#include "datafiles/textcodec.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/system.h"
#include "util/strings.h"

const int entryTypeText = 0;
const int entryTypeNumber = 1;
// Checked by getString when a group or entry is missing.
int reportMissingEntries = 0;
const char* const kUnsafeValueChars = "{}\"=\r\n";

namespace {
// Deeper nesting than any real file has is refused, so a hostile file cannot
// exhaust the stack when its tree is released.
const size_t kMaxDepth = 256;

// %#.9g keeps nine significant digits, the trailing zeros and the point: 2.5 gives "2.50000000"
// and 1e20 gives "1.00000000e+20".
std::string formatNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%#.9g", v);
    return buf;
}
}  // namespace

// ---- TRCMEntry ---------------------------------------------------------------

std::string TRCMEntry::toTxt() const {
    // Writes "name = v1, v2": number values without quotes and text values in quotes, the form
    // readEntry reads back.
    std::string s = _id + " = ";
    for (size_t i = 0; i < _value.size(); ++i) {
        if (i) s += ", ";
        const std::string& v = _value[i];
        // A blank number becomes 0. A value whose integer and double readings agree is written as
        // the integer, so "3.00000000" can shrink to "3". Any other value is written trimmed.
        if (_typ == entryTypeNumber) {
            if (trim(v).empty()) s += "0";
            else if (static_cast<double>(toInt(v)) == toDouble(v)) s += std::to_string(toInt(v));
            else s += trim(v);
        } else {
            s += "\"" + v + "\"";
        }
    }
    return s;
}

// Grows the list with empty strings up to index: index 3 on a one-value entry gives four values,
// the two in between empty. A negative index changes nothing.
void TRCMEntry::setValue(const std::string& text, int index) {
    if (index < 0) return;
    if (_value.size() < static_cast<size_t>(index) + 1) _value.resize(static_cast<size_t>(index) + 1);
    _value[static_cast<size_t>(index)] = text;
}

// n empty strings; a zero or negative n gives an empty list.
std::vector<std::string> TRCMEntry::createArray(int n) { return std::vector<std::string>(n > 0 ? n : 0); }

// ---- TRCMGroup ---------------------------------------------------------------

std::string TRCMGroup::save(const std::string& indent) const {
    std::string s;
    if (!_id.empty()) s += indent + _id + " {\n";
    if (_listaWpisow.empty()) s += "\n";
    for (const auto& e : _listaWpisow) s += indent + "\t" + e->toTxt() + "\n";
    for (const auto& g : _listaGrup) s += g->save(indent + "\t");
    if (!_id.empty()) s += indent + "}\n\n";
    return s;
}

// Logs the tree for debugging, two spaces of indent per level.
void TRCMGroup::showGroup(const std::string& indent) const {
    plat::debugLog(indent + "[" + _id + "]");
    for (const auto& e : _listaWpisow) plat::debugLog(indent + "  " + e->toTxt());
    for (const auto& g : _listaGrup) g->showGroup(indent + "  ");
}

// Takes the first match, ignoring letter case, so a later group with the same name cannot be
// reached by key.
PRCMGroup TRCMGroup::getGroup(const std::string& name) const {
    for (const auto& g : _listaGrup)
        if (equalsNoCase(g->_id, name)) return g;
    return nullptr;
}

PRCMEntry TRCMGroup::getEntry(const std::string& name) const {
    for (const auto& e : _listaWpisow)
        if (equalsNoCase(e->_id, name)) return e;
    return nullptr;
}

// Removes only the first entry of that name; nothing happens when none matches.
void TRCMGroup::deleteString(const std::string& name) {
    for (auto it = _listaWpisow.begin(); it != _listaWpisow.end(); ++it)
        if (equalsNoCase((*it)->_id, name)) {
            _listaWpisow.erase(it);
            return;
        }
}

// An existing entry keeps its type; only a newly made entry is marked as text.
void TRCMGroup::setStringEntry(const std::string& name, const std::string& text, int index) {
    if (auto e = getEntry(name)) {
        e->setValue(text, index);
        return;
    }
    _addEntry(name, text, index)->_typ = entryTypeText;
}

// An existing text entry stays text, so a number stored into it is written back in quotes.
void TRCMGroup::setFloatEntry(const std::string& name, double number, int index) {
    if (auto e = getEntry(name)) {
        e->setValue(formatNumber(number), index);
        return;
    }
    _addEntry(name, formatNumber(number), index)->_typ = entryTypeNumber;
}

// A negative index is taken as 0 here, whereas setValue on an existing entry ignores it.
PRCMEntry TRCMGroup::_addEntry(const std::string& name, const std::string& text, int index) {
    auto e = std::make_shared<TRCMEntry>();
    e->_id = name;
    e->setValue(text, index < 0 ? 0 : index);
    _listaWpisow.push_back(e);
    return e;
}

// ---- keys ----------------------------------------------------------------------

std::vector<std::string> splitKey(const std::string& key) {
    std::vector<std::string> parts = split(key, "::");
    if (!parts.empty() && parts.back().empty()) parts.pop_back();
    return parts;
}

// ---- TRCMFile ------------------------------------------------------------------

int TRCMFile::errorMsg(const std::string& text) {
    plat::debugLog("Napotkano problem : " + text);
    return 0;
}

// Always returns 0. When the file is missing (logged) or its braces do not balance, _grupa stays
// as it was, so later lookups give empty values.
int TRCMFile::Load(const std::string& path) {
    _path = path;
    _realPath = plat::absolutePath(path);
    std::string bytes;
    if (!plat::readFileBytes(path, bytes)) {
        errorMsg("Nie znaleziono pliku : " + path);
        return 0;
    }
    _txt = decodeText(bytes);
    // The whole file becomes the children of a root named MAINGROUP, a name toText never writes.
    if (checkTxt() == 1) _grupa = readAll(_txt, "MAINGROUP");
    return 0;
}

int TRCMFile::checkTxt() {
    if (!_txt.empty() && _txt.back() == '}') _txt += '\n';
    return checkGroups();
}

// Counts only the braces outside double quotes, so a brace inside a quoted value is ignored; 1
// when both counts are equal.
int TRCMFile::checkGroups() {
    long open = 0, close = 0;
    bool inQuotes = false;
    for (char c : _txt) {
        if (inQuotes) {
            if (c == '"') inQuotes = false;
            continue;
        }
        if (c == '{') ++open;
        else if (c == '}') ++close;
        else if (c == '"') inQuotes = true;
    }
    if (open == close) return 1;
    errorMsg("Blad nawiasow klamrowych! \"{\" - " + std::to_string(open) + " \"}\" - " + std::to_string(close) +
             " in " + _path);
    return 0;
}

PRCMGroup TRCMFile::readAll(const std::string& text, const std::string& name) {
    // The group body is read with an explicit stack instead of recursion; a
    // sub-group's own accumulators start empty, and the parent's line
    // accumulator keeps the sub-group's header text, as entries after a
    // sub-group have always been read.
    struct TFrame {
        PRCMGroup g;
        std::string word, line;
        bool eq = false;
    };
    std::vector<TFrame> stack;
    stack.push_back(TFrame{std::make_shared<TRCMGroup>(), {}, {}, false});
    stack.back().g->_id = name;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        TFrame& f = stack.back();
        // The text gathered since the last entry names the new group, so "Player {" opens a group
        // named Player.
        if (c == '{') {
            // Reading stops at the limit, and the loop after this one closes the groups opened so
            // far.
            if (stack.size() >= kMaxDepth) {
                errorMsg("groups nested too deeply in " + _path);
                break;
            }
            auto g = std::make_shared<TRCMGroup>();
            g->_id = trim(f.word);
            f.word.clear();
            stack.push_back(TFrame{g, {}, {}, false});
        } else if (c == '}') {
            // _pos holds the offset just past this closing brace.
            f.g->_pos = static_cast<int>(i + 1);
            // A '}' met while only the root is open ends reading, so any text after it is ignored.
            if (stack.size() == 1) return f.g;
            PRCMGroup done = f.g;
            stack.pop_back();
            stack.back().g->_listaGrup.push_back(done);
        } else if (c == '\n') {
            // An entry is made only when a line break follows an '='; the word and line
            // accumulators then start over for the next line.
            if (f.eq) {
                f.g->_listaWpisow.push_back(readEntry(trim(f.line)));
                f.word.clear();
                f.line.clear();
                f.eq = false;
            }
        } else {
            f.word += c;
            f.line += c;
            if (c == '=') f.eq = true;
        }
    }
    // Unclosed groups end where the text ends.
    while (stack.size() > 1) {
        PRCMGroup done = stack.back().g;
        stack.pop_back();
        stack.back().g->_listaGrup.push_back(done);
    }
    return stack.front().g;
}

// Splits at '=' into a name and a value list; the first character of the trimmed value picks the
// type, a digit or '-' meaning a number, anything else text. E.g. "x = 1, 2" gives the number
// values " 1" and " 2", kept untrimmed.
PRCMEntry TRCMFile::readEntry(const std::string& line) {
    auto e = std::make_shared<TRCMEntry>();
    std::vector<std::string> parts = split(line, "=");
    e->_id = trim(parts[0]);
    std::string value = parts.size() > 1 ? parts[1] : "";
    std::string tv = trim(value);
    e->_typ = (!tv.empty() && ((tv[0] >= '0' && tv[0] <= '9') || tv[0] == '-')) ? entryTypeNumber : entryTypeText;
    std::vector<std::string> vals;
    std::string cur;
    bool inQuotes = false;
    for (char c : value) {
        // Commas inside quotes belong to the value: s = "a,b", "c" gives the two text values a,b
        // and c.
        if (c == '"') inQuotes = !inQuotes;
        if (c == ',' && !inQuotes) {
            vals.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    vals.push_back(cur);
    // A trailing comma adds no empty last value, and an empty value gives no values at all.
    if (vals.back().empty()) vals.pop_back();
    for (auto& v : vals) {
        if (e->_typ == entryTypeText) {
            // Text values lose the blank and quote in front and the quote behind.
            size_t n = utf8Length(v);
            v = n >= 3 ? utf8Sub(v, 2, n - 3) : std::string();
        }
        e->_value.push_back(v);
    }
    return e;
}

// Walks every part but the last as a group name and appends any missing group to its parent, so a
// setter always finds a group for its entry; a one-part key lands in the root.
PRCMGroup TRCMFile::getGroupSet(const std::vector<std::string>& parts) {
    PRCMGroup g = _grupa;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        PRCMGroup next = g->getGroup(parts[i]);
        if (!next) {
            next = std::make_shared<TRCMGroup>();
            next->_id = parts[i];
            g->_listaGrup.push_back(next);
        }
        g = next;
    }
    return g;
}

// The same walk without creating groups; it gives null as soon as one group is missing.
PRCMGroup TRCMFile::getGroup(const std::vector<std::string>& parts) {
    PRCMGroup g = _grupa;
    for (size_t i = 0; i + 1 < parts.size() && g; ++i) g = g->getGroup(parts[i]);
    return g;
}

int TRCMFile::setString(const std::string& key, const std::string& text, int index) {
    auto parts = splitKey(key);
    // An empty key is ignored and still reported as success.
    if (parts.empty()) return 0;
    // The syntax cannot quote these: a brace, a quote, "=" or a line break in
    // a value would change the file's groups and entries on the next read.
    // Such a value is refused and the entry keeps what it held.
    if (text.find_first_of(kUnsafeValueChars) != std::string::npos) {
        errorMsg("refused the value of " + key + " (it holds a brace, a quote, \"=\" or a line break)");
        return 1;
    }
    getGroupSet(parts)->setStringEntry(parts.back(), text, index);
    return 0;
}

int TRCMFile::removeString(const std::string& key) {
    auto parts = splitKey(key);
    if (parts.empty()) return 0;
    getGroupSet(parts)->deleteString(parts.back());
    return 0;
}

int TRCMFile::setFloat(const std::string& key, double number, int index) {
    auto parts = splitKey(key);
    if (parts.empty()) return 0;
    getGroupSet(parts)->setFloatEntry(parts.back(), number, index);
    return 0;
}

// Gives an empty string for an empty key, a missing group or entry, or an index outside the
// entry's values. Message boxes appear only when reportMissingEntries is 1.
std::string TRCMFile::getString(const std::string& key, int index) {
    auto parts = splitKey(key);
    if (parts.empty()) return "";
    PRCMGroup g = getGroup(parts);
    if (!g) {
        if (reportMissingEntries == 1)
            plat::messageBox("Cant find group: '" + key + "' in file : " + _path + "' !");
        return "";
    }
    PRCMEntry e = g->getEntry(parts.back());
    if (!e) {
        if (reportMissingEntries == 1)
            plat::messageBox("Cant find entry: " + key + "' in file : '" + _path + "' !");
        return "";
    }
    if (index < 0 || static_cast<size_t>(index) >= e->_value.size()) return "";
    return e->_value[static_cast<size_t>(index)];
}

float TRCMFile::getFloat(const std::string& key, int index, int printFlag) {
    // With printFlag set, the group holding the entry is logged before the value is read.
    if (printFlag) {
        auto parts = splitKey(key);
        if (PRCMGroup g = getGroup(parts)) g->showGroup("");
    }
    return static_cast<float>(toDouble(getString(key, index)));
}

int TRCMFile::getInt(const std::string& key, int index) {
    // Clamped to the int range before the cast: 3e9 gives 2147483647 and -2.7 gives -2.
    double v = toDouble(getString(key, index));
    if (v > 2147483647.0) return 2147483647;
    if (v < -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

int TRCMFile::valueCount(const std::string& key) {
    auto parts = splitKey(key);
    if (parts.empty()) return 0;
    PRCMGroup g = getGroup(parts);
    PRCMEntry e = g ? g->getEntry(parts.back()) : nullptr;
    return e ? static_cast<int>(e->_value.size()) : 0;
}

int TRCMFile::printAll() {
    _grupa->showGroup("");
    return 0;
}

// Only the root's sub-groups are written, not the root's name or entries stored on the root
// itself.
std::string TRCMFile::toText() const {
    std::string s;
    for (const auto& g : _grupa->_listaGrup) s += g->save("");
    return s;
}

int TRCMFile::save(const std::string& path) {
    if (!plat::writeFileAtomic(path, encodeText(toText()))) {
        errorMsg("could not write " + path);
        return 1;
    }
    return 0;
}

PRCMFile newRCMFile() { return std::make_shared<TRCMFile>(); }

// Returns a file object even when loading failed; its tree is then empty.
PRCMFile loadRCMFile(const std::string& path) {
    auto f = std::make_shared<TRCMFile>();
    f->Load(path);
    return f;
}
