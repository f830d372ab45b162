#pragma once
// Relaxations: for one kind of violable constraint (a diagnostic, the resource kinds and the
// weeks it governs), whether the engine may let a course break it instead of forbidding the
// place, how many violations each resource may carry and how far beyond the constraint's
// normal threshold a violation may go.
//
// A true relaxation (TAssouplissement) keeps its state in the school base's calculator
// parameters, one record per relaxation kind, read at each call (so it follows changes made
// by other clients) and changed only through the calculator-parameters service, so that the
// change is journaled and published like any other. That service is declared above the engine;
// the engine reaches its two relaxation operations through G_ServiceAssouplissements, which
// the server sets when it wires a base. A pseudo-relaxation (TPseudoAssouplissement) keeps its
// state in the object, for a constraint that may be tolerated without a stored setting.
//
// The relaxation set (TJeuDAssouplissements) holds the true relaxations first, then the
// pseudo-relaxations, and finds the one that governs a violation.
//
// Within the forced thresholds (DansSeuilForce): a forced week is covered when its recorded
// delta holds the given one (every field the diagnostic uses at least as large); the answer is
// True when every week examined is covered (none examined: True). This is the reading that
// agrees with the forced re-increment, which accepts an excess up to the recorded delta: a new
// overrun within the recorded one keeps the forced weeks, a larger one drops them.
//
// Main thread only.

#include "data/settings/TypesCalculateur.h"
#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/GenreRessource.h"
#include "engine/constraints/ContraintesCours.h"
#include "engine/foundations/Persistable.h"
#include "foundation/calendar/Domaine.h"
#include "tables/timetable/Type_IdentiteViolation.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBaseXiBrv;
class TViolable;
class TViolationPotentielle;
struct TypeViolation;

// The calculator-parameters service's relaxation operations for a base.
class IServiceAssouplissements {
public:
    virtual ~IServiceAssouplissements() = default;
    virtual void ModifierAssouplissement_SetActif(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre,
                                                  bool AActif) = 0;
    virtual void ModifierAssouplissement_SetNbViolations(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre,
                                                         uint8_t ANbViolations) = 0;
    virtual void ModifierAssouplissement_SetSeuil1(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre,
                                                   int8_t AVal) = 0;
    virtual void ModifierAssouplissement_SetSeuils(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre, int8_t AVal1,
                                                   int8_t AVal2) = 0;
};
// Not owned. Changing a true relaxation without it raises.
extern IServiceAssouplissements* G_ServiceAssouplissements;

class TAssouplissement : public TPersistable {
public:
    TAssouplissement(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre, TypeDiagnostic ADiagnostic,
                     const TypeGenresRessource& AGenresRessource, const TypeDomaine& ADomaine);

    TypeDiagnostic Diagnostic() const { return FDiagnostic; }
    const TypeGenresRessource& GenresRessource() const { return FGenresRessource; }
    const TypeDomaine& Domaine() const { return FDomaine; }
    TypeGenreAssouplissement Genre() const { return FGenre; }
    TBaseXiBrv* Base() const { return FBase; }
    bool Actif() const { return GetActif(); }
    uint8_t NbViolationsAutoriseesParRessource() const { return GetNbViolationsAutoriseesParRessource(); }

    // In their slot order.
    virtual uint8_t GetNbViolationsAutoriseesParRessource() const;
    virtual bool GetActif() const;
    virtual void MettreSeuilParDefaut(bool AForcer) = 0;
    // Through the service; switching on then sets the default thresholds (not forced).
    virtual void SetActif(bool AVal);
    virtual void SetNbViolations(uint8_t AVal);
    // The stored thresholds of the relaxation's kind, through the service.
    void SetSeuil1(int8_t AVal);
    void SetSeuils(int8_t AVal1, int8_t AVal2);
    // The stored thresholds of the relaxation's kind (0 for a pseudo-relaxation).
    int8_t Seuil1() const;
    int8_t Seuil2() const;
    // "N.A." and "rien" here; the concrete relaxations name their thresholds.
    virtual String StrSeuilPlus() const;
    virtual String StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const;
    // The places beyond the threshold, respected when there are none.
    virtual TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                     const TypeQuantiteViolation& AQuantite) const;
    // An active relaxation accepts any overrun at this level.
    virtual void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const;
    virtual bool ConditionEnPlus(const TypeIdentiteViolation& AIdViolation) const;
    // Only a forced week is re-incremented here, by the forced rule against the current forced
    // violation's recorded delta; AViolable names the intermediate grid whose excess counts.
    virtual bool CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee, const TViolable* AViolable,
                                     int32_t& AIncrement) const;
    // m := ADeltaMax's places: when m >= ADepassement, AIncrement := m - ADepassement + 1.
    virtual bool CalculerReincrementForce(int32_t ADepassement, const TypeDeltaSeuilViolation& ADeltaMax,
                                          int32_t& AIncrement) const;

    TypeDeltaSeuilViolation DeltaSeuilPlus(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const;
    bool DansSeuilPlus(const TypeDeltaSeuilViolation& ADeltaSeuilNormal) const;
    bool DansSeuilForce(const TypeDeltaSeuilViolation& ADeltaSeuilNormal, const TypeDomaine& ADomaine) const;
    // Traces whether a violation starts or stops being counted in the relaxation's weeks.
    void ReviserDomaine(const TypeDomaine& ANouveauDomaine, const TypeDomaine& AAncienDomaine) const;

protected:
    TBaseXiBrv* FBase; // not owned
    TypeGenreAssouplissement FGenre;
    TypeDiagnostic FDiagnostic;
    TypeGenresRessource FGenresRessource;
    TypeDomaine FDomaine;
};

class TPseudoAssouplissement : public TAssouplissement {
public:
    // Switched off, no violation allowed.
    TPseudoAssouplissement(TBaseXiBrv* ABase, TypeDiagnostic ADiagnostic, const TypeGenresRessource& AGenresRessource,
                           const TypeDomaine& ADomaine);

    uint8_t GetNbViolationsAutoriseesParRessource() const override { return FNbViolations; }
    bool GetActif() const override { return FActif; }
    void MettreSeuilParDefaut(bool) override {}
    // On with no violation allowed allows one.
    void SetActif(bool AVal) override;
    // None allowed switches it off.
    void SetNbViolations(uint8_t AVal) override;
    // No overrun is accepted.
    void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
    bool CalculerReincrement(uint32_t, uint32_t, bool, const TViolable*, int32_t&) const override { return false; }

private:
    bool FActif = false;
    uint8_t FNbViolations = 0;
};

class TJeuDAssouplissements {
public:
    // Takes the relaxations, true ones first; the set is active.
    explicit TJeuDAssouplissements(std::vector<std::unique_ptr<TAssouplissement>> AListeAssouplissements);
    TJeuDAssouplissements(const TJeuDAssouplissements&) = delete;
    TJeuDAssouplissements& operator=(const TJeuDAssouplissements&) = delete;

    int32_t Count() const { return int32_t(FTab.size()); }
    // The position of the first pseudo-relaxation; Count when none.
    int32_t NbAssouplissementsVrais() const;
    // Nil out of range.
    TAssouplissement* Element(int32_t ANumero) const;
    // The first whose diagnostic is ADiagnostic, whose kinds hold AGenre and whose weeks meet
    // ADomaine; nil when none.
    TAssouplissement* Element(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) const;
    TAssouplissement* Element(const TViolationPotentielle& AViolation) const;
    TAssouplissement* Element(const TypeViolation& AViolation) const;

    // True ones: default thresholds forced and one violation allowed; pseudo ones: none allowed.
    void MettreSeuilsParDefaut();
    // The whole set, and every true relaxation, on or off; pseudo-relaxations keep their state.
    void ToutActiver(bool AVal);

    // Whether relaxing is allowed at all.
    bool JeuActif = true;

private:
    std::vector<std::unique_ptr<TAssouplissement>> FTab;
};
