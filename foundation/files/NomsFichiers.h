#pragma once
// File names: the run-time library's helpers on the parts of a path.
//
// Paths are POSIX paths: "/" is the only separator, and a backslash is an ordinary character
// of a name. A drive letter ("C:") has no meaning and is an ordinary name too; the role of
// a drive is played by the mounted file system that holds an absolute path (see
// DisqueInfos.h). A path is absolute when it starts with "/".

#include "foundation/rtl/String.h"

inline constexpr char16_t PathDelim = u'/';

bool EstCheminAbsolu(StringView AChemin);
// Everything up to and including the last "/"; empty when there is none.
String ExtractFilePath(StringView AChemin);
// Everything after the last "/".
String ExtractFileName(StringView AChemin);
// The extension of the name, from its last "." ("" when the name has none).
String ExtractFileExt(StringView AChemin);
// The name with its extension replaced by AExtension (which carries its own ".").
String ChangeFileExt(StringView AChemin, StringView AExtension);
// AChemin followed by "/" unless it already ends with one (an empty path stays empty).
String IncludeTrailingPathDelimiter(StringView AChemin);
// The absolute form of the path against the current directory, with "." and ".." resolved
// and repeated separators collapsed, without following symbolic links; empty stays empty.
// A trailing "/" is kept only when the path was given with one (or is the root).
String ExpandFileName(StringView AChemin);
// The process's current directory.
String GetCurrentDir();
// The path in the bytes the system takes (UTF-8), and back.
std::string CheminSysteme(StringView AChemin);
// A name holding U+0000 (a text from the wire keeps it) names no file: the system would read only
// what comes before it, while a rule would judge the whole. Every check of an outside path refuses it.
inline bool CheminAvecNul(StringView AChemin) {
    return AChemin.find(u'\0') != StringView::npos;
}
String CheminDeSysteme(const std::string& AChemin);
