#pragma once
// The one rule by which a relative name of an external file becomes a path on disk, for every
// kind and every operation: names come from clients and from stored rows, so none may reach
// outside its kind's root folder.
//
// A relative name is refused when it is empty, holds a NUL, is absolute ("/x", "\x"), carries a
// drive or a UNC form ("c:x", "\\server\share"), or has an empty or ".." part ("a//b", "a/../b").
// "\" and "/" both separate parts; a "." part names the folder it stands in. A name that passes is joined with the root folder, and the
// canonical result (links resolved as far as they exist) must still lie inside the canonical root.

#include "foundation/rtl/String.h"

// ANom follows the rule above.
bool NomRelatifFichierExterneSur(const String& ANom);
// ANom with "/" between its parts and without its "." parts; empty when it is refused (a name of
// "." parts only included).
String NomRelatifFichierExterneNormalise(const String& ANom);
// Whether two names that the rule accepts are one file of a kind: their normal forms compared
// ignoring case, as the file table's key compares names. False when either is refused.
bool NomsRelatifsFichierExterneIdentiques(const String& A, const String& B);
// The one-part relative name a label builds (the label followed by AExtension, as import reports
// name their files); empty when the label is empty, holds a separator ("/" or "\"), a NUL or a
// drive colon, or is "." or "..".
String NomRelatifDepuisLibelle(const String& ALibelle, const String& AExtension);
// ARacine joined with ANom; empty when the root is empty (an unknown kind), when the name is
// refused or when the result leaves the root.
String CheminFichierExterneDansRacine(const String& ARacine, const String& ANom);
