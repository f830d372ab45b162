#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"

#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationElevePilierDeCompetence_Base)
TLX_CLASS_IMPL(TXiRelationElevePilierDeCompetence)

using TypeValidationPilier = TypeRelationElevePilierDeCompetence;

TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base(
    TXiClientServeur_* AEleves, TXiClientServeur_* ANiveaux, TXiClientServeur_* APaliers,
    TXiPilierDeCompetence* APiliers, TXiClientServeur_* AServices)
    : FEleves(AEleves), FNiveaux(ANiveaux), FPaliers(APaliers), FPiliers(APiliers), FServices(AServices) {
    IndexElevePilierPalierService =
        DeclarerIndex(true, {u"NumeroEleve", u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroService"});
    IndexPilierPalierEleve =
        DeclarerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroEleve"});
    IndexService = DeclarerIndex(false, {u"NumeroService"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
    IndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
}

void TXiRelationElevePilierDeCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveauDAcquisition", FNiveaux, true);
    if (FPaliers) DeclarerReferencement(u"NumeroPalier", FPaliers, false);
    if (FPiliers) DeclarerReferencement(u"NumeroPilierDeCompetence", FPiliers, false);
    if (FServices) DeclarerReferencement(u"NumeroService", FServices, true);
}

namespace {
TypeValidationPilier CleValidation(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService) {
    TypeValidationPilier cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroPilierDeCompetence = APilier;
    cle.NumeroPalier = APalier;
    cle.NumeroService = AService;
    return cle;
}
} // namespace

uint32_t TXiRelationElevePilierDeCompetence::ChercherValidation(uint32_t AEleve, uint32_t APilier,
                                                                uint32_t APalier, uint32_t AService) {
    return IndexElevePilierPalierService->Chercher(CleValidation(AEleve, APilier, APalier, AService));
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::NumerosValidationsDeLEleve(uint32_t AEleve) {
    return IndexElevePilierPalierService->NumerosCorrespondants(CleValidation(AEleve, 0, 0, 0), 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::NumerosValidationsDEleveEtPilier(uint32_t AEleve,
                                                                                           uint32_t APilier) {
    return IndexElevePilierPalierService->NumerosCorrespondants(CleValidation(AEleve, APilier, 0, 0), 2);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::NumerosValidationsDEleveParPilierEtPalier(
    uint32_t AEleve, uint32_t APilier, uint32_t APalier) {
    return IndexElevePilierPalierService->NumerosCorrespondants(CleValidation(AEleve, APilier, APalier, 0),
                                                                3);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::NumerosValidationsDuPilier(uint32_t APilier) {
    return NumerosParChamp(IndexPilierPalierEleve, &TypeValidationPilier::NumeroPilierDeCompetence, APilier);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::NumerosValidationsDuPalier(uint32_t APalier) {
    return NumerosParChamp(IndexPalier, &TypeValidationPilier::NumeroPalier, APalier);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::NumerosValidationsDuService(uint32_t AService) {
    return NumerosParChamp(IndexService, &TypeValidationPilier::NumeroService, AService);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::NumerosValidationsDuNiveau(uint32_t ANiveau) {
    return NumerosParChamp(IndexNiveau, &TypeValidationPilier::NumeroNiveauDAcquisition, ANiveau);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::NumerosValidationsLVEA2DeLEleve(uint32_t AEleve) {
    if (!FPiliers) return {};
    return NumerosValidationsDEleveEtPilier(AEleve, FPiliers->PilierLVEA2());
}

std::vector<uint32_t>
TXiRelationElevePilierDeCompetence::NumerosValidationsLVEA2DEleveEtPalier(uint32_t AEleve, uint32_t APalier) {
    if (!FPiliers) return {};
    return NumerosValidationsDEleveParPilierEtPalier(AEleve, FPiliers->PilierLVEA2(), APalier);
}

bool TXiRelationElevePilierDeCompetence::EstRenseignee(uint32_t AValidation) const {
    TArticle<TypeValidationPilier>* article;
    if (AValidation == 0 || !TryGetArticle(AValidation, article)) return false;
    return article->Contenu().NumeroNiveauDAcquisition != 0 || !article->Contenu().Observation.empty();
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::PiliersDeLEleve(uint32_t AEleve) {
    std::vector<uint32_t> piliers;
    for (uint32_t v : NumerosValidationsDeLEleve(AEleve)) {
        const uint32_t pilier = GetArticle(v, 2)->Contenu().NumeroPilierDeCompetence;
        if (std::find(piliers.begin(), piliers.end(), pilier) == piliers.end()) piliers.push_back(pilier);
    }
    return piliers;
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::NumerosValidationsDEleveEtPalier(uint32_t AEleve,
                                                                                           uint32_t APalier) {
    std::vector<uint32_t> numeros;
    if (AEleve == 0 || APalier == 0) return numeros;
    for (uint32_t pilier : PiliersDeLEleve(AEleve)) {
        const std::vector<uint32_t> validations =
            NumerosValidationsDEleveParPilierEtPalier(AEleve, pilier, APalier);
        numeros.insert(numeros.end(), validations.begin(), validations.end());
    }
    return numeros;
}
