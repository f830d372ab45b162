#include "data/persistence/PersistanceBidonPourIdentsAuto.h"

TLX_CLASS_IMPL(TPersistanceBidonPourIdentsAuto)

uint32_t TPersistanceBidonPourIdentsAuto::Creer(void* ARecord) {
    FTable->SetIdentArticle(ARecord, FTable->ProchainIdent());
    const uint32_t numero = FTable->Inserer(ARecord);
    if (numero != 0) return numero;
    FTable->SetCompteurIdent(FTable->CompteurIdent() - 1);
    throw EExceptionCreationImpossible(FTable);
}

bool TPersistanceBidonPourIdentsAuto::Modifier(uint32_t ANumero, const void* ARecord) {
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
