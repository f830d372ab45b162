#pragma once
// The set that evaluates where a course can be placed. Given a course, weeks and a mode it
// fills the course's place-value grid: level 0 (the course's day information) and level 1 (the
// course's own constraints) once, then for each resource of the course — teachers, classes,
// class parts and rooms; groups are skipped — level 2 directly and level 3 over the resource's
// cousins (the courses that share the resource), and for a room level 4 once per room group
// above it, walking up the chain.
//
//     jeu.AppliquerContraintesCoursNumero(cours, semaines, meEvaluerCoursPlacesPossibles, false,
//                                         {}, grille);
//     grille.Possible(semaine, place) ...
//
// The engine keeps one set for ordinary courses and one for substitutes; their builder makes
// the context and adds the constraints by level. An evaluation reuses the set's lists, the
// grid and the intermediate grids from one course to the next; what it makes per resource is
// the course mask (rebuilt in place) and the cousin search, and with best-place scoring the
// scorer (remade in place).
//
// Main thread only; one evaluation at a time.

#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/Contrainte.h"
#include "engine/constraints/ContraintesCours.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/common/TableauIndices.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class TAssociationCardinalCardinal;
class TContexteContraintesCours;
class TEvaluationRessource;
class TMasqueCours;
class TProfilCalcul;
class TTamponsArticles;
class TValeursPlaces;
class TXiCoursPermutable;
struct TypeCours;

class TJeuDeContraintesCours : public TJeuDeContraintes {
    TLX_CLASS(TJeuDeContraintesCours, TJeuDeContraintes)
public:
    // On the current base of the engine; owns the context.
    TJeuDeContraintesCours(std::unique_ptr<TContexteContraintesCours> AContexteCours,
                           const TypeDiagnostics& ADiagnosticsAEliminer, bool APourSubstitut);
    ~TJeuDeContraintesCours() override;

    // The diagnostics the builder eliminates from each of the two sets.
    static TypeDiagnostics DiagnosticsAEliminerParDefaut(bool APourSubstitut);

    TContexteContraintesCours* ContexteCours() const;

    void InitialiserProfils() override;
    void TracerProfils() override;

    // Fills AValeursPlaces for the course over the weeks. The three forms: no cousin to
    // ignore; one (0 for none); several. The cousins to ignore are ignored only when the
    // evaluated weeks lie within ADomAnnulationCousin (ADomaineApplication when empty). The set
    // takes the precalculated room counts (room -> occurrences needed), which may be nil.
    void AppliquerContraintesCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
                                         TypeModeEvaluationCours AModeEvaluation, bool AAvecDiagnostic,
                                         const TypeDiagnostics& ADiagnosticsInactifs,
                                         TValeursPlaces& AValeursPlaces);
    void AppliquerContraintesCoursNumero(
        uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
        TypeModeEvaluationCours AModeEvaluation, bool AAvecDiagnostic,
        const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces, uint32_t ACousinAIgnorer,
        const TypeDomaine& ADomAnnulationCousin,
        std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees);
    void AppliquerContraintesCoursNumero(
        uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
        TypeModeEvaluationCours AModeEvaluation, bool AAvecDiagnostic,
        const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces,
        std::span<const uint32_t> ACousinsAIgnorer, const TypeDomaine& ADomAnnulationCousin,
        std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees);

    // Homogeneity as the evaluation sees it (a missing course is no father).
    bool EstCoursPereHeterogene(uint32_t ANumeroCours) const;
    bool EstCoursTotalementHomogene(uint32_t ANumeroCours) const;
    bool EstCoursHomogeneOccupation(uint32_t ANumeroCours) const;
    bool EstFilsDePereTotalementHomogene(const TypeCours& ACours) const;

    // The steps of an evaluation, for the placement queries that run them one by one.
    void PreparerContexte(TypeModeEvaluationCours AModeEvaluation, bool AAvecDiagnostic,
                          const TypeDiagnostics& ADiagnosticsInactifs);
    void AppliquerContraintesDuCours(const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces);
    void TerminerEvaluation();
    // The course-resource links of the cousins kept for the resource over the weeks, ascending;
    // the list is the set's and lives until the next search.
    const std::vector<uint32_t>& CousinsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    const TypeDomaine& ADomaine);
    // The occurrences of the resource the course under evaluation needs over the weeks.
    int32_t NbOccurrencesNecessaires(TypeGenreRessource AGenre, uint32_t ANumero,
                                     const TypeDomaine& ADomaine);

    // Placement questions. Each is one evaluation of the set with its own mode, weeks and
    // inactive diagnostics, read back from the grid or from the engine's collectors; the ones
    // that replace the collectors or make a temporary course put everything back on every way
    // out, and every one restores the current positions it changes. "The current course" is
    // the current article of the course table.

    // The placed course at its own place (its effective place), without diagnostics collection.
    void DiagnosticCoursASaPlace(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces,
                                 const TypeDiagnostics& ADiagnosticInactifs);
    // The course at APlace only; AFrequence is not used.
    void DiagnosticCoursAPlaceUnique(
        uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t APlace, TypeGenrePeriode AFrequence,
        TValeursPlaces& AValeursPlaces, const TypeDiagnostics& ADiagnosticInactifs, bool AAvecDiagnostic,
        std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees);
    // The places of the course evaluated as a simple course of ADuree, with G_Diagnostics and
    // over-diagnosis; APlaceUnique below PlacesParSemaine evaluates that place only (when the
    // course is not split in two or more pieces of ADuree). ACousinsAIgnorer stays the caller's.
    void RemplirDiagnosticPlacesCoursNumero(
        uint32_t ANumeroCours, const TypeDomaine& ADomaineDiagnostic, TValeursPlaces& AValeursPlaces, uint32_t ADuree,
        TTableauIndices* ACousinsAIgnorer, const TypeDomaine& ADomaineCousinAIgnorer, uint32_t APlaceUnique,
        const TypeDiagnostics& ADiagnosticInactifs,
        std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees);
    // The places left to the current course if the resource joins it (in place of the resource
    // to replace, 0 for none): level 0 and that resource's constraints only.
    void ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(
        TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, TValeursPlaces& AValeursPlaces,
        const TypeDomaine& ADomaine, TypeGenreRessource AGenreRessourceRemplacee, uint32_t ANumeroRessourceRemplacee,
        bool AAvecDiagnostic);
    // The sites of AListeSites the current course cannot take: those its resources do not allow
    // (AAvecRaisonStructurelle) and, for a placed course unless APourSelectionSalle, those where
    // its resources' site constraints forbid its place.
    TypeEnsembleCardinal SitesImpossiblesPourCoursCourant(TypeEnsembleCardinal& AListeSites,
                                                          bool AAvecRaisonStructurelle, bool APourSelectionSalle,
                                                          const TypeDomaine& ADomaine);
    // Whether the resource cannot join the current course (in place of the one to replace, 0
    // for none); ADiagno receives the resource diagnostics that decided.
    bool RessourcePotentielleDuGenreImpossiblePourCoursCourant(TypeGenreRessource AGenre, uint32_t ANumero,
                                                               TypeGenreRessource AGenreRemplacee,
                                                               uint32_t ARemplacee, const TypeDomaine& ADomaine,
                                                               TypeDiagnostics& ADiagno);
    // Whether a course of the resource and subject could be made at APlace for ADuree: True
    // when, less the inactive ones, only wishes are left (AResultatDiagnostiques).
    bool CoursMinimalCreable(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                             uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriodeCalendrier,
                             const TypeDomaine& ADomaine, const TypeDiagnostics& ADiagnosticInactifs,
                             TypeDiagnostics& AResultatDiagnostiques);
    // Marks the homogeneous fathers and the class parts the evaluation may take for their
    // class, then turns phantom mode on.
    void OptimiserPartiesFantomes(const TypeDomaine& ADomaine);

    bool EnModeAutomatique() const { return FEnModeAutomatique; }
    // Forced on by the option evaluateur.forcer_mode_automatique; off also ends phantom mode.
    void SetEnModeAutomatique(bool AValeur);
    bool EnModePartiesFantomes() const { return FEnModePartiesFantomes; }
    void SetEnModePartiesFantomes(bool AValeur) { FEnModePartiesFantomes = AValeur; }
    bool PourSubstitut() const { return FPourSubstitut; }
    TXiCoursPermutable* CoursPermutables() const { return FCoursPermutables; }
    void SetCoursPermutables(TXiCoursPermutable* AValeur) { FCoursPermutables = AValeur; }
    // Only during a best-place evaluation.
    TEvaluationRessource* EvaluationRessource() const { return FEvaluationRessource; }
    TypeEnsembleCardinal& CoursIncompatiblesDejaTraites() { return FCoursIncompatiblesDejaTraites; }
    const TypeEnsembleCardinal& ListePartiesPourParcours() const { return FListePartiesPourParcours; }

    TProfilCalcul& ProfilGeneral() const { return *FProfilGeneral; }
    TProfilCalcul& ProfilEvaluerRessource() const { return *FProfilEvaluerRessource; }
    TProfilCalcul& ProfilRechercheCousinsCours() const { return *FProfilRechercheCousinsCours; }
    TProfilCalcul& ProfilRechercheCousinsRessource() const { return *FProfilRechercheCousinsRessource; }
    TProfilCalcul& ProfilMasqueCours() const { return *FProfilMasqueCours; }

private:
    struct TypeEntreeCacheJoursFeries {
        TypeDomaine Domaine;
        bool Calcule = false;
    };

    void EvaluerRessourceDuCours(TypeGenreRessource AGenre, uint32_t ANumero,
                                 const TypeDomaine& ADomaineLien);
    void EvaluerRessourceCourante(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine);
    void EvaluerGroupesDeLaSalle(uint32_t ASalle, const TypeDomaine& ADomaine);
    // Whether some child of the father uses the whole class; the parts they use in the list.
    bool CollecterPartiesDesFils(uint32_t AClasse, const TypeDomaine& ADomaine);
    struct TypeMasqueGarde;
    // AGarde: the kept entry of the resource's mask, or null.
    void PreparerMatieresEtOccurrences(const TypeDomaine& ADomaine, TypeMasqueGarde* AGarde);
    void PreparerCousins(std::span<const uint32_t> ACousins, const TypeDomaine& ADomaine);
    // The gênant records of the prepared cousins noted, the last one's current.
    void NoterGenantsDesCousins(std::span<const TypeCousinPrepare> APrepares);
    // The tests of a cousin's course past the substitutes' own, on a course read in place.
    bool RetenirCandidat(uint32_t ANumeroCours, const TypeCours& ACours) const;
    // Which of a search's tests a course needs.
    enum class TypeSorteCandidat : uint8_t {
        Absent,      // no course, or a teaching the set does not meet: never kept
        SimplePlace, // a plain course placed or imposed: kept by its number and weeks alone
        Ecarte,      // a plain course failed or to place: a link of the resource, never kept
        Autre,       // tested in full (RetenirCoursCandidat)
    };
    // What those tests read of a course: kept per link of a resource's kept cousins while the
    // course table has not changed, so that a search reads no course record.
    struct TypeCoursCandidat {
        TypeSorteCandidat Sorte = TypeSorteCandidat::Absent;
        bool Homogene = false;
        uint8_t Parente = 0; // a TypeParenteCours
        uint8_t Etat = 0;    // a TypeEtatCours
        uint32_t Pere = 0;
        uint64_t DomaineCours = 0;
        uint64_t DomainePotentiel = 0;
        // For the substitute set: normal teaching (its touched weeks are tested), and the place
        // of a course that is no child (a child's is its father's, read at each search).
        bool Normal = false;
        uint32_t Place = 0;
    };
    // APourSubstitut: replacement courses are met as well as normal ones.
    static TypeCoursCandidat CoursCandidat(const TypeCours& ACours, bool APourSubstitut = false);
    // The fields of a candidate the full test reads but its weeks, apart in the kept lists (8
    // bytes a link) so that testing a link the quick test cannot answer reads a few bytes.
    struct TypeTestCandidat {
        uint32_t Pere = 0;
        uint8_t Parente = 0; // a TypeParenteCours
        uint8_t Etat = 0;    // a TypeEtatCours
        bool Homogene = false;
        bool Normal = false;
    };
    struct TypeFiltreCousins;
    // ACours: a TypeCoursCandidat or a TypeTestCandidat; ADomaineVrai: its true weeks for the
    // filter (the potential weeks for a child of an unplaced father, else the course's weeks).
    // AFiltre: the set's (a copy, in a search's loop).
    template <class C>
    bool RetenirCoursCandidat(uint32_t ANumeroCours, const C& ACours, uint64_t ADomaineVrai,
                              const TypeFiltreCousins& AFiltre) const;
    bool EstPereHeterogene(const TypeCours& ACours) const;
    // What RetenirCandidat tests a course against, taken from the context, the modes and the
    // options at the start of each search (none of them changes during one).
    struct TypeFiltreCousins {
        uint32_t Evalue = 0;
        uint32_t Pere = 0;
        bool FilsDePereNonPlace = false;
        const TTableauIndices* AIgnorer = nullptr; // null when the searched weeks leave it aside
        bool OptimiserPeres = false;                // the option optimiser_cousins_peres_homogenes
        bool ModesHomogenes = false;                // automatic and phantom modes both on
        bool ModePartiesFantomes = false;
        TypeDomaine Domaine;
    };
    void PreparerFiltreCousins(const TypeDomaine& ADomaine);
    TypeFiltreCousins FFiltreCousins;
    // AGroupe is ASalle or one of the room groups above it.
    bool SalleDansGroupe(uint32_t ASalle, uint32_t AGroupe) const;
    // The occurrences one more resource takes: 1 when the resource under evaluation is not
    // the one to replace (nor, for rooms, a group that holds it).
    int32_t OccurrenceEnPlus(TypeGenreRessource AGenre, uint32_t ANumero) const;
    TypeDomaine JoursFeriesDeLaPlace(uint32_t APlace);
    void CreerMasque(std::unique_ptr<TMasqueCours>& AMasque, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                     uint32_t ANumero, const TypeDomaine& ADomaine);
    bool Profiler() const;

    TypeEnsembleCardinal FListePartiesPourParcours;
    TValeursPlaces* FValeursPlacesPourParcours = nullptr; // not owned
    TypeDomaine FDomainePourParcours;
    uint32_t FNumeroClassePourParcours = 0;
    bool FEnModeAutomatique = false;
    bool FEnModePartiesFantomes = false;
    bool FPourSubstitut;
    TXiCoursPermutable* FCoursPermutables = nullptr; // not owned
    TypeDomaine FDomainePourCache;
    // The holiday weeks of a course place depend only on its day: one entry per day of the
    // week, over every week, filled at the first cousin met on that day and kept from one
    // evaluation to the next while the holidays, the year's dates, the places per day and the
    // dates of the days' places in the first week stay as they were (FCleJoursFeries).
    std::array<TypeEntreeCacheJoursFeries, 7> FCacheJoursFeries{};
    uint64_t FGenerationJoursFeries = 0; // moves at each emptying of the cache
    struct TypeCleJoursFeries {
        uint64_t Tampon = 0; // the holiday table's change stamp (0: not followed, nothing kept)
        double Premiere = 0, Derniere = 0;
        uint32_t PlacesParJour = 0;
        std::array<double, 7> Jours{};
        bool operator==(const TypeCleJoursFeries&) const = default;
    };
    TypeCleJoursFeries FCleJoursFeries;
    uint32_t FPlacesParJourPourCache = 1; // the grid's, at least 1
    bool FCacheActif = false;
    // No cancellation, substitution nor council session in the base, read at each evaluation:
    // no normal course is touched then but by holidays.
    bool FAucuneCauseStockee = false;
    // The substitute set's test of a normal or replacement cousin on its record.
    bool RetenirCousinSubstitut(uint32_t ANumero, const TypeCours& ACours);
    // Whether the searched weeks are all taken from the normal course (cancelled, substituted,
    // a council, a holiday at its place APlace, its effective place): the substitute set does
    // not meet it then.
    bool CousinToucheSubstitut(uint32_t ANumero, uint32_t APlace);
    // The effective place of a kept candidate where that test reads it (0 where it does not).
    uint32_t PlaceCandidat(uint32_t ANumeroCours, const TypeCoursCandidat& ACours) const;
    std::unique_ptr<TProfilCalcul> FProfilGeneral;
    std::unique_ptr<TProfilCalcul> FProfilEvaluerRessource;
    std::unique_ptr<TProfilCalcul> FProfilRechercheCousinsCours;
    std::unique_ptr<TProfilCalcul> FProfilRechercheCousinsRessource;
    std::unique_ptr<TProfilCalcul> FProfilMasqueCours;
    TEvaluationRessource* FEvaluationRessource = nullptr; // FScoreur during a best-place evaluation
    // Made at the first best-place evaluation and remade in place at each: the picture lives
    // inside the object, so an evaluation allocates nothing for it. Whether odd courses are
    // common in the base is read once and kept for the set's life: scoring must not walk the
    // base's courses at each evaluation.
    std::unique_ptr<TEvaluationRessource> FScoreur;
    TypeEnsembleCardinal FCoursIncompatiblesDejaTraites;

    // The cousin links of each resource searched (any status, any weeks, ascending), with the
    // class a class or part stands for, kept while the tables they are read from (links, parts,
    // their relations, room groups, the resources) have not changed: a search then only tests
    // each link's course. Indexed by genre, then resource number; an entry is current when its
    // epoch is the set's.
    // A link and what a search tests first of its course, in 24 bytes: the course's weeks, and
    // the link's as an index in the set's table of weeks (FSemainesGardees), or
    // CSemainesHorsTable when that table is full, where the search reads them in the list's
    // Candidats (a base has few distinct link weeks, and many course weeks: those lie here, where
    // the table would be read at scattered entries). The link's resource too, so that preparing
    // the kept cousins does not read their scattered link records, and a cousin the quick test
    // keeps is taken from this entry alone.
    static constexpr uint16_t CSemainesHorsTable = 0xFFFF;
    struct TypeLienCousinGarde {
        uint64_t DomaineCours = 0; // as the candidate was last read (0 until then)
        uint32_t Cours = 0;
        uint32_t Lien = 0;
        uint32_t NumeroRessource = 0;
        uint16_t Semaines = CSemainesHorsTable;
        TypeSorteCandidat Sorte = TypeSorteCandidat::Absent;
        TypeGenreRessource GenreRessource{};
    };
    static_assert(sizeof(TypeLienCousinGarde) == 24);
    // The rest, read when the quick test cannot answer: the link's weeks and its course as read
    // at the course table's stamp TamponCours, or later.
    struct TypeCandidatGarde {
        uint64_t Semaines;
        TypeCoursCandidat Candidat;
    };
    // A cousin of a list and its link as a kept list holds them, the link table unchanged since.
    struct TypeCoursDuLien {
        uint32_t Cours;
        uint32_t NumeroRessource; // the link's resource
        uint64_t Semaines;        // the link's DomaineRelation bits
        TypeGenreRessource GenreRessource;
    };
    // What the scorer takes of a prepared cousin: its span and its true weeks within the prepared
    // ones (no span: Duree 0); a child's place is read at each use, its father moving without its
    // record changing.
    struct TypeOccupationGardee {
        uint32_t Place = 0;
        uint32_t Duree = 0;
        TypeDomaine Semaines;
        bool Fils = false;
    };
    // A search of a kept entry that depends on nothing but the entry's candidates and the
    // fields below (no cousins to ignore, no unplaced father, not the homogeneous fathers of
    // phantom parts, whose test reads the fathers' records; for the substitute set, no stored
    // cause, and the fathers of the children tested unchanged), and the
    // cousins it prepared: a search with the same fields while the entry and every candidate
    // stand (the entry made again or a candidate read again drops it) takes the list, and its
    // preparation over the same weeks the prepared cousins, without a walk. In a steady state a
    // resource's search and preparation are then no more than the scorer's occupations.
    struct TypeRechercheGardee {
        bool Valable = false;
        bool Present = false; // some link of the entry has a course met
        uint32_t Evalue = 0;
        uint64_t Semaines = 0;
        bool OptimiserPeres = false, ModesHomogenes = false;
        // The substitute set's: the holidays' generation and the weeks they are taken over, the
        // fathers of the children whose holidays were tested and the course table's stamp then.
        uint64_t JoursFeries = 0, SemainesFeries = 0;
        std::vector<uint32_t> Peres;
        uint64_t TamponCours = 0;
        std::vector<uint32_t> Cousins;
        std::vector<TypeCoursDuLien> Cours; // beside Cousins
        // The cousins prepared over SemainesPreparees, beside Cousins (Preparee).
        bool Preparee = false;
        uint64_t SemainesPreparees = 0;
        std::vector<TypeCousinPrepare> Prepares;
        std::vector<TypeOccupationGardee> Occupations;
    };
    struct TypeCousinsGardes {
        uint64_t Epoque = 0;
        bool Existe = false;
        uint32_t Classe = 0;
        std::vector<TypeLienCousinGarde> Liens;
        std::vector<TypeCandidatGarde> Candidats; // beside Liens, one for one
        std::vector<TypeTestCandidat> Tests;      // the same, what the full test reads of each
        // The stamp of the course table the links' candidates were read at (0: to read); when
        // it moves, only the candidates of the courses stamped since are read again.
        uint64_t TamponCours = 0;
        // A room below a room group: the topmost group, whose entry stands for this one's.
        uint32_t Racine = 0;
        // The last search kept, replaced by the next one kept. Only one: a kept search holds a
        // copy of its list and prepared cousins, and a few more (which a room group's entry,
        // searched for the courses of all its rooms, would use) cost more memory per course
        // than the placement allows its caches.
        TypeRechercheGardee Recherche;
        void OublierRecherche() { Recherche.Valable = false; }
    };
    // The entry of the resource, brought up to date; null when the tables cannot be followed.
    TypeCousinsGardes* CousinsGardes(TypeGenreRessource AGenre, uint32_t ANumero);
    // The candidates of the entry's links read again where their courses may have changed since
    // the entry's stamp (all of them when it is 0 or the courses are not followed one by one).
    void LireCandidats(TypeCousinsGardes& AGardes, uint64_t ATamponCours);
    // The index of weeks in FSemainesGardees, added when new (CSemainesHorsTable when full).
    uint16_t IndexSemainesGardees(uint64_t ASemaines);
    // The change stamps of the tables the cousin searches and the masks read (0: not followed),
    // taken once per application of a course's constraints (ApplicationDuCours), under which
    // none of them changes; taken anew at each call outside one. Taking them is skipped while
    // no stamp has been taken anywhere since they were last taken (HorlogeChangementsXi).
    // The tables the stamps are read from, in the order TamponsApplication reads them.
    static constexpr size_t CTablesTampons = 11;
    struct TypeTamponsApplication {
        uint64_t Application = 0;
        uint64_t Cousins = 0;
        uint64_t Masques = 0;
        uint64_t Cours = 0;
        const TTamponsArticles* ArticlesCours = nullptr; // the courses' own (null: not followed)
        // The shared stamp counter before the stamps were read, and the tables they were read
        // from (see TamponsApplication).
        uint64_t Horloge = 0;
        std::array<const TXi*, CTablesTampons> Tables{};
    };
    const TypeTamponsApplication& TamponsApplication();
    TypeTamponsApplication FTamponsApplication;
    std::array<std::vector<TypeCousinsGardes>, 5> FCousinsGardes;
    TBaseXiBrv* FBaseCousinsGardes = nullptr;
    uint64_t FTamponCousinsGardes = 0;
    uint64_t FEpoqueCousinsGardes = 1;
    // The distinct weeks the kept lists name, never removed (a base has few of them: whole
    // years, halves, alternate weeks); at most CNombreSemainesGardees, the rest are read from
    // the lists' Candidats.
    static constexpr size_t CNombreSemainesGardees = 1024;
    std::vector<uint64_t> FSemainesGardees;
    // Open addressing over twice as many slots, each the index of weeks plus 1 (0: free): a
    // search reads a line or two, where a node map would read several scattered ones.
    std::vector<uint16_t> FIndexSemainesGardees = std::vector<uint16_t>(2 * CNombreSemainesGardees);

    // Reused from one evaluation to the next.
    TTableauIndices FCousinsAIgnorer;
    std::vector<uint32_t> FCousins;
    // Beside FCousins when a kept list gave it (FCousinsDesGardes): each link's course and weeks
    // as the list holds them (TypeCoursDuLien), the link table unchanged since, so that preparing
    // the cousins reads their courses without their link records.
    std::vector<TypeCoursDuLien> FCoursDesCousins;
    bool FCousinsDesGardes = false;
    // The kept search the last search of a kept entry answered from or kept (null for none): its
    // list is the one the search returned.
    TypeRechercheGardee* FRechercheCourante = nullptr;
    std::vector<uint32_t> FPeresTestes; // the fathers of the children a search tested, reused
    std::vector<uint32_t> FMatieres;
    std::unique_ptr<TMasqueCours> FMasque;
    std::unique_ptr<TMasqueCours> FMasquePere;

    // The masks built, by what they were built for, kept while the tables a mask reads have not
    // changed (the courses, their links, the resources and their relations, the class-subject
    // links of the weights); a father's mask, which reads the year's frequencies too, is not
    // kept. The evaluation reads a kept mask where it is kept: the map is emptied (at most
    // CMasquesGardesMax, or the tables changed) only when the mask of a kept course is made,
    // and no mask made before is read after that.
    struct TypeCleMasque {
        uint32_t Cours;
        TypeGenreRessource GenreAvant;
        uint32_t Avant;
        TypeGenreRessource GenreApres;
        uint32_t Apres;
        bool UneSeulePlace;
        uint64_t Semaines;
        bool operator==(const TypeCleMasque&) const = default;
    };
    struct THacheCleMasque {
        size_t operator()(const TypeCleMasque& ACle) const;
    };
    struct TypeMasqueGarde {
        std::unique_ptr<TMasqueCours> Masque;
        int32_t NombreRelations; // what building it left in NombreRelationsRessource
        // The subjects of the course for the resource over the mask's weeks, once read (they
        // read the same tables as the mask).
        bool AvecMatieres = false;
        std::vector<uint32_t> Matieres;
        // The occurrences of the resource the course needs over the key's weeks (-1: not read).
        int32_t Occurrences = -1;
    };
    // The kept entry of the mask CreerMasque made last; null when it kept none.
    TypeMasqueGarde* FMasqueGardeCourant = nullptr;
    // The mask the last CreerMasque gave: the kept one where it is kept, else FMasque.
    TMasqueCours* MasqueCourant() const { return FMasqueGardeCourant ? FMasqueGardeCourant->Masque.get() : FMasque.get(); }
    static constexpr size_t CMasquesGardesMax = 1024;
    std::unordered_map<TypeCleMasque, TypeMasqueGarde, THacheCleMasque> FMasquesGardes;
    TBaseXiBrv* FBaseMasquesGardes = nullptr;
    uint64_t FTamponMasquesGardes = 0;
    // The first site of each course evaluated (the lowest of its own and its rooms' over the
    // weeks), kept in a slot per course number modulo the slots while the masks' tables have not
    // changed: every evaluation asks it first.
    struct TypeSiteGarde {
        uint64_t Horloge = 0; // the shared stamp counter it was read at (0: not kept)
        uint64_t Semaines = 0;
        TBaseXiBrv* Base = nullptr;
        uint32_t Cours = 0;
        uint32_t Site = 0;
    };
    std::array<TypeSiteGarde, 256> FSitesGardes{};
    uint32_t PremierSiteDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
    TypeDomaine FDomaineEvalue;      // the weeks of the evaluation in progress
    bool FNotationRessource = false; // the resource under evaluation is being scored
};

// The engine's set for ordinary courses: one per process, replaced by its builder.
extern std::unique_ptr<TJeuDeContraintesCours> G_JeuDeContraintesCours;
// The same for substitutes.
extern std::unique_ptr<TJeuDeContraintesCours> G_JeuDeContraintesSubstituts;
// 0 or 1: the occurrence the room-group constraints add when the resource under evaluation
// stands in for another.
extern int32_t NbOccurrencesEnPlus;
