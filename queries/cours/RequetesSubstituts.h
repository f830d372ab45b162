#pragma once
// Substitute courses and the weeks in which a course is affected.
//
// A substitute (StatutCours EnseignementRemplacement or EnseignementPermanence) replaces a
// normal course on the weeks of its substitution link; DifferencesSubstitut says how it
// differs from that course and GenreDeSubstitut turns the differences into a kind.
//
// A course is affected in a week by one of the causes of TypeCausesAnnulationCours: the
// stored ones (cancellation articles: absence, manual, to make room, temporary and the two of
// the optimiser) and the computed ones (a substitute, a council session cancelling it, a class
// council colliding with it, a public holiday or a week outside the year).

#include "data/valuetypes/EnumerationsCours.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/Set.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"

#include <map>
#include <vector>

class TParametresAnnee;
class TRequetesConseils;
class TRequetesCoursDeRessource;
class TRequetesGroupe;
class TRequetesPlaces;
class TRequetesRessource;
class TRequetesSessionsConseil;
class TXiCours;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;

enum TypeDifferenceSubstitut : uint8_t {
    dsPlacesIdentiques,
    dsPlacesIncluses,
    dsMemeDuree,
    dsSemainesIncluses,
    dsRessourcesIdentiques,
    dsMemesEleves,
    dsUnProfChange,
    dsSansCoursNormal,
    dsProfsInclus,
    dsMemeMatiere,
    dsPlacesCouvrantes,
    dsElevesInclus,
    dsMemesProfs,
    dsMemesSalles,
    dsSallesIncluses,
    dsElevesCommuns
};
TLX_ENUM(TypeDifferenceSubstitut, dsPlacesIdentiques, dsPlacesIncluses, dsMemeDuree, dsSemainesIncluses,
         dsRessourcesIdentiques, dsMemesEleves, dsUnProfChange, dsSansCoursNormal, dsProfsInclus, dsMemeMatiere,
         dsPlacesCouvrantes, dsElevesInclus, dsMemesProfs, dsMemesSalles, dsSallesIncluses, dsElevesCommuns)
using TypeDifferencesSubstitut = TSet<TypeDifferenceSubstitut, 0, 15>;

enum TypeGenreSubstitut : uint8_t {
    gsIdentique,
    gsReduit,
    gsDeplace,
    gsDeplaceAutreDuree,
    gsMemesElevesMemesPlaces,
    gsMemesElevesAutresPlaces,
    gsSansCoursNormal,
    gsInclus,
    gsAutre
};
TLX_ENUM(TypeGenreSubstitut, gsIdentique, gsReduit, gsDeplace, gsDeplaceAutreDuree, gsMemesElevesMemesPlaces,
         gsMemesElevesAutresPlaces, gsSansCoursNormal, gsInclus, gsAutre)
using TypeGenresSubstitut = TSet<TypeGenreSubstitut, 0, 15>;

// Every cause, and the two council causes.
inline constexpr TypeCausesAnnulationCours CToutesCausesAnnulation{
    cacAbsence, cacManuelle,         cacPourFairePlace, cacTemporaire, cacSubstitut,
    cacSessionConseil, cacConseilDeClasse, cacJourFerie, cacVarenta, cacVarentaSuperposition};
inline constexpr TypeCausesAnnulationCours CCausesConseils{cacSessionConseil, cacConseilDeClasse};

using TypeAssociationCoursDomaine = std::map<uint32_t, TypeDomaine>;

class TRequetesSubstituts : public TRequetesXi {
    TLX_CLASS(TRequetesSubstituts, TRequetesXi)
public:
    // Option bits of SubstitutsDuCours.
    enum : uint8_t { ssSansReduits = 0x01, ssSansPermanences = 0x02 };
    // Place of SubstitutsSontPermanences and SubstitutsRemplacentProfs: any.
    static constexpr uint32_t CToutePlace = 0xFFFFFFFF;

    TRequetesSubstituts(TXiCours* ACours, TXiRelationCoursSubstitut* ASubstitutions,
                        TXiRelationCoursRessource* ARelations, TXiAnnulationCours* AAnnulations,
                        TRequetesRessource* ARessources, TRequetesCoursDeRessource* ACoursDeRessource,
                        TRequetesGroupe* AGroupes, TRequetesPlaces* APlaces, TParametresAnnee* AAnnee,
                        TRequetesSessionsConseil* ASessionsConseil, TRequetesConseils* AConseils)
        : FCours(ACours), FSubstitutions(ASubstitutions), FRelations(ARelations), FAnnulations(AAnnulations),
          FRessources(ARessources), FCoursDeRessource(ACoursDeRessource), FGroupes(AGroupes), FPlaces(APlaces),
          FAnnee(AAnnee), FSessionsConseil(ASessionsConseil), FConseils(AConseils) {}

    // Raise EExceptionArticleInexistant when the substitute does not exist.
    TypeDifferencesSubstitut DifferencesSubstitut(uint32_t ASubstitut, const TypeDomaine& ADomaine);
    static TypeGenreSubstitut GenreDeSubstitut(TypeDifferencesSubstitut ADifferences);
    bool EstSubstitutDeGenre(uint32_t ASubstitut, const TypeDomaine& ADomaine, TypeGenresSubstitut AGenres);
    bool EstSubstitutReduit(uint32_t ASubstitut, const TypeDomaine& ADomaine) {
        return EstSubstitutDeGenre(ASubstitut, ADomaine, {gsReduit});
    }
    bool SubstitutInclusDansCoursNormal(uint32_t ASubstitut, const TypeDomaine& ADomaine);
    bool SubstitutDepasseCoursNormal(uint32_t ASubstitut);
    TypeEnsembleCardinal ProfsRemplacesDuSubstitut(uint32_t ASubstitut, const TypeDomaine& ADomaine);
    // In the order of the normal course's links.
    std::vector<uint32_t> SubstitutsDuCours(uint32_t ANormal, const TypeDomaine& ADomaine, uint8_t AOptions);
    bool SubstitutsSontPermanences(uint32_t ANormal, const TypeDomaine& ADomaine, bool ATous, uint32_t APlace);
    bool SubstitutsRemplacentProfs(uint32_t ANormal, const TypeDomaine& ADomaine, bool ATous, uint32_t APlace);

    // The weeks of ADomaine in which the course is affected by one of the causes.
    TypeDomaine DomaineCoursTouche(uint32_t ACours, const TypeDomaine& ADomaine, TypeCausesAnnulationCours ACauses);
    bool CoursEstTouche(uint32_t ACours, const TypeDomaine& ADomaine, TypeCausesAnnulationCours ACauses) {
        return !DomaineCoursTouche(ACours, ADomaine, ACauses).EstVide();
    }
    // The weeks of the course whose day lies in [AD1, AD2]; empty for a missing course.
    TypeDomaine DomaineCoursEntreDates(uint32_t ACours, TDateTime AD1, TDateTime AD2);
    TypeDomaine DomaineAnnulationEntreDates(uint32_t AAnnulation, TDateTime AD1, TDateTime AD2);
    TypeDomaine DomaineCoursToucheEntreDates(uint32_t ACours, TypeCausesAnnulationCours ACauses, TDateTime AD1,
                                             TDateTime AD2) {
        return DomaineCoursTouche(ACours, DomaineCoursEntreDates(ACours, AD1, AD2), ACauses);
    }
    // Fills the maps given: AM1 the substitutes, cancelled courses and permanences; AM2 the
    // cancellations of the causes; AM3 the substitutes of the normal courses.
    void DomainesTouchesEntreDates(TypeAssociationCoursDomaine* AM1, TypeAssociationCoursDomaine* AM2,
                                   TypeAssociationCoursDomaine* AM3, TypeCausesAnnulationCours ACauses,
                                   TDateTime AD1, TDateTime AD2);

private:
    bool SubstitutsVerifient(uint32_t ANormal, const TypeDomaine& ADomaine, bool ATous, uint32_t APlace,
                             bool APermanences);

    TXiCours* FCours;
    TXiRelationCoursSubstitut* FSubstitutions;
    TXiRelationCoursRessource* FRelations;
    TXiAnnulationCours* FAnnulations;
    TRequetesRessource* FRessources;
    TRequetesCoursDeRessource* FCoursDeRessource;
    TRequetesGroupe* FGroupes;
    TRequetesPlaces* FPlaces;
    TParametresAnnee* FAnnee;
    TRequetesSessionsConseil* FSessionsConseil;
    TRequetesConseils* FConseils;
};
