/*
 * Turns the text of a GUI file into declaration records. stworzListyTokenow splits the text into
 * tokens and groups them into one list per top-level declaration. readDeclaration reads each list
 * as a type, a name and its entries, and hands a BAR's nested blocks to odbierzDeklaracje. That
 * function recurses with a depth count and moves a position that caller and callee share.
 * wyprintuj writes entries and objects back out as indented text.
 */
#include "gui/guiparse.h"

#include "util/strings.h"

// readDeclaration starts nested reads at depth 1, so at most 16 levels are accepted and a block at
// depth 17 is refused.
const int kMaxGuiNesting = 16;

std::string TSimpleEntry::wyprintuj(const std::string& indent) const { return indent + _typ + " = " + _value + "\n"; }

std::string TSmallObject::wyprintuj(const std::string& indent) const {
    std::string s = indent + _typ + " " + _name + " {\n";
    // A token prints its object when one is set and its entry otherwise; each level adds two
    // spaces of indent.
    for (const auto& t : _tokeny) s += t.object ? t.object->wyprintuj(indent + "  ") : t.entry.wyprintuj(indent + "  ");
    return s + indent + "}\n";
}

std::vector<std::vector<std::string>> stworzListyTokenow(const std::string& text) {
    std::vector<std::string> tokens;
    std::string cur;
    bool quoted = false;
    for (char c : text) {
        // The quote character is dropped and only toggles the mode, so a quoted "a b" becomes the
        // single token a b.
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        // Each separator pushes the current text even when it is empty, so runs of blanks give
        // empty tokens; the grouping loop below skips them.
        if (!quoted && (c == '\n' || c == ' ' || c == '\t')) {
            tokens.push_back(trim(cur));
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!trim(cur).empty()) tokens.push_back(trim(cur));

    std::vector<std::vector<std::string>> decls;
    std::vector<std::string> list;
    int depth = 0;
    for (auto& t : tokens) {
        // depth counts open braces. A "}" at depth 1 closes a declaration and is not kept, while
        // deeper ones are kept for odbierzDeklaracje. Example: BAR b { MENU m { x = 1 } } gives
        // the list BAR b { MENU m { x = 1 }.
        if (t == "}") {
            if (depth == 1) {
                decls.push_back(std::move(list));
                list.clear();
                depth = 0;
            } else {
                --depth;
                list.push_back(t);
            }
        } else if (!t.empty()) {
            if (t == "{") ++depth;
            list.push_back(t);
        }
    }
    // Tokens left without a closing brace still form a last declaration.
    if (!list.empty()) decls.push_back(std::move(list));
    return decls;
}

PSmallObject odbierzDeklaracje(const std::string& type, const std::string& name,
                               const std::vector<std::string>& tokens, size_t& pos, int depth,
                               const std::function<void(const std::string&)>& error) {
    // Setting pos to the end makes every caller's loop stop, so a too-deep block ends the whole
    // declaration.
    if (depth > kMaxGuiNesting) {
        error("Nieprawidlowy wpis :" + name + " (nested too deep)");
        pos = tokens.size();
        return nullptr;
    }
    auto obj = std::make_shared<TSmallObject>();
    obj->_typ = type;
    obj->_name = name;
    // The token is skipped without being checked to be a brace.
    ++pos;  // the opening brace
    while (pos < tokens.size()) {
        const std::string& key = tokens[pos];
        if (key == "}") {
            ++pos;
            return obj;
        }
        // A key followed by "=" is an entry; its value is the next token if there is one, and
        // three tokens are consumed.
        if (pos + 1 < tokens.size() && tokens[pos + 1] == "=") {
            TGuiToken t;
            t.entry._typ = key;
            if (pos + 2 < tokens.size()) t.entry._value = tokens[pos + 2];
            obj->_tokeny.push_back(t);
            pos += 3;
        } else if (pos + 1 < tokens.size()) {
            // Anything else starts a deeper block. The key is its type, the next token is its
            // name, and pos lands on its brace.
            std::string subName = tokens[pos + 1];
            pos += 2;
            PSmallObject sub = odbierzDeklaracje(key, subName, tokens, pos, depth + 1, error);
            // A failed inner read leaves pos at the end and discards this object too.
            if (!sub) return nullptr;
            TGuiToken t;
            t.object = sub;
            obj->_tokeny.push_back(t);
        } else {
            ++pos;
        }
    }
    // The tokens ran out before this block's "}".
    return nullptr;
}

bool readDeclaration(const std::vector<std::string>& tokens, TGuiDeclaration& out,
                     const std::function<void(const std::string&)>& error) {
    if (tokens.size() < 2) return false;
    // Resets out so nothing from an earlier call survives.
    out = TGuiDeclaration{};
    out.type = upper(tokens[0]);
    out.name = tokens[1];
    const bool bar = out.type == "BAR";
    // Starts after the type, the name and the opening brace; tokens[2] is not checked.
    size_t i = 3;
    while (i < tokens.size()) {
        const std::string& key = tokens[i];
        if (i + 1 >= tokens.size()) {
            // A key with nothing after it.
            error("Nieprawidlowy wpis :" + key);
            break;
        }
        if (tokens[i + 1] == "=") {
            TSimpleEntry e;
            e._typ = key;
            if (i + 2 < tokens.size()) e._value = tokens[i + 2];
            out.entries.push_back(e);
            i += 3;
        } else if (bar) {
            // Every failed nested read leaves pos at tokens.size(), so nothing is added and the
            // loop ends.
            size_t pos = i + 2;
            PSmallObject sub = odbierzDeklaracje(key, tokens[i + 1], tokens, pos, 1, error);
            if (sub) out.nested.push_back(sub);
            i = pos;
        } else {
            error("Nieprawidlowy wpis :" + tokens[i + 1]);
            TSimpleEntry e;
            e._typ = key;
            e._value = tokens[i + 1];
            out.entries.push_back(e);
            i += 2;
        }
    }
    return true;
}
