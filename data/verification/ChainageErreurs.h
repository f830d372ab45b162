#pragma once
// How a verification gathers what it finds: errors hung under a heading that is made on first
// use, and errors turned into lines of a text report.

#include "foundation/serialisation/Erreur.h"

// Nothing for a null error; otherwise AResultat first becomes a new TErreur with ATitre when it
// is null, and the error becomes its child.
void AjouterErreurResultat(IErreur* AErreur, ComPtr<IErreur>& AResultat, const String& ATitre);

// Appends "\r\n" when the text is not empty, then the error's text (its label, then each of its
// descendants' on a line of its own), and clears the error. A null error appends nothing.
void ChainerErreurEtDetruireErreurFille(String& AStrErreur, ComPtr<IErreur>& AErreurFille);
