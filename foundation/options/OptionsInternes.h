#pragma once
// Loading of the internal option sets at start-up: the product's ("Options Tlx"), the
// common ones ("Options CommunProduits") and the libraries' ("Options Librairies"). Each
// keeps its defaults unless its file exists beside the executable and the user agrees.

#include "foundation/rtl/Object.h"

// Called by the program's start, before anything reads the options; the sets added by the
// layers above are loaded after these three, in the order they were added.
void ChargerOptionsInternes();
// A set of a layer above, loaded by ChargerOptionsInternes (added at static initialisation).
void AjouterOptionsInternes(TClass AClasse);
