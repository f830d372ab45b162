#pragma once
// Who goes with whom in a complex course (one course, several teachers, several classes, groups
// or class parts at one place): before the course is divided into one session per teacher, each
// primary teacher gets a group of precision that lists
//
//     exclusive resources   groups, classes, class parts that follow only this teacher
//     classes to share      classes divided by a partition, each teacher taking one part
//     classes to split      classes cut in two halves, each teacher taking one half
//
// plus the teacher's subject, the rooms that go with the teacher and a precise group name.
// Every set holds numbers of course-resource links (relations) of the course. A relation held
// by no group is a phantom. With exactly one primary teacher there are two groups, both of that
// teacher (the second without a precise name); otherwise one group per primary teacher, in
// increasing relation number.
//
// Solutions (filled by the distributor): class relation -> value, where
//
//     v > 0   an existing class part
//     v < 0   entry -1 - v of the group's parts to generate
//     absent  unresolved (0 is never stored: storing it removes the key)
//
// Imposed partitions per class number: a partition number, or the markers CPartitionMoitiesStd
// (split with the standard halving) and CPartitionMoitiesFillesGarcons (girls/boys halving).
//
// Saved form: rows of the precision-entry table, one per (relation, group position), written
// through the precision-entry service; subject and group name of each primary teacher go onto
// its relation through the in-process course-resource service. Rows that do not read give the
// default precisions. Everything runs on the main thread; the object lives within one operation.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "engine/foundations/AssociationCardinalString.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/Associations.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Set.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TBaseXiBrv;
class TPrecisionsCoursComplexe;

// Obstacles to distributing a course, one flag each.
enum TypeRepartissabilite : uint8_t {
    rRessourceSansProf,
    rRessourcePlusieursProfs,
    rClasseDedoubleePlusDeDeuxFois,
    rDedoublementsDifferentsDansMemeGroupe,
    rRessourceMalDivisee,
    rRessourceSurDomainePartiel,
    rIncompatibiliteGAEV,
    rNonInitialise
};
TLX_ENUM(TypeRepartissabilite, rRessourceSansProf, rRessourcePlusieursProfs, rClasseDedoubleePlusDeDeuxFois,
         rDedoublementsDifferentsDansMemeGroupe, rRessourceMalDivisee, rRessourceSurDomainePartiel,
         rIncompatibiliteGAEV, rNonInitialise)
using TypeRepartissabilites = TSet<TypeRepartissabilite>;

enum TypeOperationPrecisionExclusive : uint8_t {
    pSupprimer,
    pAjouterExclusive,
    pAjouterSansRendreCoherent,
    pOldPrecSaufSalle
};

// Raised by the precisions themselves; stays in the process (not serialisable).
class ExceptionPrecisions : public Exception {
public:
    using Exception::Exception;
};

// Markers of FPartitionsImposees (stored as Cardinal).
constexpr int32_t CPartitionMoitiesStd = -1;
constexpr int32_t CPartitionMoitiesFillesGarcons = -2;

// A secondary teacher marked with this value may still be precised as an exclusive resource.
constexpr uint32_t CProfSecondairePrecisable = uint32_t(-1);

class TGroupeDePrecision {
public:
    // A part to create for the group. MatiereLiee: > 0 the subject it is named after; 0 no
    // subject; -1 / -2 the halves of a halving for the first / following splitting groups;
    // -3 / -4 the same for a girls/boys halving.
    struct TypePartieGeneree {
        String PrefixePartie;
        uint32_t ClasseMere = 0;
        uint32_t Partition = 0; // 0: part of a new partition
        int32_t MatiereLiee = 0;
        uint32_t NumeroCree = 0;
    };

    explicit TGroupeDePrecision(TPrecisionsCoursComplexe* APrecisionsMeres);
    ~TGroupeDePrecision();
    TGroupeDePrecision(const TGroupeDePrecision&) = delete;
    TGroupeDePrecision& operator=(const TGroupeDePrecision&) = delete;

    // Empties the three sets and the solution.
    void Vider();
    // Empties the generated name, the reused group, the parts to generate and both solutions.
    void ViderSolution();
    // As many solutions as shared and split classes.
    bool EstResolu() const;
    // Store a solution value (0 removes).
    void DejaResolueEnPartitionPartage(uint32_t ARClasseAPartager, int32_t APartieChoisie);
    void DejaResolueEnPartitionDedoublement(uint32_t ARClasseADedoubler, int32_t APartieChoisie);

    // Written with the distributor (its own unit defines them).
    void ResoudreEnNouvellePartition(uint32_t ARClasse, int32_t AMatiereLiee, bool AUtiliserLibelle);
    void ResoudreEnCompletantPartitionExistante(uint32_t ARClasseAPartager, uint32_t APartition,
                                                int32_t AMatiereLiee);
    void AnalyserCompatibiliteGroupePrecise();

    // The subject that tells this group's session apart in the mode (0 when none does).
    uint32_t MatiereCaracteristique(TypeModeRepartitionCours APourMode) const;
    // One string per key of the split (or shared) solution, in key order.
    std::vector<String> StrSolution(bool APourDedoublement) const;
    // The group holds exactly these solutions (compared without case).
    bool VerifierSolution(std::span<const String> APartages, std::span<const String> ADedoublements) const;

    TBaseXiBrv* FBAseXi;
    TPrecisionsCoursComplexe* FPrecisionsMeres; // owner
    TypeEnsembleCardinal FRRessourcesExclusives;
    TypeEnsembleCardinal FRClassesAPartager;
    TypeEnsembleCardinal FRClassesADedoubler;
    String FNomGroupePrecise;
    uint32_t FRProfPrimaire = 0;
    String FNomGroupeGenere;
    uint32_t FGroupeReutilise = 0;
    std::vector<TypePartieGeneree> FPartiesGenerees;
    std::unique_ptr<TAssociationCardinalCardinal> FSolutionPartage;
    std::unique_ptr<TAssociationCardinalCardinal> FSolutionDedoublement;
};

class TPrecisionsCoursComplexe {
public:
    // ARProfsSecondaires: teacher relation -> non-zero for a secondary teacher; owned.
    TPrecisionsCoursComplexe(TBaseXiBrv* ABAseXi, uint32_t ACoursARepartir, const TypeDomaine& ADomaine,
                             std::unique_ptr<TAssociationCardinalCardinal> ARProfsSecondaires);
    ~TPrecisionsCoursComplexe();
    TPrecisionsCoursComplexe(const TPrecisionsCoursComplexe&) = delete;
    TPrecisionsCoursComplexe& operator=(const TPrecisionsCoursComplexe&) = delete;

    // Construction and shape.
    void AdapterPourMode(TypeModeRepartitionCours AMode);
    int32_t NbGroupesARepartir() const;
    int32_t NbTotalGroupesDePrecision() const { return int32_t(FGroupesDePrecisions.size()); }
    int32_t NbProfsPrimaires() const { return FMatiereParRProf->NombreCles(); }
    TGroupeDePrecision* GetGroupeDePrecision(int32_t AIndice) const;
    // -1 when none.
    int32_t IndiceGroupeDeRProf(uint32_t ARProf) const;
    uint32_t MatiereDuGroupe(int32_t AIndice) const;
    void DefinirMatiereDeRProf(uint32_t ARProf, uint32_t AMatiere);
    // The subject of a primary teacher relation; 0 for another relation.
    uint32_t MatiereDeRProf(uint32_t ARProf) const;
    // One teacher relation per group, else ExceptionPrecisions.
    void DefinirPermutation(std::span<const uint32_t> ARProfs);
    void PreciserNomGroupe(int32_t AIndiceGroupePrecision, const String& ANom);
    void ImposerGroupesVariables(bool AGroupeVariable);
    // The relations of the course to that resource.
    std::vector<uint32_t> GetRelations(TypeGenreRessource AGenre, uint32_t ANumero) const;

    // Precision edits (relations; group positions). Edits on another course's relation are ignored.
    void EnleverToutesPrecisions(uint32_t ARRessource);
    void PreciserRClasseAPartager(uint32_t ARClasse, std::span<const int32_t> AIndicesGroupes);
    void PreciserRClasseADedoubler(uint32_t ARClasse, std::span<const int32_t> AIndicesGroupes);
    void PreciserRClasseAPartager(uint32_t ARClasse, int32_t AIndiceGroupePrecision, bool AYEst);
    void PreciserRClasseADedoubler(uint32_t ARClasse, int32_t AIndiceGroupePrecision, bool AYEst);
    void PreciserRRessource(uint32_t ARRessource, int32_t AIndiceGroupePrecision,
                            TypeOperationPrecisionExclusive AOp);
    void PreciserRProfDeRSalle(uint32_t ARSalle, uint32_t ARProf);
    void EnleverRRessourcesExclusivesSauf(int32_t AIndiceGroupePrecision, const TypeEnsembleCardinal& AAGarder);
    void EnleverRClassesAPartagerSauf(int32_t AIndiceGroupePrecision, const TypeEnsembleCardinal& AAGarder);
    void EnleverRClassesADedoublerSauf(int32_t AIndiceGroupePrecision, const TypeEnsembleCardinal& AAGarder);
    void EnleverRSallesDeRProfSauf(uint32_t ARProfPrimaire, const TypeEnsembleCardinal& AAGarder);
    void RendreExclusivesLesClassesMonoPartagees();
    void SetPartitionImposeeDeClasse(uint32_t AClasse, int32_t APartition);
    // 0 when none or a halving marker.
    uint32_t GetPartitionImposeePartage(uint32_t ARClasse) const;
    // The marker when stored; otherwise 0 with A0PourAbsence, else -1.
    int32_t GetPartitionImposeeDedoublement(uint32_t ARClasse, bool A0PourAbsence) const;

    // Default precisions, analysis, solution views.
    void AffecterPrecisionsParDefaut();
    void AffecterPrecisionsQuinzainesClasses();
    TypeRepartissabilites AnalyserRepartissabilite() const;
    void ResetSolution();
    TypeEnsembleCardinal ChercherRClassesAPartagerNonResolues() const;
    TypeEnsembleCardinal ChercherRClassesAPartagerPartiellementResolues() const;
    TypeEnsembleCardinal ChercherRClassesADedoublerNonResolues() const;
    TypeEnsembleCardinal ChercherRClassesADedoublerPartiellementResolues() const;
    // Written with the distributor (its own unit defines them).
    void CreerPartitionPartage(uint32_t ARClasse, TypeModeRepartitionCours AMode);
    void CreerPartitionDedoublement(uint32_t ARClasse);

    // Persistence and trace.
    void Sauvegarder(bool APrecisionsParDefaut, bool& AGAEV);
    void Charger(bool AGAEV);
    void Tracer(const String& ATitre, bool ATracerSolution) const;
    static String StrModeRepartition(TypeModeRepartitionCours AMode);
    static String StrRepartissabilites(TypeRepartissabilites LRep);

    // Internal helpers, open to the distributor.
    // The relation belongs to the course to distribute; raises ExceptionPrecisions when it is
    // reached through a group of the course.
    bool VerifierRelationDuCours(uint32_t ARelation) const;
    bool EstRessourceDeGroupe(uint32_t ARelation) const;
    void MettreAJourFantome(uint32_t ARelation);
    void RetirerDesAutresPrecisions(uint32_t ARelation, bool APourDedoublement);
    void DefinirPartitionAGenerer(uint32_t ARClasse, const String& ANom);

    TBaseXiBrv* FBAseXi;
    uint32_t FCoursARepartir;
    std::vector<std::unique_ptr<TGroupeDePrecision>> FGroupesDePrecisions;
    bool FGroupeUnique = false;
    TypeEnsembleCardinal FRRessourcesFantomes;
    std::unique_ptr<TAssociationCardinalCardinal> FRProfsSecondaires; // may be nil
    std::unique_ptr<TAssociationCardinalCardinal> FMatiereParRProf;
    std::unique_ptr<TAssociationCardinalCardinal> FRProfParRSalle; // value order on
    TypeDomaine FDomaine;
    std::unique_ptr<TAssociationCardinalString> FPartitionsAGenerer;
    std::unique_ptr<TAssociationCardinalCardinal> FPartitionsImposees; // class number -> partition or marker
    bool FAvecGroupesVariables = false;

private:
    bool EstProfSecondaire(uint32_t ARProf) const;
    // The rooms that go with the teacher relation.
    TypeEnsembleCardinal RSallesDeRProf(uint32_t ARProf) const;
    void ViderPourDefaut();
    void AffecterMatiereParDefaut(uint32_t ARProf, uint32_t AMatiereCours);
    void AffecterParDefaut(bool AQuinzainesClasses);
    TypeEnsembleCardinal NonResolues(bool APourDedoublement) const;
    TypeEnsembleCardinal PartiellementResolues(bool APourDedoublement) const;
    // Saved group position -> current group position (-1: none).
    std::vector<int32_t> CorrespondanceGroupesSauvegardes() const;
    // True when some saved row was taken; raises on a row that does not read.
    bool LireSaisies();
};
