#pragma once
// Class councils and their sessions. A session is a span of dates with a daily grid of its
// own, placed inside the timetable day:
//
//     timetable day   |0 ... R ............................... P-1|   R = PlaceRelativeATlx
//     session day           |0 .......... DureeParJour-1|              S session places per G
//                                                                      timetable places
//
// A council is a course of status ConseilDeClasse whose Place is
// (working day counted from the session's first date) * DureeParJour + place within the
// session day, and whose Duree counts session places. A range converted into the session
// day ends before DureeParJour (exclusive): a range reaching the last session place keeps it.
//
// TRequetesSessionsConseil converts between the two grids and finds the weeks in which
// ordinary courses give way to sessions; TRequetesConseils answers the councils of a
// resource, a class or a convened person, the president of a council and the collisions
// between courses and councils.

#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/common/ListePlaceEtDuree.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"

#include <map>
#include <vector>

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TXiClasse;
class TXiConseilDeClasse;
class TXiConvocationConseil;
class TXiCours;
class TXiCoursGenantSession;
class TXiHoraireSession;
class TXiPersonnel;
class TXiRelationCoursRessource;
class TXiSessionConseil;
struct TypeCours;
struct TypeSessionConseil;

using TypeGenresConvocationConseil = TSet<TypeGenreConvocationConseil>;

class TRequetesSessionsConseil : public TRequetesXi {
    TLX_CLASS(TRequetesSessionsConseil, TRequetesXi)
public:
    TRequetesSessionsConseil(TXiSessionConseil* ASessions, TXiConseilDeClasse* AConseils, TXiCours* ACours,
                             TXiCoursGenantSession* ACoursGenants, TXiRelationCoursRessource* ARelations,
                             TParametresGrille* AGrille, TParametresAnnee* AAnnee, TRequetesPlaces* APlaces,
                             TRequetesCoursDeRessource* ACoursDeRessource)
        : FSessions(ASessions), FConseils(AConseils), FCours(ACours), FCoursGenants(ACoursGenants),
          FRelations(ARelations), FGrille(AGrille), FAnnee(AAnnee), FPlaces(APlaces),
          FCoursDeRessource(ACoursDeRessource) {}

    // Raises EExceptionArticleInexistant for a missing session.
    TypeDomaine DomaineDeLaSession(uint32_t ASession);
    // APlace: the place within the timetable day; both become session-day values when the
    // range meets the session day (true); unchanged otherwise.
    bool PlaceGrilleEnPlaceSession(uint32_t ASession, uint32_t& APlace, uint32_t& ADuree);
    // One occurrence per week in which the course meets the session, in date order.
    TPlaceEtDureeDynArray PlacesDuCoursDansLaSession(uint32_t ASession, const TypePlaceEtDuree& ACours);
    int32_t PlaceSessionDepuisPlaceGrille(uint32_t APlace, uint32_t APlacesParSequence,
                                          uint32_t APremiereSequence);
    bool EstMultipleDePlacesParSequence(uint32_t APlacesParSequence);
    // The placed councils that would fall outside [AD1, AD2]; with AUneListe all go to AL1,
    // otherwise imposed ones to AL2 and placed ones to AL1.
    void ConseilsHorsDates(uint32_t ASession, TDateTime AD1, TDateTime AD2, std::vector<uint32_t>& AL1,
                           std::vector<uint32_t>& AL2, bool AUneListe);
    TypeDomaine DomaineCoursAnnuleParSessions(uint32_t ACours);
    // AOccurrences receives the course's occurrences in the session in every case.
    bool CoursEnConflitAvecConseilsDeLaSession(uint32_t ACours, uint32_t ASession,
                                               TPlaceEtDureeDynArray& AOccurrences);

private:
    bool PlaceGrilleEnPlaceSession(const TypeSessionConseil& ASession, uint32_t& APlace, uint32_t& ADuree);

    TXiSessionConseil* FSessions;
    TXiConseilDeClasse* FConseils;
    TXiCours* FCours;
    TXiCoursGenantSession* FCoursGenants;
    TXiRelationCoursRessource* FRelations;
    TParametresGrille* FGrille;
    TParametresAnnee* FAnnee;
    TRequetesPlaces* FPlaces;
    TRequetesCoursDeRessource* FCoursDeRessource;
};

class TRequetesConseils : public TRequetesXi {
    TLX_CLASS(TRequetesConseils, TRequetesXi)
public:
    TRequetesConseils(TXiConseilDeClasse* AConseils, TXiSessionConseil* ASessions, TXiHoraireSession* AHoraires,
                      TXiCours* ACours, TXiClasse* AClasses, TXiRelationCoursRessource* ARelations,
                      TXiConvocationConseil* AConvocations, TXiPersonnel* APersonnels,
                      TXiCoursGenantSession* ACoursGenants, TParametresGrille* AGrille,
                      TRequetesSessionsConseil* ASessionsConseil)
        : FConseils(AConseils), FSessions(ASessions), FHoraires(AHoraires), FCours(ACours), FClasses(AClasses),
          FRelations(ARelations), FConvocations(AConvocations), FPersonnels(APersonnels),
          FCoursGenants(ACoursGenants), FGrille(AGrille), FSessionsConseil(ASessionsConseil) {}

    // Councils of the session in which the resource takes part, once per link, in the order of
    // the resource's links; ALiens (when given) receives those links.
    std::vector<uint32_t> ConseilsDeLaRessource(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource,
                                                bool AObligatoiresSeuls, std::vector<uint32_t>* ALiens = nullptr);
    std::vector<uint32_t> RelationsDeLaRessourceAuxConseils(uint32_t ASession, TypeGenreRessource AGenre,
                                                            uint32_t ARessource);
    // In discovery order (genres ascending).
    std::vector<uint32_t> ConseilsDuConvoque(uint32_t ASession, TypeGenresConvocationConseil AGenres,
                                             uint32_t APersonne, bool AObligatoiresSeuls);
    TypeEnsembleCardinal ConseilsDuConvoqueDepuisDate(TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                                                      TDateTime ADate);
    // The person's convocations of that genre to the councils held on the moment's day or later:
    // a placed council is dated by its own day in its session, an unplaced one by the session's
    // last day (not held while its session runs).
    void ConvocationsAVenirDuConvoque(TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                                      TypeEnsembleCardinal& AConvocations, TDateTime AMoment);
    TypeEnsembleCardinal ConseilsDeLaClasse(uint32_t AClasse);
    TypeEnsembleCardinal ClassesDuConseil(uint32_t AConseil);
    TypeEnsembleCardinal ClassesDeLaSession(uint32_t ASession);
    bool EstProfPrincipalDuCours(uint32_t AProfesseur, uint32_t ACours);
    bool EstProfPrincipalDuConseil(uint32_t AProfesseur, uint32_t AConseil);
    bool EstPresidentDuConseil(uint32_t APersonnel, uint32_t AConseil, uint32_t* AConvocation = nullptr);
    bool ParticipeAuConseil(uint32_t APersonnel, uint32_t AConseil);
    // 0 when none.
    uint32_t PresidentDuConseil(uint32_t AConseil, uint32_t* AConvocation = nullptr);

    bool CoursRencontreSession(const TypePlaceEtDuree& ACours, uint32_t ASession);
    std::vector<uint32_t> SessionsRencontrantCours(const TypePlaceEtDuree& ACours);
    // APlace and ADuree on the session grid.
    bool ConseilPoseChevauche(uint32_t APlace, uint32_t ADuree, uint32_t AConseil);
    bool CoursPoseChevauchePlage(uint32_t ACours, uint32_t APlace, uint32_t ADuree);
    bool RessourceEnConflitDansSession(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource,
                                       const TypePlaceEtDuree& ACours, bool AObligatoiresSeuls);
    bool RessourceEnConflitAvecConseils(TypeGenreRessource AGenre, uint32_t ARessource,
                                        const TypePlaceEtDuree& ACours, bool AObligatoiresSeuls);
    bool CoursGeneSession(uint32_t ACours, uint32_t ASession);
    // The weeks of ADomaine in which the course collides with councils; AParConseil (when
    // given) receives them council by council.
    TypeDomaine DomaineCoursGeneParConseils(uint32_t ACours, const TypeDomaine& ADomaine,
                                            std::map<uint32_t, TypeDomaine>* AParConseil = nullptr);
    std::vector<uint32_t> CoursGenantLeConseil(uint32_t AConseil);

private:
    bool EstCoursConseil(uint32_t ACours, TypeCours& ARecord);

    TXiConseilDeClasse* FConseils;
    TXiSessionConseil* FSessions;
    TXiHoraireSession* FHoraires;
    TXiCours* FCours;
    TXiClasse* FClasses;
    TXiRelationCoursRessource* FRelations;
    TXiConvocationConseil* FConvocations;
    TXiPersonnel* FPersonnels;
    TXiCoursGenantSession* FCoursGenants;
    TParametresGrille* FGrille;
    TRequetesSessionsConseil* FSessionsConseil;
};
