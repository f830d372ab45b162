#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"

#include "tables/competences/TableBrv_Palier.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

TLX_CLASS_IMPL(TXiElementPilierDeCompetence_Base)
TLX_CLASS_IMPL(TXiElementPilierDeCompetence)

TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base(TXiPalier* APaliers,
                                                                     TXiPilierDeCompetence* APiliers)
    : FPaliers(APaliers), FPiliers(APiliers) {
    IndexPilierPalierOrdre = DeclarerIndex(true, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"Ordre"});
    IndexPilier = DeclarerIndex(false, {u"NumeroPilierDeCompetence"});
    IndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
}

void TXiElementPilierDeCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FPaliers) DeclarerReferencement(u"NumeroPalier", FPaliers, false);
    if (FPiliers) DeclarerReferencement(u"NumeroPilierDeCompetence", FPiliers, false);
}

bool TXiElementPilierDeCompetence::EstModifiable(uint32_t ANumero) {
    return !FPiliers || FPiliers->EstModifiable(GetArticle(ANumero, 2)->Contenu().NumeroPilierDeCompetence);
}

bool TXiElementPilierDeCompetence::EstSupprimable(uint32_t ANumero) {
    return !FPiliers || FPiliers->EstSupprimable(GetArticle(ANumero, 2)->Contenu().NumeroPilierDeCompetence);
}

uint32_t TXiElementPilierDeCompetence::ChercherElement(uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
    TypeElementPilierDeCompetence cle{};
    cle.NumeroPilierDeCompetence = APilier;
    cle.NumeroPalier = APalier;
    cle.Ordre = AOrdre;
    return IndexPilierPalierOrdre->Chercher(cle);
}

std::vector<uint32_t> TXiElementPilierDeCompetence::NumerosElementsDuPalier(uint32_t APalier) {
    return NumerosParChamp(IndexPalier, &TypeElementPilierDeCompetence::NumeroPalier, APalier);
}

std::vector<uint32_t> TXiElementPilierDeCompetence::NumerosElementsDuPilier(uint32_t APilier) {
    return NumerosParChamp(IndexPilier, &TypeElementPilierDeCompetence::NumeroPilierDeCompetence, APilier);
}

std::vector<uint32_t> TXiElementPilierDeCompetence::NumerosElementsDePilierEtPalier(uint32_t APilier,
                                                                                    uint32_t APalier) {
    TypeElementPilierDeCompetence cle{};
    cle.NumeroPilierDeCompetence = APilier;
    cle.NumeroPalier = APalier;
    return IndexPilierPalierOrdre->NumerosCorrespondants(cle, 2);
}
