/*
 * Tests the tool harness in five parts. First, one-step scripts are loaded from a temp file and
 * run for one frame, checking that each bad number is refused on its own line, the word is named
 * and the exit code is 3. It also covers the bounded integer and float parsers, the escaping of
 * trace strings into valid UTF-8 along with the trace line layout, and the checking of language
 * codes. Last, it parses the game's command line: game options are taken wherever they stand, and
 * the remaining words are kept in order in gameOptions.extra for the tool mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script.h"
#include "app/startup.h"
#include "app/toolmodes.h"
#include "app/trace.h"
#include "datafiles/txtfile.h"
#include "platform/system.h"
#include "testsupport.h"
#include "util/strings.h"

namespace {

// Runs a one-step script for one frame; returns the failure logged, or "" when the step was taken.
std::string runOneStep(const std::string& step) {
    TTempDir d;
    std::string path = d.write("s.script", "# one step\n" + step + "\n");
    EXPECT_TRUE(loadScript(path)) << step;
    // The exit code and close request are cleared around the frame, so each step is judged alone
    // and nothing carries into the next call.
    plat::setExitCode(0);
    TLogCapture log;
    scriptOnFrame();
    std::string failure;
    for (const auto& l : log.lines)
        if (startsWith(l, "script failed at ")) failure = l;
    if (!failure.empty()) {
        EXPECT_EQ(plat::exitCode(), 3) << step;
    }
    plat::setExitCode(0);
    plat::clearCloseRequest();
    return failure;
}

TEST(ScriptNumbers, NothingWrapsAndEveryLimitHolds) {
    // Each step fails on its own line, naming the word it could not take.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"wait 4294967297", "bad frame count \"4294967297\""},
        {"wait 2000000000", "(a whole number from 0 to 36000)"},
        {"wait -1", "bad frame count"},
        {"wait 1.5", "bad frame count"},
        {"wait 0x10", "bad frame count"},
        {"wait-screen MAIN-MENU -5", "bad frame count \"-5\""},
        {"wait-screen MAIN-MENU 99999999999999999999", "bad frame count"},
        {"click nan 10", "bad x \"nan\""},
        {"click 10 inf", "bad y \"inf\""},
        {"press 1e30 0", "bad x"},
        {"move -infinity 0", "bad x"},
        {"release 0 -10001", "bad y"},
        {"resize-window 100000 100000", "bad width \"100000\""},
        {"resize-window 640 63", "bad height \"63\""},
    };
    for (const auto& [step, why] : bad) {
        std::string failure = runOneStep(step);
        EXPECT_NE(failure.find(":2 ("), std::string::npos) << step << " -> " << failure;
        EXPECT_NE(failure.find(why), std::string::npos) << step << " -> " << failure;
    }
    // The largest values are still taken.
    for (const char* step : {"wait 36000", "wait 0", "wait-screen NONE 36000"})
        EXPECT_EQ(runOneStep(step), "") << step;
}

TEST(ScriptNumbers, Parsers) {
    int i = -7;
    // The bounds are inclusive. Empty words, values outside -5..5, values past 32 or 64 bits, a
    // trailing space, a lone sign and trailing letters are all refused.
    EXPECT_TRUE(scriptInt("-3", -5, 5, i));
    EXPECT_EQ(i, -3);
    for (const char* w : {"", "6", "-6", "4294967296", "9223372036854775808", "3 ", "+", "3x"})
        EXPECT_FALSE(scriptInt(w, -5, 5, i)) << w;
    float f = 0;
    // NaN in either case, the infinities, 1e300, values past the bound and a comma decimal are all
    // refused.
    EXPECT_TRUE(scriptFloat("12.5", 0, 100, f));
    EXPECT_FLOAT_EQ(f, 12.5f);
    for (const char* w : {"nan", "NAN", "inf", "-inf", "1e300", "100.5", "1,5"})
        EXPECT_FALSE(scriptFloat(w, -100, 100, f)) << w;
}

TEST(Trace, EveryStringIsEscapedAndValidUtf8) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"quote \" back \\ tab \t", "quote \\\" back \\\\ tab \\t"},
        {std::string("nul ") + '\0' + " bell \x07 del \x7f", "nul \\u0000 bell \\u0007 del \\u007f"},
        {"caf\xe9", "caf\xef\xbf\xbd"},                  // a Latin-1 byte
        {"\xe2\x82", "\xef\xbf\xbd"},                     // a cut sequence
        {"\xff\xfe", "\xef\xbf\xbd\xef\xbf\xbd"},         // never UTF-8
        {"\xed\xa0\x80", "\xef\xbf\xbd"},                 // a lone surrogate
        {"caf\xc3\xa9 \xe2\x9c\x93", "caf\xc3\xa9 \xe2\x9c\x93"},  // UTF-8 stays
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(jsonEscape(in), want);

    // A value that starts like anything at all is still a quoted string.
    TTempDir d;
    ASSERT_TRUE(openTrace(d.file("t.jsonl")));
    // The message is quoted and escaped even though it looks like an array, while the traceRaw
    // value is written bare; each line starts with the frame and then the event.
    traceEvent("data-error", {{"message", "\x01[1]"}, {"n", traceRaw("7")}});
    EXPECT_EQ(readFile(d.file("t.jsonl")), "{\"frame\":0,\"event\":\"data-error\",\"message\":\"\\u0001[1]\",\"n\":7}\n");
}

TEST(Language, OnlyAShortCodeIsTaken) {
    // Forms with - or _ are taken, while any code with a slash, a dot, a space, a newline, a
    // non-ASCII byte, or sixteen letters is refused.
    for (const char* ok : {"en", "jp", "pt-BR", "zh_Hant", "x1"}) EXPECT_TRUE(validLanguageCode(ok)) << ok;
    for (const char* bad : {"", "../../../../etc", "en/x", "e n", "..", "fr.", "abcdefghijklmnop", "\xe9n", "en\n"})
        EXPECT_FALSE(validLanguageCode(bad)) << bad;
}

// A command line as the game gets it.
int parse(std::vector<std::string> words) {
    // argv[0] is the program name, and w.data() gives mutable pointers that stay valid while words
    // lives.
    words.insert(words.begin(), "starlit");
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    // -1 means go on and run, and 2 means a bad command line.
    return parseGameOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, GameOptionsStandAnywhereAroundAToolMode) {
    ASSERT_EQ(parse({"--play-level", "l.lvl", "--user-dir", "/u", "--seed", "5", "--match-type", "chain",
                     "--script", "/s", "--verbose"}),
              -1);
    // The game's own options are consumed wherever they stand, and the tool's words stay in extra
    // in their order.
    EXPECT_EQ(gameOptions.userDir, "/u");
    EXPECT_EQ(gameOptions.seed, 5u);
    EXPECT_EQ(gameOptions.scriptPath, "/s");
    EXPECT_TRUE(gameOptions.verbose);
    EXPECT_EQ(gameOptions.extra, (std::vector<std::string>{"--play-level", "l.lvl", "--match-type", "chain"}));

    // The tool's own options take their values, negative numbers included.
    ASSERT_EQ(parse({"--trace", "/t", "--pointer", "-5", "10", "--gui-preview", "--virtual-time", "g.gui", "--shot",
                     "o.png"}),
              -1);
    EXPECT_EQ(gameOptions.tracePath, "/t");
    EXPECT_TRUE(gameOptions.virtualTime);
    EXPECT_EQ(gameOptions.extra,
              (std::vector<std::string>{"--pointer", "-5", "10", "--gui-preview", "g.gui", "--shot", "o.png"}));

    // Wrong command lines end with 2 before anything runs.
    EXPECT_EQ(parse({"--play-level", "a.lvl", "--gui-preview", "g.gui"}), 2);
    EXPECT_EQ(parse({"--gui-preview", "g.gui", "--pointer", "5"}), 2);
    EXPECT_EQ(parse({"--play-level", "a.lvl", "--bogus"}), 2);
    EXPECT_EQ(parse({"--play-level", "a.lvl", "--seed"}), 2);
    // An option of another mode is refused by the mode, not handed to it.
    ASSERT_EQ(parse({"--play-level", "a.lvl", "--shot", "x.png"}), -1);
    EXPECT_EQ(runToolMode(), 2);
    ASSERT_EQ(parse({"stray"}), -1);
    EXPECT_EQ(runToolMode(), 2);
    // Resets the global options for the tests that follow.
    gameOptions = TGameOptions{};
}

}  // namespace
