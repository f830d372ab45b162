#pragma once
// The violation manager of the process. It writes the violation and violation-course relation
// rows through the base's violation service, so every change is an ordinary, journaled change
// of the base, and keeps the violations right when the timetable changes: a course placed or
// moved records its violations at its new place, a course removed from weeks withdraws its
// contributions, a split or a compaction of course numbers renumbers or merges relations, and
// a change of resources or of specific diagnostics re-evaluates the courses concerned.
//
// Placing or removing a course that touches the lunch break re-evaluates the courses in the
// lunch-window violations of its resources, on a grid of their own. The re-evaluation nests at
// most three deep and never re-evaluates a course inside its own re-evaluation.
//
// Places: a course's effective place is its week place (for a child course, its offset plus its
// father's place); the lunch re-evaluation and the lunch windows of violations are in week
// places too, and the day is taken from them.
//
//     CreerGestionViolations();                          // with the shared calculation objects
//     G_Violations->MajViolationsCoursNumero(cours, semaines, *grille, anciennePlace);
//
// Every update does nothing while violation management is off. Main thread only; on the
// engine's current base.

#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "engine/violations/GestionViolations.h"
#include "engine/violations/ViolationsPourAssouplissement.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"

#include <cstdint>
#include <memory>
#include <span>

class TJeuDAssouplissements;
class TJeuDeContraintesCours;
class TValeursPlacesAssouplies;
// The in-memory table of forced violations (rows TypeViolationForcee), keyed on the whole
// identity and on (genre, resource number).
class TXiViolationForcee;

// What the manager asks of the server's services, which are declared above the engine: the
// calculator-parameters service's switch of violation management, and the course service's
// forwarding to the placement service. The server sets it when it wires a base. Without it the
// switch is written straight into the base's calculator parameters and the updates are made
// here; a forwarding to the server (a client-side copy) is then not possible and raises.
class IServiceGestionViolations {
public:
    virtual ~IServiceGestionViolations() = default;
    virtual void ModifierViolationsActives(TBaseXiBrv* ABase, bool AValeur) = 0;
    virtual void ActiverViolations(TBaseXiBrv* ABase, TypeOptionViolation AOption) = 0;
    // Each course updated at its place, the former place AAnciennePlaceVraie.
    virtual void MettreAJourViolations(TBaseXiBrv* ABase, std::span<const uint32_t> ACours,
                                       const TypeDomaine& ADomaine, uint32_t AAnciennePlaceVraie) = 0;
};
// Not owned.
extern IServiceGestionViolations* G_ServiceGestionViolations;

class TGestionViolationsBase : public TGestionViolations, public IViolationsPourAssouplissement {
public:
    // Attaches the tables of the current base.
    explicit TGestionViolationsBase(TJeuDeContraintesCours* AContraintes);
    ~TGestionViolationsBase() override;

    // The table writes, through the base's violation service.
    void AttacherTables() override;
    void DetacherTables() override;
    bool ViolationCreee() override;
    bool ViolationModifiee() override;
    void ViolationDetruite() override;
    bool RelationCreee() override;
    bool RelationModifiee() override;
    void RelationDetruite() override;

    // The base's ViolationsActives option.
    bool GestionActive() const override;
    void Activer(bool AVal);
    // Both tables rebuilt from the placed courses.
    void ReconstruireXis(TValeursPlacesAssouplies& AValeursPlaces);
    // True when nothing was reported.
    bool VerifierCoherenceXis(bool AAvecReconstruction, bool AAvecMessages);
    bool VerifierRecursiviteRepas() const { return FCoursDejaRevusSiRepasTouche.Count() == 0; }

    void ApresChargementBase();
    void ForcerReconstructionApresChargement() { FForcerReconstructionApresChargement = true; }
    bool ApresSauverBase();
    bool AvantRestaurerBase();
    bool ApresRestaurerBase();

    // The updates; the course forms act on the current course, the ...Numero forms make the
    // course current for the call. AAnciennePlaceVraie: the former effective place, or
    // PlacesParSemaine when there is nothing to withdraw; 0xFFFFFFFF withdraws the course's
    // contributions on the weeks before recording them again.
    void MajSurPoseCoursCourant(const TypeDomaine& ADomainePlacement, TValeursPlacesAssouplies& AValeursPlaces);
    void MajViolationsCoursCourant(const TypeDomaine& ADomaineModifie, TValeursPlacesAssouplies& AValeursPlaces,
                                   uint32_t AAnciennePlaceVraie);
    void MajViolationsCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineModifie,
                                  TValeursPlacesAssouplies& AValeursPlaces, uint32_t AAnciennePlaceVraie);
    void MajViolationsListeCours(std::span<const uint32_t> ACours, TValeursPlacesAssouplies& AValeursPlaces,
                                 const TypeDomaine& ADomaine);
    void MajSurDeposeCoursCourant(const TypeDomaine& ADomaineDepose, TJeuDAssouplissements* AAssouplissements,
                                  uint32_t AAnciennePlaceVraie);
    void MajSurDeposeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaineDepose,
                           TJeuDAssouplissements* AAssouplissements, uint32_t AAnciennePlaceVraie);
    void MajSurFractionnementCours(uint32_t ANumeroCopie, uint32_t ANumeroOrigine, const TypeDomaine& ADomaineOrigine,
                                   TJeuDAssouplissements* AAssouplissements);
    void MajSurCompactageCoursCourant(uint32_t ANumeroFusionne);
    void MajSurCompactageCoursNumero(uint32_t ANumeroCible, uint32_t ANumeroFusionne);
    void MajViolationsRessources(const TypeTableauDeRessources& ATabRessources, const TypeDomaine& ADomaine,
                                 TValeursPlacesAssouplies& AValeursPlaces);
    void MajViolationsRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                                TValeursPlacesAssouplies& AValeursPlaces);
    void MajViolationsSpecifiques(const TypeDomaine& ADomaine, const TypeDiagnostics& ADiagnostics,
                                  TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                  TValeursPlacesAssouplies& AValeursPlaces);

    // The forced violations: the table exists only between Fixer and Liberer.
    void FixerLesViolationsForcees(TJeuDAssouplissements* AAssouplissements, const TypeDomaine& ADomaine);
    void LibererLesViolationsForcees();
    // Requires the table.
    int32_t NombreDeViolationsForceesFixees(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                            TypeDiagnostic ADiagnostic, const TypeDomaine& ADomaine) override;
    String StrPointeurViolationForcee();

    // What the relaxed grid asks.
    bool RetenirViolationsPotentielles() const override { return FRetenirViolationsPotentielles; }
    bool AvecViolationsForcees() const override { return FTableViolationForcee != nullptr; }
    const TypeViolationForcee* ChercherViolationForcee(const TypeIdentiteViolation& AIdentite) override;
    const TypeViolationForcee* ViolationForceeCourante() const override;
    int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                         uint32_t ASaufCours) override {
        return TGestionViolations::NombreDeViolationsSemblables(AIdentite, ADomaine, ASaufCours);
    }
    bool ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                      uint32_t ASaufCours) override {
        return TGestionViolations::ViolationSemblableMemesJours(AIdentite, ADomaine, ASaufCours);
    }
    TypeDiagnostics DiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                   const TypeDomaine& ADomaine, uint32_t ASaufCours) override {
        return TGestionViolations::DiagnosticsViolesPourRessource(AGenre, ANumero, ADomaine, ASaufCours);
    }
    bool ListerViolationsSemblables(TypeGenreRessource AGenre, uint32_t ANumero, TypeDiagnostic ADiagnostic,
                                    uint32_t ASaufCours, std::vector<TypeViolationSemblable>& AResultat) override {
        TGestionViolations::ListerViolationsSemblables(AGenre, ANumero, ADiagnostic, ASaufCours, AResultat);
        return true;
    }

    TJeuDeContraintesCours* Contraintes() const { return FContraintes; }
    TXiViolationForcee* TableViolationForcee() const { return FTableViolationForcee; }
    const TypeEnsembleCardinal& CoursDejaRevusSiRepasTouche() const { return FCoursDejaRevusSiRepasTouche; }
    int32_t EnCoursMajDJ() const { return FEnCoursMajDJ; }

    bool FRetenirViolationsPotentielles = false;

private:
    // Both tables emptied (through the service in the local commit mode).
    void ViderTablesViolations();
    // The lunch-break courses re-evaluated around a placement (APose) or a removal at APlace, a
    // week place.
    void MajSurEmpietementMidi(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                               TJeuDAssouplissements* AAssouplissements, bool APose);
    // The current relation's contribution on ADomaineDepose withdrawn; the relations left to
    // delete go into AADetruire.
    void RetirerContribution(const TypeDomaine& ADomaineDepose, TJeuDAssouplissements* AAssouplissements,
                             TypeEnsembleCardinal& AADetruire);
    // The current relation moved onto the current course (the target), merged into the relation
    // the target already has in the same violation.
    void FusionnerRelation(bool AEsclave, uint32_t ACible, TypeEnsembleCardinal& AADetruire);
    void CollecterCoursEnViolation(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleCardinal& ACours,
                                   const TypeDomaine& ADomaine, const TypeDiagnostics& ADiagnostics);

    bool FForcerReconstructionApresChargement = false;
    int32_t FEnCoursMajDJ = 0;
    TypeEnsembleCardinal FCoursDejaRevusSiRepasTouche;
    TJeuDeContraintesCours* FContraintes;                 // not owned
    TXiViolationForcee* FTableViolationForcee = nullptr; // owned; freed by LibererLesViolationsForcees
    TBaseXiBrv* FBase = nullptr;                          // the attached base
};

// The manager of the process; nil outside the life of the engine's shared calculation objects.
extern std::unique_ptr<TGestionViolationsBase> G_Violations;

// The placement service's violation operations, as the server runs them on G_Violations: the
// switch (the rebuild on the shared relaxed grid) and the update of courses on a relaxed grid of
// their own (several courses each withdrawn at its effective place). Refused
// (EOperationNonApplicable) without a manager or outside the local commit mode, and the updates
// while management is off; several courses with a real former place (not 0xFFFFFFFF) are
// refused (EArgumentInvalide): each must be updated at its own place.
void ActiverViolationsSurServeur(TypeOptionViolation AOption);
void MettreAJourViolationsSurServeur(std::span<const uint32_t> ACours, const TypeDomaine& ADomaine,
                                     uint32_t AAnciennePlaceVraie);

// A new manager over the shared course constraint set (the previous one freed first).
void CreerGestionViolations();
void LibererGestionViolations();
// The current base's course service rebuilds the violations (after a merge of bases).
void ReconstruireViolationsParServiceCours();
