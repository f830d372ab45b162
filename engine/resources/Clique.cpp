#include "engine/resources/Clique.h"

#include "engine/foundations/BaseMoteur.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

namespace {

Type_StockageCliques g_stockageCliques;
// Counts the writes to the store.
uint64_t g_generationStockage = 1;

// The first number that is not a clique; the store's keys are ascending.
uint32_t PremierNumeroCliqueLibre() {
    uint32_t numero = 0;
    for (uint32_t cle : g_stockageCliques.StockageListesParties.Keys()) {
        if (cle != numero) break;
        ++numero;
    }
    return numero;
}

using TypePartiesClique = std::vector<uint32_t>; // ascending

// Sets met at one level, in order of insertion, each once (the equal-set test of the levels).
struct TNiveauCliques {
    std::vector<TypePartiesClique> Ensembles;
    std::set<TypePartiesClique> Connus;

    void Ajouter(TypePartiesClique AEnsemble) {
        if (Connus.insert(AEnsemble).second) Ensembles.push_back(std::move(AEnsemble));
    }
};

// The maximal sets grown level by level from the class's single parts: a set grows by a part
// linked from one of its members and linked to every member; a set that does not grow is kept.
std::vector<TypePartiesClique> CliquesDeLaClasse(TBaseXiBrv* ABase, uint32_t ANumeroClasse) {
    TXiRelationPartiesDeClasse* relations = ABase->XiRelationPartiesDeClasse();
    std::vector<uint32_t> partiesClasse = ABase->XiPartieDeClasse()->NumerosPartiesDeLaClasse(ANumeroClasse);
    // The links of each part, read once and sorted for the membership tests.
    std::map<uint32_t, std::vector<uint32_t>> liens;
    auto liees = [&](uint32_t APartie) -> const std::vector<uint32_t>& {
        auto [it, nouveau] = liens.try_emplace(APartie);
        if (nouveau) {
            it->second = relations->NumerosPartiesLiees(APartie);
            std::sort(it->second.begin(), it->second.end());
        }
        return it->second;
    };

    TNiveauCliques courants, resultat;
    for (uint32_t p : partiesClasse) courants.Ajouter({p});
    while (!courants.Ensembles.empty()) {
        TNiveauCliques suivants;
        for (const TypePartiesClique& ensemble : courants.Ensembles) {
            std::set<uint32_t> candidats;
            for (uint32_t p : ensemble) {
                for (uint32_t q : liees(p))
                    if (!std::binary_search(ensemble.begin(), ensemble.end(), q)) candidats.insert(q);
            }
            bool etendu = false;
            for (uint32_t q : candidats) {
                const std::vector<uint32_t>& deQ = liees(q);
                bool lieATous = true;
                for (uint32_t membre : ensemble)
                    if (!std::binary_search(deQ.begin(), deQ.end(), membre)) {
                        lieATous = false;
                        break;
                    }
                if (!lieATous) continue;
                TypePartiesClique plus = ensemble;
                plus.insert(std::upper_bound(plus.begin(), plus.end(), q), q);
                suivants.Ajouter(std::move(plus));
                etendu = true;
            }
            if (!etendu) resultat.Ajouter(ensemble);
        }
        courants = std::move(suivants);
    }
    return std::move(resultat.Ensembles);
}

// A class's cliques as computed. Found over bit masks, they are first kept as masks over the
// parts involved (bit i for the i-th part by ascending number), and written out below when the
// store needs them: the parts of each, ascending, one clique after the other, and each part's
// cliques (indexes into the cliques) by part, then index.
struct TCliquesCalculees {
    bool ParMasques = false;
    std::vector<uint32_t> Univers; // ascending
    std::vector<uint64_t> Masques;
    std::vector<uint32_t> Parties;
    std::vector<uint32_t> Fins; // the end of each clique in Parties
    std::vector<std::pair<uint32_t, uint32_t>> ParPartie;

    size_t Nombre() const { return Fins.size(); }
    std::span<const uint32_t> Clique(size_t K) const {
        const uint32_t debut = K == 0 ? 0 : Fins[K - 1];
        return {Parties.data() + debut, Fins[K] - debut};
    }
    void Ajouter(std::span<const uint32_t> AParties) {
        Parties.insert(Parties.end(), AParties.begin(), AParties.end());
        Fins.push_back(uint32_t(Parties.size()));
    }
    void Vider() {
        ParMasques = false;
        Univers.clear();
        Masques.clear();
        Parties.clear();
        Fins.clear();
        ParPartie.clear();
    }
    bool MemesCliques(const TCliquesCalculees& AAutre) const {
        return ParMasques == AAutre.ParMasques &&
               (ParMasques ? Univers == AAutre.Univers && Masques == AAutre.Masques
                           : Parties == AAutre.Parties && Fins == AAutre.Fins);
    }
    // The parts and each part's cliques from the masks; each part's cliques are placed from the
    // count of cliques of each part.
    void Developper() {
        if (!ParMasques || !Fins.empty() || Masques.empty()) return;
        std::vector<uint32_t> debutParPartie(Univers.size() + 1, 0);
        for (uint64_t m : Masques)
            for (uint64_t r = m; r; r &= r - 1) ++debutParPartie[size_t(std::countr_zero(r)) + 1];
        for (size_t r = 0; r < Univers.size(); ++r) debutParPartie[r + 1] += debutParPartie[r];
        Parties.resize(debutParPartie.back());
        ParPartie.resize(Parties.size());
        Fins.resize(Masques.size());
        size_t fin = 0;
        for (size_t k = 0; k < Masques.size(); ++k) {
            for (uint64_t r = Masques[k]; r; r &= r - 1) {
                const size_t rang = size_t(std::countr_zero(r));
                Parties[fin++] = Univers[rang];
                ParPartie[debutParPartie[rang]++] = {Univers[rang], uint32_t(k)};
            }
            Fins[k] = uint32_t(fin);
        }
    }
};

// A set's elements read in place.
std::span<const uint32_t> ElementsEnsemble(const TypeEnsembleCardinal& AEnsemble) {
    return {AEnsemble.FItems.data(), size_t(AEnsemble.FCount)};
}

// Working storage kept from one computation to the next (main thread only).
struct TTamponsCliques {
    std::vector<uint64_t> Cliques;
    std::vector<unsigned __int128> Ordre;
    TCliquesCalculees Calcul;
    std::vector<uint32_t> Numeros, AutresParties, DeLaPartie, ARetirer, Nouveaux, Parties;
    std::vector<uint8_t> Etats;
    std::vector<TypeEnsembleCardinal> Retires;
} g_tampons;

// The blocks of the sets the store let go, kept for the sets it is given next: written and
// removed together, a class's cliques then cost no allocation. Class b holds unshared blocks
// of at least 2^b elements; a set takes a block of the class of its count rounded up.
class TReserveBlocsCliques {
public:
    void Rendre(TypeEnsembleCardinal&& AEnsemble) {
        TTableauPartage<uint32_t> bloc = std::move(AEnsemble.FItems);
        AEnsemble.FCount = 0;
        const uint32_t longueur = uint32_t(bloc.Length());
        const size_t classe = std::bit_width(longueur) - 1;
        if (longueur < LongueurMin || classe >= Classes || bloc.EstPartage()) return;
        if (FBlocs[classe].size() < MaxParClasse) FBlocs[classe].push_back(std::move(bloc));
    }
    void Rendre(std::vector<TypeEnsembleCardinal>& AEnsembles) {
        for (TypeEnsembleCardinal& e : AEnsembles) Rendre(std::move(e));
        AEnsembles.clear();
    }
    // The set of the values, ascending and each once.
    TypeEnsembleCardinal Ensemble(std::span<const uint32_t> AValeurs) {
        TypeEnsembleCardinal e;
        if (AValeurs.empty()) return e;
        const size_t classe = std::bit_width(std::max<size_t>(AValeurs.size(), LongueurMin) - 1);
        if (classe < Classes && !FBlocs[classe].empty()) {
            e.FItems = std::move(FBlocs[classe].back());
            FBlocs[classe].pop_back();
        } else {
            e.FItems = TTableauPartage<uint32_t>(classe < Classes ? int32_t(size_t(1) << classe)
                                                                  : int32_t(AValeurs.size()));
        }
        uint32_t* d = e.FItems.Modifier();
        std::copy(AValeurs.begin(), AValeurs.end(), d);
        std::fill(d + AValeurs.size(), d + e.FItems.Length(), 0u);
        e.FCount = int32_t(AValeurs.size());
        return e;
    }

private:
    static constexpr uint32_t LongueurMin = 8;
    // Blocks up to 2^12 elements are kept, at most MaxParClasse of each class.
    static constexpr size_t Classes = 13, MaxParClasse = 256;
    std::array<std::vector<TTableauPartage<uint32_t>>, Classes> FBlocs;
} g_reserveBlocs;

// Records read in place in the order of an index whose first key field is a number: the
// articles of one value of that field one after the other. Values asked in ascending order
// read on from where the last one stopped, a search being made only past a long gap.
template <class T>
class TLecteurIndexParties {
public:
    TLecteurIndexParties(TXiClientServeur<T>* ATable, TIndexComparaison<T>* AIndex, uint32_t T::*AChamp)
        : FTable(ATable), FIndex(AIndex), FChamp(AChamp) {}

    // AVoir(number, record) for each article whose field holds AValeur, in index order.
    template <class F>
    void Parcourir(uint32_t AValeur, F AVoir) {
        constexpr int32_t EcartMax = 16;
        int32_t saut = 0;
        while (FPosition >= 0 && FPosition < FNombre && Valeur(FPosition) < AValeur && saut < EcartMax)
            ++FPosition, ++saut;
        if (FPosition < 0 || (FPosition < FNombre && Valeur(FPosition) < AValeur) ||
            (FPosition > 0 && Valeur(FPosition - 1) >= AValeur)) {
            T cle{};
            cle.*FChamp = AValeur;
            bool trouve;
            // The search sorts the index's pending articles in: the list is then its order, and
            // stays so while nothing is written.
            FPosition = FIndex->ChercherRang(&cle, 1, trouve) - 1;
            FNumeros = FIndex->ListeTriee().Donnees();
            FNombre = FIndex->ListeTriee().Count();
        }
        for (; FPosition < FNombre; ++FPosition) {
            const T& record = Record(FPosition);
            if (record.*FChamp != AValeur) break;
            AVoir(FNumeros[FPosition], record);
        }
    }

private:
    const T& Record(int32_t APosition) const { return *static_cast<const T*>(FTable->RecordDe(FNumeros[APosition])); }
    uint32_t Valeur(int32_t APosition) const { return Record(APosition).*FChamp; }

    TXiClientServeur<T>* FTable;
    TIndexComparaison<T>* FIndex;
    uint32_t T::*FChamp;
    const uint32_t* FNumeros = nullptr;
    int32_t FNombre = 0;
    int32_t FPosition = -1;
};

// Sorts a few elements in place; quick on elements nearly in order.
template <class T, class FAvant>
void TrierPeu(T* ADebut, T* AFin, FAvant AAvant) {
    for (T* i = ADebut + (ADebut != AFin); i < AFin; ++i)
        for (T* j = i; j > ADebut && AAvant(*j, *(j - 1)); --j) std::swap(*j, *(j - 1));
}

// Gathers distinct parts, given in any order with many repeats, and hands them ascending: a
// small open-addressed table drops the repeats; past its room, they are sorted out at the end.
class TPartiesDistinctes {
public:
    explicit TPartiesDistinctes(std::vector<uint32_t>& AValeurs) : FValeurs(AValeurs) {
        FValeurs.clear();
        FCles.fill(0);
    }
    void Ajouter(uint32_t A) {
        if (FValeurs.size() < Max) {
            size_t c = A & (Cases - 1);
            while (FCles[c] != 0 && FCles[c] != A + 1) c = (c + 1) & (Cases - 1);
            if (FCles[c] != 0) return;
            FCles[c] = A + 1;
        }
        FValeurs.push_back(A);
    }
    const std::vector<uint32_t>& Finir() {
        if (FValeurs.size() <= Max)
            TrierPeu(FValeurs.data(), FValeurs.data() + FValeurs.size(), std::less<>());
        else {
            std::sort(FValeurs.begin(), FValeurs.end());
            FValeurs.erase(std::unique(FValeurs.begin(), FValeurs.end()), FValeurs.end());
        }
        return FValeurs;
    }

private:
    static constexpr size_t Max = 64, Cases = 4 * Max;
    std::vector<uint32_t>& FValeurs;
    std::array<uint32_t, Cases> FCles; // part + 1, 0 for a free slot
};

// The bits in reverse order: bit 0 becomes bit 63.
inline uint64_t BitsInverses(uint64_t A) {
    A = (A >> 1 & 0x5555555555555555u) | (A & 0x5555555555555555u) << 1;
    A = (A >> 2 & 0x3333333333333333u) | (A & 0x3333333333333333u) << 2;
    A = (A >> 4 & 0x0F0F0F0F0F0F0F0Fu) | (A & 0x0F0F0F0F0F0F0F0Fu) << 4;
    return __builtin_bswap64(A);
}

// Bron-Kerbosch with a pivot over the bit masks of the parts: each maximal set of pairwise
// linked parts holding a part of AMasqueClasse is appended to ACliques.
void ExplorerCliques(const uint64_t* AVoisins, uint64_t AMasqueClasse, std::vector<uint64_t>& ACliques, uint64_t R,
                     uint64_t P, uint64_t X) {
    if (P == 0 && X == 0) {
        if (R & AMasqueClasse) ACliques.push_back(R);
        return;
    }
    const uint64_t pivot = AVoisins[std::countr_zero(P | X)];
    for (uint64_t candidats = P & ~pivot; candidats; candidats &= candidats - 1) {
        const int v = std::countr_zero(candidats);
        const uint64_t bit = uint64_t(1) << v;
        ExplorerCliques(AVoisins, AMasqueClasse, ACliques, R | bit, P & AVoisins[v], X & AVoisins[v]);
        P &= ~bit;
        X |= bit;
    }
}

// The same cliques through Bron-Kerbosch over bit masks of the class's parts and the parts
// linked to them, in the order the levels give: by size, then by the class part of the set
// first in the class's list, then by the other parts ascending. False, with nothing done, when
// more than 64 parts are involved or a link is not recorded both ways (the levels' rule then
// differs from plain cliques).
bool CliquesParMasques(TBaseXiBrv* ABase, uint32_t ANumeroClasse, TCliquesCalculees& AResultat) {
    constexpr size_t Max = 64;
    // The parts involved, each with its bit: the class's in their list's order, then the others
    // as their links are met; a small open-addressed table finds the bit of a part (by its low
    // bits: the parts of a class are mostly numbered close together).
    std::array<uint32_t, Max> univers;
    size_t n = 0, nombreClasse = 0;
    constexpr size_t Cases = 4 * Max;
    std::array<uint32_t, Cases> cles;   // part + 1, 0 for a free slot
    std::array<uint8_t, Cases> bits;
    cles.fill(0);
    auto place = [&](uint32_t APartie) {
        size_t c = APartie & (Cases - 1);
        while (cles[c] != 0 && cles[c] != APartie + 1) c = (c + 1) & (Cases - 1);
        return c;
    };
    bool trop = false, deuxFois = false;
    TLecteurIndexParties<TypePartieDeClasse> parties(ABase->XiPartieDeClasse(), ABase->XiPartieDeClasse()->IndexClasse,
                                                     &TypePartieDeClasse::NumeroClasse);
    parties.Parcourir(ANumeroClasse, [&](uint32_t APartie, const TypePartieDeClasse&) {
        if (n == Max) {
            trop = true;
            return;
        }
        const size_t c = place(APartie);
        if (cles[c] != 0) deuxFois = true;
        cles[c] = APartie + 1;
        bits[c] = uint8_t(n);
        univers[n++] = APartie;
    });
    if (trop || deuxFois) return false;
    nombreClasse = n;

    // Each part's links read in place, the parts in ascending number so that the links are met
    // in the index's order: first the class's parts, then the others.
    std::array<uint64_t, Max> voisins{};
    TLecteurIndexParties<TypeRelationPartiesDeClasse> liens(ABase->XiRelationPartiesDeClasse(),
                                                            ABase->XiRelationPartiesDeClasse()->IndexPartie1Partie2,
                                                            &TypeRelationPartiesDeClasse::NumeroPartie1);
    std::array<uint8_t, Max> ordreLecture;
    auto lire = [&](size_t ADebut, size_t AFin) {
        for (size_t i = ADebut; i < AFin; ++i) ordreLecture[i] = uint8_t(i);
        TrierPeu(ordreLecture.data() + ADebut, ordreLecture.data() + AFin,
                 [&](uint8_t A, uint8_t B) { return univers[A] < univers[B]; });
        for (size_t k = ADebut; k < AFin && !trop; ++k) {
            const size_t i = ordreLecture[k];
            liens.Parcourir(univers[i], [&](uint32_t, const TypeRelationPartiesDeClasse& ALien) {
                const uint32_t q = ALien.NumeroPartie2;
                const size_t c = place(q);
                size_t bit;
                if (cles[c] != 0) {
                    bit = bits[c];
                } else {
                    // A part of another class counts when linked from the class; its own links
                    // only among the parts already there.
                    if (i >= nombreClasse) return;
                    if (n == Max) {
                        trop = true;
                        return;
                    }
                    cles[c] = q + 1;
                    bits[c] = uint8_t(n);
                    univers[n] = q;
                    bit = n++;
                }
                if (bit != i) voisins[i] |= uint64_t(1) << bit;
            });
        }
    };
    lire(0, nombreClasse);
    lire(nombreClasse, n);
    if (trop) return false;
    // (part, bit) by part: the ranks of the parts.
    std::array<std::pair<uint32_t, uint32_t>, Max> indices;
    for (size_t i = 0; i < n; ++i) indices[i] = {univers[i], uint32_t(i)};
    TrierPeu(indices.data(), indices.data() + n, std::less<>());
    for (size_t i = 0; i < n; ++i)
        for (uint64_t m = voisins[i]; m; m &= m - 1)
            if (!(voisins[size_t(std::countr_zero(m))] >> i & 1)) return false;

    // The bits renumbered by rank, the parts by ascending number: a set's parts in ascending
    // order are then its bits, and two sets of one size compare by their lowest differing bit.
    std::array<uint32_t, Max> rang;
    bool memeOrdre = true;
    for (size_t r = 0; r < n; ++r) {
        rang[indices[r].second] = uint32_t(r);
        memeOrdre = memeOrdre && indices[r].second == r;
    }
    std::array<uint64_t, Max> voisinsParRang;
    if (memeOrdre) {
        voisinsParRang = voisins;
    } else {
        voisinsParRang.fill(0);
        for (size_t i = 0; i < n; ++i)
            for (uint64_t m = voisins[i]; m; m &= m - 1)
                voisinsParRang[rang[i]] |= uint64_t(1) << rang[size_t(std::countr_zero(m))];
    }
    // Each class part's place in the class's list, by rank; the others after.
    std::array<uint8_t, Max> placeDansListe;
    uint64_t masqueClasse = 0;
    bool listeCroissante = true;
    for (size_t i = 0; i < n; ++i) {
        placeDansListe[rang[i]] = uint8_t(i);
        if (i < nombreClasse) masqueClasse |= uint64_t(1) << rang[i];
        listeCroissante = listeCroissante && (i == 0 || i >= nombreClasse || univers[i - 1] < univers[i]);
    }
    std::vector<uint64_t>& cliques = g_tampons.Cliques;
    cliques.clear();
    ExplorerCliques(voisinsParRang.data(), masqueClasse, cliques, 0, n == Max ? ~uint64_t(0) : (uint64_t(1) << n) - 1,
                    0);

    // By size, then by the class part first in the class's list, then by the other parts: of two
    // sets of one size and first part, the one holding the lowest part where they differ first.
    // One key orders them: size and first part above, the bits reversed and inverted below.
    std::vector<unsigned __int128>& ordre = g_tampons.Ordre;
    ordre.clear();
    for (uint64_t m : cliques) {
        // The class's list in ascending number: its first part in the set is its lowest bit.
        uint32_t premiere = placeDansListe[size_t(std::countr_zero(m & masqueClasse))];
        if (!listeCroissante)
            for (uint64_t r = m & masqueClasse; r; r &= r - 1)
                premiere = std::min<uint32_t>(premiere, placeDansListe[size_t(std::countr_zero(r))]);
        uint32_t taille = 0;
        for (uint64_t r = m; r; r &= r - 1) ++taille;
        ordre.push_back((unsigned __int128)(taille << 8 | premiere) << 64 | ~BitsInverses(m));
    }
    std::sort(ordre.begin(), ordre.end());
    AResultat.ParMasques = true;
    AResultat.Univers.resize(n);
    for (size_t r = 0; r < n; ++r) AResultat.Univers[r] = indices[r].first;
    AResultat.Masques.resize(ordre.size());
    for (size_t k = 0; k < ordre.size(); ++k) AResultat.Masques[k] = BitsInverses(~uint64_t(ordre[k]));
    return true;
}

// The cliques of the levels, in the same form.
void CliquesParNiveaux(TBaseXiBrv* ABase, uint32_t ANumeroClasse, TCliquesCalculees& AResultat) {
    for (const TypePartiesClique& parties : CliquesDeLaClasse(ABase, ANumeroClasse)) AResultat.Ajouter(parties);
    for (size_t k = 0; k < AResultat.Nombre(); ++k)
        for (uint32_t partie : AResultat.Clique(k)) AResultat.ParPartie.emplace_back(partie, uint32_t(k));
    std::sort(AResultat.ParPartie.begin(), AResultat.ParPartie.end());
}

// Writes the set unless the key already holds it (no new storage then).
void EcrireEnsemble(TypeMappingCardinalEnsembleCardinal& AMapping, uint32_t ACle, std::span<const uint32_t> AValeurs) {
    const int32_t i = AMapping.IndexOf(ACle);
    if (i >= 0 && AMapping.ValueOfIndex(i).IsEqual(AValeurs)) return;
    AMapping.SetValue(ACle, g_reserveBlocs.Ensemble(AValeurs));
}

// The numbers that ANombre new cliques take once the old ones are freed: the lowest not in use,
// ascending.
void NumerosLibres(size_t ANombre, const TypeEnsembleCardinal& AAnciennes, std::vector<uint32_t>& numeros) {
    const TypeMappingCardinalEnsembleCardinal& pris = g_stockageCliques.StockageListesParties; // ascending
    numeros.clear();
    int32_t i = 0, a = 0;
    for (uint32_t candidat = 0; numeros.size() < ANombre; ++candidat) {
        while (i < pris.Count() && pris.KeyOfIndex(i) < candidat) ++i;
        while (a < AAnciennes.FCount && AAnciennes.GetVal(a) < candidat) ++a;
        const bool enUsage = i < pris.Count() && pris.KeyOfIndex(i) == candidat;
        const bool libere = a < AAnciennes.FCount && AAnciennes.GetVal(a) == candidat;
        if (!enUsage || libere) numeros.push_back(candidat);
    }
}

// The class's cliques replaced by the new ones: the store and the numbers that removing the old
// ones (SupprimerCliquesDeClasse) and then adding each new one in turn (AjouterClique) give. A key
// that stays is written in place and a set that stays equal is not written again, so computing
// unchanged cliques again leaves the mappings as they are.
// True when each part of the new cliques then holds exactly the class's cliques that have it
// (not so for a part of another class that also has cliques of its own class): replacing the
// class's cliques by the same ones again then changes nothing.
bool RemplacerCliquesDeClasse(uint32_t ANumeroClasse, const TCliquesCalculees& ACliques) {
    Type_StockageCliques& s = g_stockageCliques;
    ++g_generationStockage;
    bool stable = true;
    TypeEnsembleCardinal anciennes; // shares the store's storage; ascending
    s.CliquesDeClasse.TryGetValue(ANumeroClasse, anciennes);
    std::vector<uint32_t>& numeros = g_tampons.Numeros;
    NumerosLibres(ACliques.Nombre(), anciennes, numeros);

    // Each new clique's number: fresh, an old one's, or an old one's with the same parts (then
    // its parts are among the new cliques' parts). The parts of the other old cliques are
    // gathered.
    enum : uint8_t { Nouveau, Repris, Inchange };
    std::vector<uint8_t>& etat = g_tampons.Etats;
    etat.assign(ACliques.Nombre(), Nouveau);
    TPartiesDistinctes autres(g_tampons.AutresParties);
    std::vector<uint32_t>& aRetirer = g_tampons.ARetirer; // ascending, as the old ones
    aRetirer.clear();
    for (uint32_t clique : anciennes) {
        const int32_t i = s.StockageListesParties.IndexOf(clique);
        const auto position = std::lower_bound(numeros.begin(), numeros.end(), clique);
        const size_t k = size_t(position - numeros.begin());
        const bool repris = position != numeros.end() && *position == clique;
        if (repris) etat[k] = i >= 0 && s.StockageListesParties.ValueOfIndex(i).IsEqual(ACliques.Clique(k)) ? Inchange : Repris;
        if (i >= 0 && !(repris && etat[k] == Inchange))
            for (uint32_t partie : ElementsEnsemble(s.StockageListesParties.ValueOfIndex(i)))
                autres.Ajouter(partie);
        if (!repris) aRetirer.push_back(clique);
    }
    s.StockageListesParties.DelKeys(aRetirer, &g_tampons.Retires);
    s.StockageNumeroClasse.DelKeys(aRetirer);
    g_reserveBlocs.Rendre(g_tampons.Retires);
    const std::vector<uint32_t>& autresParties = autres.Finir();

    // An old number is already the class's.
    std::vector<uint32_t>& nouveaux = g_tampons.Nouveaux; // ascending, as the numbers
    nouveaux.clear();
    for (size_t k = 0; k < ACliques.Nombre(); ++k) {
        if (etat[k] != Inchange) EcrireEnsemble(s.StockageListesParties, numeros[k], ACliques.Clique(k));
        if (etat[k] == Nouveau) nouveaux.push_back(numeros[k]);
    }
    s.StockageNumeroClasse.SetValues(nouveaux, ANumeroClasse);
    if (numeros.empty())
        s.CliquesDeClasse.DelKey(ANumeroClasse);
    else
        EcrireEnsemble(s.CliquesDeClasse, ANumeroClasse, numeros);

    // Each part of the old or the new cliques, ascending: an old part holds its new cliques only
    // (its key goes when there are none); another part adds them to those it has.
    const auto& parPartie = ACliques.ParPartie;
    std::vector<uint32_t>& deLaPartie = g_tampons.DeLaPartie;
    size_t i = 0, a = 0;
    while (i < parPartie.size() || a < autresParties.size()) {
        const uint32_t partie = i == parPartie.size()           ? autresParties[a]
                                : a == autresParties.size()     ? parPartie[i].first
                                                                : std::min(parPartie[i].first, autresParties[a]);
        bool ancienne = a < autresParties.size() && autresParties[a] == partie;
        if (ancienne) ++a;
        deLaPartie.clear();
        for (; i < parPartie.size() && parPartie[i].first == partie; ++i) {
            deLaPartie.push_back(numeros[parPartie[i].second]);
            ancienne = ancienne || etat[parPartie[i].second] == Inchange;
        }
        if (ancienne && deLaPartie.empty()) {
            s.CliquesDePartie.DelKey(partie);
        } else if (ancienne) {
            EcrireEnsemble(s.CliquesDePartie, partie, deLaPartie);
        } else if (!s.CliquesDePartie.HasKey(partie)) {
            s.CliquesDePartie.SetValue(partie, g_reserveBlocs.Ensemble(deLaPartie));
        } else {
            TypeEnsembleCardinal e;
            s.CliquesDePartie.TryGetValue(partie, e);
            e.Add(std::span<const uint32_t>(deLaPartie));
            stable = stable && size_t(e.FCount) == deLaPartie.size();
            s.CliquesDePartie.SetValue(partie, std::move(e));
        }
    }
    return stable;
}

// The last replacement, when stable: the same cliques for the same class, with no write to the
// store since, need not be written again.
struct TDerniereEcriture {
    uint64_t Generation = 0;
    uint32_t Classe = 0;
    TCliquesCalculees Cliques;

    bool Inchangee(uint32_t AClasse, const TCliquesCalculees& ACliques) const {
        return Generation == g_generationStockage && Classe == AClasse && Cliques.MemesCliques(ACliques);
    }
} g_derniereEcriture;

} // namespace

const Type_StockageCliques& StockageCliques() { return g_stockageCliques; }

void InitialiserStockage() {
    ++g_generationStockage;
    g_stockageCliques.StockageListesParties.Init(false);
    g_stockageCliques.StockageNumeroClasse.Init(false);
    g_stockageCliques.CliquesDeClasse.Init(false);
    g_stockageCliques.CliquesDePartie.Init(false);
}

uint32_t AjouterClique(uint32_t ANumeroClasse, const TypeEnsembleCardinal& AParties) {
    ++g_generationStockage;
    const uint32_t numero = PremierNumeroCliqueLibre();
    g_stockageCliques.StockageListesParties.SetValue(numero, AParties);
    g_stockageCliques.StockageNumeroClasse.SetValue(numero, ANumeroClasse);
    g_stockageCliques.CliquesDeClasse.AddTo(ANumeroClasse, numero);
    for (uint32_t partie : AParties.GetItems()) g_stockageCliques.CliquesDePartie.AddTo(partie, numero);
    return numero;
}

void SupprimerClique(uint32_t ANumeroClique) {
    ++g_generationStockage;
    TypeEnsembleCardinal parties;
    if (!g_stockageCliques.StockageListesParties.TryGetValue(ANumeroClique, parties)) return;
    const uint32_t classe = g_stockageCliques.StockageNumeroClasse.GetValue(ANumeroClique);
    g_stockageCliques.StockageListesParties.DelKey(ANumeroClique);
    g_stockageCliques.StockageNumeroClasse.DelKey(ANumeroClique);
    g_stockageCliques.CliquesDeClasse.RemoveOf(classe, ANumeroClique);
    for (uint32_t partie : parties.GetItems()) g_stockageCliques.CliquesDePartie.RemoveOf(partie, ANumeroClique);
}

void SupprimerCliquesDeClasse(uint32_t ANumeroClasse) {
    ++g_generationStockage;
    Type_StockageCliques& s = g_stockageCliques;
    const int32_t i = s.CliquesDeClasse.IndexOf(ANumeroClasse);
    if (i < 0) return;
    // The class's cliques, ascending: their sets come out in one pass, and give their parts.
    std::vector<TypeEnsembleCardinal>& retires = g_tampons.Retires;
    const std::span<const uint32_t> cliques = ElementsEnsemble(s.CliquesDeClasse.ValueOfIndex(i));
    s.StockageListesParties.DelKeys(cliques, &retires);
    s.StockageNumeroClasse.DelKeys(cliques);
    TPartiesDistinctes parties(g_tampons.Parties);
    for (const TypeEnsembleCardinal& e : retires)
        for (uint32_t partie : ElementsEnsemble(e)) parties.Ajouter(partie);
    g_reserveBlocs.Rendre(retires);
    s.CliquesDePartie.DelKeys(parties.Finir(), &retires);
    const uint32_t classe[] = {ANumeroClasse};
    s.CliquesDeClasse.DelKeys(classe, &retires);
    g_reserveBlocs.Rendre(retires);
}

bool TClique::Existe(uint32_t ANumero) { return g_stockageCliques.StockageListesParties.HasKey(ANumero); }

TypeClique TClique::Get(uint32_t ANumeroClique) {
    TypeClique clique;
    if (g_stockageCliques.StockageListesParties.TryGetValue(ANumeroClique, clique.ListeParties))
        clique.NumeroClasse = g_stockageCliques.StockageNumeroClasse.GetValue(ANumeroClique);
    return clique;
}

TypeEnsembleCardinal TClique::ListeCliquesDeClasse(uint32_t ANumeroClasse) {
    if (!g_stockageCliques.CliquesDeClasse.HasKey(ANumeroClasse)) CalculerCliques(ANumeroClasse);
    return g_stockageCliques.CliquesDeClasse.GetValue(ANumeroClasse);
}

TypeEnsembleCardinal TClique::ListeCliquesDePartie(uint32_t ANumeroPartie) {
    TBaseXiBrv* base = BaseXiMoteur();
    TypePartieDeClasse partie;
    if (base == nullptr || ANumeroPartie == 0 || !base->XiPartieDeClasse()->TryLireArticle(ANumeroPartie, partie))
        return {};
    if (!g_stockageCliques.CliquesDePartie.HasKey(ANumeroPartie)) CalculerCliques(partie.NumeroClasse);
    return g_stockageCliques.CliquesDePartie.GetValue(ANumeroPartie);
}

void TClique::CalculerCliques(uint32_t ANumeroClasse) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base == nullptr) return;
    TCliquesCalculees& cliques = g_tampons.Calcul;
    cliques.Vider();
    if (!CliquesParMasques(base, ANumeroClasse, cliques)) {
        cliques.Vider();
        CliquesParNiveaux(base, ANumeroClasse, cliques);
    }
    if (g_derniereEcriture.Inchangee(ANumeroClasse, cliques)) return;
    cliques.Developper();
    const bool stable = RemplacerCliquesDeClasse(ANumeroClasse, cliques);
    g_derniereEcriture.Generation = stable ? g_generationStockage : 0;
    g_derniereEcriture.Classe = ANumeroClasse;
    std::swap(g_derniereEcriture.Cliques, cliques);
}

void TClique::CalculerToutesLesCliques() { InitialiserStockage(); }
