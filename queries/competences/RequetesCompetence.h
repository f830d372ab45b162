#pragma once
// The competence reference as classes, groups and levels use it: the stage-pillar links of a
// level or a class, the pupils and evaluation links of a class on a pillar, and the code
// proposed for a new sub-item.

#include "data/xi/BaseXi.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/String.h"
#include "tables/competences/Type_GenreEvaluation.h"

#include <cstdint>
#include <vector>

class TRequetesAutorisation;
class TRequetesEleve;
class TRequetesEquipePedagogique;
class TRequetesGroupe;
class TRequetesServiceNotation;
class TXiClasse;
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiInfosBrevetEleve;
class TXiMetaMatiere;
class TXiNiveau;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationClassePilierDeCompetence;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiRelationPalierPilierDeCompetence;
class TXiRelationPersonnelRessource;
class TXiService;
class TXiSousItem;

class TRequetesCompetence : public TRequetesXi {
    TLX_CLASS(TRequetesCompetence, TRequetesXi)
public:
    TRequetesCompetence(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers, TXiElementPilierDeCompetence* AElements,
                        TXiRelationPalierPilierDeCompetence* APaliersPiliers, TXiCompetence* ACompetences,
                        TXiSousItem* ASousItems, TXiClasse* AClasses, TXiNiveau* ANiveaux, TRequetesEleve* AEleves,
                        TRequetesGroupe* AGroupes, TXiRelationClassePilierDeCompetence* AClassesPiliers,
                        TXiRelationElevePilierDeCompetence* AElevesPiliers, TXiEvaluation* AEvaluations,
                        TXiRelationEvaluationSousItem* AEvaluationsSousItems,
                        TXiEvaluationHistorique* AEvaluationsHistoriques,
                        TXiRelationEvaluationEleve* AEvaluationsEleves, TXiService* AServices,
                        TXiMetaMatiere* AMetaMatieres, TRequetesAutorisation* AAutorisation,
                        TXiInfosBrevetEleve* AInfosBrevet, TRequetesServiceNotation* AServicesNotation,
                        TRequetesEquipePedagogique* AEquipes, TXiRelationPersonnelRessource* APersonnelRessources)
        : FPaliers(APaliers), FPiliers(APiliers), FElements(AElements), FPaliersPiliers(APaliersPiliers),
          FCompetences(ACompetences), FSousItems(ASousItems), FClasses(AClasses), FNiveaux(ANiveaux),
          FEleves(AEleves), FGroupes(AGroupes), FClassesPiliers(AClassesPiliers), FElevesPiliers(AElevesPiliers),
          FEvaluations(AEvaluations), FEvaluationsSousItems(AEvaluationsSousItems),
          FEvaluationsHistoriques(AEvaluationsHistoriques), FEvaluationsEleves(AEvaluationsEleves),
          FServices(AServices), FMetaMatieres(AMetaMatieres), FAutorisation(AAutorisation),
          FInfosBrevet(AInfosBrevet), FServicesNotation(AServicesNotation), FEquipes(AEquipes),
          FPersonnelRessources(APersonnelRessources) {}

    // The reference's links of the level's cycle; none for a level of no cycle.
    std::vector<uint32_t> RelationsPalierPilierDuNiveau(uint32_t ANiveau);
    TypeEnsembleCardinal RelationsPalierPilierDeLaClasse(uint32_t AClasse);
    std::vector<uint32_t> RelationsClassePilierDuGroupe(uint32_t AGroupe, uint32_t APilier);
    bool GroupeAvecRelationsClassePilier(uint32_t AGroupe, uint32_t APilier) {
        return !RelationsClassePilierDuGroupe(AGroupe, APilier).empty();
    }
    std::vector<uint32_t> EvaluationsSansSousItem(TypeGenreEvaluation AGenre, const std::vector<uint32_t>& AEvaluations);
    // The class's pupils over the school year when the class works on the pillar at the stage.
    std::vector<uint32_t> ElevesDeLaClassePourLePilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier);
    // Whether the pupil belongs, on some day of the school year, to a class other than AClasse
    // that works on the pillar at the stage (a pupil who changed class).
    bool EleveDUneAutreClasseDuPilier(uint32_t AEleve, uint32_t AClasse, uint32_t APilier, uint32_t APalier);
    TypeEnsembleCardinal ClassesDesElevesDeLEvaluation(uint32_t ARelation, uint32_t APilier, uint32_t APalier);
    TypeEnsembleCardinal EvaluationsElevesDeLaClassePourLePilier(uint32_t AClasse, uint32_t APilier,
                                                                 uint32_t APalier);
    TypeEnsembleCardinal LiensEvaluationDeLaClassePourLePilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier);
    std::vector<uint32_t> SousItemsDeLaRelationPalierPilier(uint32_t ARelation);

private:
    // The historical evaluation links on the pillar's competences at the stage and their sub-items.
    std::vector<uint32_t> LiensDuPilier(uint32_t APilier, uint32_t APalier);

    TXiPalier* FPaliers;
    TXiPilierDeCompetence* FPiliers;
    TXiElementPilierDeCompetence* FElements;
    TXiRelationPalierPilierDeCompetence* FPaliersPiliers;
    TXiCompetence* FCompetences;
    TXiSousItem* FSousItems;
    TXiClasse* FClasses;
    TXiNiveau* FNiveaux;
    TRequetesEleve* FEleves;
    TRequetesGroupe* FGroupes;
    TXiRelationClassePilierDeCompetence* FClassesPiliers;
    TXiRelationElevePilierDeCompetence* FElevesPiliers;
    TXiEvaluation* FEvaluations;
    TXiRelationEvaluationSousItem* FEvaluationsSousItems;
    TXiEvaluationHistorique* FEvaluationsHistoriques;
    TXiRelationEvaluationEleve* FEvaluationsEleves;
    TXiService* FServices;
    TXiMetaMatiere* FMetaMatieres;
    TRequetesAutorisation* FAutorisation;
    TXiInfosBrevetEleve* FInfosBrevet;
    TRequetesServiceNotation* FServicesNotation;
    TRequetesEquipePedagogique* FEquipes;
    TXiRelationPersonnelRessource* FPersonnelRessources;
};

class TRequetesSousItem : public TRequetesXi {
    TLX_CLASS(TRequetesSousItem, TRequetesXi)
public:
    TRequetesSousItem(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers, TXiSousItem* ASousItems,
                      TXiElementPilierDeCompetence* AElements, TXiCompetence* ACompetences)
        : FPaliers(APaliers), FPiliers(APiliers), FSousItems(ASousItems), FElements(AElements),
          FCompetences(ACompetences) {}

    // "<pillar's code>.<next ident of the sub-items>".
    String CodeNouveauSousItem(uint32_t APilier) const;

private:
    TXiPalier* FPaliers;
    TXiPilierDeCompetence* FPiliers;
    TXiSousItem* FSousItems;
    TXiElementPilierDeCompetence* FElements;
    TXiCompetence* FCompetences;
};
