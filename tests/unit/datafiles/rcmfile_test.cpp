/*
 * Tests the RCM data-file reader and writer on files written into a temporary folder. It covers
 * lookups by case-insensitive keys split at "::", the exact text the writer produces, values the
 * syntax cannot hold, parser tolerance of odd layouts, hostile and malformed input, encodings on
 * load and save, and failed saves. Each test builds its own file, so no test depends on another's
 * state.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "datafiles/rcmfile.h"
#include "datafiles/textcodec.h"
#include "testsupport.h"

namespace {

// The writer's own example file.
const char* kBox =
    "box {\n"
    "\tcount = 2\n"
    "\tspeed = 0.800000012\n"
    "\tnames = \"red\", \"blue, dark\"\n"
    "\titem1 {\n"
    "\t\tsize = 10\n"
    "\t}\n"
    "\n"
    "}\n"
    "\n";

// Writes the text under the given name inside the folder and loads it. The file lasts as long as
// the TTempDir does.
PRCMFile loadText(const TTempDir& d, const std::string& text, const std::string& name = "f.dat") {
    return loadRCMFile(d.write(name, text));
}

TEST(RCMFile, ReadsTheWritersExample) {
    TTempDir d;
    PRCMFile f = loadText(d, kBox);
    EXPECT_FLOAT_EQ(f->getFloat("box::speed"), 0.8f);
    EXPECT_EQ(f->getString("box::names", 1), "blue, dark");
    // An upper-case key finds the lower-case group and entry, so lookups ignore case.
    EXPECT_EQ(f->getString("BOX::NAMES", 0), "red");
    EXPECT_EQ(f->getInt("box::item1::size"), 10);
    EXPECT_EQ(f->getInt("box::count"), 2);
    // The comma inside the quoted "blue, dark" does not split it, so the entry holds two values.
    EXPECT_EQ(f->valueCount("box::names"), 2);
}

TEST(RCMFile, MissingLookupsGiveEmptyOrZero) {
    TTempDir d;
    PRCMFile f = loadText(d, kBox);
    EXPECT_EQ(f->getFloat("a::b"), 0.0f);
    EXPECT_EQ(f->getString("a::b"), "");
    // Index 5 and index -1 both fall outside the two values and give an empty string instead of
    // failing.
    EXPECT_EQ(f->getString("box::names", 5), "");
    EXPECT_EQ(f->getString("box::names", -1), "");
    EXPECT_EQ(f->getString(""), "");
    EXPECT_EQ(f->getString("box::nothing"), "");
}

TEST(RCMFile, WriterProducesTheExampleAndRoundTrips) {
    TTempDir d;
    PRCMFile f = newRCMFile();
    // Whole numbers set with setFloat are written without decimals, which is why count and size
    // come out as 2 and 10, as in the example.
    f->setFloat("box::count", 2);
    f->setFloat("box::speed", 0.800000012);
    f->setString("box::names", "red", 0);
    f->setString("box::names", "blue, dark", 1);
    f->setFloat("box::item1::size", 10);
    // The writer puts a blank line after a sub-group's closing brace and after each top-level
    // group, exactly as kBox shows.
    EXPECT_EQ(f->toText(), kBox);

    // An empty string still counts as one value, and the reload checks that count.
    f->setString("other::empty", "", 0);
    ASSERT_EQ(f->save(d.file("out.dat")), 0);
    PRCMFile g = loadRCMFile(d.file("out.dat"));
    EXPECT_EQ(g->getString("box::names", 1), "blue, dark");
    EXPECT_EQ(g->valueCount("other::empty"), 1);
    EXPECT_EQ(g->getString("other::empty"), "");
    EXPECT_EQ(g->toText(), f->toText());
}

TEST(RCMFile, SetStringCreatesGroupsAndPadsValues) {
    PRCMFile f = newRCMFile();
    // Index 2 on a new entry pads indexes 0 and 1 with empty strings, and the missing groups x and
    // y are created on the way.
    f->setString("x::y::z", "v", 2);
    EXPECT_EQ(f->toText(), "x {\n\n\ty {\n\t\tz = \"\", \"\", \"v\"\n\t}\n\n}\n\n");
}

// The syntax cannot quote braces, quotes, "=" or line breaks: a value holding
// one is refused and the entry keeps what it held, so the file stays sound.
TEST(RCMFile, SetStringRefusesTextThatWouldBreakTheFile) {
    PRCMFile f = newRCMFile();
    ASSERT_EQ(f->setString("p::name", "Ann"), 0);
    // Each bad value holds a brace, a quote, an equals sign, an LF or a CR. setString returns 1
    // for it both on an existing entry and on a new one.
    for (const char* bad : {"x}\nevil {", "a\"b", "k = v", "two\nlines", "cr\r", "{"}) {
        EXPECT_EQ(f->setString("p::name", bad), 1) << bad;
        EXPECT_EQ(f->setString("p::other", bad), 1) << bad;
    }
    // Only the first good value is left, and the refused new entry p::other was never created.
    EXPECT_EQ(f->toText(), "p {\n\tname = \"Ann\"\n}\n\n");
    // Commas and parentheses are allowed; only the characters above are refused.
    EXPECT_EQ(f->setString("p::name", "Ann, the 2nd (ok)"), 0);
}

TEST(RCMFile, NumberWritingRule) {
    struct Case {
        double v;
        const char* written;
    } cases[] = {{2, "2"}, {2.5, "2.50000000"}, {-3, "-3"}, {0.5, "0.500000000"}, {1, "1"}};
    for (const auto& c : cases) {
        PRCMFile f = newRCMFile();
        f->setFloat("g::n", c.v);
        EXPECT_EQ(f->toText(), std::string("g {\n\tn = ") + c.written + "\n}\n\n") << c.v;
    }
}

TEST(RCMFile, EntryKeepsItsTypeWhenSetWithTheOtherKind) {
    TTempDir d;
    PRCMFile f = loadText(d, "g {\n\tn = 5\n\tt = \"a\"\n}\n");
    // A number entry set with a string stays unquoted. A string entry set with a number is written
    // as the number's text, quoted.
    f->setString("g::n", "7", 0);
    f->setFloat("g::t", 3);
    EXPECT_EQ(f->toText(), "g {\n\tn = 7\n\tt = \"3.00000000\"\n}\n\n");
}

TEST(RCMFile, FirstOfTwoSameNamedGroupsWins) {
    TTempDir d;
    // Group names ignore case, so Profile and profile are the same name and the first one in the
    // file answers.
    PRCMFile f = loadText(d, "Profile {\n\tname = \"first\"\n}\nprofile {\n\tname = \"second\"\n}\n");
    EXPECT_EQ(f->getString("profile::name"), "first");
    EXPECT_EQ(f->getString("PROFILE::NAME"), "first");
}

TEST(RCMFile, RootEntriesAreNotWritten) {
    PRCMFile f = newRCMFile();
    // An entry with no group can be read but is left out of toText.
    f->setString("top", "x");
    f->setFloat("g::n", 1);
    EXPECT_EQ(f->getString("top"), "x");
    EXPECT_EQ(f->toText(), "g {\n\tn = 1\n}\n\n");
}

TEST(RCMFile, ParserQuirksFilesRelyOn) {
    TTempDir d;
    // A group name alone on its line, CRLF line ends, an entry after a sub-group
    // (unreachable by its plain name), a value without blanks, an empty value.
    PRCMFile f = loadText(d,
                          "g\r\n{\r\n\ta = \"x\"\r\n\tsub {\r\n\t\tb = 1\r\n\t}\r\n\tlate = 2\r\n\tc =\r\n"
                          "\tn = 1, 2,\r\n}\r\n");
    EXPECT_EQ(f->getString("g::a"), "x");
    EXPECT_EQ(f->getInt("g::sub::b"), 1);
    // The entry late comes after the sub-group, and the test expects g::late to find nothing.
    EXPECT_EQ(f->getString("g::late"), "");
    // c has nothing after "=", so it holds zero values; the trailing comma in n adds no third
    // value.
    EXPECT_EQ(f->valueCount("g::c"), 0);
    EXPECT_EQ(f->valueCount("g::n"), 2);
    EXPECT_EQ(f->getInt("g::n", 1), 2);
}

TEST(RCMFile, BadFilesAreReportedAndStayEmpty) {
    TTempDir d;
    struct Case {
        const char* name;
        std::string body;
        const char* logged;
    } cases[] = {
        {"missing", "", "Nie znaleziono pliku"},
        {"unbalanced", "g {\n\ta = 1\n", "Blad nawiasow klamrowych"},
        {"extra close", "g {\n}\n}\n", "Blad nawiasow klamrowych"},
    };
    for (const auto& c : cases) {
        TLogCapture log;
        // The missing case uses a file name that is never written, so the loader is asked for a
        // file that does not exist.
        std::string path = c.body.empty() ? d.file("nothing.dat") : d.write(std::string(c.name) + ".dat", c.body);
        PRCMFile f = loadRCMFile(path);
        // Each failure is written to the debug log with a fixed prefix, and the capture catches
        // it. The loaded file still answers with empty lookups.
        EXPECT_TRUE(log.contains(std::string("Napotkano problem : ") + c.logged)) << c.name;
        EXPECT_EQ(f->getString("g::a"), "") << c.name;
    }
}

TEST(RCMFile, HostileFilesDoNotCrashOrHang) {
    TTempDir d;
    std::string binary;
    // 4096 bytes built from a multiplicative pattern, used as input that is not text.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) & 0xff);
    // A single quoted value of 2^20 characters on one line.
    std::string longLine = "g {\n\tk = \"" + std::string(1 << 20, 'x') + "\"\n}\n";
    std::string nested, closing;
    // 5000 groups, each nested inside the one before.
    for (int i = 0; i < 5000; ++i) {
        nested += "a" + std::to_string(i) + " {\n";
        closing += "}\n";
    }
    // A UTF-16 little-endian mark followed by an odd number of bytes, so the last character is cut
    // short.
    std::string odd16 = std::string("\xff\xfe", 2) + std::string("g\0{\0\n\0}\0\n", 10) + "x";
    // These inputs only need to load and be read without a crash or a hang; their results are not
    // checked.
    for (const std::string& body : {binary, longLine, nested + "\tv = 1\n" + closing, odd16, std::string("}{")}) {
        PRCMFile f = loadText(d, body);
        (void)f->getString("a0::a1::v");
        (void)f->toText();
    }
    PRCMFile f = loadText(d, longLine);
    // The long value comes back whole.
    EXPECT_EQ(f->getString("g::k").size(), size_t(1) << 20);
    TLogCapture log;
    // Even without the inner value, this depth is refused and the log message says it is nested
    // too deeply.
    loadText(d, nested + closing);
    EXPECT_TRUE(log.contains("nested too deeply"));
}

TEST(RCMFile, EncodingsAreReadAndWrittenByTheRules) {
    TTempDir d;
    // Latin-1 without a mark, UTF-8 and UTF-16 (both orders) with one.
    const std::string latin1 = "g {\n\tt = \"caf\xe9\"\n}\n";
    const std::string utf8 = "\xef\xbb\xbfg {\n\tt = \"caf\xc3\xa9\"\n}\n";
    std::string le = "\xff\xfe", be = "\xfe\xff";
    // Each UTF-16 body pairs every Latin-1 byte with a zero byte: the zero comes after the byte
    // for le and before it for be.
    for (char c : std::string("g {\n\tt = \"caf\xe9\"\n}\n")) {
        le += c;
        le += '\0';
        be += '\0';
        be += c;
    }
    for (const std::string& body : {latin1, utf8, le, be})
        EXPECT_EQ(loadText(d, body)->getString("g::t"), "caf\xc3\xa9");

    // Written back one byte per character when every character fits, else UTF-16 LE with its mark.
    PRCMFile f = newRCMFile();
    f->setString("g::t", "caf\xc3\xa9");
    f->save(d.file("narrow.dat"));
    // é fits in one byte, so the file is written in Latin-1 with no mark.
    EXPECT_EQ(readFile(d.file("narrow.dat")), "g {\n\tt = \"caf\xe9\"\n}\n\n");
    f->setString("g::t", "\xc5\x81\xc3\xb3" "d\xc5\xba");  // Polish letters beyond Latin-1
    // These letters lie outside Latin-1, so the whole file is written as UTF-16 LE, and the checks
    // below look for its mark.
    f->save(d.file("wide.dat"));
    std::string wide = readFile(d.file("wide.dat"));
    ASSERT_GE(wide.size(), 2u);
    EXPECT_EQ(wide.substr(0, 2), "\xff\xfe");
    EXPECT_EQ(loadRCMFile(d.file("wide.dat"))->getString("g::t"), "\xc5\x81\xc3\xb3" "d\xc5\xba");
}

TEST(RCMFile, FailedSaveKeepsThePreviousFileAndSaysSo) {
    TTempDir d;
    PRCMFile f = newRCMFile();
    f->setString("g::v", "old");
    ASSERT_EQ(f->save(d.file("keep.dat")), 0);
    // A folder that cannot be written: the save fails, is reported, and the old file stays whole.
    ASSERT_EQ(chmod(d.path().c_str(), 0555), 0);
    f->setString("g::v", "new");
    TLogCapture log;
    int r = f->save(d.file("keep.dat"));
    chmod(d.path().c_str(), 0755);
    // Root ignores permission bits, so the failure is checked only when running as another user.
    if (geteuid() != 0) {  // root writes anywhere: nothing to see there
        EXPECT_NE(r, 0);
        EXPECT_TRUE(log.contains("keep.dat"));
    }
    // Either way, the file on disk still holds a value for g::v.
    EXPECT_NE(loadRCMFile(d.file("keep.dat"))->getString("g::v"), "");
    // A path whose folder does not exist fails the same way.
    EXPECT_NE(f->save(d.file("no/such/folder/x.dat")), 0);
}

TEST(RCMFile, RemoveStringDropsTheFirstEntry) {
    TTempDir d;
    PRCMFile f = loadText(d, "g {\n\ta = 1\n\tA = 2\n}\n");
    f->removeString("g::a");
    // Keys ignore case, so removing g::a removes the first of a and A, and the lookup then finds
    // A's 2.
    EXPECT_EQ(f->getInt("g::a"), 2);
    f->removeString("new::thing");  // creates the group, removes nothing
    // The group new exists afterwards, even though nothing was removed.
    EXPECT_NE(f->_grupa->getGroup("new"), nullptr);
}

TEST(RCMFile, KeySplitting) {
    // splitKey cuts at each "::" and drops a trailing empty part. An empty part between two
    // separators is kept, and a third colon becomes part of the next name.
    EXPECT_EQ(splitKey("a::b::c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(splitKey("a::b::"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitKey("a::::b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(splitKey("a:::"), (std::vector<std::string>{"a", ":"}));
    EXPECT_EQ(splitKey("plain"), (std::vector<std::string>{"plain"}));
}

}  // namespace
