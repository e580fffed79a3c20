#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// File services. Asset paths are resolved without regard to letter case when
// the exact spelling does not exist (the data spells some files two ways).
namespace plat {

enum TFileType { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };

TFileType fileType(const std::string& path);
bool fileExists(const std::string& path);
bool isSymlink(const std::string& path);
bool createFolder(const std::string& path);
// Creates every missing folder of the path.
bool createFolders(const std::string& path);
// A folder only its owner may enter (mode 0700): created when missing, its
// mode set when it exists. False when it is not a folder afterwards.
bool createPrivateFolder(const std::string& path);

// The existing spelling of `path` (matching each component case-insensitively),
// or `path` itself when nothing matches.
std::string resolvePath(const std::string& path);

// Opens a file for reading only when it is a regular file: a pipe or a device
// in its place would block the game for ever. -1 (or null) otherwise.
int openRegularFile(const std::string& path);
FILE* openRegularFileStream(const std::string& path);
bool readFileBytes(const std::string& path, std::string& out);
// Size in bytes of a regular file; -1 when there is none.
long long fileSize(const std::string& path);
// Writes through a temporary file in the same folder, flushed and renamed over
// the old one: a failed write leaves the previous file whole. Failures are
// written to the debug log and reported by the result.
bool writeFileAtomic(const std::string& path, const std::string& data);
// Removes what writes killed half-way left in `folder`: only our own
// temporary files ("NAME.tmp-PID") whose writer is gone. Returns how many.
int removeStaleTempFiles(const std::string& folder);
bool deleteFile(const std::string& path);
std::vector<std::string> listFolder(const std::string& path);

std::string absolutePath(const std::string& path);
// The folder holding the running executable.
std::string executableDir();
std::string currentDir();
bool changeDir(const std::string& path);
// "a/b/c.txt" -> "a/b"; "c.txt" -> "".
std::string extractDir(const std::string& path);
// "a/b/c.txt" -> "c.txt".
std::string stripDir(const std::string& path);
// "a/b" + "c" -> "a/b/c".
std::string joinPath(const std::string& a, const std::string& b);

}  // namespace plat
