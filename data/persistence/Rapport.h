#pragma once
// Gathering of step results: every read and write of a base gathers the non-empty results of
// its steps under one error headed by a text, and raises the gathered error only at the end.
// A warning is a result with a text that is no error: the step went on as it should, but the
// reader may want to know (a section the program no longer knows, skipped).
//
// Serialised form of TAvertissement: the TResultat fields (Resultat.h), then the text (String).

#include "foundation/serialisation/Resultat.h"

#include <functional>

// Appends AResultat as a child of ARapport, which first becomes a new error with ATexte when
// it is empty; a null AResultat changes nothing.
void AjouterResultatSous(ComPtr<IResultat>& ARapport, IResultat* AResultat, const String& ATexte);

// A new error holding ATexte.
ComPtr<IResultat> NouvelleErreur(const String& ATexte);
// A new warning holding ATexte.
ComPtr<IResultat> NouvelAvertissement(const String& ATexte);

class TAvertissement : public TResultat {
    TLX_CLASS(TAvertissement, TResultat)
public:
    // The virtual constructor: an empty text.
    explicit TAvertissement(bool AvecComptageReferences = true) : TResultat(AvecComptageReferences) {}
    explicit TAvertissement(String ATexte) : TResultat(true), FTexte(std::move(ATexte)) {}
    // A literal is a text, not the Boolean of the virtual constructor.
    explicit TAvertissement(const char16_t* ATexte) : TAvertissement(String(ATexte)) {}

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void GetLibelle(String& ALibelle) override { ALibelle = FTexte; }

private:
    String FTexte;
};

// Each report of a tree that says something of its own: the results without children (an error,
// a warning), and a heading whose children say nothing. AEstErreur: the report is an error.
void ParcourirRapports(IResultat* ARapport, const std::function<void(const String& ATexte, bool AEstErreur)>& AVisiter);
