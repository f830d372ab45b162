#pragma once
// The absences of resources as the absence, substitution and timetable services see them: the
// absences of a resource and of the resources linked to it, whether a resource is absent during
// a course (week by week), the half-days and weeks an absence covers, whether two absences follow
// each other, and the teachers who accompany an absent group, class or class part.
//
// Places are places of the year (see RequetesPlaces.h) unless named a course place.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/calendar/Domaine.h"
#include "queries/frame/CadreRequetes.h"

#include <map>
#include <span>
#include <vector>

class TParametresAnnee;
class TParametresGrille;
class TRequetesPlaces;
class TRequetesRessource;
class TXiAbsenceRessource;
class TXiCours;
class TXiJourFerie;
class TXiMotifAbsenceRessource;
class TXiPartieDeClasse;
class TXiRelationAbsenceRessourceProf;
class TXiRelationCoursRessource;
struct TypeAbsenceRessource;

// Absence -> the weeks in which it meets a course.
using TypeAssociationAbsenceDomaine = std::map<uint32_t, TypeDomaine>;

class TRequetesAbsenceRessource : public TRequetesXi {
    TLX_CLASS(TRequetesAbsenceRessource, TRequetesXi)
public:
    // Option bits of AbsencesDeLaRessource.
    enum : uint8_t {
        arClasseDeLaPartie = 0x01, // also the class of a class part
        arMembres = 0x02           // also the parts of a class, the components of a group
    };
    // Orders of AbsencesDeLaRessource.
    enum : int32_t { arOrdreMotifDebut = 0, arOrdreDebutMotif = 1 };

    TRequetesAbsenceRessource(TXiAbsenceRessource* AAbsences, TXiMotifAbsenceRessource* AMotifs,
                              TParametresGrille* AGrille, TParametresAnnee* AAnnee, TXiJourFerie* AJoursFeries,
                              TXiRelationAbsenceRessourceProf* AAccompagnateurs, TRequetesPlaces* APlaces,
                              TRequetesRessource* ARessources, TXiCours* ACours,
                              TXiRelationCoursRessource* ARelations, TXiPartieDeClasse* AParties)
        : FAbsences(AAbsences), FMotifs(AMotifs), FGrille(AGrille), FAnnee(AAnnee), FJoursFeries(AJoursFeries),
          FAccompagnateurs(AAccompagnateurs), FPlaces(APlaces), FRessources(ARessources), FCours(ACours),
          FRelations(ARelations), FParties(AParties) {}

    std::vector<uint32_t> AbsencesDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource, int32_t AOrdre,
                                                uint8_t AOptions);
    // An absence of the resource covers [AQ1, AQ2].
    bool RessourceAbsenteSurPlages(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AQ1, uint32_t AQ2,
                                   bool AAvecClasseDeLaPartie);
    // With a map, every absence met gets the weeks it meets the course in; without, the search
    // ends at the first one.
    bool RessourceAbsenteSurCours(TypeGenreRessource AGenre, uint32_t ARessource, const TypePlaceEtDuree& ACours,
                                  TypeAssociationAbsenceDomaine* AAbsences = nullptr);
    // Raises for a missing course.
    bool CoursToucheParAbsences(uint32_t ACours, const TypePlaceEtDuree& APosition,
                                TypeAssociationAbsenceDomaine* AAbsences = nullptr);
    // The first and last open places of the absence as course places and weeks.
    bool BornesDeLAbsence(uint32_t AAbsence, uint32_t& APlaceDebut, uint32_t& ASemaineDebut, uint32_t& APlaceFin,
                          uint32_t& ASemaineFin);
    // Days counted from the first day of week 1; adds to the sets.
    void DemiJourneesDeLAbsence(uint32_t AAbsence, TypeEnsembleCardinal& AMatins, TypeEnsembleCardinal& AApresMidis);
    void DemiJourneesAbsenceDuProfesseur(uint32_t AProfesseur, TypeEnsembleCardinal& AMatins,
                                         TypeEnsembleCardinal& AApresMidis);
    TypeDomaine DomaineDeLAbsence(uint32_t AAbsence);
    TypeStatutMotif StatutMotifDeLAbsence(uint32_t AAbsence);
    void RessourcesDeLAbsence(uint32_t AAbsence, TypeTableauDeRessources& ARessources);
    // From a course place of a week to a place of the year.
    int32_t PremierePlaceOuverteDepuis(uint32_t APlace, uint32_t ASemaine);
    int32_t DernierePlaceOuverteAvant(uint32_t APlace, uint32_t ASemaine);
    // AAbsence (numbered ANumero) is followed by AN1 without an open day between them.
    bool AbsencesRessourceContigues(uint32_t AN1, const TypeAbsenceRessource& AAbsence, uint32_t ANumero);

    bool EstAbsenceAccompagnateur(uint32_t AAbsenceProf, uint32_t AAbsenceEleves, bool AVerifierLien);
    bool AccompagneUniquement(uint32_t AAbsenceProf, uint32_t AAbsenceEleves, bool AVerifierLien);
    bool ProfAccompagneAbsence(uint32_t AProfesseur, uint32_t AAbsenceEleves, bool AVerifierLien);
    TypeEnsembleCardinal ProfsAccompagnateurs(uint32_t AAbsenceEleves);
    // Ascending absence numbers.
    std::vector<uint32_t> AbsencesAccompagnateursHorsProfs(uint32_t AAbsenceEleves,
                                                           std::span<const uint32_t> AProfesseurs);
    // Links of the teacher, in index order.
    std::vector<uint32_t> LiensProfAbsencesNonAccompagnees(uint32_t AQ1, uint32_t AQ2, uint32_t AProfesseur);

    static bool EstGenreEleves(TypeGenreRessource AGenre) {
        return AGenre == Groupe || AGenre == Classe || AGenre == PartieDivision;
    }

private:
    uint32_t P() const;
    bool EstJourOuvre(uint32_t AJour) const;
    bool EstPlaceOuverte(int32_t AQ) const;
    TypeDomaine SemainesDeQuinzaine(TypeGenrePeriode APeriode) const;

    TXiAbsenceRessource* FAbsences;
    TXiMotifAbsenceRessource* FMotifs;
    TParametresGrille* FGrille;
    TParametresAnnee* FAnnee;
    TXiJourFerie* FJoursFeries;
    TXiRelationAbsenceRessourceProf* FAccompagnateurs;
    TRequetesPlaces* FPlaces;
    TRequetesRessource* FRessources;
    TXiCours* FCours;
    TXiRelationCoursRessource* FRelations;
    TXiPartieDeClasse* FParties;
};
