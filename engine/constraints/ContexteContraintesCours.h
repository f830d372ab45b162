#pragma once
// The evaluation context of a course, shared by a course constraint set and all its
// constraints: on top of the base context, what the course constraints need about the course
// under evaluation (family, frequency, single place, site, mask), the per-day half-day and
// lunch-break information the first-level constraints compute for the others, and a small table
// of gênant places: for a cousin course and a resource, the places of the day at which the
// course under evaluation, starting there, would overlap the cousin, with the weeks of that
// overlap.

#include "engine/grid/ContexteContraintes.h"

#include "data/settings/IntervallesDemiJournees.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/common/TableauDomaine.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class TBaseXiBrv;
class TMasqueCours;
struct TypeRelationCoursRessource;
class TTableauIndices;
class TAssociationCardinalCardinal;

// A table's records read by number, its slots and highest number taken once (nothing may change
// the table meanwhile): the record Existe and RecordDe give, nil for a number that is no article.
// A table's slot list always covers its highest number.
class TRecordsLusXi {
public:
    explicit TRecordsLusXi(const TXi* ATable)
        : FTable(ATable), FSlots(ATable->Slots()), FNombre(ATable->NombreLogique()) {}
    const void* operator()(uint32_t ANumero) const {
        if (ANumero - 1 >= FNombre) return nullptr; // number 0 wraps past the bound
        const uint32_t place = FSlots.Places()[ANumero - 1];
        return place ? FTable->Enregistrement(FSlots.Article(place)) : nullptr;
    }

private:
    const TXi* FTable;
    TSlotsXi FSlots;
    uint32_t FNombre;
};

// Lunch services of a day and week, one bit per service.
struct TypeInfoDP {
    uint32_t ServicesLibres = 0;
    uint32_t ServicesNonPleins = 0;
    uint32_t ServicesPrioritaires = 0;
};

// What the lunch constraint computes of a day and week past its limits (which lie apart, in
// InfosDJAvant of the context: most evaluations write those alone).
struct TypeInfoDJ {
    std::vector<TypeLimitesDemiJournees> DJApres;
    std::vector<TypeDJEmpietees> DJEmpietees;
};

// One entry per day 0 to 6 and week 1 to 52, day-major.
inline constexpr uint32_t CNombreInfosJourSemaine = 7 * 52;
inline constexpr uint32_t IndiceInfoJour(uint32_t AJour, uint32_t ASemaine) { return AJour * 52 + (ASemaine - 1); }

struct TypeCoursAEvaluerPlus {
    TypeParenteCours Parente = CoursSimple;
    uint32_t NumeroPere = 0; // the father course or 0
    TypeGenrePeriode Frequence = SemaineA;
    uint32_t JourUnique = 0;
    TypeDomaine DomaineUnique;
    uint32_t Site = 0;
    bool FilsDePereNonPlace = false;
    TMasqueCours* Masque = nullptr; // owned by the evaluation of one resource
};

struct TypePlacesOuCousinGenant {
    TypeGenreRessource GenreRessource = Professeur;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroCousin = 0;
    // Per place of a day, the weeks in which the course under evaluation starting there would
    // overlap the cousin.
    std::unique_ptr<TTableauDomaine> Genants;
    // Noted without its places, which are made when first read (Genants() of the context).
    bool AFaire = false;
};

// An in-memory table of gênant-places records by (cousin, genre, resource), with article
// numbers from 1 and a current record.
class TXiPlacesOuCousinGenant {
public:
    // The record of the key, made current; False (and no current record) when none.
    bool Chercher(uint32_t ANumeroCousin, TypeGenreRessource AGenre, uint32_t ANumeroRessource);
    // Stores the record as a new article and makes it current; its number.
    uint32_t Ajouter(TypePlacesOuCousinGenant&& ARecord);
    uint32_t NombreArticles() const { return uint32_t(FArticles.size()); }
    // nil when none is current. A record waiting (EnAttente) is stored, without its places, when
    // the current record is asked for.
    TypePlacesOuCousinGenant* Courant() {
        if (FAttente) NoterAttente();
        return FCourant ? &FArticles[FCourant - 1] : nullptr;
    }
    void OublierCourant() {
        FCourant = 0;
        FAttente = false;
    }
    // The key made current without a record: it is stored, as noted without its places, only if
    // the current record is read before another search.
    void MettreEnAttente(uint32_t ANumeroCousin, TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
        FCourant = 0;
        FAttente = true;
        FEnAttente.NumeroCousin = ANumeroCousin;
        FEnAttente.GenreRessource = AGenre;
        FEnAttente.NumeroRessource = ANumeroRessource;
    }
    // Whether every key searched stands for a record noted without its places: set for an
    // evaluation whose cousins all have such records, until Vider.
    bool NotesALaDemande() const { return FNotesALaDemande; }
    // No record stored: a search finds none.
    bool SansRecord() const { return FCles.empty(); }
    void SetNotesALaDemande() { FNotesALaDemande = true; }
    // Every record gone; the storage and the records' tables are kept for the next evaluation.
    void Vider();
    // An empty table of ANombre places, one of the kept ones when there is one.
    std::unique_ptr<TTableauDomaine> NouveauGenants(uint32_t ANombre);

private:
    // A record's key packed for comparing: cousin and genre in one word, then the resource.
    struct TypeCle {
        uint64_t CousinGenre;
        uint32_t Ressource;
        friend auto operator<=>(const TypeCle&, const TypeCle&) = default;
    };
    static TypeCle Cle(uint32_t ANumeroCousin, TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
        return {uint64_t(ANumeroCousin) << 8 | uint8_t(AGenre), ANumeroRessource};
    }

    void NoterAttente();

    std::vector<TypePlacesOuCousinGenant> FArticles;
    bool FAttente = false;
    TypePlacesOuCousinGenant FEnAttente; // the key waiting, when FAttente
    bool FNotesALaDemande = false;
    std::vector<uint32_t> FOrdre; // article numbers by key
    std::vector<TypeCle> FCles;   // the keys of FOrdre, in its order: searched without reaching the records
    uint32_t FCourant = 0;
    // The first record of a key found or added, by a hash of the key: each cousin's record is
    // asked for again by every indirect constraint of the evaluation. A slot holds a key and
    // its number (0: empty); the numbers stay until Vider.
    struct TypeEntreeRapide {
        TypeCle Cle{};
        uint32_t Numero = 0;
    };
    static constexpr size_t CEntreesRapides = 256;
    std::array<TypeEntreeRapide, CEntreesRapides> FRapides{};
    static size_t SlotRapide(const TypeCle& ACle) {
        return size_t((ACle.CousinGenre * 0x9E3779B97F4A7C15ull ^ ACle.Ressource) >> 32) % CEntreesRapides;
    }
    std::vector<std::unique_ptr<TTableauDomaine>> FGenantsLibres;
};

// A cousin of a list read once: its link and course records (null when either is gone), the
// weeks of the link within the course's true weeks (DomaineVraiCousin), a masked week word, the
// course's number and the link's resource (so that a walk needing no more of the link, as the
// gênant table's look-up per cousin, does not read its record again: a miss each, the records
// lying scattered over the base).
struct TypeCousinPrepare {
    const TypeRelationCoursRessource* Lien = nullptr;
    const TypeCours* Cours = nullptr;
    uint64_t Semaines = 0;
    uint32_t NumeroCours = 0;
    uint32_t NumeroRessource = 0;
    TypeGenreRessource GenreRessource{};
};

class TContexteContraintesCours : public TContexteContraintes {
public:
    TContexteContraintesCours(TBaseXiBrv* ABase, const TypeInfoGrilleCalcul& AInfosBase);
    ~TContexteContraintesCours() override;

    // The gênant table is shared, the mask pointer and the cousins to ignore too; the
    // precalculated room counts are not copied.
    void Copier(const TContexteContraintes& AModele) override;
    // True unless the course under evaluation is a father; for a father, whether the course is
    // homogeneous in occupation.
    bool AvecCouleursPartielles(uint32_t ANumeroCours) const override;

    // Empties the limits, and the entries of InfosDJ written since the last call (the others are
    // empty already).
    void ViderInfosDJ();
    void ViderInfosDP();
    // The half-day information of a day and week, to be written: the entry is noted, so that
    // ViderInfosDJ empties the few an evaluation writes rather than the whole year.
    TypeInfoDJ& InfoDJAEcrire(uint32_t AJour, uint32_t ASemaine) {
        const uint32_t i = IndiceInfoJour(AJour, ASemaine);
        FInfosDJEcrites[i / 64] |= uint64_t(1) << (i % 64);
        return FInfosDJ[i];
    }
    const std::array<TypeInfoDJ, CNombreInfosJourSemaine>& InfosDJ() const { return FInfosDJ; }

    // Inline for the course that is no child (asked for every cousin of an evaluation): only a
    // child's place reads its father.
    uint32_t PlaceVraieCousin(const TypeCours& ACours) const {
        if (CoursAEvaluerPlus.FilsDePereNonPlace || ACours.Parente != CoursFils) return ACours.Place;
        return PlaceVraieFils(ACours);
    }
    const TypeDomaine& DomaineVraiCousin(const TypeCours& ACours) const {
        return CoursAEvaluerPlus.FilsDePereNonPlace ? ACours.DomainePotentiel : ACours.DomaineCours;
    }
    bool PlaceEstAEvaluer(uint32_t APlace) const;
    bool JourEstAEvaluer(uint32_t AJour) const;
    bool JourDeLaPlaceEstAEvaluer(uint32_t APlace) const;

    void OuvrirPlacesOuCousinGenant();
    void FermerPlacesOuCousinGenant();
    bool GerePlacesOuCousinGenant() const { return FTablePlacesOuCousinGenant != nullptr; }
    // Builds and stores, current, the record of the cousin course ANumeroCours for the resource
    // of the current link. The phantom-part mode is accepted and has no effect yet.
    void RechercherPlacesGenantesPourRelationCoursCousinCourantEtCoursNumero(uint32_t ANumeroCours,
                                                                             bool AModePartiesFantomes);
    // The record of the current cousin course and current link made current; False when none.
    bool AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants();
    // The same two for a cousin and a link's resource given, read in place (no cursor moves,
    // none needs to be current).
    bool AccederPlacesGenantes(uint32_t ANumeroCousin, const TypeCours& ACousin, TypeGenreRessource AGenre,
                               uint32_t ARessource) {
        if (!FTablePlacesOuCousinGenant) return false;
        // Inline while no record is stored: asked for every cousin of every walk, and most
        // evaluations read none.
        TXiPlacesOuCousinGenant& table = *FTablePlacesOuCousinGenant;
        if (!table.SansRecord()) return AccederPlacesGenantesDansTable(ANumeroCousin, ACousin, AGenre, ARessource);
        if (!table.NotesALaDemande()) {
            table.OublierCourant();
            return false;
        }
        table.MettreEnAttente(NumeroCousinCle(ACousin, ANumeroCousin), AGenre, ARessource);
        return true;
    }
    void RechercherPlacesGenantes(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ARessource);
    // The same record stored, current, without its places: Genants() makes them when it first
    // reads the record (most constraints never do). They depend only on the key and the base,
    // which an evaluation does not change.
    void NoterPlacesGenantes(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ARessource);
    // From now until the table is closed, every search stands for a record noted so: the cousin
    // found is current as if its record had been noted, and the record is stored only when
    // read. For an evaluation that notes the records of all the cousins it walks.
    void NoterPlacesGenantesALaDemande();
    // Of the current record; nil when none.
    const TTableauDomaine* Genants() const;
    // The key of the current cousin course: itself when it is no child, or a child of the
    // father of the course under evaluation; otherwise its father.
    uint32_t NumeroCousinCle(const TypeCours& ACousin, uint32_t ANumeroCousin) const {
        // A course without father is its own key, whatever is under evaluation: such cousins
        // never share one record.
        if (ACousin.Parente != CoursFils || ACousin.NumeroCoursPere == CoursAEvaluerPlus.NumeroPere)
            return ANumeroCousin;
        return ACousin.NumeroCoursPere;
    }

    // The cousins of the list the set prepared last for its walks, in the list's order, read
    // once; null when there is none. A walk over that list (the same elements) reads them here
    // rather than in the tables, which an evaluation does not change.
    const TypeCousinPrepare* CousinsPrepares(std::span<const uint32_t> ACousins) const {
        return FListePreparee && ACousins.data() == FListePreparee && ACousins.size() == FNombrePrepares
                   ? FPrepares
                   : nullptr;
    }
    // The storage of the prepared cousins of the list, to be filled in its order; none is
    // prepared until MarquerCousinsPrepares.
    std::vector<TypeCousinPrepare>& PreparerCousins() {
        FListePreparee = nullptr;
        return FCousinsPrepares;
    }
    void MarquerCousinsPrepares(std::span<const uint32_t> ACousins) {
        MarquerCousinsPrepares(ACousins, FCousinsPrepares.data());
    }
    // The same for cousins prepared elsewhere, one per element of the list from APrepares, which
    // stay as they are until the list is made again: read there, not copied.
    void MarquerCousinsPrepares(std::span<const uint32_t> ACousins, const TypeCousinPrepare* APrepares) {
        FListePreparee = ACousins.data();
        FPrepares = APrepares;
        FNombrePrepares = ACousins.size();
    }
    void OublierCousinsPrepares() { FListePreparee = nullptr; }

    TypeCoursAEvaluerPlus CoursAEvaluerPlus;
    // While the constraints of one course are applied to its resources, a number no other
    // application had; 0 otherwise. Nothing the course's constraints read changes under one
    // number, so a constraint may keep what it computed from the course alone for the course's
    // next resource.
    uint64_t ApplicationDuCours = 0;
    TypeEnsembleCardinal NumerosMatieresAEvaluer;
    int32_t NbOccurrencesRessourceNecessaires = 0;
    // While level 4 runs for a room group above the evaluated room: that group; else 0. The
    // room stays the resource under evaluation, the group's occurrences are the ones counted.
    uint32_t GroupeDeSallesAEvaluer = 0;
    TTableauIndices* NumerosCousinsAIgnorer = nullptr; // not owned
    TypeDomaine DomaineCousinAIgnorer;
    std::unique_ptr<TAssociationCardinalCardinal> NbOccurrencesSallesNecessairesPrecalculees;
    std::array<TypeInfoDP, CNombreInfosJourSemaine> InfosDP{};
    // The half-day limits before the course, per day and week: dense, as the first-level
    // constraint writes them for every day and week evaluated and the cumul constraints read
    // them per cousin and week.
    std::array<TypeLimitesDemiJournees, CNombreInfosJourSemaine> InfosDJAvant{};

private:
    bool AccederPlacesGenantesDansTable(uint32_t ANumeroCousin, const TypeCours& ACousin, TypeGenreRessource AGenre,
                                        uint32_t ARessource);
    // The overlaps of the cousin course with the course under evaluation (for a father under
    // evaluation, with each of its children that has the resource).
    void AjouterPlacesCousin(uint32_t ACousin, TypeGenreRessource AGenre, uint32_t ARessource,
                             TypePlacesOuCousinGenant& ARecord);
    void AjouterRecouvrement(uint32_t AEvalue, uint32_t ACousin, TypePlacesOuCousinGenant& ARecord);

    // The normal children of a father in the order of the course table's status-parent index,
    // kept while the course table has not changed (see TamponChangementsXi.h); null when the
    // table cannot be followed. An entry is current when its epoch is the context's.
    const std::vector<uint32_t>* FilsGardes(uint32_t APere);
    struct TypeFilsGardes {
        uint64_t Epoque = 0;
        std::vector<uint32_t> Fils;
    };
    std::unordered_map<uint32_t, TypeFilsGardes> FFilsGardes;
    uint64_t FTamponFilsGardes = 0;
    uint64_t FEpoqueFilsGardes = 1;

    // The places of the record for the cousin (or father) and the resource, into ARecord.
    void RemplirPlacesGenantes(TypePlacesOuCousinGenant& ARecord, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                               uint32_t ARessource);

    // PlaceVraieCousin of a child.
    uint32_t PlaceVraieFils(const TypeCours& ACours) const;

    TBaseXiBrv* FBase;
    std::array<TypeInfoDJ, CNombreInfosJourSemaine> FInfosDJ{};
    // One bit per entry of FInfosDJ written since ViderInfosDJ.
    std::array<uint64_t, (CNombreInfosJourSemaine + 63) / 64> FInfosDJEcrites{};
    std::vector<TypeCousinPrepare> FCousinsPrepares;
    const uint32_t* FListePreparee = nullptr;
    const TypeCousinPrepare* FPrepares = nullptr; // those of FListePreparee
    size_t FNombrePrepares = 0;
    std::shared_ptr<TXiPlacesOuCousinGenant> FTablePlacesOuCousinGenant; // shared by copies
    std::shared_ptr<TXiPlacesOuCousinGenant> FTableLibre; // the last closed table, kept for reuse
};
