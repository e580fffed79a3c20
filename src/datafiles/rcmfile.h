#pragma once
#include <memory>
#include <string>
#include <vector>

// Grouped-entry files: named groups in braces holding "name = values" entries
// and further groups. Every data, theme, settings and save file uses them.
// Keys are paths of group names and an entry name joined by "::", matched
// without regard to letter case, the first match winning.

extern const int entryTypeText;    // 0
extern const int entryTypeNumber;  // 1
// When 1, failed lookups show a message box (off in the game).
extern int reportMissingEntries;
// Characters a text value cannot hold: braces, the double quote, "=", CR and LF.
extern const char* const kUnsafeValueChars;

class TRCMEntry {
public:
    std::string _id;
    std::vector<std::string> _value;
    int _typ = 0;

    std::string toTxt() const;
    void setValue(const std::string& text, int index);
    static std::vector<std::string> createArray(int n);
};
using PRCMEntry = std::shared_ptr<TRCMEntry>;

class TRCMGroup {
public:
    std::string _id;
    int _pos = 0;
    std::vector<std::shared_ptr<TRCMGroup>> _listaGrup;
    std::vector<PRCMEntry> _listaWpisow;

    std::string save(const std::string& indent) const;
    void showGroup(const std::string& indent) const;
    std::shared_ptr<TRCMGroup> getGroup(const std::string& name) const;
    PRCMEntry getEntry(const std::string& name) const;
    void deleteString(const std::string& name);
    void setStringEntry(const std::string& name, const std::string& text, int index);
    void setFloatEntry(const std::string& name, double number, int index);
    PRCMEntry _addEntry(const std::string& name, const std::string& text, int index);
};
using PRCMGroup = std::shared_ptr<TRCMGroup>;

class TRCMFile {
public:
    PRCMGroup _grupa = std::make_shared<TRCMGroup>();
    std::string _path;
    std::string _realPath;
    std::string _txt;

    // Writes the file atomically. Returns 0 when it was written, 1 when the
    // write failed (the previous file is left whole and the failure is logged).
    int save(const std::string& path);
    int Load(const std::string& path);
    int checkGroups();
    int checkTxt();
    PRCMGroup readAll(const std::string& text, const std::string& name);
    static PRCMEntry readEntry(const std::string& line);
    PRCMGroup getGroupSet(const std::vector<std::string>& parts);
    // Sets a text value; 0 when it was set. A text holding a character of
    // kUnsafeValueChars is refused (1, logged) and the entry is left unchanged.
    int setString(const std::string& key, const std::string& text, int index = 0);
    int removeString(const std::string& key);
    int setFloat(const std::string& key, double number, int index = 0);
    std::string getString(const std::string& key, int index = 0);
    float getFloat(const std::string& key, int index = 0, int printFlag = 0);
    // The number truncated toward zero, as the game reads counts and ids.
    int getInt(const std::string& key, int index = 0);
    // Number of values of an entry (0 when missing).
    int valueCount(const std::string& key);
    PRCMGroup getGroup(const std::vector<std::string>& parts);
    int printAll();
    int errorMsg(const std::string& text);

    // The text a save would write (before encoding).
    std::string toText() const;
};
using PRCMFile = std::shared_ptr<TRCMFile>;

// Splits a key at "::"; an empty last part is dropped.
std::vector<std::string> splitKey(const std::string& key);

PRCMFile newRCMFile();
PRCMFile loadRCMFile(const std::string& path);
