#pragma once
// Pupils' internships: their date ranges (an internship may have several), their state on a
// date, and the internships of a pupil, a session or a class. An internship with an
// interruption date is interrupted whatever the date asked; otherwise its ranges are visited
// by article number (the order of their creation, not their dates):
//
//     no range                                   ST_AVenir
//     date within a range                        ST_EnCours
//     two or more ranges, date before the last   ST_EnCours   (between two ranges)
//     date before the first range                ST_AVenir
//     otherwise                                  ST_Termine
//
// Dates compare by calendar day.

#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/IntervalDateTime.h"
#include "foundation/rtl/Set.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/internships/TableBrv_Stage.h"

#include <span>
#include <vector>

class TParametresAnnee;
class TRequetesAutorisation;
class TRequetesBulletin;
class TRequetesClasse;
class TRequetesEleve;
class TRequetesEquipePedagogique;
class TRequetesGroupe;
class TRequetesPlaces;
class TXiDatesSession;
class TXiDatesStage;
class TXiEleve;
class TXiOffreDeStage;
class TXiRelationSessionDeStageRessource;
class TXiRelationStageMaitreDeStage;
class TXiRelationStagePeriodeNotation;
class TXiRelationStageProfesseur;
class TXiSessionDeStage;

using TypeEtatsStage = TSet<TypeEtatStage>;

class TRequetesStage : public TRequetesXi {
    TLX_CLASS(TRequetesStage, TRequetesXi)
public:
    TRequetesStage(TXiStage* AStages, TXiSessionDeStage* ASessions, TXiRelationStageMaitreDeStage* AMaitres,
                   TXiRelationStageProfesseur* AProfesseurs, TXiDatesStage* ADates, TRequetesEleve* AEleves,
                   TRequetesPlaces* APlaces, TXiRelationSessionDeStageRessource* ASessionsRessources,
                   TXiEleve* AXiEleves, TParametresAnnee* AAnnee, TRequetesAutorisation* AAutorisation,
                   TRequetesEquipePedagogique* AEquipes, TRequetesGroupe* AGroupes,
                   TXiRelationStagePeriodeNotation* APeriodes, TRequetesBulletin* ABulletins,
                   TRequetesClasse* AClasses, TXiOffreDeStage* AOffres, TXiDatesSession* ADatesSession)
        : FStages(AStages), FSessions(ASessions), FMaitres(AMaitres), FProfesseurs(AProfesseurs), FDates(ADates),
          FEleves(AEleves), FPlaces(APlaces), FSessionsRessources(ASessionsRessources), FXiEleves(AXiEleves),
          FAnnee(AAnnee), FAutorisation(AAutorisation), FEquipes(AEquipes), FGroupes(AGroupes),
          FPeriodes(APeriodes), FBulletins(ABulletins), FClasses(AClasses), FOffres(AOffres),
          FDatesSession(ADatesSession) {}

    // Sorted by last date.
    TIntervalDatetimeDynArray PeriodeValiditeStage(uint32_t AStage);
    TypeEtatStage EtatDuStage(uint32_t AStage, TDateTime ADate);
    bool StageEntreDates(uint32_t AStage, TDateTime AD1, TDateTime AD2);
    bool EleveEnStageALaDate(uint32_t AEleve, TDateTime ADate);
    // In the order of the pupil's internships. AJusquAInterruption: an interrupted internship
    // counts up to its interruption date.
    std::vector<uint32_t> StagesDeLEleveEntreDates(uint32_t AEleve, bool AJusquAInterruption, TDateTime AD1,
                                                   TDateTime AD2);
    bool EleveEnStageEntreDates(uint32_t AEleve, bool AJusquAInterruption, TDateTime AD1, TDateTime AD2) {
        return !StagesDeLEleveEntreDates(AEleve, AJusquAInterruption, AD1, AD2).empty();
    }
    TypeEnsembleCardinal StagesDeLaSessionPourRessource(uint32_t ASession, uint32_t ARessource,
                                                        TypeGenreRessource AGenre, TDateTime AD1, TDateTime AD2);
    TypeEnsembleCardinal SessionsDeStageDeLEleveAvecRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                                               std::span<const uint32_t> ARessources,
                                                               std::span<const TypeIntervalDateTime> AIntervalles);
    // States today.
    TypeEnsembleCardinal StagesDeLaSessionParEtat(uint32_t ASession, TypeEtatsStage AEtats);
    TypeEnsembleCardinal ElevesDeLaClasseEnStage(uint32_t ASession, uint32_t AClasse);
    // 0 when none.
    uint32_t BulletinDuStage(uint32_t AStage, uint32_t APeriode);

private:
    TXiStage* FStages;
    TXiSessionDeStage* FSessions;
    TXiRelationStageMaitreDeStage* FMaitres;
    TXiRelationStageProfesseur* FProfesseurs;
    TXiDatesStage* FDates;
    TRequetesEleve* FEleves;
    TRequetesPlaces* FPlaces;
    TXiRelationSessionDeStageRessource* FSessionsRessources;
    TXiEleve* FXiEleves;
    TParametresAnnee* FAnnee;
    TRequetesAutorisation* FAutorisation;
    TRequetesEquipePedagogique* FEquipes;
    TRequetesGroupe* FGroupes;
    TXiRelationStagePeriodeNotation* FPeriodes;
    TRequetesBulletin* FBulletins;
    TRequetesClasse* FClasses;
    TXiOffreDeStage* FOffres;
    TXiDatesSession* FDatesSession;
};
