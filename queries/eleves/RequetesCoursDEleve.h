#pragma once
// The courses a pupil follows. A pupil has no course of his own: he follows those of the
// groups, classes and class parts he belongs to, between the dates of his memberships.
// TRequetesCoursDEleve finds them over a period or at a place, with the weeks and the resource
// through which he attends each; TRequetesDispense tells whether an exemption (a pupil excused
// from a subject between two days) covers a course and counts the exempted places.
//
// Places named P1, P2 or "place" here are places of the year (RequetesPlaces.h); a course's
// own place is compared with positions in the 7-day week after conversion, so grids whose
// worked days are not the first days of the week count right.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <map>
#include <span>
#include <vector>

class TParametresAnnee;
class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesEleve;
class TRequetesPlaces;
class TXiDispense;
class TXiRelationCoursRessource;
class TXiRelationRessourceEleve;
struct TypeDispense;

using TypeEnsembleEtatCours = TSet<TypeEtatCours>;

// {EnseignementNormal, EnseignementRemplacement, EnseignementPermanence}.
inline constexpr TypeEnsembleStatut CStatutsEnseignes{EnseignementNormal, EnseignementRemplacement,
                                                      EnseignementPermanence};

class TRequetesCoursDEleve : public TRequetesXi {
    TLX_CLASS(TRequetesCoursDEleve, TRequetesXi)
public:
    TRequetesCoursDEleve(TParametresAnnee* AAnnee, TParametresGrille* AGrille, TXiCours* ACours,
                         TXiRelationCoursRessource* ARelations, TXiRelationRessourceEleve* ALiensEleves,
                         TRequetesCours* ARequetesCours, TRequetesCoursDeRessource* ACoursDeRessource,
                         TRequetesEleve* AEleves, TRequetesPlaces* APlaces, TRequetesSubstituts* ASubstituts)
        : FAnnee(AAnnee), FGrille(AGrille), FCours(ACours), FRelations(ARelations), FLiensEleves(ALiensEleves),
          FRequetesCours(ARequetesCours), FCoursDeRessource(ACoursDeRessource), FEleves(AEleves),
          FPlaces(APlaces), FSubstituts(ASubstituts) {}

    TypeEnsembleCardinal CoursDeLEleve(uint32_t AEleve, TypeEnsembleStatut AStatuts, TDateTime AD1, TDateTime AD2,
                                       TypeEnsembleParenteCours AParentesExclues, TypeEnsembleEtatCours AEtats,
                                       uint8_t AGenreAppartenance);
    bool EleveSuitCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate, uint8_t AGenreAppartenance);
    bool EleveSuitCoursDansSemaine(uint32_t AEleve, uint32_t ACours, uint32_t ASemaine,
                                   uint8_t AGenreAppartenance);
    bool DomaineDeLEleveDansCoursEntrePlaces(uint32_t AEleve, uint32_t ACours, int32_t AP1, int32_t AP2,
                                             TypeCausesAnnulationCours ACauses, bool AVerifierEleve,
                                             uint8_t AGenreAppartenance, TypeDomaine& ADomaine);
    void DomainesCoursDeLEleveEntrePlaces(uint32_t AEleve, int32_t AP1, int32_t AP2, TypeEnsembleStatut AStatuts,
                                          TypeCausesAnnulationCours ACauses, uint8_t AGenreAppartenance,
                                          TypeAssociationCoursDomaine& ADomaines);
    TypeEnsembleCardinal CoursDeLEleveEntrePlaces(uint32_t AEleve, int32_t AP1, int32_t AP2,
                                                  TypeCausesAnnulationCours ACauses, TypeEnsembleStatut AStatuts,
                                                  TypeEnsembleParenteCours AParentesExclues,
                                                  uint8_t AGenreAppartenance);
    // 0 when none.
    uint32_t CoursDeLEleveALaPlace(uint32_t AEleve, int32_t APlace);
    std::vector<uint32_t> CoursDeLEleveEntreDates(uint32_t AEleve, TypeCausesAnnulationCours ACauses,
                                                  TDateTime AT1, TDateTime AT2, TypeEnsembleStatut AStatuts,
                                                  TypeEnsembleParenteCours AParentesExclues,
                                                  uint8_t AGenreAppartenance);
    // The placed courses with a lesson between the two date-times not affected by the causes,
    // in the given order.
    std::vector<uint32_t> CoursNonTouchesEntreDates(std::span<const uint32_t> ACours, TDateTime AT1, TDateTime AT2,
                                                    TypeCausesAnnulationCours ACauses);
    bool RessourcesDeLEleveDansCours(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                     TypeTableauDeRessources& ARessources, uint8_t AGenreAppartenance);
    bool RessourceDeLEleveDansCours(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                    TypeDomaine& ADomaineRessource, TypeGenreRessourceEtNumero& ARessource,
                                    uint8_t AGenreAppartenance, bool AUniqueSeulement);
    bool RessourceUniqueDeLEleveDansCours(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                          uint8_t AGenreAppartenance, TypeGenreRessourceEtNumero& ARessource);
    // The resources of genre AGenreVoulu the course has for each resource through which the
    // pupil attends it, over the weeks he belongs to that resource within ADomaine; added, or
    // removed without AAjouter; without AGarder the sets are emptied first.
    void RessourcesDuCoursPourLEleve(TypeGenreRessource AGenreVoulu, bool AAjouter, uint32_t ACours,
                                     uint32_t AEleve, const TypeDomaine& ADomaine, bool AGarder,
                                     uint8_t AGenreAppartenance, TypeTableauDeRessources& ARessources);
    // 0 when none.
    uint32_t MatiereDuCoursPourLEleve(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                      uint8_t AGenreAppartenance);
    TypeEnsembleCardinal ElevesDuCours(uint32_t ACours, uint8_t AGenreAppartenance, TDateTime AD1, TDateTime AD2);

    TRequetesPlaces* Places() const { return FPlaces; }
    TRequetesSubstituts* Substituts() const { return FSubstituts; }

private:
    bool EstPlace(uint32_t ACours) const;
    // The position of a course place in the 7-day week.
    uint32_t PositionSemaine(uint32_t APlaceCours) const;

    TParametresAnnee* FAnnee;
    TParametresGrille* FGrille;
    TXiCours* FCours;
    TXiRelationCoursRessource* FRelations;
    TXiRelationRessourceEleve* FLiensEleves;
    TRequetesCours* FRequetesCours;
    TRequetesCoursDeRessource* FCoursDeRessource;
    TRequetesEleve* FEleves;
    TRequetesPlaces* FPlaces;
    TRequetesSubstituts* FSubstituts;
};

struct TypeDecompteDispense {
    TDateTime DateDebut = 0;
    TDateTime DateFin = 0;
    int32_t NombrePlaces = 0;
    int32_t NombrePlacesMatin = 0; // before the grid's first afternoon place
};

class TRequetesDispense : public TRequetesXi {
    TLX_CLASS(TRequetesDispense, TRequetesXi)
public:
    TRequetesDispense(TXiDispense* ADispenses, TXiCours* ACours, TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                      TRequetesCoursDEleve* ACoursDEleve, TRequetesPlaces* APlaces, TRequetesSubstituts* ASubstituts)
        : FDispenses(ADispenses), FCours(ACours), FAnnee(AAnnee), FGrille(AGrille), FCoursDEleve(ACoursDEleve),
          FPlaces(APlaces), FSubstituts(ASubstituts) {}

    bool EleveDispenseDuCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate);
    TypeDecompteDispense DecompteDispensesDeLEleve(uint32_t AEleve, TDateTime AD1, TDateTime AD2);
    TypeDecompteDispense DecompteDispense(uint32_t ADispense, TDateTime AD1, TDateTime AD2);
    void DecompterCoursDispense(uint32_t AEleve, uint32_t ACours, const TypeDispense& ADispense,
                                TypeDecompteDispense& ADecompte);

private:
    // The place of a date-time, or the first place of its day when it has no time.
    int32_t PlaceDeDateHeure(TDateTime ADate) const;
    TDateTime FinDeLaPeriode(TDateTime ADate) const;

    TXiDispense* FDispenses;
    TXiCours* FCours;
    TParametresAnnee* FAnnee;
    TParametresGrille* FGrille;
    TRequetesCoursDEleve* FCoursDEleve;
    TRequetesPlaces* FPlaces;
    TRequetesSubstituts* FSubstituts;
};
