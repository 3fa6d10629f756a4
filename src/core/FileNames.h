// File names as the program shows and finds them. A name on disk is bytes; one that is not
// valid UTF-8 (an older program's Windows-1252 "J\xFCrgen alt.crp") reads, by the program's
// rule (TextFromFileBytes, core/CodePage.h), as "Jürgen alt.crp". A name typed or kept as it
// reads finds that file again.
#pragma once

#include <string>

// The path of the file on disk that a path names as it reads: the path itself when anything
// stands there; else, when its last part is UTF-8, the entry of its folder that is not UTF-8
// and reads as that last part (the first of them in byte order); else the path itself (a name
// no file has yet).
std::string PathOnDisk(const std::string& path);
