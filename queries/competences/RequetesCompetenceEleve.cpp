#include "queries/competences/RequetesCompetenceEleve.h"

#include "queries/eleves/RequetesGroupe.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"

#include <algorithm>

TLX_CLASS_IMPL(TRequetesCompetenceEleve)

namespace {

bool Listee(std::span<const uint32_t> AListe, uint32_t ANumero) {
    return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}

} // namespace

void TRequetesCompetenceEleve::Parcourir(uint32_t AEleve, TDateTime AD1, TDateTime AD2, bool AAvecAbsences,
                                         const TVisite& AVisite) {
    const uint32_t absent = FNiveaux->NiveauAbsent(), nonEvalue = FNiveaux->NiveauNonEvalue();
    TypeRelationEvaluationEleve resultat;
    TypeRelationEvaluationSousItem lien;
    TypeEvaluation evaluation;
    for (uint32_t n : FEvaluationsEleves->NumerosResultatsDeLEleve(AEleve)) {
        if (!FEvaluationsEleves->TryLireArticle(n, resultat)) continue;
        const uint32_t niveau = resultat.NumeroNiveauDAcquisition;
        if (!AAvecAbsences && niveau != 0 && (niveau == absent || niveau == nonEvalue)) continue;
        if (!FEvaluationsSousItems->TryLireArticle(resultat.NumeroRelationEvaluationSousItem, lien) ||
            lien.GenreEvaluation != tGE_Evaluation || !FEvaluations->TryLireArticle(lien.NumeroEvaluation, evaluation))
            continue;
        if (evaluation.DateValidation < AD1 || evaluation.DateValidation > AD2) continue;
        TypeGenreRessource genre;
        uint32_t ressource;
        if (!FEvaluations->RessourceDeLEvaluation(lien.NumeroEvaluation, genre, ressource)) continue;
        AVisite(n, genre, ressource, evaluation.DateValidation);
    }
}

TDateTime TRequetesCompetenceEleve::DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
    uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime AD1, TDateTime AD2) {
    double derniere = 0;
    Parcourir(AEleve, AD1, AD2, false, [&](uint32_t, TypeGenreRessource AG, uint32_t AR, TDateTime ADate) {
        if (AG == AGenre && AR == ARessource) derniere = std::max(derniere, double(ADate));
    });
    if (AGenre == Classe)
        for (uint32_t groupe : FGroupes->GroupesDesElevesDeLaClasse(ARessource, AD1, AD2))
            derniere = std::max(derniere, double(DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
                                              AEleve, groupe, Groupe, AD1, AD2)));
    return derniere;
}

TDateTime TRequetesCompetenceEleve::DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessources(
    uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre, TDateTime AD1, TDateTime AD2) {
    double derniere = 0;
    for (uint32_t r : ARessources)
        derniere = std::max(derniere, double(DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
                                          AEleve, r, AGenre, AD1, AD2)));
    return derniere;
}

TDateTime TRequetesCompetenceEleve::DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
    uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre, TDateTime AD1, TDateTime AD2) {
    double derniere = 0;
    Parcourir(AEleve, AD1, AD2, false, [&](uint32_t, TypeGenreRessource AG, uint32_t AR, TDateTime ADate) {
        if (AG != AGenre || !Listee(ARessources, AR)) derniere = std::max(derniere, double(ADate));
    });
    return derniere;
}

TDateTime TRequetesCompetenceEleve::DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
    uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime AD1, TDateTime AD2) {
    double premiere = DatePremiereEvaluationAucune;
    Parcourir(AEleve, AD1, AD2, false, [&](uint32_t, TypeGenreRessource AG, uint32_t AR, TDateTime ADate) {
        if (ARessource == 0 || AG != AGenre || AR != ARessource) premiere = std::min(premiere, double(ADate));
    });
    return premiere;
}

std::vector<TDateTime> TRequetesCompetenceEleve::DatesEvaluationsDansLesGroupes(uint32_t AEleve,
                                                                              std::span<const uint32_t> AGroupes,
                                                                              TDateTime AD1, TDateTime AD2) {
    std::vector<TDateTime> dates;
    Parcourir(AEleve, AD1, AD2, false, [&](uint32_t, TypeGenreRessource AG, uint32_t AR, TDateTime ADate) {
        if (AG == Groupe && Listee(AGroupes, AR)) dates.push_back(ADate);
    });
    return dates;
}

TypeEnsembleCardinal TRequetesCompetenceEleve::EvaluationsDansLesRessources(uint32_t AEleve,
                                                                           std::span<const uint32_t> ARessources,
                                                                           TypeGenreRessource AGenre, TDateTime AD1,
                                                                           TDateTime AD2) {
    TypeEnsembleCardinal r;
    Parcourir(AEleve, AD1, AD2, true, [&](uint32_t AResultat, TypeGenreRessource AG, uint32_t AR, TDateTime) {
        if (AG == AGenre && Listee(ARessources, AR)) r.Add(AResultat);
    });
    return r;
}

std::vector<uint32_t> TRequetesCompetenceEleve::ServicesDuPilierPourLEleve(uint32_t APilier, uint32_t AEleve) {
    if (APilier == 0 || !FPiliers->EstPilierLVEA2(APilier)) return {0};
    return FServicesNotation->ServicesMatiereDeLEleve(AEleve);
}

uint32_t TRequetesCompetenceEleve::RelationPilierLangueDeLEleve(uint32_t AEleve) {
    const uint32_t p3 = FPaliers->PalierP3();
    if (p3 == 0) return 0;
    TypeRelationElevePilierDeCompetence validation;
    TypeMetaMatiere meta;
    for (uint32_t n : FElevesPiliers->NumerosValidationsLVEA2DEleveEtPalier(AEleve, p3)) {
        if (!FElevesPiliers->TryLireArticle(n, validation) || !FServices->Existe(validation.NumeroService)) continue;
        const uint32_t numeroMeta = FServices->NumeroMetaMatiereDuService(validation.NumeroService);
        if (numeroMeta != 0 && FMatieres->MetaMatieres()->TryLireArticle(numeroMeta, meta) &&
            meta.OrigineCreation == OCMM_Pre_LV1)
            return n;
    }
    return 0;
}

bool TRequetesCompetenceEleve::SousItemsAvecValidations(std::span<const uint32_t> ASousItems) {
    return std::any_of(ASousItems.begin(), ASousItems.end(),
                       [&](uint32_t ASousItem) { return !FElevesSousItems->NumerosResultatsDuSousItem(ASousItem).empty(); });
}
