/*
 * Checks that plat::isWebAddress accepts only well-formed http and https addresses, and that
 * plat::openWebAddress hands an accepted address to the first xdg-open on PATH as one argument,
 * unexpanded by any shell. The second test puts a recording script first on PATH and works inside
 * a temporary directory, restoring both before checking.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/browser.h"
#include "platform/files.h"
#include "testsupport.h"

namespace {

TEST(Browser, OnlyPlainHttpAndHttpsAddressesAreAccepted) {
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://www.example.org/", true},
        {"HTTP://example.org/a?b=c&d=e#f", true},
        {"https://example.org/$(touch%20x)", true},  // odd but harmless: it is never seen by a shell
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://example.org/", false},
        {"ftp://example.org/", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"https://example.org/\xc3\xa9", false},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::isWebAddress(c.url), c.ok) << c.url;
    // An address thousands of characters long is refused even though each of its characters is
    // allowed.
    EXPECT_FALSE(plat::isWebAddress("https://example.org/" + std::string(3000, 'a')));
}

// A recording xdg-open first on PATH: the address arrives as its one
// argument, word for word, and no shell ever reads it.
TEST(Browser, TheAddressIsHandedToXdgOpenAsItsOneArgument) {
    TTempDir dir;
    const std::string record = dir.file("args.txt");
    // The script writes the argument count, then each argument on its own line, to a .tmp file and
    // renames it, so the record is never read half-written.
    dir.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " + record + ".tmp && mv " + record +
                                  ".tmp " + record + "\n");
    chmod(dir.file("bin/xdg-open").c_str(), 0755);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (dir.file("bin") + ":" + savedPath).c_str(), 1);
    const std::string cwd = plat::currentDir();
    // Any command injected into the address would create its file here, where the pwned checks
    // below look.
    plat::changeDir(dir.path());

    const std::string url = "https://example.org/a;touch${IFS}pwned&b=$(touch${IFS}pwned2)";
    bool opened = plat::openWebAddress(url);
    bool refused = !plat::openWebAddress("file:///etc/passwd");
    // The script may finish after openWebAddress returns, so this waits up to 500 × 10 ms = 5 s
    // for the record.
    for (int i = 0; i < 500 && !plat::fileExists(record); ++i) usleep(10000);

    setenv("PATH", savedPath.c_str(), 1);
    plat::changeDir(cwd);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(refused);
    // The leading "1" shows exactly one argument arrived, and it matches the address byte for
    // byte.
    EXPECT_EQ(readFile(record), "1\n" + url + "\n");
    EXPECT_FALSE(plat::fileExists(dir.file("pwned")));
    EXPECT_FALSE(plat::fileExists(dir.file("pwned2")));
}

}  // namespace
