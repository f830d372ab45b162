#pragma once
// Overlap analysis: before a course is placed, moved or created at an emplacement (start place,
// length, week kind, weeks), which other courses would be in its way (its gênants) and why.
//
// The analyser walks the links of the courses that share a resource with the course (the same
// teacher, the pupils of its classes, parts and groups, its rooms and the rooms of their room
// groups) over the weeks. A course met on a teacher, pupils or a room of one occurrence is a
// simple gênant and is classified (imposed, in a closed period, a substitute, a sibling). Rooms,
// room groups and teachers of several occurrences are counted instead: per resource, per key (a
// course, or the father of a child), one week vector per place of the emplacement; the keys that
// make the resource exceed its occurrences are its collective gênants, so that a resource of N
// occurrences gives gênants only beyond N courses. The studied course takes one occurrence of
// each such resource per link to it (its allowance is decremented when the resource is listed),
// so its own links are never counted as well. The teacher not yet designated is never in the way.
//
// Keys: in the annual modes a child counts under its father; a course without father counts
// under its own number (the base gives it as its own father), so every key names a course.
//
// Main thread only; an analyser serves one question or a short series on the same base.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "engine/foundations/ListeVecteursSemaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TBaseXiBrv;
class TCoursCompacts;
struct TypeCours;
struct TypeCoursCompact;

enum TypeModeAnalyseSuperposition : uint8_t {
    cAnalyseNormauxTlxAnnuel,
    cAnalyseAvecSubstitutsTlxAnnuel,
    cAnalyseTlxSemaine,
    cAnalyseContraignante,
    cAnalyseNouvellesSuperpositions
};

enum TypePriseEnCompteAnnulations : uint8_t {
    cAnnulationsModeNormal,
    cAnnulationsModeIgnorer,
    cAnnulationsModeMemePlace,
    cAnnulationsModeReentrant
};

// The obstacles a course in the way brings: always rasGenantsSimples, plus rasGenantsVerrouillesRouges
// when it is imposed and rasGenantsClotures when the weeks (or, not splittable, all its weeks) meet
// the closed weeks of its calendar. An unreadable course brings none.
TypeObstaclesSuperposition ObstaclesDuGenant(TBaseXiBrv* ABaseXi, uint32_t ANumeroCours, const TypeDomaine& AW);

// The occurrences of one key in a room over an emplacement: vector p counts, per week, the
// courses of the key present at the emplacement's place + p.
class TInfoOccurrences : public TListeVecteursSemaineInteger {
public:
    TInfoOccurrences(TBaseXiBrv* ABaseXi, const TypePlaceEtDuree& AEmplacement);

    // The course present from APlaceVraie for its length, in the weeks given (nothing for none).
    void AjouterOccurrence(uint32_t ANumeroCours, uint32_t APlaceVraie, const TypeDomaine& ADomaine);
    void Vider();
    void AjouterInfo(const TInfoOccurrences& AInfo);
    // The weeks in which some place's count exceeds the threshold, or the count at the same
    // place of the thresholds.
    TypeDomaine DomaineOuDepasse(int32_t ASeuil) const;
    TypeDomaine DomaineOuDepasse(const TListeVecteursSemaineInteger& ASeuils) const;

    TypeObstaclesSuperposition Obstacles() const { return FObstacles; }
    const TypePlaceEtDuree& Emplacement() const { return FEmplacement; }

private:
    TBaseXiBrv* FBaseXi;
    TypeObstaclesSuperposition FObstacles;
    TypePlaceEtDuree FEmplacement;
};

// A room, room group or teacher of several occurrences and the occurrences counted in it, by key.
class TInfoGroupe {
public:
    TInfoGroupe(TBaseXiBrv* ABaseXi, uint32_t ANumeroGroupe);
    explicit TInfoGroupe(int32_t AOccurrences) : FNbOccurrencesAutorisees(AOccurrences) {}

    void DecrementerOccurrencesAutorisees() { --FNbOccurrencesAutorisees; }
    int32_t NbOccurrencesAutorisees() const { return FNbOccurrencesAutorisees; }
    // The key's occurrences, made empty on the emplacement when missing.
    TInfoOccurrences& Occurrences(TBaseXiBrv* ABaseXi, uint32_t ACle, const TypePlaceEtDuree& AEmplacement);
    const std::map<uint32_t, std::unique_ptr<TInfoOccurrences>>& ToutesOccurrences() const { return FOccurrences; }

private:
    int32_t FNbOccurrencesAutorisees;
    std::map<uint32_t, std::unique_ptr<TInfoOccurrences>> FOccurrences;
};

class TAnalyseurSuperposition {
public:
    TAnalyseurSuperposition(TBaseXiBrv* ABaseXi, TypeModeAnalyseSuperposition AMode,
                            TypePriseEnCompteAnnulations AModeCompteAnnulations);
    ~TAnalyseurSuperposition();
    TAnalyseurSuperposition(const TAnalyseurSuperposition&) = delete;
    TAnalyseurSuperposition& operator=(const TAnalyseurSuperposition&) = delete;

    // A father whose children are being personalised (0: none), a course never reported.
    void SetPereEnPersonnalisation(uint32_t APere) { FPereEnPersonnalisation = APere; }
    void SetCousinAIgnorer(uint32_t ACours) { FCousinAIgnorer = ACours; }

    // The obstacles to the course at the emplacement; the search stops as soon as one of
    // AConditionsArret is met.
    TypeObstaclesSuperposition ChercherGenants(uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement,
                                               TypeObstaclesSuperposition AConditionsArret);
    bool GenantsExistent(uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement,
                         TypeObstaclesSuperposition AConditionsArret);

    // The simple gênants of the last search (collective ones included), ascending.
    void GetGenantsSimples(TypeEnsembleCardinal& ATabEnRetour) const { ATabEnRetour = FGenantsSimples; }
    std::vector<uint32_t> GetListeGenantsSimples() const;
    // Normal ones, substitute-like ones (class councils in neither), and the normal ones that
    // are overlapping siblings of the studied course moved to AFreres.
    void GetDetailGenantsSimples(TypeEnsembleCardinal& ANormaux, TypeEnsembleCardinal& ASubstituts,
                                 TypeEnsembleCardinal& AFreres) const;
    void GetGenantsCollectifsOptimaux(std::vector<TypeEnsembleCardinal>&) const {}

    // How many occurrences of the room group stay free for the course over the weeks; a father
    // answers its best child's (AMaxDesFils) or its worst child's.
    int32_t GetNbOccurrencesLibres(uint32_t ANumeroCours, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
                                   bool AMaxDesFils);
    // The weeks of the link in which the candidate room (and each group above it, up to the
    // link's own room) still has a free occurrence at every place of the course.
    TypeDomaine DomaineOuRemplacementPossibleParSalle(uint32_t ARelationCoursRessource, uint32_t ASalleCandidate,
                                                      const TypeDomaine& ADomaine);

    static String StrObstaclesSuperposition(TypeObstaclesSuperposition AObstacles);

    // Course to the weeks in which it is already cancelled or touched.
    const std::map<uint32_t, TypeDomaine>& CousinsDejaAnnules() const { return FCousinsDejaAnnules; }

private:
    struct TypeLienCousin; // a link of another course met by the walk

    bool Arret(TypeObstaclesSuperposition AObstacles) const { return !(AObstacles * FConditionsArret).Empty(); }
    void RetirerSemainesAnnulees(uint32_t ANumero, const TypeCours& ACours, TypeGenrePeriode APeriode,
                                 TypeDomaine& ADomaine) const;
    TypeObstaclesSuperposition AnalyserFils(uint32_t APere, const TypePlaceEtDuree& AEmplacement);
    TypeObstaclesSuperposition AnalyserCoursEtudie(uint32_t ANumero, const TypeCours& ACours,
                                                   const TypePlaceEtDuree& AEmplacement);
    TypeDomaine DomaineAnnuleEtudie(const TypeCours& ACours) const;
    TypeObstaclesSuperposition AnalyserLien(const TypeLienCousin& ALien);
    // Whether AnalyserLien passes the course by on what the dense copy holds of it: missing, a
    // father, unplaced, or beside the studied emplacement.
    bool PasseSansRecord(const TypeCoursCompact& ACours) const;
    // Where a linked course lies for the analysis, from its parent kind, father, place and whether
    // it is placed: a child of the studied father at the father's studied place plus its own, a
    // child of the studied course at the studied place, an unplaced child of the personalised
    // father at its own place (those three with AFrere); any other placed course where
    // APlaceEffective says (nothing when it refuses); nothing for an unplaced one.
    template <class TPlaceEffective>
    std::optional<uint32_t> PlaceDuLien(uint8_t AParente, uint32_t APere, uint32_t APlace, bool AEstPlace, bool& AFrere,
                                        TPlaceEffective APlaceEffective) const;
    TypeObstaclesSuperposition ClasserGenantSimple(uint32_t ANumero, const TypeCours& AAutre, const TypeDomaine& AW);
    void CompterOccurrencesSalles(uint32_t ANumero, const TypeCours& AAutre, const TypeDomaine& AW, uint32_t ASalle,
                                  uint32_t APlace);
    void CompterOccurrencesProfesseur(uint32_t ANumero, const TypeCours& AAutre, const TypeDomaine& AW,
                                      uint32_t AProfesseur, uint32_t APlace);
    // The key of a course counted in a resource of several occurrences, and its weeks there.
    uint32_t CleOccurrence(uint32_t ANumero, const TypeCours& AAutre, TypeDomaine& AW) const;
    // A teacher whose courses are counted: several occurrences, not the one not yet designated.
    bool EstProfesseurCompte(uint32_t AProfesseur) const;
    // The links of the other courses sharing a resource with the studied one, within the weeks
    // (the list emptied first).
    void LiensCousins(uint32_t ANumero, const TypeDomaine& ADomaine, std::vector<TypeLienCousin>& ALiens) const;
    TypeObstaclesSuperposition AnalyserGroupe(uint32_t ASalle);
    TypeObstaclesSuperposition AnalyserOccurrences(TInfoGroupe& AGroupe);
    TInfoGroupe& InfoGroupe(uint32_t ASalle);
    TInfoGroupe& InfoProfesseur(uint32_t AProfesseur);
    bool EstSubstitutionCouvrante(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& AD) const;

    TBaseXiBrv* FBaseXi;
    TypeModeAnalyseSuperposition FModeAnalyse;
    TypePriseEnCompteAnnulations FModeCompteAnnulations;
    uint32_t FPereEnPersonnalisation = 0;
    uint32_t FCousinAIgnorer = 0;
    uint32_t FCoursEtudie = 0;
    TypePlaceEtDuree FEmplacementEtudie;
    TypeDomaine FDomaineEtendu;
    uint32_t FCoursPereEtudie = 0;
    uint32_t FPlacePereEtudiee = 0;
    TypeStatutCours FStatutEtudie = EnseignementNormal;
    TypeEnsembleStatut FStatutsCherches;
    // The course table's dense copy, taken at each studied course (null: the records are read).
    const TCoursCompacts* FCompacts = nullptr;
    uint32_t FPlacesParSemaine = 0;
    std::map<uint32_t, std::unique_ptr<TInfoGroupe>> FInfosGroupe;
    std::map<uint32_t, std::unique_ptr<TInfoGroupe>> FInfosProfesseurs; // teachers of several occurrences
    TypeDomaine FDomaineAnnule;
    TypeEnsembleCardinal FGenantsSimples;
    std::map<uint32_t, TypeDomaine> FCousinsDejaAnnules;

    TypeObstaclesSuperposition FConditionsArret;
    // The studied course's rooms and the weeks of its links to each.
    std::map<uint32_t, TypeDomaine> FSallesEtudiees;
};

// Whether the normal course fits at the emplacement with nothing in its way.
bool CoursPosableSansGenants(TBaseXiBrv* ABaseXi, uint32_t ANumeroCours, uint32_t APlace, uint32_t ADuree,
                             TypeGenrePeriode APeriode, const TypeDomaine& ADomaine);
// Whether the course names a room of several occurrences (not a group) more often than it has.
bool SalleSurOccupeeParCours(TBaseXiBrv* ABaseXi, uint32_t ANumeroCours);
// Whether two class or class-part links of the course share a week and related pupils.
bool RessourcesDuCoursSeChevauchent(TBaseXiBrv* ABaseXi, uint32_t ANumeroCours);
// The rooms of the group chain from the room up, the room first, each at most once.
std::vector<uint32_t> ChaineGroupesSalle(TBaseXiBrv* ABaseXi, uint32_t ASalle);
