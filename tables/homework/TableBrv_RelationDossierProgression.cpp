#include "tables/homework/TableBrv_RelationDossierProgression.h"

#include "tables/homework/TableBrv_DossierProgression.h"

#include <unordered_set>

TLX_CLASS_IMPL(TXiRelationDossierProgression_Base)
TLX_CLASS_IMPL(TXiRelationDossierProgression)

TXiRelationDossierProgression_Base::TXiRelationDossierProgression_Base(TXiDossierProgression* ADossiers)
    : FDossiers(ADossiers) {
    IndexPereFils = DeclarerIndex(true, {u"NumeroPere", u"NumeroFils"});
    IndexFils = DeclarerIndex(true, {u"NumeroFils"});
    IndexPereOrdre = DeclarerIndex(false, {u"NumeroPere", u"Ordre"});
}

void TXiRelationDossierProgression_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDossiers) {
        DeclarerReferencement(u"NumeroFils", FDossiers, false);
        DeclarerReferencement(u"NumeroPere", FDossiers, false);
    }
}

uint32_t TXiRelationDossierProgression::NumeroDeRelation(uint32_t APere, uint32_t AFils) {
    TypeRelationDossierProgression cle{};
    cle.NumeroPere = APere;
    cle.NumeroFils = AFils;
    return IndexPereFils->Chercher(cle);
}

uint32_t TXiRelationDossierProgression::RelationDuFils(uint32_t AFils) {
    TypeRelationDossierProgression cle{};
    cle.NumeroFils = AFils;
    return IndexFils->Chercher(cle);
}

std::vector<uint32_t> TXiRelationDossierProgression::DossiersFils(uint32_t ADossier) {
    std::vector<uint32_t> fils;
    for (uint32_t relation : RelationsDuPere(ADossier)) fils.push_back(FilsDeRelation(relation));
    return fils;
}

int32_t TXiRelationDossierProgression::DernierOrdreDesFils(uint32_t ADossier) {
    const std::vector<uint32_t> relations = RelationsDuPere(ADossier);
    return relations.empty() ? 0 : OrdreDeRelation(relations.back());
}

std::vector<uint32_t> TXiRelationDossierProgression::RelationsDuPereDepuisOrdre(uint32_t APere,
                                                                                int32_t AOrdre) {
    std::vector<uint32_t> resultat;
    for (uint32_t relation : RelationsDuPere(APere))
        if (OrdreDeRelation(relation) >= AOrdre) resultat.push_back(relation);
    return resultat;
}

bool TXiRelationDossierProgression::EstDescendantDe(uint32_t ADossier, uint32_t AAncetre) {
    std::unordered_set<uint32_t> vus;
    for (uint32_t dossier = ADossier; dossier != 0 && AAncetre != 0; dossier = DossierPere(dossier)) {
        if (!vus.insert(dossier).second) return false;
        if (NumeroDeRelation(AAncetre, dossier) != 0) return true;
    }
    return false;
}
