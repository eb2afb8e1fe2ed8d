#pragma once

#include <QString>

// Path capitalisation for the folders the program shows and publishes. Where
// file names ignore case (Windows), a path is put into one canonical form so
// that the same folder always reads the same; where file names keep their case
// (Linux), a path is left exactly as it is: /home/ann stays /home/ann.
namespace PathHelpers {

// The canonical form for file systems that ignore case: the whole text in
// lower case, an upper-case drive letter when the second character is ":",
// and an upper-case letter after every separator ("\" or "/") or blank.
// c:\PROGRAM FILES\x becomes C:\Program Files\X.
QString capitalizeCaseInsensitivePath(const QString& path);

// True where the file system keeps the case of file names (every platform but Windows).
bool fileNamesKeepCase();

// The path as the program shows and publishes it: capitalised where file
// names ignore case, unchanged where they keep it.
QString capitalizedPath(const QString& path);

} // namespace PathHelpers
