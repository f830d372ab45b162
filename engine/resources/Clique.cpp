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
#include <unordered_map>
#include <vector>

namespace {

// Counts the writes to the store.
uint64_t g_generationStockage = 1;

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

// A class's cliques as computed: found over bit masks, as masks over the parts involved (the
// highest bit for the lowest part) and the end of each when their parts are written one after
// the other, written out straight into the store; found by levels, as the parts of each,
// ascending, one clique after the other, and each part's cliques (indexes into the cliques) by
// part, then index.
struct TCliquesCalculees {
    bool ParMasques = false;
    std::vector<uint32_t> Univers; // the part of each bit: descending
    std::vector<uint64_t> Masques;
    std::vector<uint32_t> Parties;
    std::vector<uint32_t> Fins; // the end of each clique in Parties
    std::vector<std::pair<uint32_t, uint32_t>> ParPartie;

    size_t Nombre() const { return ParMasques ? Masques.size() : Fins.size(); }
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
};

// Working storage kept from one computation to the next (main thread only).
struct TTamponsCliques {
    std::vector<uint64_t> Cliques; // as found, with their sizes
    std::vector<uint8_t> Tailles;
    TCliquesCalculees Calcul;
    std::vector<uint32_t> Numeros;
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

// The records of an index whose first key field is a number, read in place for each value of
// an ascending list: one search for the first value, then one walk on through the index, a
// search again only past a long run of values not asked. AValeur(k) as the walk comes to
// AValeurs[k], then AVoir(number, record) for each article whose field holds it, in index order.
template <class T, class FValeur, class F>
void ParcourirIndexParValeurs(TXiClientServeur<T>* ATable, TIndexComparaison<T>* AIndex, uint32_t T::*AChamp,
                              std::span<const uint32_t> AValeurs, FValeur AValeur, F AVoir) {
    if (AValeurs.empty()) return;
    constexpr int32_t EcartMax = 16;
    // The first rank not below the value; the search sorts the index's pending articles in:
    // the list is then its order, and stays so while nothing is written.
    auto chercher = [&](uint32_t AValeur) {
        T cle{};
        cle.*AChamp = AValeur;
        bool trouve;
        return AIndex->ChercherRang(&cle, 1, trouve) - 1;
    };
    int32_t position = chercher(AValeurs[0]);
    // The walk on locals: the visitor's writes could otherwise be taken to reach the table's
    // slots and the list, read again on every article.
    const uint32_t* const numeros = AIndex->ListeTriee().Donnees();
    const int32_t nombre = AIndex->ListeTriee().Count();
    const TSlotsXi slots = ATable->Slots();
    const int32_t decalage = ATable->InfosArticle().PositionRecord;
    size_t k = 0;
    uint32_t attendue = AValeurs[0];
    int32_t saut = 0;
    AValeur(size_t(0));
    while (position < nombre) {
        const T& record = *static_cast<const T*>(slots[numeros[position] - 1]->Record(decalage));
        const uint32_t valeur = record.*AChamp;
        if (valeur == attendue) {
            AVoir(numeros[position], record);
            ++position;
        } else if (valeur > attendue) {
            if (++k == AValeurs.size()) return;
            attendue = AValeurs[k];
            saut = 0;
            AValeur(k);
        } else if (++saut > EcartMax) {
            position = chercher(attendue);
            saut = 0;
        } else {
            ++position;
        }
    }
}

// Sorts a few elements in place; quick on elements nearly in order.
template <class T, class FAvant>
void TrierPeu(T* ADebut, T* AFin, FAvant AAvant) {
    for (T* i = ADebut + (ADebut != AFin); i < AFin; ++i)
        for (T* j = i; j > ADebut && AAvant(*j, *(j - 1)); --j) std::swap(*j, *(j - 1));
}

// Bron-Kerbosch with a pivot over the bit masks of the first AN parts, without recursion: the
// step under way in locals, the steps above it that still have candidates on a stack of their
// own, nothing allocated once the outputs have room. Each maximal set of pairwise linked parts
// holding a part of AMasqueClasse is appended to ACliques, its size to ATailles. The pivot is
// the lowest part left to add or to exclude.
void ExplorerCliques(const uint64_t* AVoisins, size_t AN, uint64_t AMasqueClasse, std::vector<uint64_t>& ACliques,
                     std::vector<uint8_t>& ATailles) {
    if (AN == 0) return;
    struct TEtape {
        uint64_t R, P, X, Candidats, Taille;
    };
    std::array<TEtape, 64> pile; // each one part more than the one below
    uint64_t R = 0, P = AN == 64 ? ~uint64_t(0) : (uint64_t(1) << AN) - 1, X = 0;
    uint64_t candidats = P & ~AVoisins[0], taille = 0; // taille: the parts in R
    size_t d = 0;
    for (;;) {
        while (candidats != 0) {
            const size_t v = size_t(std::countr_zero(candidats));
            const uint64_t bit = uint64_t(1) << v;
            candidats &= candidats - 1;
            const uint64_t P2 = P & AVoisins[v], X2 = X & AVoisins[v];
            if (P2 == 0) {
                // Maximal when nothing excluded could still join it.
                if (X2 == 0 && ((R | bit) & AMasqueClasse) != 0) {
                    ACliques.push_back(R | bit);
                    ATailles.push_back(uint8_t(taille + 1));
                }
                P &= ~bit;
                X |= bit;
                continue;
            }
            if (candidats != 0) pile[d++] = {R, P & ~bit, X | bit, candidats, taille};
            R |= bit;
            P = P2;
            X = X2;
            ++taille;
            candidats = P2 & ~AVoisins[std::countr_zero(P2 | X2)];
        }
        if (d == 0) return;
        const TEtape& e = pile[--d];
        R = e.R;
        P = e.P;
        X = e.X;
        candidats = e.Candidats;
        taille = e.Taille;
    }
}

// The highest bit of a mask that is not 0.
inline uint64_t BitHautDuMasque(uint64_t A) { return uint64_t(63 - std::countl_zero(A)); }

// The bits of a mask counted (no count instruction is assumed of the processor).
inline uint64_t NombreDePartiesDuMasque(uint64_t A) {
    A -= A >> 1 & 0x5555555555555555u;
    A = (A & 0x3333333333333333u) + (A >> 2 & 0x3333333333333333u);
    A = (A + (A >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return A * 0x0101010101010101u >> 56;
}

// The sets put in the order of the levels, their bits numbered by descending part, with the end
// of each set's parts when written one after the other: by size; then first the set whose first
// class part comes first in the class's list (the list is ascending: its highest class bit);
// then the one that holds the lowest part where they differ (its highest differing bit). With
// at most 51 parts the three make one number, lower first, sorted at once.
void OrdonnerCliques(std::span<const uint64_t> ACliques, std::span<const uint8_t> ATailles, size_t AN,
                     uint64_t AMasqueClasse, uint64_t* AMasques, uint32_t* AFins) {
    const size_t nombre = ACliques.size();
    constexpr size_t MaxCle = 51;
    constexpr uint64_t Bas = (uint64_t(1) << MaxCle) - 1;
    uint32_t fin = 0;
    if (AN <= MaxCle) {
        for (size_t k = 0; k < nombre; ++k) {
            const uint64_t m = ACliques[k];
            AMasques[k] = uint64_t(ATailles[k]) << 57 | (63 - BitHautDuMasque(m & AMasqueClasse)) << MaxCle | (~m & Bas);
        }
        std::sort(AMasques, AMasques + nombre);
        for (size_t k = 0; k < nombre; ++k) {
            const uint64_t cle = AMasques[k];
            AFins[k] = fin += uint32_t(cle >> 57);
            AMasques[k] = ~cle & Bas;
        }
        return;
    }
    std::copy(ACliques.begin(), ACliques.end(), AMasques);
    std::sort(AMasques, AMasques + nombre, [AMasqueClasse](uint64_t A, uint64_t B) {
        const uint64_t tailleA = NombreDePartiesDuMasque(A), tailleB = NombreDePartiesDuMasque(B);
        if (tailleA != tailleB) return tailleA < tailleB;
        const uint64_t a = BitHautDuMasque(A & AMasqueClasse), b = BitHautDuMasque(B & AMasqueClasse);
        return a != b ? a > b : A > B;
    });
    for (size_t k = 0; k < nombre; ++k) AFins[k] = fin += uint32_t(NombreDePartiesDuMasque(AMasques[k]));
}

// The same cliques through Bron-Kerbosch over bit masks of the class's parts and the parts
// linked to them, in the order the levels give: by size, then by the class part of the set
// first in the class's list, then by the other parts ascending. False, with nothing done, when
// more than 64 parts are involved, a link is not recorded both ways (the levels' rule then
// differs from plain cliques) or the class's list is not in ascending number (the index lists
// it so; the first class part of a set would otherwise need a search).
bool CliquesParMasques(TBaseXiBrv* ABase, uint32_t ANumeroClasse, TCliquesCalculees& AResultat) {
    constexpr size_t Max = 64;
    // The parts involved in reading order: the class's in their list's order, then the others
    // as their links are met. Part j of that order is bit 63 - j while reading; a small
    // open-addressed table finds that bit of a part (by its low bits: the parts of a class are
    // mostly numbered close together).
    std::array<uint32_t, Max> univers;
    size_t n = 0;
    constexpr size_t Cases = 4 * Max;
    std::array<uint32_t, Cases> cles; // part + 1, 0 for a free slot
    std::array<uint8_t, Cases> decalages; // 63 - place
    cles.fill(0);
    auto caseDe = [&](uint32_t APartie) {
        size_t c = APartie & (Cases - 1);
        while (cles[c] != 0 && cles[c] != APartie + 1) c = (c + 1) & (Cases - 1);
        return c;
    };
    bool refus = false;
    TXiPartieDeClasse* tableParties = ABase->XiPartieDeClasse();
    ParcourirIndexParValeurs(tableParties, tableParties->IndexClasse, &TypePartieDeClasse::NumeroClasse,
                             std::span(&ANumeroClasse, 1), [](size_t) {},
                             [&](uint32_t p, const TypePartieDeClasse&) {
                                 if (n == Max || (n > 0 && univers[n - 1] >= p)) {
                                     refus = true;
                                     return;
                                 }
                                 const size_t c = caseDe(p);
                                 cles[c] = p + 1;
                                 decalages[c] = uint8_t(63 - n);
                                 univers[n++] = p;
                             });
    if (refus) return false;
    const size_t nombreClasse = n;

    // The links of the listed parts (ascending, with their places) read in one walk: a part of
    // another class counts when linked from the class, its own links only among the parts
    // already there. Each link is also noted the other way round, to find the links recorded
    // one way only.
    std::array<uint64_t, Max> voisins{};
    std::array<uint64_t, Max> inverses{}; // by 63 - place
    TXiRelationPartiesDeClasse* tableLiens = ABase->XiRelationPartiesDeClasse();
    auto lire = [&](std::span<const uint32_t> AParties, const uint8_t* APlaces, bool ADeLaClasse) {
        // The part's links gathered in a local, written when the next part's are met; its
        // link to itself, if any, taken off at the end.
        size_t i = 0;
        uint64_t deI = 0, bitI = 0;
        ParcourirIndexParValeurs(
            tableLiens, tableLiens->IndexPartie1Partie2, &TypeRelationPartiesDeClasse::NumeroPartie1, AParties,
            [&](size_t AK) {
                voisins[i] |= deI;
                i = APlaces[AK];
                deI = 0;
                bitI = uint64_t(1) << (63 - i);
            },
            [&](uint32_t, const TypeRelationPartiesDeClasse& ALien) {
                const uint32_t q = ALien.NumeroPartie2;
                size_t c = q & (Cases - 1);
                size_t bitJ;
                if (cles[c] == q + 1) [[likely]] {
                    bitJ = decalages[c];
                } else if (c = caseDe(q); cles[c] != 0) {
                    bitJ = decalages[c];
                } else {
                    if (!ADeLaClasse) return;
                    if (n == Max) {
                        refus = true;
                        return;
                    }
                    cles[c] = q + 1;
                    decalages[c] = uint8_t(63 - n);
                    univers[n] = q;
                    bitJ = 63 - n++;
                }
                deI |= uint64_t(1) << bitJ;
                inverses[bitJ] |= bitI;
            });
        voisins[i] |= deI;
    };
    std::array<uint8_t, Max> ordre; // places, the class's then the others', each by ascending part
    for (size_t i = 0; i < Max; ++i) ordre[i] = uint8_t(i);
    lire(std::span(univers.data(), nombreClasse), ordre.data(), true);
    if (refus) return false;
    const size_t nombreAutres = n - nombreClasse;
    uint8_t* const autres = ordre.data() + nombreClasse;
    TrierPeu(autres, autres + nombreAutres, [&](uint8_t A, uint8_t B) { return univers[A] < univers[B]; });
    std::array<uint32_t, Max> partiesAutres;
    for (size_t k = 0; k < nombreAutres; ++k) partiesAutres[k] = univers[autres[k]];
    lire(std::span(partiesAutres.data(), nombreAutres), autres, false);
    for (size_t i = 0; i < n; ++i) {
        voisins[i] &= ~(uint64_t(1) << (63 - i));
        if (voisins[i] != (inverses[63 - i] & ~(uint64_t(1) << (63 - i)))) return false;
    }

    // Bits renumbered by descending part (the class's and the others' lists merged): a set's
    // parts in ascending order are then its bits from the highest.
    AResultat.Univers.resize(n);
    uint32_t* const parBit = AResultat.Univers.data();
    std::array<uint8_t, Max> bitDe;
    bool memeOrdre = true;
    for (size_t r = 0, a = 0, b = 0; r < n; ++r) {
        const size_t i = b == nombreAutres || (a < nombreClasse && univers[a] < univers[autres[b]]) ? a++ : autres[b++];
        bitDe[i] = uint8_t(n - 1 - r);
        parBit[n - 1 - r] = univers[i];
        memeOrdre = memeOrdre && i == r;
    }
    std::array<uint64_t, Max> voisinsParBit;
    uint64_t masqueClasse = 0;
    if (memeOrdre && n != 0) {
        // Read in ascending order: bit 63 - j is bit n - 1 - j.
        for (size_t i = 0; i < n; ++i) voisinsParBit[n - 1 - i] = voisins[i] >> (Max - n);
        masqueClasse = (nombreClasse == Max ? ~uint64_t(0) : (uint64_t(1) << nombreClasse) - 1) << (n - nombreClasse);
    } else {
        for (size_t i = 0; i < n; ++i) {
            uint64_t m = 0;
            for (uint64_t r = voisins[i]; r; r &= r - 1) m |= uint64_t(1) << bitDe[63 - std::countr_zero(r)];
            voisinsParBit[bitDe[i]] = m;
            if (i < nombreClasse) masqueClasse |= uint64_t(1) << bitDe[i];
        }
    }
    std::vector<uint64_t>& cliques = g_tampons.Cliques;
    std::vector<uint8_t>& tailles = g_tampons.Tailles;
    cliques.clear();
    tailles.clear();
    ExplorerCliques(voisinsParBit.data(), n, masqueClasse, cliques, tailles);

    AResultat.Masques.resize(cliques.size());
    AResultat.Fins.resize(cliques.size());
    OrdonnerCliques(cliques, tailles, n, masqueClasse, AResultat.Masques.data(), AResultat.Fins.data());
    AResultat.ParMasques = true;
    return true;
}

// The cliques of the levels, in the same form.
void CliquesParNiveaux(TBaseXiBrv* ABase, uint32_t ANumeroClasse, TCliquesCalculees& AResultat) {
    for (const TypePartiesClique& parties : CliquesDeLaClasse(ABase, ANumeroClasse)) AResultat.Ajouter(parties);
    for (size_t k = 0; k < AResultat.Nombre(); ++k)
        for (uint32_t partie : AResultat.Clique(k)) AResultat.ParPartie.emplace_back(partie, uint32_t(k));
    std::sort(AResultat.ParPartie.begin(), AResultat.ParPartie.end());
}

// The store, laid out for writing a class's cliques at once. Each number says whether it is a
// clique, of which class and where among the class's cliques; each class keeps its cliques'
// parts one after the other in one array; each part keeps its cliques in a short list. Classes
// and parts have a slot each, found by number, that is kept once made so that writing a class
// again reuses the room of the last writing. A class or a part can be present with no clique
// (after single removals), which is not the same as absent: an absent one is computed again.
struct TNumeroClique {
    bool Pris = false;
    uint32_t Classe = 0;
    uint32_t Rang = 0; // its place among the class's cliques
};

struct TCliquesDeLaClasse {
    uint32_t Numero = 0;
    bool Presente = false;
    TypeEnsembleCardinal Numeros; // ascending
    std::vector<uint32_t> Parties; // each clique's parts ascending, in the order of the numbers
    std::vector<uint32_t> Fins;    // the end of each clique in Parties
    // The slots of the parts of its cliques, each once, when CasesAJour: clearing them then
    // needs no search.
    std::vector<uint32_t> CasesParties;
    bool CasesAJour = true;
    // The parts of the last cliques written from masks (by bit) and the slots of those in a
    // clique, kept through removals: the same parts written again need no search.
    std::vector<uint32_t> UniversEcrit, CasesUnivers;
    uint64_t ToutesEcrites = 0;

    std::span<const uint32_t> Clique(size_t K) const {
        const uint32_t debut = K == 0 ? 0 : Fins[K - 1];
        return {Parties.data() + debut, Fins[K] - debut};
    }
};

// A part that only the cliques of one class hold (the common case once a class is written)
// follows that class: its list is not written but read from the class's cliques when asked
// (Derivee). Any change to that class's cliques that holds the part writes its list out first,
// and removing the class's cliques empties the part.
struct TCliquesDeLaPartie {
    uint32_t Numero = 0;
    bool Presente = false;
    bool Derivee = false;
    uint32_t Classe = 0;           // the class it follows when Derivee
    std::vector<uint32_t> Cliques; // ascending; empty when Derivee
};

// Slots found by number, never given back but when the store is emptied.
template <class T>
class TCasesParNumero {
public:
    T* Trouver(uint32_t ANumero) {
        const auto it = FIndices.find(ANumero);
        return it == FIndices.end() ? nullptr : &FCases[it->second];
    }
    const T* Trouver(uint32_t ANumero) const { return const_cast<TCasesParNumero*>(this)->Trouver(ANumero); }
    // The slot's index, the slot made when there is none.
    uint32_t Indice(uint32_t ANumero) {
        const auto [it, nouveau] = FIndices.try_emplace(ANumero, uint32_t(FCases.size()));
        if (nouveau) FCases.emplace_back().Numero = ANumero;
        return it->second;
    }
    T& Case(uint32_t ANumero) { return FCases[Indice(ANumero)]; }
    T& CaseDIndice(uint32_t AIndice) { return FCases[AIndice]; }
    void Vider() {
        FIndices.clear();
        FCases.clear();
    }
    // AVoir(number, slot) for each slot in ascending number.
    template <class F>
    void Parcourir(F AVoir) const {
        std::vector<std::pair<uint32_t, uint32_t>> ordre(FIndices.begin(), FIndices.end());
        std::sort(ordre.begin(), ordre.end());
        for (auto [numero, indice] : ordre) AVoir(numero, FCases[indice]);
    }

private:
    std::unordered_map<uint32_t, uint32_t> FIndices;
    std::vector<T> FCases;
};

struct TStockageCliques {
    std::vector<TNumeroClique> Numeros; // by clique number
    uint32_t PremierLibre = 0;          // no number below it is free
    TCasesParNumero<TCliquesDeLaClasse> Classes;
    TCasesParNumero<TCliquesDeLaPartie> Parties;

    const TCliquesDeLaClasse* ClasseDe(uint32_t ANumeroClique) const {
        if (ANumeroClique >= Numeros.size() || !Numeros[ANumeroClique].Pris) return nullptr;
        return Classes.Trouver(Numeros[ANumeroClique].Classe);
    }
    // Takes the lowest free number.
    uint32_t Prendre(uint32_t AClasse, uint32_t ARang) {
        uint32_t n;
        PrendreSuite(AClasse, ARang, {&n, 1});
        return n;
    }
    // Takes the lowest free numbers, ascending, for the ranks from ARang on.
    void PrendreSuite(uint32_t AClasse, uint32_t ARang, std::span<uint32_t> ANumeros) {
        uint32_t libre = PremierLibre;
        for (uint32_t& numero : ANumeros) {
            while (libre < Numeros.size() && Numeros[libre].Pris) ++libre;
            if (libre == Numeros.size()) Numeros.emplace_back();
            Numeros[libre] = {true, AClasse, ARang++};
            numero = libre++;
        }
        PremierLibre = libre;
    }
    void Liberer(uint32_t ANumero) { LibererTous({&ANumero, 1}); }
    void LibererTous(std::span<const uint32_t> ANumeros) {
        uint32_t premier = PremierLibre;
        for (uint32_t numero : ANumeros) {
            Numeros[numero].Pris = false;
            premier = std::min(premier, numero);
        }
        PremierLibre = premier;
    }
    void Vider() {
        Numeros.clear();
        PremierLibre = 0;
        Classes.Vider();
        Parties.Vider();
    }
} g_stockage;

// The clique's number put in the part's list, ascending.
void AjouterAPartie(TCliquesDeLaPartie& APartie, uint32_t AClique) {
    std::vector<uint32_t>& l = APartie.Cliques;
    APartie.Presente = true;
    if (l.empty() || l.back() < AClique)
        l.push_back(AClique);
    else if (const auto it = std::lower_bound(l.begin(), l.end(), AClique); *it != AClique)
        l.insert(it, AClique);
}

void ViderPartie(TCliquesDeLaPartie& APartie) {
    APartie.Presente = false;
    APartie.Derivee = false;
    APartie.Cliques.clear();
}

// The part's cliques, ascending: its list, or the cliques of the class it follows that hold it.
std::span<const uint32_t> CliquesDeLaPartie(const TCliquesDeLaPartie& APartie, std::vector<uint32_t>& ATampon) {
    if (!APartie.Derivee) return APartie.Cliques;
    ATampon.clear();
    const TCliquesDeLaClasse& classe = *g_stockage.Classes.Trouver(APartie.Classe);
    for (size_t k = 0; k < classe.Fins.size(); ++k) {
        const std::span<const uint32_t> parties = classe.Clique(k);
        if (std::binary_search(parties.begin(), parties.end(), APartie.Numero))
            ATampon.push_back(classe.Numeros.GetVal(int32_t(k)));
    }
    return ATampon;
}

// The part's list written out, before the cliques of the class it follows change.
void Materialiser(TCliquesDeLaPartie& APartie) {
    if (!APartie.Derivee) return;
    std::vector<uint32_t> cliques;
    CliquesDeLaPartie(APartie, cliques);
    APartie.Derivee = false;
    APartie.Cliques = std::move(cliques);
}

// The part, about to get the class's new cliques: it follows the class when it holds no
// clique, or has its list written out. False in the second case.
bool SuivreClasse(TCliquesDeLaPartie& APartie, uint32_t AClasse) {
    if (!APartie.Presente || (!APartie.Derivee && APartie.Cliques.empty())) {
        APartie.Presente = true;
        APartie.Derivee = true;
        APartie.Classe = AClasse;
        return true;
    }
    Materialiser(APartie);
    return false;
}

// The class's set of numbers written from a list, in the room of the old one when no one else
// holds it.
void EcrireNumeros(TypeEnsembleCardinal& AEnsemble, std::span<const uint32_t> ANumeros) {
    if (AEnsemble.IsEqual(ANumeros)) return;
    g_reserveBlocs.Rendre(std::move(AEnsemble));
    AEnsemble = g_reserveBlocs.Ensemble(ANumeros);
}

// The class's cliques taken out of the store: their numbers are freed and their parts lose
// every clique (those of other classes too).
void ViderClasse(TCliquesDeLaClasse& AClasse) {
    g_stockage.LibererTous({AClasse.Numeros.FItems.data(), size_t(AClasse.Numeros.FCount)});
    if (AClasse.CasesAJour) {
        for (uint32_t indice : AClasse.CasesParties) ViderPartie(g_stockage.Parties.CaseDIndice(indice));
    } else {
        for (uint32_t partie : AClasse.Parties)
            if (TCliquesDeLaPartie* p = g_stockage.Parties.Trouver(partie)) ViderPartie(*p);
    }
    AClasse.Presente = false;
    AClasse.Parties.clear();
    AClasse.Fins.clear();
    AClasse.CasesParties.clear();
    AClasse.CasesAJour = true;
}

// The part's list, ascending up to AAncien, ascending again with the numbers appended after it.
void RemettreEnOrdre(std::vector<uint32_t>& AListe, size_t AAncien) {
    if (AAncien == 0 || AAncien == AListe.size() || AListe[AAncien - 1] < AListe[AAncien]) return;
    std::inplace_merge(AListe.begin(), AListe.begin() + ptrdiff_t(AAncien), AListe.end());
    AListe.erase(std::unique(AListe.begin(), AListe.end()), AListe.end());
}

// The class's new cliques, found as masks, written out in one pass over their bits: their
// parts one clique after the other; each part follows the class, or when it held other cliques
// gets them in its list. The parts are reached through their slots, each found once. True when
// no part held other cliques.
bool EcrireParMasques(TCliquesDeLaClasse& AClasse, const TCliquesCalculees& ACliques,
                      std::span<const uint32_t> ANumeros) {
    constexpr size_t Max = 64;
    const std::span<const uint64_t> masques = ACliques.Masques;
    const uint32_t* const univers = ACliques.Univers.data();
    uint64_t toutes = 0;
    for (uint64_t m : masques) toutes |= m;
    if (toutes != AClasse.ToutesEcrites || AClasse.UniversEcrit != ACliques.Univers) {
        AClasse.UniversEcrit = ACliques.Univers;
        AClasse.ToutesEcrites = toutes;
        AClasse.CasesUnivers.resize(ACliques.Univers.size());
        for (uint64_t r = toutes; r; r &= r - 1) {
            const size_t bit = size_t(std::countr_zero(r));
            AClasse.CasesUnivers[bit] = g_stockage.Parties.Indice(univers[bit]);
        }
    }
    const uint32_t* const indices = AClasse.CasesUnivers.data();
    const size_t dejaLa = AClasse.CasesParties.size();
    AClasse.CasesParties.resize(dejaLa + size_t(NombreDePartiesDuMasque(toutes)));
    uint32_t* cases = AClasse.CasesParties.data() + dejaLa;
    for (uint64_t r = toutes; r; r &= r - 1) *cases++ = indices[std::countr_zero(r)];
    // Taken once every slot is made: making one can move the others.
    std::array<std::vector<uint32_t>*, Max> listes;
    std::array<uint32_t, Max> anciens;
    bool stable = true;
    for (uint64_t r = toutes; r; r &= r - 1) {
        const size_t bit = size_t(std::countr_zero(r));
        TCliquesDeLaPartie& p = g_stockage.Parties.CaseDIndice(indices[bit]);
        const bool suit = SuivreClasse(p, AClasse.Numero);
        stable = stable && suit;
        listes[bit] = suit ? nullptr : &p.Cliques;
        anciens[bit] = uint32_t(p.Cliques.size());
    }
    AClasse.Fins.assign(ACliques.Fins.begin(), ACliques.Fins.end());
    AClasse.Parties.resize(AClasse.Fins.empty() ? 0 : AClasse.Fins.back());
    uint32_t* const parties = AClasse.Parties.data();
    const uint32_t* const fins = AClasse.Fins.data();
    // Each set's parts written from its end: its lowest bit is its last part.
    if (stable) {
        for (size_t k = 0; k < masques.size(); ++k) {
            uint32_t* p = parties + fins[k];
            for (uint64_t r = masques[k]; r; r &= r - 1) *--p = univers[std::countr_zero(r)];
        }
        return true;
    }
    for (size_t k = 0; k < masques.size(); ++k) {
        uint32_t* p = parties + fins[k];
        for (uint64_t r = masques[k]; r; r &= r - 1) {
            const size_t bit = size_t(std::countr_zero(r));
            *--p = univers[bit];
            if (listes[bit] != nullptr) listes[bit]->push_back(ANumeros[k]);
        }
    }
    for (uint64_t r = toutes; r; r &= r - 1) {
        const size_t bit = size_t(std::countr_zero(r));
        if (listes[bit] != nullptr) RemettreEnOrdre(*listes[bit], anciens[bit]);
    }
    return false;
}

// The same from the cliques' part lists and the parts' cliques (by part, then clique).
bool EcrireParListes(TCliquesDeLaClasse& AClasse, const TCliquesCalculees& ACliques, std::span<const uint32_t> ANumeros) {
    AClasse.Parties.assign(ACliques.Parties.begin(), ACliques.Parties.end());
    AClasse.Fins.assign(ACliques.Fins.begin(), ACliques.Fins.end());
    bool stable = true;
    const auto& parPartie = ACliques.ParPartie;
    for (size_t i = 0; i < parPartie.size();) {
        const uint32_t partie = parPartie[i].first;
        const uint32_t indice = g_stockage.Parties.Indice(partie);
        AClasse.CasesParties.push_back(indice);
        TCliquesDeLaPartie& p = g_stockage.Parties.CaseDIndice(indice);
        const bool suit = SuivreClasse(p, AClasse.Numero);
        stable = stable && suit;
        const size_t ancien = p.Cliques.size();
        for (; i < parPartie.size() && parPartie[i].first == partie; ++i)
            if (!suit) p.Cliques.push_back(ANumeros[parPartie[i].second]);
        RemettreEnOrdre(p.Cliques, ancien);
    }
    return stable;
}

// The class's cliques replaced by the new ones, as removing the old ones
// (SupprimerCliquesDeClasse) and then adding each new one in turn (AjouterClique) leave them.
// True when each part of the new cliques then holds exactly the class's cliques that have it
// (not so for a part of another class that also has cliques of its own class): replacing the
// class's cliques by the same ones again then changes nothing.
bool RemplacerCliquesDeClasse(uint32_t ANumeroClasse, const TCliquesCalculees& ACliques) {
    ++g_generationStockage;
    TCliquesDeLaClasse& classe = g_stockage.Classes.Case(ANumeroClasse);
    ViderClasse(classe);
    if (ACliques.Nombre() == 0) {
        g_reserveBlocs.Rendre(std::move(classe.Numeros));
        return true;
    }
    std::vector<uint32_t>& numeros = g_tampons.Numeros; // ascending
    numeros.resize(ACliques.Nombre());
    g_stockage.PrendreSuite(ANumeroClasse, 0, numeros);
    classe.Presente = true;
    EcrireNumeros(classe.Numeros, numeros);
    return ACliques.ParMasques ? EcrireParMasques(classe, ACliques, numeros) : EcrireParListes(classe, ACliques, numeros);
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

TypeEnsembleCardinal EnsembleDe(std::span<const uint32_t> AValeurs) {
    TypeEnsembleCardinal e;
    if (AValeurs.empty()) return e;
    e.FItems = TTableauPartage<uint32_t>(AValeurs);
    e.FCount = int32_t(AValeurs.size());
    return e;
}

} // namespace

Type_StockageCliques StockageCliques() {
    Type_StockageCliques r;
    for (size_t n = 0; n < g_stockage.Numeros.size(); ++n) {
        const TCliquesDeLaClasse* classe = g_stockage.ClasseDe(uint32_t(n));
        if (classe == nullptr) continue;
        const TNumeroClique& numero = g_stockage.Numeros[n];
        r.StockageListesParties.SetValue(uint32_t(n), EnsembleDe(classe->Clique(numero.Rang)));
        r.StockageNumeroClasse.SetValue(uint32_t(n), numero.Classe);
    }
    g_stockage.Classes.Parcourir([&](uint32_t ANumero, const TCliquesDeLaClasse& AClasse) {
        if (AClasse.Presente) r.CliquesDeClasse.SetValue(ANumero, AClasse.Numeros);
    });
    g_stockage.Parties.Parcourir([&](uint32_t ANumero, const TCliquesDeLaPartie& APartie) {
        if (APartie.Presente) r.CliquesDePartie.SetValue(ANumero, EnsembleDe(CliquesDeLaPartie(APartie, g_tampons.Numeros)));
    });
    return r;
}

void InitialiserStockage() {
    ++g_generationStockage;
    g_stockage.Vider();
}

uint32_t AjouterClique(uint32_t ANumeroClasse, const TypeEnsembleCardinal& AParties) {
    ++g_generationStockage;
    const std::span<const uint32_t> parties(AParties.FItems.data(), size_t(AParties.FCount));
    for (uint32_t partie : parties)
        if (TCliquesDeLaPartie* p = g_stockage.Parties.Trouver(partie)) Materialiser(*p);
    TCliquesDeLaClasse& classe = g_stockage.Classes.Case(ANumeroClasse);
    if (!classe.Presente) {
        classe.Presente = true;
        g_reserveBlocs.Rendre(std::move(classe.Numeros));
    }
    classe.CasesAJour = false;
    // Its place among the class's cliques, by number.
    const uint32_t numero = g_stockage.Prendre(ANumeroClasse, 0);
    const std::span<const uint32_t> numeros(classe.Numeros.FItems.data(), size_t(classe.Numeros.FCount));
    const size_t k = size_t(std::lower_bound(numeros.begin(), numeros.end(), numero) - numeros.begin());
    const uint32_t debut = k == 0 ? 0 : classe.Fins[k - 1];
    classe.Parties.insert(classe.Parties.begin() + debut, parties.begin(), parties.end());
    classe.Fins.insert(classe.Fins.begin() + ptrdiff_t(k), debut);
    for (size_t j = k; j < classe.Fins.size(); ++j) classe.Fins[j] += uint32_t(parties.size());
    classe.Numeros.Add(numero);
    for (size_t j = k; j < size_t(classe.Numeros.FCount); ++j) g_stockage.Numeros[classe.Numeros.GetVal(int32_t(j))].Rang = uint32_t(j);
    for (uint32_t partie : parties) AjouterAPartie(g_stockage.Parties.Case(partie), numero);
    return numero;
}

void SupprimerClique(uint32_t ANumeroClique) {
    ++g_generationStockage;
    if (g_stockage.ClasseDe(ANumeroClique) == nullptr) return;
    const TNumeroClique numero = g_stockage.Numeros[ANumeroClique];
    TCliquesDeLaClasse& classe = *g_stockage.Classes.Trouver(numero.Classe);
    const size_t k = numero.Rang;
    const std::span<const uint32_t> parties = classe.Clique(k);
    // A part that follows the class loses the clique with the class's arrays below.
    for (uint32_t partie : parties)
        if (TCliquesDeLaPartie* p = g_stockage.Parties.Trouver(partie)) {
            const auto it = std::lower_bound(p->Cliques.begin(), p->Cliques.end(), ANumeroClique);
            if (it != p->Cliques.end() && *it == ANumeroClique) p->Cliques.erase(it);
        }
    const uint32_t debut = k == 0 ? 0 : classe.Fins[k - 1], longueur = classe.Fins[k] - debut;
    classe.Parties.erase(classe.Parties.begin() + debut, classe.Parties.begin() + debut + longueur);
    classe.Fins.erase(classe.Fins.begin() + ptrdiff_t(k));
    for (size_t j = k; j < classe.Fins.size(); ++j) classe.Fins[j] -= longueur;
    classe.Numeros.Remove(ANumeroClique);
    classe.CasesAJour = false;
    for (size_t j = k; j < size_t(classe.Numeros.FCount); ++j) g_stockage.Numeros[classe.Numeros.GetVal(int32_t(j))].Rang = uint32_t(j);
    g_stockage.Liberer(ANumeroClique);
}

void SupprimerCliquesDeClasse(uint32_t ANumeroClasse) {
    ++g_generationStockage;
    TCliquesDeLaClasse* classe = g_stockage.Classes.Trouver(ANumeroClasse);
    if (classe == nullptr || !classe->Presente) return;
    ViderClasse(*classe);
    g_reserveBlocs.Rendre(std::move(classe->Numeros));
}

bool TClique::Existe(uint32_t ANumero) { return g_stockage.ClasseDe(ANumero) != nullptr; }

TypeClique TClique::Get(uint32_t ANumeroClique) {
    TypeClique clique;
    if (const TCliquesDeLaClasse* classe = g_stockage.ClasseDe(ANumeroClique)) {
        const TNumeroClique& numero = g_stockage.Numeros[ANumeroClique];
        clique.NumeroClasse = numero.Classe;
        clique.ListeParties = EnsembleDe(classe->Clique(numero.Rang));
    }
    return clique;
}

TypeEnsembleCardinal TClique::ListeCliquesDeClasse(uint32_t ANumeroClasse) {
    const TCliquesDeLaClasse* classe = g_stockage.Classes.Trouver(ANumeroClasse);
    if (classe == nullptr || !classe->Presente) {
        CalculerCliques(ANumeroClasse);
        classe = g_stockage.Classes.Trouver(ANumeroClasse);
    }
    return classe != nullptr && classe->Presente ? classe->Numeros : TypeEnsembleCardinal();
}

TypeEnsembleCardinal TClique::ListeCliquesDePartie(uint32_t ANumeroPartie) {
    TBaseXiBrv* base = BaseXiMoteur();
    TypePartieDeClasse partie;
    if (base == nullptr || ANumeroPartie == 0 || !base->XiPartieDeClasse()->TryLireArticle(ANumeroPartie, partie))
        return {};
    const TCliquesDeLaPartie* cliques = g_stockage.Parties.Trouver(ANumeroPartie);
    if (cliques == nullptr || !cliques->Presente) {
        CalculerCliques(partie.NumeroClasse);
        cliques = g_stockage.Parties.Trouver(ANumeroPartie);
    }
    return cliques != nullptr && cliques->Presente ? EnsembleDe(CliquesDeLaPartie(*cliques, g_tampons.Numeros))
                                                   : TypeEnsembleCardinal();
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
    const bool stable = RemplacerCliquesDeClasse(ANumeroClasse, cliques);
    g_derniereEcriture.Generation = stable ? g_generationStockage : 0;
    g_derniereEcriture.Classe = ANumeroClasse;
    std::swap(g_derniereEcriture.Cliques, cliques);
}

void TClique::CalculerToutesLesCliques() { InitialiserStockage(); }
