#pragma once
// A base sent as one stream with some of its tables left out (the base's own bytes, without
// the DATA sections named), for a client that needs only part of it:
//
//   string the base's file name | int32 n | n bytes: the file, or its copy without the tables
//
// The copy goes through the formatter of the file's layout when that layout can copy itself
// (INetFormatterMonoFichier); otherwise the whole file is sent.

#include "foundation/rtl/String.h"

#include <vector>

class TBinaryFormatterWithSize;
class TNetBase;
class TStream;

// The base's open file copied as one size-prefixed stream without the DATA sections named:
// False, nothing written, when the file is not open or its layout cannot copy itself. Raises
// EExceptionFormatFichierInconnu when no class of the base's list accepts the file.
bool EcrireCopieMonoFichier(TNetBase* ABase, const std::vector<String>& AExclus, TBinaryFormatterWithSize* AFormateur);

// The file's name, then the file (without the tables named, when its layout allows it). Never
// raises: a failure leaves in the stream what was written.
void EcrireFluxNetBase(TNetBase* ABase, const std::vector<String>& AExclus, TStream* AFlux);
