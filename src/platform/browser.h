#pragma once
#include <string>

// Opening a web address in the desktop's browser.
namespace plat {

// An address the game may hand to the browser: http or https with a host,
// printable ASCII only (no blanks, no control characters), at most 2000 characters.
bool isWebAddress(const std::string& url);
// Opens the address with xdg-open, started directly (never through a shell)
// with the address as its one argument. False when the address is refused
// or the opener could not be started; the reason goes to the debug log.
bool openWebAddress(const std::string& url);

}  // namespace plat
