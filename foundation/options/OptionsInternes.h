#pragma once
// Loading of the internal option sets at start-up: the product's ("Options Tlx"), the
// common ones ("Options CommunProduits") and the libraries' ("Options Librairies"). Each
// keeps its defaults unless its file exists beside the executable and the user agrees.

// Called by the program's start, before anything reads the options.
void ChargerOptionsInternes();
