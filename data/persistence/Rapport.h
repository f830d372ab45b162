#pragma once
// Gathering of step results: every read and write of a base gathers the non-empty results of
// its steps under one error headed by a text, and raises the gathered error only at the end.

#include "foundation/serialisation/Resultat.h"

// Appends AResultat as a child of ARapport, which first becomes a new error with ATexte when
// it is empty; a null AResultat changes nothing.
void AjouterResultatSous(ComPtr<IResultat>& ARapport, IResultat* AResultat, const String& ATexte);

// A new error holding ATexte.
ComPtr<IResultat> NouvelleErreur(const String& ATexte);
