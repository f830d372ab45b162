#pragma once
// The recording of placement violations. A course placed where a relaxed constraint forbade it
// commits a violation; the relaxed grid lists, per place, the potential violations a placement
// there commits. The manager turns those of the placed courses into two tables of the base:
//
//   violations      one row per identity (resource, days, part of the day, diagnostic, subject
//                   constraint) with its weeks, and week by week its accumulated quantity and
//                   its accomplice units (1 per contribution, 2 when it names a slave course);
//   relations       one row per (violation, course, slave course) with that contribution's
//                   weeks and quantity, and the weeks the violation would keep without it.
//
// This base class records and answers the relaxed grid's questions; every write goes through
// the eight abstract operations, which the concrete manager implements (through the violation
// service, so that each change is an ordinary, journaled change of the base). A concrete
// manager attaches the tables in its constructor and detaches them in its destructor.
//
// A recount (a new violation, new weeks, or a slave course under test) resets both the weekly
// quantities and the accomplice units of the recounted weeks before every accomplice is added
// again: keeping the units would count the accomplices seen before twice at each recount, and a
// violation would then outlive its accomplices.
//
// Violations are recorded on the representative weeks only. Every walk leaves the cursors of the
// course, violation and relation tables where it found them, except where an operation says it
// makes a row current. Main thread only, on the engine's current base.

#include "data/settings/Type_Diagnostic.h"
#include "data/settings/TypesGrille.h"
#include "engine/foundations/Persistable.h"
#include "engine/violations/ViolationPotentielle.h"
#include "engine/violations/ViolationsPourAssouplissement.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/Set.h"
#include "tables/timetable/Type_IdentiteViolation.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class TAssouplissement;
class TBaseXiBrv;
class TJeuDAssouplissements;
class TValeursPlacesAssouplies;
class TXiRelationViolationCours;
class TXiViolation;
struct TypeViolation;
struct TypeRelationViolationCours;

// Why a violation goes beyond what its relaxation tolerates.
enum TypeElementCauseViolationForcee : uint8_t {
    vfForceeParSeuil,
    vfForceeParNombre,
    vfForceeParNombreDiagnostics
};
TLX_ENUM(TypeElementCauseViolationForcee, vfForceeParSeuil, vfForceeParNombre, vfForceeParNombreDiagnostics)
using TypeCauseViolationForcee = TSet<TypeElementCauseViolationForcee>;

// The parameters of the last resource walk.
struct TypeParamParcoursViolations {
    TypeIdentiteViolation Identite{};
    TypeDomaine Domaine;
    uint32_t SaufCours = 0;
    TypeDiagnostics Diagnostics;
    uint32_t PlacePere = 0;
    TypeGenrePeriode FrequencePere = SemaineAB;
    TValeursPlacesAssouplies* ValeursPlaces = nullptr; // not owned
};

// The word for a resource genre in the violation texts: "Professeur", "Groupe", "Classe",
// "Partie", "Salle"; "???" for any other value.
const char16_t* MotDuGenreViolation(TypeGenreRessource AGenre);

class TGestionViolations;
// Called with the relation and its violation current; True stops the walk.
using TypeProcParcoursViolations = std::function<bool(bool AEstEsclave, const TypeDomaine& ADomaine,
                                                      TGestionViolations* AViolations, void* AParam)>;

class TGestionViolations : public TPersistable {
public:
    explicit TGestionViolations(bool AEstPersistant);
    ~TGestionViolations() override;
    TGestionViolations(const TGestionViolations&) = delete;
    TGestionViolations& operator=(const TGestionViolations&) = delete;

    // In their slot order. The stores keep the current record of their table; a created row
    // becomes current; deleting a relation also deletes its violation when it was the last.
    virtual void AttacherTables() = 0;
    virtual void DetacherTables() = 0;
    virtual bool ViolationCreee() = 0;
    virtual bool ViolationModifiee() = 0;
    virtual void ViolationDetruite() = 0;
    virtual bool RelationCreee() = 0;
    virtual bool RelationModifiee() = 0;
    virtual void RelationDetruite() = 0;
    virtual String StrPointeurViolation();

    // The violations the current course would commit at APlacePere (its father's place for a
    // child course); a father course records those of each of its children.
    void SimulerCoursCourantPose(const TypeDomaine& ADomaine, uint32_t APlacePere,
                                 TypeGenrePeriode AFrequencePere, TValeursPlacesAssouplies& AValeursPlaces);
    // The violations of the current course at its place; the number of each violation recorded
    // or touched is added to AViolations.
    void PoserViolationsCoursCourant(const TypeDomaine& ADomaine, TValeursPlacesAssouplies& AValeursPlaces,
                                     TypeEnsembleCardinal& AViolations);
    // True when a violation row holds the potential violation afterwards; that row is current.
    bool PoserViolationPotentielle(const TypeDomaine& ADomaine, TViolationPotentielle& APotentielle,
                                   TJeuDAssouplissements* AAssouplissements);
    bool PoserViolation(const TypeDomaine& ADomaine, TViolationPotentielle& APotentielle,
                        TypeInfosPoseViolation& AInfosPose, TJeuDAssouplissements* AAssouplissements);
    bool ContributionCoursCourantSurDomaine(TViolationPotentielle& APotentielle,
                                            TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                            const TypeDomaine& ASemaines,
                                            TypeContributionViolation& AContribution,
                                            uint32_t& ANumeroMaitre);
    // Records the contribution as a relation of the current violation and the current course,
    // and adds its quantity and units to AViolation (a working copy).
    void AjouterComplicite(TypeDiagnostic ADiagnostic, TypeContributionViolation& AContribution,
                           bool ARecompter, bool AEnSimulation, TypeViolation& AViolation);
    // The row of the potential's identity made current; False when none (or no table).
    bool ChercherViolation(const TViolationPotentielle& APotentielle);
    bool ChercherViolation(const TypeIdentiteViolation& AIdentite);
    void DetruireViolationCourante(TAssouplissement* AAssouplissement, bool AAvecRelations);
    void MajDomainesViolesSiCoursAbsents(TAssouplissement* AAssouplissement,
                                         const TypeEnsembleCardinal& AExclues);
    TypeDomaine DomaineVioleSansCours(uint32_t ASaufCours);
    void DetruireViolationSansRelations(uint32_t ANumeroViolation);

    // The relaxed grid's questions, over the resource family of the identity's resource.
    int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                         uint32_t ASaufCours);
    bool ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                      uint32_t ASaufCours);
    TypeDiagnostics DiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                   const TypeDomaine& ADomaine, uint32_t ASaufCours);
    // What the two questions above read, for every identity of a resource and diagnostic, in
    // one walk that moves no cursor and copies no row (see IViolationsPourAssouplissement).
    void ListerViolationsSemblables(TypeGenreRessource AGenre, uint32_t ANumero, TypeDiagnostic ADiagnostic,
                                    uint32_t ASaufCours, std::vector<TypeViolationSemblable>& AResultat);
    TypeCauseViolationForcee LaViolationCouranteEstForcee(TAssouplissement* AAssouplissement,
                                                          const TypeDomaine& ADomaine);
    int32_t NombreDeViolations(TAssouplissement* AAssouplissement, bool ANbForcees);

    // The relations of the current course (as master, as slave) meeting ADomaine and the
    // violation's weeks, of the diagnostics given (all when empty).
    void AjouterRelationsViolationsCoursCourant(const TypeDomaine& ADomaine,
                                                const TypeDiagnostics& ADiagnostics,
                                                TypeEnsembleCardinal& AListeOuMaitre,
                                                TypeEnsembleCardinal& AListeOuEsclave);
    void ParcourirRelationsViolationsCoursCourant(const TypeProcParcoursViolations& AProc,
                                                  const TypeDomaine& ADomaine,
                                                  const TypeDiagnostics& ADiagnostics, void* AParam);

    String StrPointeurRelationViolationCours();

    TXiViolation* TableViolation() const { return FTableViolation; }
    TXiRelationViolationCours* TableRelationViolationCours() const { return FTableRelationViolationCours; }
    const TypeParamParcoursViolations& ParamParcours() const { return FParamParcours; }

protected:
    TBaseXiBrv* Base() const;
    // The listing of the identity's family and diagnostic, with the questions' parameters noted.
    const std::vector<TypeViolationSemblable>& Semblables(const TypeIdentiteViolation& AIdentite,
                                                          const TypeDomaine& ADomaine, uint32_t ASaufCours);

    TypeParamParcoursViolations FParamParcours;
    std::vector<std::pair<TypeGenreRessource, uint32_t>> FFamilleListee; // ListerViolationsSemblables's
    std::vector<TypeViolationSemblable> FSemblables;                     // Semblables's
    TXiViolation* FTableViolation = nullptr;                           // not owned
    TXiRelationViolationCours* FTableRelationViolationCours = nullptr; // not owned
};
