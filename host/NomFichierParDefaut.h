#pragma once
// The file name a file chooser proposes for a base: the most recent base when it has the
// extension asked for or still exists, else a mask ("*" and the extension) in its folder; the
// application's subfolder's mask without a list of recent bases; a bare mask when the folder
// does not exist. The list is the server's; its caller hands its most recent entry here.

#include "foundation/rtl/String.h"

// ABaseRecente: the most recent base (empty when the list is empty), or null when there is no
// list. ADossierApplication ends with "/". AFichierSeulement: a mask gives an empty name.
String NomFichierParDefaut(const String* ABaseRecente, const String& AExtension, const String& ASousRepertoire,
                           bool AFichierSeulement, const String& ADossierApplication);
