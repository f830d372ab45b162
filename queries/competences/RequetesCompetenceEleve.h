#pragma once
// A pupil's competence results: the dates of his evaluations by the resources they were made
// in, the services a pillar is validated in and the validation of his first language.

#include "data/valuetypes/GenreRessource.h"
#include "data/xi/BaseXi.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class TParametresAnnee;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesServiceNotation;
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiEleve;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiInfosBrevetEleve;
class TXiMatiere;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationClassePilierDeCompetence;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveSousItem;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiRelationPalierPilierDeCompetence;
class TXiService;
class TXiSousItem;

class TRequetesCompetenceEleve : public TRequetesXi {
    TLX_CLASS(TRequetesCompetenceEleve, TRequetesXi)
public:
    TRequetesCompetenceEleve(
        TParametresAnnee* AAnnee, TXiNiveauDAcquisition* ANiveaux, TXiPalier* APaliers,
        TXiPilierDeCompetence* APiliers, TXiRelationPalierPilierDeCompetence* APaliersPiliers,
        TXiElementPilierDeCompetence* AElements, TXiCompetence* ACompetences, TXiSousItem* ASousItems,
        TXiMatiere* AMatieres, TXiEleve* AElevesTable, TRequetesEleve* AEleves,
        TXiRelationElevePilierDeCompetence* AElevesPiliers, TXiRelationEleveElementPilier* AElevesElements,
        TXiRelationEleveCompetence* AElevesCompetences, TXiRelationEleveSousItem* AElevesSousItems,
        TXiEvaluation* AEvaluations, TXiRelationEvaluationSousItem* AEvaluationsSousItems,
        TXiRelationEvaluationEleve* AEvaluationsEleves, TXiRelationClassePilierDeCompetence* AClassesPiliers,
        TXiInfosBrevetEleve* AInfosBrevet, TXiService* AServices, TXiEvaluationHistorique* AEvaluationsHistoriques,
        TRequetesServiceNotation* AServicesNotation, TRequetesGroupe* AGroupes)
        : FAnnee(AAnnee), FNiveaux(ANiveaux), FPaliers(APaliers), FPiliers(APiliers),
          FPaliersPiliers(APaliersPiliers), FElements(AElements), FCompetences(ACompetences),
          FSousItems(ASousItems), FMatieres(AMatieres), FElevesTable(AElevesTable), FEleves(AEleves),
          FElevesPiliers(AElevesPiliers), FElevesElements(AElevesElements), FElevesCompetences(AElevesCompetences),
          FElevesSousItems(AElevesSousItems), FEvaluations(AEvaluations),
          FEvaluationsSousItems(AEvaluationsSousItems), FEvaluationsEleves(AEvaluationsEleves),
          FClassesPiliers(AClassesPiliers), FInfosBrevet(AInfosBrevet), FServices(AServices),
          FEvaluationsHistoriques(AEvaluationsHistoriques), FServicesNotation(AServicesNotation),
          FGroupes(AGroupes) {}

    // Over the pupil's evaluations validated between the dates whose level is neither absent nor
    // not evaluated; 0 when none. A class also answers for its groups over the period.
    TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime AD1, TDateTime AD2);
    TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessources(uint32_t AEleve,
                                                                             std::span<const uint32_t> ARessources,
                                                                             TypeGenreRessource AGenre,
                                                                             TDateTime AD1, TDateTime AD2);
    // Outside the listed resources of the genre; with no resource, over every evaluation.
    TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
        uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre, TDateTime AD1,
        TDateTime AD2);
    // DatePremiereEvaluationAucune when none.
    TDateTime DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime AD1, TDateTime AD2);
    std::vector<TDateTime> DatesEvaluationsDansLesGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                          TDateTime AD1, TDateTime AD2);
    // The pupil's evaluation links on the listed resources, absent or not.
    TypeEnsembleCardinal EvaluationsDansLesRessources(uint32_t AEleve, std::span<const uint32_t> ARessources,
                                                      TypeGenreRessource AGenre, TDateTime AD1, TDateTime AD2);

    // The pupil's subject services for the language pillar; a single 0 for any other pillar.
    std::vector<uint32_t> ServicesDuPilierPourLEleve(uint32_t APilier, uint32_t AEleve);
    uint32_t RelationPilierLangueDeLEleve(uint32_t AEleve);
    bool SousItemsAvecValidations(std::span<const uint32_t> ASousItems);

    static constexpr double DatePremiereEvaluationAucune = 9.223372036854776e18; // 2^63

private:
    using TVisite = std::function<void(uint32_t AResultat, TypeGenreRessource AGenre, uint32_t ARessource,
                                       TDateTime ADate)>;
    // Each of the pupil's results on an evaluation validated between the dates, with the
    // evaluation's resource; absences only when asked.
    void Parcourir(uint32_t AEleve, TDateTime AD1, TDateTime AD2, bool AAvecAbsences, const TVisite& AVisite);

    TParametresAnnee* FAnnee;
    TXiNiveauDAcquisition* FNiveaux;
    TXiPalier* FPaliers;
    TXiPilierDeCompetence* FPiliers;
    TXiRelationPalierPilierDeCompetence* FPaliersPiliers;
    TXiElementPilierDeCompetence* FElements;
    TXiCompetence* FCompetences;
    TXiSousItem* FSousItems;
    TXiMatiere* FMatieres;
    TXiEleve* FElevesTable;
    TRequetesEleve* FEleves;
    TXiRelationElevePilierDeCompetence* FElevesPiliers;
    TXiRelationEleveElementPilier* FElevesElements;
    TXiRelationEleveCompetence* FElevesCompetences;
    TXiRelationEleveSousItem* FElevesSousItems;
    TXiEvaluation* FEvaluations;
    TXiRelationEvaluationSousItem* FEvaluationsSousItems;
    TXiRelationEvaluationEleve* FEvaluationsEleves;
    TXiRelationClassePilierDeCompetence* FClassesPiliers;
    TXiInfosBrevetEleve* FInfosBrevet;
    TXiService* FServices;
    TXiEvaluationHistorique* FEvaluationsHistoriques;
    TRequetesServiceNotation* FServicesNotation;
    TRequetesGroupe* FGroupes;
};
