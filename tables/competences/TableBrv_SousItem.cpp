#include "tables/competences/TableBrv_SousItem.h"

#include "tables/competences/TableBrv_Competence.h"

TLX_CLASS_IMPL(TXiSousItem_Base)
TLX_CLASS_IMPL(TXiSousItem)

TXiSousItem_Base::TXiSousItem_Base(TXiCompetence* ACompetences) : FCompetences(ACompetences) {
    IndexCompetence = DeclarerIndex(false, {u"NumeroCompetence"});
    IndexLibelleCompetence = DeclarerIndex(true, {u"Libelle", u"NumeroCompetence"});
    IndexCode = DeclarerIndexFiltre({u"Code"});
    IndexCompetenceOrdre = DeclarerIndex(true, {u"NumeroCompetence", u"Ordre"});
    IndexIdSousItem = DeclarerIndex(true, {u"IdSousItem"});
    IndexOrdre = DeclarerIndex(false, {u"Ordre"});
}

void TXiSousItem_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCompetences) DeclarerReferencement(u"NumeroCompetence", FCompetences, true);
}

uint32_t TXiSousItem::ChercherParCode(const String& ACode) {
    if (ACode.empty()) return 0;
    TypeSousItem cle{};
    cle.Code = ACode;
    return IndexCode->Chercher(cle);
}

uint32_t TXiSousItem::ChercherSousItem(uint32_t ACompetence, int32_t AOrdre) {
    TypeSousItem cle{};
    cle.NumeroCompetence = ACompetence;
    cle.Ordre = AOrdre;
    return IndexCompetenceOrdre->Chercher(cle);
}

uint32_t TXiSousItem::ChercherParIdSousItem(const String& AIdSousItem) {
    TypeSousItem cle{};
    cle.IdSousItem = AIdSousItem;
    return IndexIdSousItem->Chercher(cle);
}

std::vector<uint32_t> TXiSousItem::NumerosSousItemsDeLaCompetence(uint32_t ACompetence) {
    return NumerosParChamp(IndexCompetenceOrdre, &TypeSousItem::NumeroCompetence, ACompetence);
}

std::vector<uint32_t> TXiSousItem::NumerosSousItemsDePilierEtPalier(uint32_t APilier, uint32_t APalier) {
    std::vector<uint32_t> numeros;
    if (!FCompetences) return numeros;
    for (uint32_t competence : FCompetences->NumerosCompetencesDePilierEtPalier(APilier, APalier)) {
        const std::vector<uint32_t> sousItems = NumerosSousItemsDeLaCompetence(competence);
        numeros.insert(numeros.end(), sousItems.begin(), sousItems.end());
    }
    return numeros;
}
