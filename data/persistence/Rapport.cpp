#include "data/persistence/Rapport.h"

#include "foundation/serialisation/Erreur.h"

TLX_CLASS_IMPL(TAvertissement)

namespace {
// Readable from the start, as the other results are.
const bool g_declarationAvertissement = [] {
    TAvertissement::ClassInfo.DeclarerMetaInfoClasse();
    return true;
}();
} // namespace

void AjouterResultatSous(ComPtr<IResultat>& ARapport, IResultat* AResultat, const String& ATexte) {
    if (!AResultat) return;
    if (!ARapport) ARapport = NouvelleErreur(ATexte);
    ARapport->AjouterResultat(AResultat);
}

ComPtr<IResultat> NouvelleErreur(const String& ATexte) {
    return ComPtr<IResultat>(new TErreur(ATexte));
}

ComPtr<IResultat> NouvelAvertissement(const String& ATexte) {
    return ComPtr<IResultat>(new TAvertissement(ATexte));
}

void TAvertissement::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FTexte);
}

void TAvertissement::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    String texte;
    AFormateur->ReadString(texte);
    FTexte = std::move(texte);
}

void ParcourirRapports(IResultat* ARapport, const std::function<void(const String& ATexte, bool AEstErreur)>& AVisiter) {
    if (!ARapport) return;
    IResultats enfants;
    ARapport->GetResultats(enfants);
    // The headings that gather children say nothing the children do not.
    bool enfantsParlent = false;
    for (const ComPtr<IResultat>& enfant : enfants) {
        String texte;
        enfant->GetLibelle(texte);
        IResultats petits;
        enfant->GetResultats(petits);
        if (!texte.empty() || !petits.empty()) enfantsParlent = true;
    }
    if (enfantsParlent) {
        for (const ComPtr<IResultat>& enfant : enfants) ParcourirRapports(enfant.get(), AVisiter);
        return;
    }
    String texte;
    ARapport->GetLibelle(texte);
    if (!texte.empty()) AVisiter(texte, ARapport->EstErreur());
}
