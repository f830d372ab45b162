#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"

#include "tables/competences/TableBrv_Palier.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationClassePilierDeCompetence_Base)
TLX_CLASS_IMPL(TXiRelationClassePilierDeCompetence)

using TypeRelationClassePilier = TypeRelationClassePilierDeCompetence;

TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base(
    TXiClientServeur_* AClasses, TXiPalier* APaliers, TXiPilierDeCompetence* APiliers)
    : FClasses(AClasses), FPaliers(APaliers), FPiliers(APiliers) {
    IndexClassePilierPalier =
        DeclarerIndex(true, {u"NumeroClasse", u"NumeroPilierDeCompetence", u"NumeroPalier"});
    IndexPilierPalierClasse =
        DeclarerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroClasse"});
    IndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
}

void TXiRelationClassePilierDeCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, false);
    if (FPaliers) DeclarerReferencement(u"NumeroPalier", FPaliers, false);
    if (FPiliers) DeclarerReferencement(u"NumeroPilierDeCompetence", FPiliers, false);
}

uint32_t TXiRelationClassePilierDeCompetence::ChercherRelation(uint32_t AClasse, uint32_t APilier,
                                                               uint32_t APalier) {
    return IndexClassePilierPalier->Chercher(TypeRelationClassePilier{0, AClasse, APilier, APalier});
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::NumerosRelationsDeLaClasse(uint32_t AClasse) {
    return IndexClassePilierPalier->NumerosCorrespondants(TypeRelationClassePilier{0, AClasse, 0, 0}, 1);
}

std::vector<uint32_t>
TXiRelationClassePilierDeCompetence::NumerosRelationsDeClasseEtPilier(uint32_t AClasse, uint32_t APilier) {
    return IndexClassePilierPalier->NumerosCorrespondants(TypeRelationClassePilier{0, AClasse, APilier, 0},
                                                          2);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::NumerosRelationsDuPilier(uint32_t APilier) {
    return IndexPilierPalierClasse->NumerosCorrespondants(TypeRelationClassePilier{0, 0, APilier, 0}, 1);
}

std::vector<uint32_t>
TXiRelationClassePilierDeCompetence::NumerosRelationsDePilierEtPalier(uint32_t APilier, uint32_t APalier) {
    return IndexPilierPalierClasse->NumerosCorrespondants(TypeRelationClassePilier{0, 0, APilier, APalier},
                                                          2);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::NumerosRelationsDuPalier(uint32_t APalier) {
    return IndexPalier->NumerosCorrespondants(TypeRelationClassePilier{0, 0, 0, APalier}, 1);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::NumerosRelationsLVEA2DeLaClasse(uint32_t AClasse) {
    if (!FPiliers) return {};
    return NumerosRelationsDeClasseEtPilier(AClasse, FPiliers->PilierLVEA2());
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::NumerosClassesDuPilier(uint32_t APilier) {
    std::vector<uint32_t> classes;
    for (uint32_t r : NumerosRelationsDuPilier(APilier)) {
        const uint32_t classe = GetArticleExistant(r)->Contenu().NumeroClasse;
        if (std::find(classes.begin(), classes.end(), classe) == classes.end()) classes.push_back(classe);
    }
    return classes;
}
