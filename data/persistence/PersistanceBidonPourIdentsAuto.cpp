#include "data/persistence/PersistanceBidonPourIdentsAuto.h"

TLX_CLASS_IMPL(TPersistanceBidonPourIdentsAuto)

uint32_t TPersistanceBidonPourIdentsAuto::Creer(void* ARecord) {
    // The counter moves only once the article exists: the insertion opens a pending
    // transaction level first, so that a rollback gives the ident back, and a creation that
    // is refused or raises leaves the counter as it was.
    const uint32_t ident = FTable->CompteurIdent() + 1;
    FTable->SetIdentArticle(ARecord, ident);
    const uint32_t numero = FTable->Inserer(ARecord);
    if (numero == 0) throw EExceptionCreationImpossible(FTable);
    FTable->SetCompteurIdent(ident);
    return numero;
}

bool TPersistanceBidonPourIdentsAuto::Modifier(uint32_t ANumero, void* ARecord) {
    if (!FTable->Remplacer(ANumero, ARecord)) throw EExceptionModificationImpossible();
    return true;
}

bool TPersistanceBidonPourIdentsAuto::Supprimer(uint32_t ANumero) {
    if (!FTable->Retirer(ANumero)) throw EExceptionArticleInexistant(FTable, ANumero);
    return true;
}

String TPersistanceBidonPourIdentsAuto::GetNom() {
    return FTable->ClassName() + u"_tmp";
}
