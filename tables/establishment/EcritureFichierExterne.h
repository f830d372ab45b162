#pragma once
// The content of an external file written whole, the one way every writer of the store puts
// bytes on disk: into a new file beside it, synced, then renamed over it (the folder synced).
// Whatever fails (a full disk, a size limit, a folder that refuses), the file is its old content
// or the whole new one, never a part; nothing is left beside it. A link planted at the path is
// replaced, not followed.

#include "foundation/rtl/String.h"

class TStream;

// The whole stream, from its beginning (its position is given back), as the file's content.
// A new file gets AMode; an existing one keeps its own when AGarderDroits, else gets AMode too.
// With AExclusif, a file already there is left as it is and the write fails. False when the
// file cannot be written.
bool EcrireContenuFichierExterne(const String& AChemin, TStream& AFlux, unsigned AMode, bool AGarderDroits,
                                 bool AExclusif = false);
