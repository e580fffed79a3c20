/*
 * Tests the language text files, the popup dialog lines and the font cache using files written
 * into a temporary folder, which each test makes the current directory. A language file is found
 * by putting the language name into its path, so txt/menu.txt is read as txt/en/menu.txt. Line
 * lookups count from 1.
 */
#include <gtest/gtest.h>

#include "app/globals.h"
#include "datafiles/fontcache.h"
#include "datafiles/teksty.h"
#include "datafiles/txtfile.h"
#include "platform/files.h"
#include "testsupport.h"

namespace {

// Saves the global language and the current directory when created and restores both when
// destroyed, so a test that changes them does not affect the next test.
struct TLanguageGuard {
    std::string saved = language;
    std::string cwd = plat::currentDir();
    ~TLanguageGuard() {
        language = saved;
        plat::changeDir(cwd);
    }
};

TEST(TextFiles, LinesAreSplitAtLineFeeds) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\nb\r\n", {"a\r", "b\r"}},
        {"", {}},
        {"\n", {""}},
    };
    // Only LF splits lines: a CR stays at the end of its line, a final LF adds no empty line, and
    // an empty text has no lines.
    for (const auto& c : cases) EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
}

TEST(TextFiles, LanguageFolderAndLineNumbers) {
    TTempDir d;
    TLanguageGuard g;
    d.write("txt/en/menu.txt", "a\nb\n");
    d.write("txt/de/menu.txt", "\xef\xbb\xbf" "eins\nzwei\n");
    plat::changeDir(d.path());
    language = "en";
    PTxtFile en = loadLangText("txt/menu.txt");
    EXPECT_EQ(en->lines(), 2);
    EXPECT_EQ(textLine(en, 2), "b");
    // Numbers outside 1..lines give a marker text instead of failing.
    EXPECT_EQ(textLine(en, 3), "(BEYOND TEXT ARRAY LENGTH!)");
    EXPECT_EQ(textLine(en, 0), "(BEYOND TEXT ARRAY LENGTH!)");
    language = "de";
    EXPECT_EQ(textLine(loadLangText("txt/menu.txt"), 1), "eins");
}

TEST(TextFiles, MissingFileGoesToTheDataErrorHandler) {
    TTempDir d;
    TLanguageGuard g;
    plat::changeDir(d.path());
    // Static, so the lambda can reach it without a capture.
    static std::string seen;
    setDataErrorHandler([](const std::string& m) { seen = m; });
    PTxtFile f = loadLangText("txt/none.txt");
    setDataErrorHandler(nullptr);
    EXPECT_EQ(f->lines(), 0);
    // The message names the path with the language folder put in.
    EXPECT_NE(seen.find("txt/en/none.txt"), std::string::npos);
}

TEST(TextFiles, TekstyReadsTheDialogLines) {
    TTempDir d;
    TLanguageGuard g;
    d.write("txt/en/popup.txt", "Name?\nunused\nDelete?\n");
    plat::changeDir(d.path());
    language = "en";
    Teksty::setup();
    EXPECT_EQ(popupText1, "Name?");
    EXPECT_EQ(popupText3, "Delete?");
}

TEST(FontCache, SharesFontsByPathWithoutCaseAndBySize) {
    openHeadlessDisplay();
    TTempDir d;
    TLanguageGuard g;
    std::string font = readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_FALSE(font.empty());
    d.write("gfx/fonts/Magic.ttf", font);
    d.write("gfx/fonts/bookman_jp.ttf", font);
    plat::changeDir(d.path());
    language = "en";
    fontCache.clear();
    plat::PFont a = loadFontCached("gfx/fonts/Magic.ttf", 72);
    ASSERT_NE(a, nullptr);
    // Paths match regardless of case, so the same font object comes back.
    EXPECT_EQ(loadFontCached("GFX/FONTS/MAGIC.TTF", 72), a);
    plat::PFont b = loadFontCached("gfx/fonts/Magic.ttf", 73);
    EXPECT_NE(b, a);
    EXPECT_EQ(fontCache.size(), 2u);
    // A failed load is kept too.
    EXPECT_EQ(loadFontCached("gfx/fonts/none.ttf", 10), nullptr);
    // A failed load is stored with a null font, so it adds to the cache size.
    EXPECT_EQ(fontCache.size(), 3u);
    // Japanese replaces every font by the folder's own.
    language = "jp";
    plat::PFont jp = loadFontCached("gfx/fonts/Magic.ttf", 24);
    ASSERT_NE(jp, nullptr);
    EXPECT_EQ(fontCache.back()->url, "gfx/fonts/bookman_jp.ttf");
    // With language jp every path loads bookman_jp.ttf, so a different name at the same size
    // returns the same cached font.
    EXPECT_EQ(loadFontCached("gfx/fonts/Other.ttf", 24), jp);
    // Loading the fonts leaves the current directory where it was.
    EXPECT_EQ(plat::currentDir(), d.path());
    fontCache.clear();
}

}  // namespace
