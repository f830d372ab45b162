#pragma once
// The relaxation of each relaxable family of violations. Each turns a violation's weekly
// quantity into a threshold delta (how far the quantity lies beyond the resource's normal limit,
// as the school set it in the resource's constraints or in the calculator parameters), moves it
// by the relaxed thresholds the user chose for the family (Seuil1, Seuil2 of the family's stored
// relaxation), labels both limits for display, sets a default relaxed threshold and tells the
// relaxed grid how far a threshold may be raised again.
//
// No class holds state: thresholds, limits and relaxed subjects are read from the base at every
// call, so they follow every change made by any client. Delta arithmetic is on signed bytes and
// wraps at 8 bits, as the stored deltas do. A class part is read as its class; a genre without
// constraints reads every limit as 0.
//
// The engine's relaxation set G_JeuDAssouplissements (twelve members, all weeks) and its shared
// relaxed grid G_ValeursPlaces are made and freed together by the calculation caches of the
// loaded base: the new grid is made on the new set before the old set goes, so the grid never
// points at a freed set. Main thread only.

#include "engine/constraints/Assouplissement.h"

#include <cstdint>
#include <memory>
#include <span>

class TBaseXiBrv;

// The routine that makes a subject relaxed or not for a resource: it creates or deletes the
// stored relation when its existence differs from the wish, through the base's services; False
// when that failed. The client routine through the base's services; tests put their own; nil
// makes a change raise.
using TypeModifierAssouplissementMatiere = bool (*)(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre,
                                                    uint32_t ARessource, uint32_t AMatiere, bool AAssoupli);
extern TypeModifierAssouplissementMatiere G_ModifierAssouplissementMatiere;

// Common base of the relaxations with stored thresholds; never instantiated alone.
class TAssouplissementSeuils : public TAssouplissement {
public:
    using TAssouplissement::TAssouplissement;
};

// One threshold: how many places beyond the normal limit are tolerated.
class TAssouplissementSeuilSimple : public TAssouplissementSeuils {
public:
    using TAssouplissementSeuils::TAssouplissementSeuils;

    void SetPlus(int8_t APlus) { SetSeuil1(APlus); }

    void MettreSeuilParDefaut(bool AForcer) override;
    String StrSeuilPlus() const override;
    void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
    // The forced rule first; then, with x the responsible grid's excess, Seuil1 - x + 1 when
    // Seuil1 >= x.
    bool CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee, const TViolable* AViolable,
                             int32_t& AIncrement) const override;
};

// Subject rules of a class: relaxable only for the classes and subjects recorded for it.
class TAssouplissementMatieres : public TAssouplissementSeuilSimple {
public:
    using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;

    String StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                             const TypeQuantiteViolation& AQuantite) const override;
    bool ConditionEnPlus(const TypeIdentiteViolation& AIdViolation) const override;

    // Each subject in order made relaxed (or not) for the class under this relaxation's
    // diagnostic; the first failure raises.
    void AjouterMatieres(uint32_t AClasse, std::span<const uint32_t> AMatieres) const;
    void EnleverMatieres(uint32_t AClasse, std::span<const uint32_t> AMatieres) const;
    // A class part as its class (False when the part does not exist).
    bool MatiereAssouplieRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                   uint32_t ANumeroMatiere) const;

private:
    void ModifierMatieres(uint32_t AClasse, std::span<const uint32_t> AMatieres, bool AAssoupli) const;
};

// The maximum hours of a teacher or a class by part of the day.
class TAssouplissementMaxHoraireRessource : public TAssouplissementSeuilSimple {
public:
    using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;

    String StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                             const TypeQuantiteViolation& AQuantite) const override;
};

// The pedagogical load limits of the calculator parameters, in places.
class TAssouplissementPoidsPedagogiques : public TAssouplissementSeuilSimple {
public:
    using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;

    String StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                             const TypeQuantiteViolation& AQuantite) const override;
    // The simple rule; then, with x the largest excess (at least 0) over the mother
    // constraint's grids, 1 when Seuil1 >= x.
    bool CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee, const TViolable* AViolable,
                             int32_t& AIncrement) const override;
};

// A teacher's guaranteed free days and half-days.
class TAssouplissementPLG : public TAssouplissementSeuils {
public:
    using TAssouplissementSeuils::TAssouplissementSeuils;

    void SetMoinsDemiJourneesLibres(int8_t AMoinsDemiJourneesLibres) { SetSeuil1(AMoinsDemiJourneesLibres); }

    void MettreSeuilParDefaut(bool AForcer) override;
    String StrSeuilPlus() const override;
    String StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                             const TypeQuantiteViolation& AQuantite) const override;
    void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
};

// The guaranteed shortened days (ending early, starting late).
class TAssouplissementJEG : public TAssouplissementSeuils {
public:
    using TAssouplissementSeuils::TAssouplissementSeuils;

    void SetMoinsDemiJoursEcourtesGarantis(int8_t AMoins) { SetSeuil1(AMoins); }

    void MettreSeuilParDefaut(bool AForcer) override;
    String StrSeuilPlus() const override;
    String StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                             const TypeQuantiteViolation& AQuantite) const override;
    void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
};

// The worked mornings and afternoons: Seuil1 for the mornings, Seuil2 for the afternoons.
class TAssouplissementDJT : public TAssouplissementSeuils {
public:
    using TAssouplissementSeuils::TAssouplissementSeuils;

    void SetPlusMatinEtSoir(int8_t APlusMatin, int8_t APlusSoir) { SetSeuils(APlusMatin, APlusSoir); }

    void MettreSeuilParDefaut(bool AForcer) override;
    String StrSeuilPlus() const override;
    String StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                             const TypeQuantiteViolation& AQuantite) const override;
    void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
};

// A room used by more courses at once than it has occurrences.
class TPseudoAssouplissementPicOccupation : public TPseudoAssouplissement {
public:
    using TPseudoAssouplissement::TPseudoAssouplissement;

    TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                             const TypeQuantiteViolation& AQuantite) const override;
};

// The engine's relaxation set; nil while no base's caches are built.
extern std::unique_ptr<TJeuDAssouplissements> G_JeuDAssouplissements;

// The twelve relaxations on ABase, a new set, the relaxed reserves emptied, the previous grid
// freed and a relaxed grid made on the base's grid sizes and the new set, then the previous set
// freed.
void CreerJeuDAssouplissementsEtGrille(TBaseXiBrv* ABase);
// The set (with its relaxations) and the shared grid freed, the relaxed reserves emptied.
void LibererJeuDAssouplissementsEtGrille();
