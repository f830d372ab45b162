#pragma once
// The grid of one evaluation: for the course under evaluation, every start place of the week
// and every week 1 to 52 hold a value (higher is better), the weeks in which the course may
// not start there (impossible), the weeks some interdiction touched before relaxation
// (suspect), the diagnostics that say why, and the courses in the way. The constraints write
// it; placement, the meetings calculator, violations and relaxations read it.
//
// Keyed by start place: an interdiction or an increment stated for a range of places that
// the course must not occupy becomes the start places whose span, staying within the day,
// touches the range (the traversal, see Interdire).
//
// Layout, flat so that a write is one store or one OR of a 64-bit word:
//
//     FValeurs[p]             52 x int32, week w at index w - 1
//     FDiagnosticsParPlace[p] 52 x TypeDiagnostics (bit set), week w at index w - 1
//     FPlaces...[p]           one TypeDomaine (64-bit week word) per place
//
// A value may also lie in layers: a writer adding one amount per place to every week of a week
// set over a run of places (the scorer, one day content at a time) adds them to the places'
// entries of the set's layer, one store per place instead of one per week, and one pass over
// the run. The value of (p, w) is the row's plus the entries of p in the layers whose set holds
// w. The average reads the layers as they are; the other readers and the writes that are not
// plain sums fold a place's layers into its row first.
//
// A meeting's grid of 1,440 places holds about 1 MB. Evaluations touch few weeks, so the grid
// remembers what was written since the last clear (the weeks in one word, the places in a bit
// set; the values' apart, since interdictions touch many places and no value) and Initialiser
// clears only that: the result is the same as clearing everything.
// Anyone writing the protected members directly (a descendant) calls MarquerEcrit.
//
// Main thread only; grids are made once per grid size and reused from course to course.

#include "data/settings/TypesGrille.h"
#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/Genants.h"
#include "foundation/calendar/Domaine.h"
#include "tables/common/TableauDomaine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

class TBaseXiBrv;
class TContexteContraintes;
class TMasqueCours;
class TValeursIntermediaires;

// Week w at index w - 1.
using TypeValeurIntParSemaine = std::array<int32_t, 52>;
using TypeDiagnosticsHebdo = std::array<TypeDiagnostics, 52>;

// The extra arguments of an interdiction step.
struct TypeArgsEtendus {
    int32_t Integer = 0; // 0 for interdictions; the amount of a decrement of an intermediate grid
    uint32_t Mat1 = 0;   // the subjects a subject constraint names, 0 for none
    uint32_t Mat2 = 0;
    std::span<const uint32_t> Genants; // the courses in the way; not copied, read during the call
};

// One interdiction of a run (TValeursPlaces::InterdireEtendues): the start places from which the
// course would occupy a place of Debut..Fin in the weeks, with one course in the way (0 for none).
struct TypeEtendueInterdite {
    TypeDomaine Semaines;
    uint32_t Debut = 0;
    uint32_t Fin = 0;
    TypeDiagnostic Cause = DiagAucun;
    bool GererPlageBleue = false;
    uint32_t Genant = 0; // 0: no course in the way
};

// What the grid's content was computed for.
struct TypeCoursEvalue {
    uint32_t Numero = 0;      // the course; 0 for none
    uint32_t PlaceUnique = 0; // the single place evaluated; PlacesParSemaine and above for all
    uint32_t JourUnique = 0;
    TypeDomaine Domaine;      // the weeks evaluated
    TypeDiagnostics DiagnosticsNonAppliques;
};

// One integer per place and week.
class TValeursHebdoParPlace {
public:
    static constexpr int32_t CValeurMax = 2147483647;       // increments saturate here
    static constexpr int32_t CValeurAbsorbante = -2147483647; // increments leave it unchanged
    static constexpr int32_t CValeurMin = -2147483646;      // where decrements saturate
    // The bits of a word (of weeks, or of places), counted in place: without a population-count
    // instruction in the target, std::popcount is a call into the runtime library.
    static uint32_t CompterSemaines(uint64_t m) {
        m -= (m >> 1) & 0x5555555555555555ull;
        m = (m & 0x3333333333333333ull) + ((m >> 2) & 0x3333333333333333ull);
        m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        return uint32_t((m * 0x0101010101010101ull) >> 56);
    }

    // ANbPlaces rows of 52 zeros.
    explicit TValeursHebdoParPlace(uint32_t ANbPlaces);
    virtual ~TValeursHebdoParPlace();
    TValeursHebdoParPlace(const TValeursHebdoParPlace&) = delete;
    TValeursHebdoParPlace& operator=(const TValeursHebdoParPlace&) = delete;

    uint32_t NombrePlaces() const { return uint32_t(FValeurs.size()); }

    int32_t GetValeur(uint32_t ASemaine, uint32_t APlace) const {
        AppliquerCouches(APlace);
        return FValeurs[APlace][ASemaine - 1];
    }
    virtual void SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AVal);
    virtual void SetValeur(uint32_t ASemaine, uint32_t APlace, int32_t AVal);
    // Every place gets AValeur in the weeks of ADomaine; the other weeks are left as they are.
    virtual void InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine);
    // Every value 0.
    void Vider();

    // Saturating: 0 changes nothing, -2147483647 absorbs, the sum stops at 2147483647 and at
    // -2147483646.
    void IncrementerValeur(uint32_t ASemaine, uint32_t APlace, int32_t AValeur);
    void IncrementerValeur(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur);
    // The saturating sum over the weeks in ascending order, stopped once it reaches an end,
    // divided by the weeks added (truncated); 0 for no week.
    // Inline: placement reads it for every place of every evaluation. While every value lies
    // within +-2^25, 52 of them add up to less than 2^31 - 2^28: no value is one of the ends
    // and no partial sum reaches them, so the saturating walk is the plain sum, and that sum
    // is exact in 32 bits (and a 32-bit division is the cheaper one). A value lies there when
    // adding 2^25 leaves bits 26 and above clear, which one OR per week gathers.
    // A place with layers: while the bound of the values is below 2^25 every value and every
    // part of one (the row's, a layer's) lies within +-2^25, so the sum is the plain one, each
    // layer adding its entry once per week of the set it shares with ADomaine (those sums made
    // for every place at once, see SommeCouches); else the layers are folded into the row first.
    int32_t GetValeurMoyenneSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const {
        const uint64_t semaines = ADomaine.Semaines();
        if (!semaines) return 0;
        PreparerLigne(APlace);
        uint64_t couches = FCouchesParPlace[APlace];
        if (couches && FBorneValeurs >= CBorneMoyenneCouches) {
            AppliquerCouchesALaPlace(APlace);
            couches = 0;
        }
        const int32_t* const ligne = FValeurs[APlace].data();
        constexpr uint32_t CDecalage = uint32_t(1) << 25;
        uint32_t somme = 0, horsBornes = 0;
        for (uint64_t b = semaines; b; b &= b - 1) {
            const uint32_t v = uint32_t(ligne[size_t(std::countr_zero(b)) - 1]);
            somme += v;
            horsBornes |= v + CDecalage;
        }
        if (couches) return int32_t(somme + SommeCouches(semaines, APlace)) / int32_t(CompterSemaines(semaines));
        if ((horsBornes >> 26) == 0) return int32_t(somme) / int32_t(CompterSemaines(semaines));
        return MoyenneSaturee(semaines, APlace);
    }
    // 2147483647 for no week; a value of -2147483647 or below is answered at once.
    int32_t GetValeurMinSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const;
    // -2147483648 for no week; 2147483647 is answered at once.
    int32_t GetValeurMaxSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const;

    const TypeValeurIntParSemaine& Valeurs(uint32_t APlace) const {
        AppliquerCouches(APlace);
        return FValeurs[APlace];
    }
    // The bytes the values take, layers included.
    size_t OctetsValeurs() const {
        return FValeurs.size() * sizeof(TypeValeurIntParSemaine) + FCouchesParPlace.size() * sizeof(uint64_t) +
               FValeursCouches.size() * sizeof(int32_t);
    }

    // Layers. At most CCouches week sets between two clears; CAucuneCouche when none is left.
    static constexpr uint32_t CCouches = 64;
    static constexpr uint32_t CAucuneCouche = ~uint32_t(0);
    // A layer's entries and marks over a run of places (see EcritureCouche).
    struct TypeEcritureCouche {
        int32_t* Entrees;
        uint64_t* Marques;
        uint64_t Bit;
    };
    // The place's row made ready to be read or written: emptied when a clear left it to empty,
    // its layers folded into it (nothing for a place without any).
    void AppliquerCouches(uint32_t APlace) const {
        PreparerLigne(APlace);
        if (FCouchesParPlace[APlace]) AppliquerCouchesALaPlace(APlace);
    }
    // The row emptied when a clear left it to empty (see ViderValeursEcrites).
    void PreparerLigne(uint32_t APlace) const {
        if (FLignesAEffacer != 0) [[unlikely]]
            EffacerLigneEnAttente(APlace);
    }
    // Every row a clear left to empty emptied now.
    void EffacerLignesEnAttente() const;
    // Every place's.
    void AppliquerToutesCouches() const;
    // The places APremiere to APremiere + 63 written since the last clear (bit i: place
    // APremiere + i; none beyond the grid): a grid's other places hold
    // no impossible or suspect week.
    uint64_t PlacesEcritesDepuis(uint32_t APremiere) const {
        const size_t i = APremiere >> 6;
        const uint32_t k = APremiere & 63;
        if (i >= FPlacesEcrites.size()) return 0;
        uint64_t mot = FPlacesEcrites[i] >> k;
        if (k && i + 1 < FPlacesEcrites.size()) mot |= FPlacesEcrites[i + 1] << (64 - k);
        return mot;
    }

protected:
    // Notes that the weeks (bits 1 to 52) of the place may no longer be 0 (or empty), values
    // included.
    void MarquerEcrit(uint32_t APlace, uint64_t ASemaines) const {
        FSemainesEcrites |= ASemaines;
        FSemainesValeursEcrites |= ASemaines;
        const uint64_t bit = uint64_t(1) << (APlace & 63);
        FPlacesEcrites[APlace >> 6] |= bit;
        FPlacesValeursEcrites[APlace >> 6] |= bit;
    }
    // The same for a write that leaves the values as they are (a descendant's sets and
    // diagnostics): the clear then leaves the place's row alone. An interdiction touches many
    // more places than the values do.
    void MarquerEcritSaufValeurs(uint32_t APlace, uint64_t ASemaines) const {
        FSemainesEcrites |= ASemaines;
        FPlacesEcrites[APlace >> 6] |= uint64_t(1) << (APlace & 63);
    }
    // The same for the places of a word of places (bit i: place 64 * AMot + i), written in some
    // of the weeks.
    void MarquerMotEcritSaufValeurs(size_t AMot, uint64_t APlaces, uint64_t ASemaines) const {
        FSemainesEcrites |= ASemaines;
        FPlacesEcrites[AMot] |= APlaces;
    }
    void MarquerToutEcrit(uint64_t ASemaines);
    // Calls AFaire(place) for each place written since the last OublierEcritures, ascending.
    template <class F>
    void PourChaquePlaceEcrite(F AFaire) const {
        PourChaquePlace(FPlacesEcrites, AFaire);
    }
    // The same for the places whose values were written.
    template <class F>
    void PourChaquePlaceValeursEcrites(F AFaire) const {
        PourChaquePlace(FPlacesValeursEcrites, AFaire);
    }
    // AFaire(i, word) for each word of the places written (bit b: place 64 i + b) that holds one.
    template <class F>
    void PourChaqueMotEcrit(F AFaire) const {
        for (size_t i = 0; i < FPlacesEcrites.size(); ++i)
            if (FPlacesEcrites[i]) AFaire(i, FPlacesEcrites[i]);
    }
    template <class F>
    static void PourChaquePlace(const std::vector<uint64_t>& APlaces, F AFaire) {
        for (size_t i = 0; i < APlaces.size(); ++i)
            for (uint64_t mot = APlaces[i]; mot; mot &= mot - 1)
                AFaire(uint32_t(i * 64 + uint32_t(std::countr_zero(mot))));
    }
    void OublierEcritures();
    // The one-week increment rule (see IncrementerValeur) over the weeks (bits 1 to 52) of the
    // place's row, and the place marked; nothing for a value of 0 or no week. Inline: the
    // scorer writes every possible place of every evaluation through it.
    void IncrementerLigne(uint32_t APlace, uint64_t ASemaines, int32_t AValeur) {
        if (AValeur == 0 || !ASemaines) return;
        PreparerLigne(APlace);
        int32_t* const ligne = FValeurs[APlace].data();
        // While every value and the increment lie within +-2^30, no value is an end and no sum
        // reaches one: the rule is the plain sum.
        const uint32_t ampleur = Ampleur(AValeur);
        if (FBorneValeurs < CBorneSommeSimple && ampleur < CBorneSommeSimple) {
            for (uint64_t b = ASemaines; b; b &= b - 1) ligne[size_t(std::countr_zero(b)) - 1] += AValeur;
            FBorneValeurs += ampleur;
            MarquerEcrit(APlace, ASemaines);
            return;
        }
        // The saturating rule reads the whole value.
        AppliquerCouches(APlace);
        FBorneValeurs = CBorneInconnue;
        // The candidate sum is taken unsigned (it is kept only when it does not overflow).
        const uint32_t ajout = uint32_t(AValeur);
        if (AValeur > 0) {
            const int32_t limite = CValeurMax - AValeur; // from here on the sum saturates
            for (uint64_t b = ASemaines; b; b &= b - 1) {
                int32_t& v = ligne[size_t(std::countr_zero(b)) - 1];
                const int32_t x = v;
                if (x != CValeurAbsorbante) v = x >= limite ? CValeurMax : int32_t(uint32_t(x) + ajout);
            }
        } else {
            const int32_t limite = CValeurAbsorbante - AValeur; // down to here the sum saturates
            for (uint64_t b = ASemaines; b; b &= b - 1) {
                int32_t& v = ligne[size_t(std::countr_zero(b)) - 1];
                const int32_t x = v;
                if (x != CValeurAbsorbante) v = x <= limite ? CValeurMin : int32_t(uint32_t(x) + ajout);
            }
        }
        MarquerEcrit(APlace, ASemaines);
    }
    // ANbPlaces rows of 52 zeros, nothing written.
    void Redimensionner(uint32_t ANbPlaces);
    // The average by the saturating walk, for week sets that hold a value beyond +-2^25.
    int32_t MoyenneSaturee(uint64_t ASemaines, uint32_t APlace) const;
    void CopierEcritures(const TValeursHebdoParPlace& ASource);
    uint64_t SemainesEcrites() const { return FSemainesEcrites; }
    uint64_t SemainesValeursEcrites() const { return FSemainesValeursEcrites; }
    // The written weeks of the places whose values were written back to 0; the marks are kept.
    // The rows are not written here: each is emptied when it is next read or written
    // (PreparerLigne), or all at once by a reader of every row (EffacerLignesEnAttente), so that
    // a clear after an evaluation that wrote every place costs a few words per 64 places.
    void ViderValeursEcrites();

    // Mutable: a reader folds a place's layers into its row.
    mutable std::vector<TypeValeurIntParSemaine> FValeurs;
    // Set by a descendant whose other members share the marks: Vider then keeps them for the
    // descendant's own clearing.
    bool FMarquesPartagees = false;

    // The magnitude of a value, and a bound on the magnitude of every value of the rows
    // (CBorneInconnue: none known), kept by every write: the increments take the plain sum
    // while it stays below CBorneSommeSimple. A descendant writing FValeurs directly notes the
    // values written (NoterValeurEcrite) or forgets the bound.
    static constexpr uint32_t CBorneSommeSimple = uint32_t(1) << 30;
    static constexpr uint32_t CBorneInconnue = ~uint32_t(0);
    static uint32_t Ampleur(int32_t AValeur) {
        return AValeur < 0 ? 0u - uint32_t(AValeur) : uint32_t(AValeur);
    }
    void NoterValeurEcrite(int32_t AValeur) { FBorneValeurs = std::max(FBorneValeurs, Ampleur(AValeur)); }
    void OublierBorneValeurs() { FBorneValeurs = CBorneInconnue; }
    // Every value is 0 again.
    void BorneValeursNulles() { FBorneValeurs = 0; }
    uint32_t FBorneValeurs = 0;

    // The layer of the weeks (bits 1 to 52), made when new; CAucuneCouche when all are taken.
    // Found by the key of the weeks in a table four times as large as the layers (the next slot
    // after a taken one), so that a new set is known at its first empty slot.
    uint32_t CoucheDesSemaines(uint64_t ASemaines) {
        for (size_t k = CleSemaines(ASemaines);; k = (k + 1) % FCoucheParCle.size()) {
            const uint32_t c = FCoucheParCle[k];
            if (c == 0) return NouvelleCouche(ASemaines, k);
            if (FSemainesCouches[c - 1] == ASemaines) return c - 1;
        }
    }
    // The writing of a layer over the places APremiere..APremiere + ANombre - 1 (element i:
    // place APremiere + i): the writer adds to the entries as plain sums, under the rules of the
    // direct writes (TValeursPlaces::DebuterEcritureDirecte), which also keep the bound, and notes
    // each place it writes (Marques[i] |= Bit).
    TypeEcritureCouche EcritureCouche(uint32_t ACouche, uint32_t APremiere, uint32_t ANombre) {
        const uint32_t fin = APremiere + ANombre;
        FDebutCouche[ACouche] = std::min(FDebutCouche[ACouche], APremiere);
        FFinCouche[ACouche] = std::max(FFinCouche[ACouche], fin);
        ++FGenerationCouches;
        return {FValeursCouches.data() + size_t(ACouche) * FPasCouches + APremiere, FCouchesParPlace.data() + APremiere,
                uint64_t(1) << ACouche};
    }
    // Every layer emptied and forgotten.
    void ViderCouches();

private:
    void AppliquerCouchesALaPlace(uint32_t APlace) const;
    void EffacerLigneEnAttente(uint32_t APlace) const;
    uint32_t NouvelleCouche(uint64_t ASemaines, size_t ACle);
    // The places from the first to the last of any layer's run, [ADebut, AFin) (empty: AFin <=
    // ADebut): the places that may hold marks. Asked at a clear or a reading of every place,
    // not at each run handed for writing.
    void BornesMarques(uint32_t& ADebut, uint32_t& AFin) const;
    // The sum over the place's layers of each entry times the weeks its set shares with
    // ASemaines (unsigned, wrapping as the plain sum does). A reader asks it of every place for
    // one week set: the sums of every place are made at the first ask, one pass per layer over
    // its run of places, and kept for that week set until a layer is written. (A place folded
    // since holds no layer: its sum is not asked.)
    uint32_t SommeCouches(uint64_t ASemaines, uint32_t APlace) const {
        if (ASemaines != FSemainesSommees || FGenerationSommee != FGenerationCouches) SommerCouches(ASemaines);
        return FSommesCouches[APlace];
    }
    void SommerCouches(uint64_t ASemaines) const;
    static size_t CleSemaines(uint64_t ASemaines) { return size_t((ASemaines * 0x9E3779B97F4A7C15ull) >> 56); }

    mutable uint64_t FSemainesEcrites = 0;       // bit w: week w written at some place
    mutable std::vector<uint64_t> FPlacesEcrites; // bit p: place p written in some week
    // The same for the values alone (a part of the above).
    mutable uint64_t FSemainesValeursEcrites = 0;
    mutable std::vector<uint64_t> FPlacesValeursEcrites;
    // The rows that clears left to empty (bit p: place p) and the weeks to empty in them (those
    // of every clear since no row waited: a row left so holds nothing else); FLignesAEffacer
    // counts the words of FRangeesAEffacer not 0 (0: no row waits, and the weeks are forgotten).
    mutable std::vector<uint64_t> FRangeesAEffacer;
    mutable uint64_t FSemainesAEffacer = 0;
    mutable uint32_t FLignesAEffacer = 0;

    // The layers: the week set of each and the run of places it was handed for; per place the
    // layers holding an entry (bit j; an entry outside them is 0); the entries layer by layer
    // (entry (j, p) at j * NombrePlaces() + p, FPasCouches being NombrePlaces()), sized at the
    // first layer made, so that a grid that never takes one pays only the word per place. The
    // clear empties each layer's run and the marks of the places from the first to the last of
    // any run.
    // Below this bound the average reads the layers as they are (see GetValeurMoyenneSurDomaine).
    static constexpr uint32_t CBorneMoyenneCouches = uint32_t(1) << 25;
    std::array<uint64_t, CCouches> FSemainesCouches{};
    std::array<uint32_t, CCouches> FDebutCouche{}, FFinCouche{};
    uint32_t FNombreCouches = 0;
    uint32_t FPasCouches = 0;
    // Per slot, 1 + the layer whose weeks took it (from their key, CleSemaines, on); 0 for none.
    // Each layer's slot, to free it.
    std::array<uint8_t, 4 * CCouches> FCoucheParCle{};
    std::array<uint8_t, CCouches> FCleCouche{};
    mutable std::vector<uint64_t> FCouchesParPlace;
    mutable std::vector<int32_t> FValeursCouches;
    // Changed by every layer made, every run handed for writing and every clear: the sums below
    // are for FSemainesSommees and FGenerationSommee (sized with the entries).
    uint64_t FGenerationCouches = 1;
    mutable uint64_t FGenerationSommee = 0;
    mutable uint64_t FSemainesSommees = 0;
    mutable std::vector<uint32_t> FSommesCouches;
};

// The same with the grid's dimensions.
class TValeursHebdoParPlacePlus : public TValeursHebdoParPlace {
public:
    // PlacesParSemaine rows; over-diagnosis off.
    explicit TValeursHebdoParPlacePlus(const TypeInfoGrilleCalcul& AInfosBase);

    const TypeInfoGrilleCalcul& InfoBase() const { return FInfoBase; }
    bool AvecSurdiagnostic() const { return FAvecSurdiagnostic; }

protected:
    // The start places of ADebut..AFin for a course of ADuree places; False when none. Inline:
    // a run of interdictions asks it per cousin.
    bool BornesDepart(uint32_t ADebut, uint32_t AFin, uint32_t ADuree, uint32_t& APremier, uint32_t& ADernier) const {
        const int64_t parJour = FInfoBase.PlacesParJour;
        const uint32_t debutJour = DebutJour(ADebut);
        // The range's last place lies in the day of its first unless the range leaves it.
        const uint32_t debutJourFin = int64_t(AFin) < debutJour + parJour ? debutJour : DebutJour(AFin);
        const int64_t premier = ADuree == 0 ? ADebut : std::max<int64_t>(debutJour, int64_t(ADebut) - ADuree + 1);
        const int64_t dernier = std::min<int64_t>(AFin, int64_t(debutJourFin) + parJour - ADuree);
        APremier = uint32_t(premier);
        ADernier = uint32_t(std::max(dernier, premier));
        return dernier >= premier;
    }
    uint32_t DebutJour(uint32_t APlace) const {
        return FInfoBase.PlacesParJour ? APlace / FInfoBase.PlacesParJour * FInfoBase.PlacesParJour : 0;
    }
    // The traversal (see TValeursPlaces::Interdire): fills FSemainesDepart[s - dayStart(ADebut)]
    // with the weeks of start place s (mask and exclusions applied) and answers the first and
    // last start place; False when none.
    bool Parcours(const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                  const TMasqueCours* AMasque, std::span<const TypeDomaine> AExclus, uint32_t& APremier,
                  uint32_t& ADernier);

    TypeInfoGrilleCalcul FInfoBase;
    // While on, the exclusions handed to the traversal are ignored, so that every place a
    // constraint touches receives its diagnostic.
    bool FAvecSurdiagnostic = false;
    // The weeks of each start place of the traversal in progress, counted from dayStart(ADebut);
    // kept from call to call so that no traversal allocates.
    std::vector<TypeDomaine> FSemainesDepart;
    // The weeks of each offset of the mask within the traversal's weeks.
    std::vector<TypeDomaine> FSemainesDecalage;
};

class TValeursPlaces;
class TValeursPlacesAssouplies;

// The intermediate grids made so far, lent to one grid at a time and kept for the life of the
// process (or until Vider), so that constraints do not make a grid per evaluation. The grids
// (ValeursIntermediaires.h) are kept in ascending order of their number of places; a grid is
// lent while it is attached to a place-value grid.
class TReserveVI {
public:
    TReserveVI();
    // Traces the count under tcProfilage.
    ~TReserveVI();
    TReserveVI(const TReserveVI&) = delete;
    TReserveVI& operator=(const TReserveVI&) = delete;

    // The first free grid of AValPlaces's number of places, attached to AValPlaces (which it
    // then serves with its dimensions, every value 0); nil when none. The walk stops at the
    // first larger grid.
    TValeursIntermediaires* ChercherInstance(TValeursPlaces* AValPlaces);
    // Owned from now on; inserted before the first grid with more places, or at the end.
    void AjouterInstance(std::unique_ptr<TValeursIntermediaires> AInstance);
    // Every grid freed, lent or not.
    void Vider();
    uint32_t Count() const { return uint32_t(FGrilles.size()); }
    uint32_t NombrePretees() const;
    TValeursIntermediaires* Instance(uint32_t AIndice) const { return FGrilles[AIndice].get(); }

private:
    std::vector<std::unique_ptr<TValeursIntermediaires>> FGrilles;
};

// The grid proper.
class TValeursPlaces : public TValeursHebdoParPlacePlus {
public:
    explicit TValeursPlaces(const TypeInfoGrilleCalcul& AInfosBase);
    // The dimensions of another grid; nothing else is copied.
    explicit TValeursPlaces(const TValeursPlaces* AModele);
    ~TValeursPlaces() override;

    // Ready for one evaluation: everything emptied, the context and the collector taken, the
    // start places from which the context's course would run past its day forbidden
    // (DiagHorsGrille) for ADomaine. AContexte is required.
    virtual void Initialiser(const TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                             const TypeDomaine& ADomaine, bool AAvecSurDiagnostic);
    // Impossible and suspect sets, diagnostics, courses in the way, values and CoursEvalue;
    // the just-notified sets emptied; the collector, context and over-diagnosis kept.
    virtual void Copier(const TValeursPlaces& ASource);
    // One place and the weeks of ADomaine: the values become the source's average over them,
    // the sets take the source's weeks within ADomaine; diagnostics and courses in the way of
    // the place are copied whole.
    void CopierValeursDe(const TValeursPlaces& ASource, const TypeDomaine& ADomaine, uint32_t APlace);
    void ActiverSurdiagnostic(bool AVal);
    // Records the context's course, single place and inactive diagnostics; the context is let go.
    void ValiderSurContexte();
    void InvaliderSaufCours(uint32_t ANumeroCoursPlace);
    bool EstValidePourCoursSurToutesPlaces(uint32_t ANumeroCoursAEvaluer, const TypeDomaine& ADomaine,
                                           const TypeDiagnostics& ADiagnosticsNonAppliques) const;
    bool EstValidePourCoursSurPlaceUnique(uint32_t ANumeroCoursAEvaluer, const TypeDomaine& ADomaine,
                                          const TypeDiagnostics& ADiagnosticsNonAppliques,
                                          uint32_t APlaceUnique) const;

    // Writing. The week-set forms answer the weeks in which they acted.
    //
    // The traversal of the range ADebut..AFin (the places the course must not occupy, or that
    // are rewarded) for a course of ADuree places: the start places from max(dayStart(ADebut),
    // ADebut - ADuree + 1) (ADebut when ADuree is 0) to min(AFin, the last start that ends
    // within AFin's day). With a mask, a start place is concerned in the weeks in which the
    // course occupies some place of the range from it (the union over its offsets that fall in
    // the range). AExclus (empty for none; ignored under over-diagnosis) holds one week set per
    // place counted from dayStart(ADebut), taken out of that place's weeks.
    bool IncrementerPlace(uint32_t ASemaine, uint32_t APlace, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                          TypeGenreDiagnostic AGenreDiagno);
    TypeDomaine IncrementerPlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                                 TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
    // IncrementerPlace without diagnostic over the weeks (bits 1 to 52 of ASemaines), for a caller
    // that knows the calculation trace is off: the row step alone, inline (the scorer writes every
    // possible place of every evaluation).
    void IncrementerPlaceSansTrace(uint64_t ASemaines, uint32_t APlace, int32_t AValeur) {
        IncrementerLigne(APlace, ASemaines & MasqueBitsDomaine, AValeur);
    }
    // Direct writing, for a writer that adds, the trace off and without diagnostic, at most one
    // value to each (place, week) between DebuterEcritureDirecte and FinirEcritureDirecte: the
    // rows (element p for place p), nil when some value may already be near an end. A value of
    // magnitude below CAmpleurDirecte is then a plain sum, as IncrementerPlaceSansTrace would
    // find it: the writer adds it to the row itself and marks the place (MarquerEcritureDirecte);
    // a larger one goes through IncrementerPlaceSansTrace. Since no (place, week) takes two of
    // the values, the bound of the values grows by the largest magnitude added directly, which
    // the writer hands to FinirEcritureDirecte.
    static constexpr uint32_t CAmpleurDirecte = uint32_t(1) << 30;
    // The writer prepares each row before it adds to it (PreparerLigne): a clear may have left
    // it to empty.
    TypeValeurIntParSemaine* DebuterEcritureDirecte() {
        return FBorneValeurs < CBorneSommeSimple ? FValeurs.data() : nullptr;
    }
    // The weeks (bits 1 to 52) of the place written directly.
    void MarquerEcritureDirecte(uint32_t APlace, uint64_t ASemaines) { MarquerEcrit(APlace, ASemaines & MasqueBitsDomaine); }
    // A writer adding one value per place to every week of a set (bits 1 to 52) over a run of
    // places may add them to the set's layer instead (one store per place, no mark):
    // CoucheEcritureDirecte gives the layer (CAucuneCouche when none is left: the rows then),
    // EcritureCoucheDirecte the run's entries and marks (see EcritureCouche).
    uint32_t CoucheEcritureDirecte(uint64_t ASemaines) { return CoucheDesSemaines(ASemaines & MasqueBitsDomaine); }
    TypeEcritureCouche EcritureCoucheDirecte(uint32_t ACouche, uint32_t APremiere, uint32_t ANombre) {
        return EcritureCouche(ACouche, APremiere, ANombre);
    }
    void FinirEcritureDirecte(uint32_t AAmpleurMax) {
        if (FBorneValeurs != CBorneInconnue) FBorneValeurs += AAmpleurMax;
    }
    // Every place below ANombrePlaces gets AValeurs[w - 1] (0 or more) added in each week w of
    // ADomaine, without diagnostic: the same as IncrementerPlace over the places of each value's
    // weeks, values ascending (which the trace then shows step by step), in one pass per place.
    void IncrementerToutesPlaces(const TypeDomaine& ADomaine, const TypeValeurIntParSemaine& AValeurs,
                                 uint32_t ANombrePlaces);
    bool Incrementer(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                     int32_t AValeur, std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno,
                     TypeGenreDiagnostic AGenreDiagno);
    TypeDomaine Incrementer(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                            const TMasqueCours* AMasque, int32_t AValeur, std::span<const TypeDomaine> AExclus,
                            TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
    bool IncrementerSurPlace(uint32_t ASemaine, uint32_t APlace, uint32_t ADuree, const TMasqueCours* AMasque,
                             int32_t AValeur, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
    TypeDomaine IncrementerSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                    const TMasqueCours* AMasque, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno);
    // False (nothing done) for DiagAucun.
    bool InterdirePlace(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                        TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, std::span<const uint32_t> AGenants,
                        uint32_t APourMat1, uint32_t APourMat2);
    TypeDomaine InterdirePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                               TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                               std::span<const uint32_t> AGenants, uint32_t APourMat1, uint32_t APourMat2);
    // True when some start place was forbidden.
    bool Interdire(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                   std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno,
                   TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, std::span<const uint32_t> AGenants,
                   uint32_t APourMat1, uint32_t APourMat2);
    TypeDomaine Interdire(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                          const TMasqueCours* AMasque, std::span<const TypeDomaine> AExclus,
                          TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                          std::span<const uint32_t> AGenants, uint32_t APourMat1, uint32_t APourMat2);
    // Whether InterdireEtendues may be used: no trace, a grid that notes no violation (a plain
    // grid, or a relaxed one whose current constraint records none).
    bool InterdictionsGroupables() const;
    // The same as Interdire(e.Semaines, e.Debut, e.Fin, ADuree, AMasque, {}, e.Cause, AGenreDiagno,
    // e.GererPlageBleue, {e.Genant} ({} for 0), 0, 0) for each element in order, while
    // InterdictionsGroupables(): the run of a constraint that forbids the overlaps of many
    // cousins, without a call per cousin (with the collector, unless an element notifies its
    // blue range to it).
    void InterdireEtendues(std::span<const TypeEtendueInterdite> AEtendues, uint32_t ADuree,
                           const TMasqueCours* AMasque, TypeGenreDiagnostic AGenreDiagno);
    bool InterdireSurPlace(uint32_t ASemaine, uint32_t APlace, uint32_t ADuree, const TMasqueCours* AMasque,
                           TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                           std::span<const uint32_t> AGenants);
    TypeDomaine InterdireSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                  const TMasqueCours* AMasque, TypeDiagnostic ACauseDiagno,
                                  TypeGenreDiagnostic AGenreDiagno, std::span<const uint32_t> AGenants);
    // The interdiction step itself with AMatieres; no blue range, no DiagAucun test.
    TypeDomaine InterdireBrut(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                              TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AMatieres);
    // Within ADebut..AFin the course may start only at ADebut: every other start place of the
    // traversal is forbidden in its weeks of the mask (required).
    void InterdireSurPlageCoursPermutable(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                          uint32_t ADuree, const TMasqueCours* AMasque, TypeDiagnostic ACauseDiagno,
                                          TypeGenreDiagnostic AGenreDiagno);
    void ViderPlacesJusteNotifiees();
    // Tells the collector (and G_DiagnosticsAssouplis) which places of the range the
    // interdiction in progress closed, and in which weeks.
    void NotifierPlageBleue(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                            TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);

    // The interdiction step for one start place; a descendant may replace it.
    virtual bool NoterInterdiction(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                   TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs);
    virtual TypeDomaine NoterInterdictionSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                                    const TypeArgsEtendus& AArgs);

    // Reading.
    bool Possible(uint32_t ASemaine, uint32_t APlace) const {
        return ASemaine >= 1 && ASemaine <= 52 && !(BitsImpossibles(APlace) >> ASemaine & 1);
    }
    // False for no week.
    bool Possible(const TypeDomaine& ADomaine, uint32_t APlace) const {
        const uint64_t semaines = ADomaine.Semaines();
        return semaines != 0 && (BitsImpossibles(APlace) & semaines) == 0;
    }
    bool PossibleSansAssouplissement(uint32_t ASemaine, uint32_t APlace) const;
    // True for no week.
    bool PossibleSansAssouplissement(const TypeDomaine& ADomaine, uint32_t APlace) const;
    uint32_t NombrePlacesPossibles(const TypeDomaine& ADomaine) const;
    TypeDomaine DomaineImpossible(uint32_t APlace) const { return TypeDomaine::DepuisBits(BitsImpossibles(APlace)); }
    // Suspect but not impossible: the relaxed weeks.
    TypeDomaine DomaineAssoupli(uint32_t APlace) const;
    // The every-week element of the frequencies minus the impossible weeks.
    TypeDomaine DomainePossible(const TypeDomainesFrequences& ADomainesFrequencesBase, uint32_t APlace) const;
    // The union over the weeks; never both DiagDemiPensionPasDeService and
    // DiagDemiPensionMaximaDepasses (the first explains the second).
    TypeDiagnostics DiagnosticsALaPlace(uint32_t APlace, const TypeDomaine& ADomaine) const;
    // The weeks in which the course can be evaluated at the place when some of
    // ADomaineEvaluation is impossible there: a fortnight left whole, or (fractionable) the
    // calendar's periods left whole.
    TypeDomaine DomainePourEvaluation(TBaseXiBrv* ABaseXiTlx, uint32_t APlace, const TypeDomaine& ADomaineEvaluation,
                                      bool AEstQuinzaine, uint32_t ANumeroCalendrier, bool AFractionnable) const;
    // The same chosen over every place.
    TypeDomaine DomainePourEvaluation(TBaseXiBrv* ABaseXiTlx, const TypeDomaine& ADomaineEvaluation,
                                      bool AEstQuinzaine, uint32_t ANumeroCalendrier, bool AFractionnable) const;

    // This grid as a relaxed grid (ValeursPlacesAssouplies.h); nil for a plain grid.
    virtual TValeursPlacesAssouplies* GrilleAssouplie() const { return nullptr; }

    // Intermediate grids, lent from the reserve for one constraint.
    virtual TValeursIntermediaires* InstancierValeursIntermediaires();
    // Given back; AVI becomes nil.
    void LibererValeursIntermediaires(TValeursIntermediaires*& AVI);
    // Every grid of the reserve freed, lent or not.
    virtual void ViderValeursIntermediaires();
    static void ViderReserveVI();

    // The state, for readers and descendants.
    // The tables as they stand: the sets a clear left to empty are emptied first.
    const TTableauDomaine& PlacesImpossibles() const {
        EffacerEnsemblesEnAttente();
        return FPlacesImpossibles;
    }
    const TTableauDomaine& PlacesSuspectes() const {
        EffacerEnsemblesEnAttente();
        return FPlacesSuspectes;
    }
    // The just-notified sets (see FJusteNotifiees): only a place noted since they were last
    // emptied holds some.
    class TJustesNotifiees {
    public:
        TJustesNotifiees(const TTableauDomaine& ATableau, const std::vector<uint64_t>& ANotees)
            : FTableau(ATableau), FNotees(ANotees) {}
        TypeDomaine GetDomaine(uint32_t APlace) const {
            return FNotees[APlace >> 6] >> (APlace & 63) & 1 ? FTableau.GetDomaine(APlace) : TypeDomaine();
        }

    private:
        const TTableauDomaine& FTableau;
        const std::vector<uint64_t>& FNotees;
    };
    TJustesNotifiees PlacesJusteImpossibles() const { return {FPlacesJusteImpossibles, FJusteNotifiees}; }
    TJustesNotifiees PlacesJusteSuspectes() const { return {FPlacesJusteSuspectes, FJusteNotifiees}; }
    const TypeDiagnosticsHebdo& DiagnosticsParPlace(uint32_t APlace) const {
        EcrireDiagnosticEnAttente(APlace);
        PreparerLigneDiagnostics(APlace);
        return FDiagnosticsParPlace[APlace];
    }
    const TGenantsParPlace& GenantsParPlace() const {
        EcrireGenantsEnAttente();
        return *FGenantsParPlace;
    }
    const TGenantsCollectifsParPlace& GenantsCollectifsParPlace() const { return *FGenantsCollectifsParPlace; }
    TDiagnostics* Diagnostics() const { return FDiagnostics; }
    bool AvecSurdiagnosticSiActif() const { return FAvecSurdiagnosticSiActif; }
    // The bytes of values, sets and diagnostic rows.
    size_t OctetsGrille() const;

    const TContexteContraintes* Contexte = nullptr; // not owned
    TypeCoursEvalue CoursEvalue;

protected:
    // Written only after PreparerEnsembles, read through BitsImpossibles and BitsSuspectes (or
    // after EffacerEnsemblesEnAttente): a clear leaves the sets of the places it empties to
    // empty (see FEnsemblesAEffacer).
    mutable TTableauDomaine FPlacesImpossibles;
    mutable TTableauDomaine FPlacesSuspectes;
    // The place's sets as they read: empty while a clear leaves them to empty.
    bool EnsemblesAEffacer(uint32_t APlace) const {
        return FMotsEnsemblesAEffacer != 0 && (FEnsemblesAEffacer[APlace >> 6] >> (APlace & 63) & 1);
    }
    uint64_t BitsImpossibles(uint32_t APlace) const {
        return EnsemblesAEffacer(APlace) ? 0 : FPlacesImpossibles.Donnees()[APlace].Bits();
    }
    uint64_t BitsSuspectes(uint32_t APlace) const {
        return EnsemblesAEffacer(APlace) ? 0 : FPlacesSuspectes.Donnees()[APlace].Bits();
    }
    // The place's sets made ready to be written: emptied when a clear left them to empty.
    void PreparerEnsembles(uint32_t APlace) {
        if (FMotsEnsemblesAEffacer == 0) return;
        uint64_t& mot = FEnsemblesAEffacer[APlace >> 6];
        const uint64_t bit = uint64_t(1) << (APlace & 63);
        if (!(mot & bit)) return;
        mot &= ~bit;
        if (!mot) --FMotsEnsemblesAEffacer;
        FPlacesImpossibles.Donnees()[APlace].Vider();
        FPlacesSuspectes.Donnees()[APlace].Vider();
    }
    // Every set a clear left to empty emptied now (for the readers of the whole tables).
    void EffacerEnsemblesEnAttente() const {
        if (FMotsEnsemblesAEffacer != 0) [[unlikely]]
            EffacerTousEnsemblesEnAttente();
    }
    // A descendant reading a place's row writes the place's waiting diagnostic first
    // (EcrireDiagnosticEnAttente); one adding to it may write there directly.
    mutable std::vector<TypeDiagnosticsHebdo> FDiagnosticsParPlace;
    // Per place, causes noted over some weeks and not yet written into the row: the
    // interdictions of a constraint note one cause at a place again and again, one byte per
    // week of the row, and the constraints of an evaluation take turns at a place (a substitute's
    // set interdicts most places under several causes each), so the weeks of up to CAttentes
    // causes are gathered here and written once, when the row is read or one cause more comes;
    // an evaluation that reads no diagnostic writes none. A place holds some only when noted
    // (bit p of FAttentesNotees) since the last clear, which forgets the notes alone.
    static constexpr uint32_t CAttentes = 8;
    struct TypeAttentes {
        std::array<uint64_t, CAttentes> Semaines;
        std::array<TypeDiagnostic, CAttentes> Causes;
        uint8_t Nombre; // the slots in use
    };
    mutable std::vector<TypeAttentes> FAttentes;
    mutable std::vector<uint64_t> FAttentesNotees;
    // The waiting causes of the grouped interdictions (InterdireEtendues), one record per run of
    // start places forbidden in the same weeks for one cause, put into the places' waiting
    // causes only when some place's are read or replaced (RangerSuitesEnAttente): most
    // evaluations read no diagnostic, and a run costs one record instead of a note per place.
    // The row is a union, so that it holds the same causes whenever they are put there.
    // Forgotten with the notes at a clear.
    struct TypeSuiteEnAttente {
        uint64_t Semaines;
        uint32_t Debut, Fin;
        TypeDiagnostic Cause;
    };
    mutable std::vector<TypeSuiteEnAttente> FSuitesEnAttente;
    void RangerSuitesEnAttente() const {
        if (!FSuitesEnAttente.empty()) [[unlikely]]
            RangerSuitesDansAttentes();
    }
    void RangerSuitesDansAttentes() const;
    // The waiting runs beyond which they are put into the places at once, so that a grid written
    // again and again without a clear keeps a bounded record.
    static constexpr size_t CSuitesEnAttenteMax = 4096;
    mutable std::vector<TypeSuiteEnAttente> FSuitesRangees; // reused by RangerSuitesDansAttentes
    void EcrireDiagnosticEnAttente(uint32_t APlace) const;
    // The slot of the cause among the slots in use, or CAttentes: the eight causes are compared
    // at once, as bytes of one word (most places hold several causes, met at every note).
    static uint32_t SlotDeCause(const TypeAttentes& AAttentes, TypeDiagnostic ACause) {
        static_assert(sizeof(TypeDiagnostic) == 1 && CAttentes == 8);
        constexpr uint64_t unParOctet = 0x0101010101010101, hautParOctet = 0x8080808080808080;
        uint64_t causes;
        std::memcpy(&causes, AAttentes.Causes.data(), sizeof causes);
        // A byte of x is 0 where the slot holds the cause; the lowest such byte is found exactly
        // (a borrow can only mark bytes above it), and the slots not in use are masked off.
        const uint64_t x = causes ^ (unParOctet * uint8_t(ACause));
        const uint64_t enUsage =
            AAttentes.Nombre >= CAttentes ? ~uint64_t(0) : (uint64_t(1) << (8 * AAttentes.Nombre)) - 1;
        const uint64_t zeros = (x - unParOctet) & ~x & hautParOctet & enUsage;
        return zeros ? uint32_t(std::countr_zero(zeros)) >> 3 : CAttentes;
    }
    // The place's waiting cause of the kind takes the weeks; when every slot holds another
    // kind, they are written first.
    void NoterEnAttente(uint32_t APlace, TypeDiagnostic ACause, uint64_t ASemaines) const {
        TypeAttentes& a = FAttentes[APlace];
        uint64_t& notees = FAttentesNotees[APlace >> 6];
        const uint64_t bit = uint64_t(1) << (APlace & 63);
        if (!(notees & bit)) {
            notees |= bit;
            a.Nombre = 0;
        } else {
            if (const uint32_t k = SlotDeCause(a, ACause); k < a.Nombre) {
                a.Semaines[k] |= ASemaines;
                return;
            }
            if (a.Nombre == CAttentes) EcrireDiagnosticEnAttente(APlace);
        }
        a.Causes[a.Nombre] = ACause;
        a.Semaines[a.Nombre++] = ASemaines;
    }
    // A place's diagnostic row for writing, the place noted as holding one (bit p): the clear
    // of the written places empties only the rows written since the last.
    TypeDiagnosticsHebdo& LigneDiagnosticsEcrite(uint32_t APlace) const {
        PreparerLigneDiagnostics(APlace);
        FLignesDiagnosticsEcrites[APlace >> 6] |= uint64_t(1) << (APlace & 63);
        return FDiagnosticsParPlace[APlace];
    }
    // As the rows of values (PreparerLigne): a clear leaves the diagnostic rows it empties to
    // empty at their next use.
    void PreparerLigneDiagnostics(uint32_t APlace) const {
        if (FLignesDiagnosticsAEffacer != 0) [[unlikely]]
            EffacerLigneDiagnosticsEnAttente(APlace);
    }
    void EffacerLigneDiagnosticsEnAttente(uint32_t APlace) const;
    mutable std::vector<uint64_t> FRangeesDiagnosticsAEffacer;
    mutable uint64_t FSemainesDiagnosticsAEffacer = 0;
    mutable uint32_t FLignesDiagnosticsAEffacer = 0;
    bool LigneDiagnosticsAEteEcrite(uint32_t APlace) const {
        return FLignesDiagnosticsEcrites[APlace >> 6] >> (APlace & 63) & 1;
    }
    mutable std::vector<uint64_t> FLignesDiagnosticsEcrites;
    std::unique_ptr<TGenantsParPlace> FGenantsParPlace;
    std::unique_ptr<TGenantsCollectifsParPlace> FGenantsCollectifsParPlace;
    TDiagnostics* FDiagnostics = nullptr; // not owned
    bool FAvecSurdiagnosticSiActif = false;
    TTableauDomaine FPlacesJusteImpossibles;
    TTableauDomaine FPlacesJusteSuspectes;

    // A descendant that writes the just-notified sets itself notes the place here first (and
    // the place and weeks with MarquerEcrit): a place not noted since the sets were last
    // emptied has them emptied now, being read as empty until noted.
    void NoterJusteNotifiee(uint32_t APlace) {
        uint64_t& mot = FJusteNotifiees[APlace >> 6];
        const uint64_t bit = uint64_t(1) << (APlace & 63);
        if (mot & bit) return;
        mot |= bit;
        FPlacesJusteImpossibles.Donnees()[APlace].Vider();
        FPlacesJusteSuspectes.Donnees()[APlace].Vider();
    }

private:
    // Everything written since the last time back to 0 or empty.
    void ViderEcritures();
    void EffacerTousEnsemblesEnAttente() const;
    // The places whose impossible and suspect sets a clear left to empty (bit p: place p), and
    // the words of them not 0. After an evaluation that wrote every place, emptying the two
    // arrays there and then (a word per place each, gone cold under the rows the evaluation
    // wrote since) was most of Initialiser's time; each place is emptied instead when it is
    // next written, or all of them when a reader takes the whole tables.
    mutable std::vector<uint64_t> FEnsemblesAEffacer;
    mutable uint32_t FMotsEnsemblesAEffacer = 0;
    // The writes of the interdiction step: sets, diagnostics, marks, courses in the way.
    void NoterSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                       const TypeArgsEtendus& AArgs);
    bool EtapeIncrement(uint32_t ASemaine, uint32_t APlace, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                        TypeGenreDiagnostic AGenreDiagno);
    TypeDomaine EtapeIncrement(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                               TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
    const char16_t* MarqueTrace() const;

    // The places whose just-notified sets hold weeks (bit p: place p); the sets of a place
    // not noted are read as empty, whatever they hold. Emptying the sets empties the words.
    std::vector<uint64_t> FJusteNotifiees;
    // Some course in the way was added since the tables were last emptied.
    bool FGenantsEcrits = false;
    // The single courses in the way noted and not yet in their place's list: an evaluation notes
    // thousands and nobody reads most of them, so each is one record here (for a run of start
    // places that one course closes in the same weeks), put into the sorted lists (which merge a
    // course's weeks, whatever the order) only when the lists are read or copied. Emptied, not
    // freed.
    struct TypeGenantEnAttente {
        uint32_t Cours;
        uint32_t Place;  // the first of the run
        uint32_t Nombre; // the places of the run
        uint64_t Semaines;
    };
    mutable std::vector<TypeGenantEnAttente> FGenantsEnAttente;
    void EcrireGenantsEnAttente() const {
        if (!FGenantsEnAttente.empty()) EcrireGenantsEnAttenteDansListes();
    }
    void EcrireGenantsEnAttenteDansListes() const;
    // InterdireEtendues's weeks per start place, per cause and those noted as just notified
    // (element p: place p, a row each so that a run's places are one contiguous stretch), the
    // places it touched and those with just-notified weeks (bit p: place p); all empty between
    // runs, sized at the first (a grid that never takes a run pays nothing for them).
    std::array<std::vector<uint64_t>, 2> FSemainesEtendues;
    std::vector<uint64_t> FJustesEtendues;
    std::vector<uint64_t> FPlacesEtendues;
    std::vector<uint64_t> FPlacesJustesEtendues;
    // The places gathered written to their sets, and to the collector with their causes (the
    // just-notified weeks of every place are all its weeks when AToutesJustes), and the
    // gathering emptied. The waiting causes are the runs' (FSuitesEnAttente).
    void EcrireEtendues(const TypeDiagnostic (&ACauses)[2], bool AToutesJustes, TypeGenreDiagnostic AGenreDiagno);
    // The gathered runs of one cause (every place just notified in all its weeks, no collector):
    // each place's union of weeks written once to the sets.
    void EcrireSuitesUneCause();
    // The places of APlaces (word AMot of places) whose sets a clear left to empty, no longer
    // noted so: their sets are to start from nothing.
    uint64_t EnsemblesAViderDuMot(size_t AMot, uint64_t APlaces);
    // A place's pair of sets takes the weeks, without a branch: AGarder is all ones to keep what
    // they hold, 0 to start them from nothing (masked as AjouterDomaine masks).
    static void AjouterSemainesGardees(TypeDomaine& AImpossibles, TypeDomaine& ASuspectes, uint64_t ASemaines,
                                       uint64_t AGarder) {
        AImpossibles = TypeDomaine::DepuisBits(((AImpossibles.Bits() & AGarder) | ASemaines) & MasqueBitsDomaine);
        ASuspectes = TypeDomaine::DepuisBits(((ASuspectes.Bits() & AGarder) | ASemaines) & MasqueBitsDomaine);
    }
    // The start places APlacesParFin last of each day forbidden (DiagHorsGrille) in the weeks
    // of ADomaine, as InterdirePlace one by one would write them on a cleared grid without
    // collector or trace: the places' sets and waiting cause, their marks a word at a time.
    void InterdireFinsDeJour(const TypeDomaine& ADomaine, uint32_t APlacesParFin);
    // The cause (0 or 1) of each span of InterdireEtendues; reused.
    std::vector<uint8_t> FCausesEtendues;
    std::array<std::vector<TDiagnostics::TypeSemainesALaPlace>, 2> FDiagnosticsEtendues;
};

// The grid of the evaluation in progress, made and replaced by its users.
extern std::unique_ptr<TValeursPlaces> G_ValeursPlaces;
// The intermediate grids; made at start-up.
extern std::unique_ptr<TReserveVI> G_ReserveVI;
