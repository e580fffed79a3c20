/*
 * ASCII-only case and trimming helpers, splitting and replacing, lenient number reading, and UTF-8
 * conversion. utf8Decode turns bytes into code points, with malformed sequences as U+FFFD.
 * utf8Append writes one code point back, and utf8Encode and jsonEscape are built from the two.
 * utf8Length and utf8Sub count code points by skipping continuation bytes without decoding.
 */
#include "util/strings.h"

#include <cstdio>
#include <cstdlib>

// Only a to z change; bytes of other encodings pass through unchanged.
std::string upper(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string lower(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

bool equalsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return s.substr(b, e - b);
}

std::vector<std::string> split(const std::string& s, const std::string& sep) {
    std::vector<std::string> parts;
    // An empty separator gives the whole text as one part.
    if (sep.empty()) {
        parts.push_back(s);
        return parts;
    }
    size_t start = 0;
    for (;;) {
        size_t k = s.find(sep, start);
        if (k == std::string::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        // Adjacent separators give empty parts: split("a,,b", ",") gives "a", "", "b", and an
        // empty text gives one empty part.
        parts.push_back(s.substr(start, k - start));
        start = k + sep.size();
    }
}

// A text shorter than the prefix compares unequal, so the result is false. An empty prefix always
// matches.
bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool endsWith(const std::string& s, const std::string& x) {
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    if (from.empty()) return s;
    size_t k = 0;
    while ((k = s.find(from, k)) != std::string::npos) {
        s.replace(k, from.size(), to);
        // Moving past the inserted text keeps a replacement that contains from out of the search:
        // "a" to "aa" on "aa" gives "aaaa", not an endless loop.
        k += to.size();
    }
    return s;
}

double toDouble(const std::string& s) {
    std::string t = trim(s);
    if (t.empty()) return 0;
    char* end = nullptr;
    // strtod reads the leading number: "3.5kg" gives 3.5, while "kg" leaves end at the start and
    // gives 0.
    double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str()) return 0;
    // NaN is the only value unequal to itself, so a text such as "nan" reads as 0.
    if (v != v) return 0;  // NaN never reaches the game
    return v;
}

long long toInt(const std::string& s) {
    std::string t = trim(s);
    if (t.empty()) return 0;
    char* end = nullptr;
    // "12abc" gives 12. A number out of range is clamped by strtoll to the long long limits.
    long long v = std::strtoll(t.c_str(), &end, 10);
    if (end == t.c_str()) return 0;
    return v;
}

std::string jsonEscape(const std::string& s) {
    // Text from data files may be any bytes: what is not UTF-8 becomes U+FFFD,
    // so every line stays valid JSON.
    std::string out;
    out.reserve(s.size());
    for (unsigned cp : utf8Decode(s)) {
        switch (cp) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (cp < 32 || cp == 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", cp);
                out += buf;
            } else {
                utf8Append(out, cp);
            }
        }
    }
    return out;
}

void utf8Append(std::string& out, unsigned cp) {
    // Code points past U+10FFFF and surrogate halves cannot be written in UTF-8, so U+FFFD is
    // written in their place.
    if (cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) cp = 0xfffd;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two bytes for U+0080 to U+07FF: U+00E9 gives 0xC0|3 = C3, then 0x80|0x29 = A9.
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

std::vector<unsigned> utf8Decode(const std::string& s) {
    std::vector<unsigned> cps;
    cps.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp;
        int extra;
        // The lead byte sets how many continuation bytes follow. A stray continuation byte, or
        // 0xF8 to 0xFF, becomes one U+FFFD and is skipped on its own.
        if (c < 0x80) { cp = c; extra = 0; }
        else if ((c & 0xe0) == 0xc0) { cp = c & 0x1f; extra = 1; }
        else if ((c & 0xf0) == 0xe0) { cp = c & 0x0f; extra = 2; }
        else if ((c & 0xf8) == 0xf0) { cp = c & 0x07; extra = 3; }
        else { cps.push_back(0xfffd); ++i; continue; }
        ++i;
        int got = 0;
        // Stops at the first byte that is not a continuation byte and leaves it for the next
        // round. C3 41 therefore gives U+FFFD, then 'A'.
        while (got < extra && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xc0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3f);
            ++i;
            ++got;
        }
        cps.push_back(got == extra ? cp : 0xfffd);
    }
    return cps;
}

std::string utf8Encode(const std::vector<unsigned>& cps) {
    std::string out;
    out.reserve(cps.size());
    for (unsigned cp : cps) utf8Append(out, cp);
    return out;
}

size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xc0) != 0x80) ++n;
    return n;
}

std::string utf8Sub(const std::string& s, size_t start, size_t count) {
    size_t i = 0, cp = 0;
    // Each step takes a lead byte and its continuation bytes. A start past the end leaves b at the
    // end and gives "".
    while (i < s.size() && cp < start) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xc0) == 0x80) ++i;
        ++cp;
    }
    size_t b = i;
    size_t taken = 0;
    while (i < s.size() && taken < count) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xc0) == 0x80) ++i;
        ++taken;
    }
    return s.substr(b, i - b);
}
