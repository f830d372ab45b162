#include "data/xi/IndexComparaison.h"

#include "foundation/collections/MergeSort.h"
#include "foundation/product/OptionsLibrairies.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

TLX_CLASS_IMPL(TListeTrieeParNumeros)
TLX_CLASS_IMPL(TFiltreChampBool)
TLX_CLASS_IMPL(TIndexComparaison_)
TLX_CLASS_IMPL(TIndexComparaisonInterne_)

namespace {
// Batches of pending numbers at least this long are merged with the sorted list in one
// pass instead of being inserted one by one.
constexpr size_t SeuilFusion = 32;
// A cleared pending set keeps its block outside a level; past this many elements it gives the
// block back: a table read from a file puts every row of a non-unique index here first, and the
// block would otherwise double the index's memory for the table's life.
constexpr int32_t CapaciteGardeeEnAttente = 4096;

// The size of a plain integer key, 0 for a real or no plain key.
int32_t TailleCleEntiere(TypeCleDirecte AGenre) {
    switch (AGenre) {
    case cleU8:
        return 1;
    case cleU16:
        return 2;
    case cleI32:
    case cleU32:
        return 4;
    case cleI64:
        return 8;
    case cleAucune:
    case cleF64:
        break;
    }
    return 0;
}

template <class T>
T LireCle(const void* ARecord, int32_t APosition) {
    T v;
    std::memcpy(&v, static_cast<const char*>(ARecord) + APosition, sizeof v);
    return v;
}

// The order of a plain key, as its field comparer gives it.
template <class T, bool Inverse>
int32_t ComparerValeurs(T A, T B) {
    const int32_t c = A < B ? -1 : B < A ? 1 : 0;
    return Inverse ? -c : c;
}

template <class T, bool Inverse>
int32_t ComparerDirect(void* ADonnee, const void* A, const void* B, int32_t) {
    const int32_t position = static_cast<const TCleDirecte*>(ADonnee)->Position;
    return ComparerValeurs<T, Inverse>(LireCle<T>(A, position), LireCle<T>(B, position));
}

template <class T>
TFonctionComparaisonXi FonctionDirecte(bool AInverse) {
    return AInverse ? &ComparerDirect<T, true> : &ComparerDirect<T, false>;
}

TFonctionComparaisonXi FonctionDirecte(const TCleDirecte& ACle) {
    switch (ACle.Genre) {
    case cleU8:
        return FonctionDirecte<uint8_t>(ACle.Inverse);
    case cleU16:
        return FonctionDirecte<uint16_t>(ACle.Inverse);
    case cleI32:
        return FonctionDirecte<int32_t>(ACle.Inverse);
    case cleU32:
        return FonctionDirecte<uint32_t>(ACle.Inverse);
    case cleI64:
        return FonctionDirecte<int64_t>(ACle.Inverse);
    case cleF64:
        return FonctionDirecte<double>(ACle.Inverse);
    default:
        return nullptr;
    }
}

// What a binary search reads: the sorted numbers, the slots and where records start.
struct TSondes {
    const uint32_t* Numeros;
    TSlotsXi Articles;
    int32_t PositionRecord;
};

// The lower bound of a key in ranks [ADebut, AFin] (1-based); ACompare(record) orders the
// record against the key, AAvant(record, number) places an equal record (true: the key
// goes before it). ADernierEgal tells whether the last probe met an equal key.
template <class Compare, class Egal>
int32_t BorneInferieure(const TSondes& ASondes, int32_t ADebut, int32_t AFin, Compare ACompare, Egal AAvant,
                        bool& ATrouve, bool& ADernierEgal) {
    // In a large table each probe is three dependent memory reads (the list entry, the slot,
    // the article). While this probe's article is read, the two possible next probes get
    // their slots fetched (their list entries were fetched one probe earlier) and the four
    // after them their list entries: each probe then waits for its article only.
    auto milieuDe = [](int32_t A, int32_t B) { return int32_t((uint32_t(A) + uint32_t(B)) >> 1); };
    auto preparer = [&](int32_t ADe, int32_t AA) {
        if (ADe > AA) return;
        const int32_t m = milieuDe(ADe, AA);
        __builtin_prefetch(ASondes.Articles.Places() + ASondes.Numeros[m - 1] - 1);
        if (ADe < m) __builtin_prefetch(ASondes.Numeros + milieuDe(ADe, m - 1) - 1);
        if (m < AA) __builtin_prefetch(ASondes.Numeros + milieuDe(m + 1, AA) - 1);
    };
    int32_t lo = ADebut, hi = AFin;
    while (lo <= hi) {
        const int32_t milieu = milieuDe(lo, hi);
        preparer(lo, milieu - 1);
        preparer(milieu + 1, hi);
        const uint32_t n = ASondes.Numeros[milieu - 1];
        const void* r = ASondes.Articles[n - 1]->Record(ASondes.PositionRecord);
        const int32_t c = ACompare(r);
        ADernierEgal = c == 0;
        bool aGauche = c > 0;
        if (c == 0) {
            ATrouve = true;
            aGauche = AAvant(r, n);
        }
        if (aGauche)
            hi = milieu - 1;
        else
            lo = milieu + 1;
    }
    return lo;
}
} // namespace

TFiltreIndexXi DeclIndex(bool AUnique) {
    return {AUnique ? &TAuxDeclIndex::DeclIndexUnique : &TAuxDeclIndex::DeclIndexNonUnique, nullptr};
}

TypeModeIndexation TFiltreChampBool::Filtrer(void* ADonnee, const void* ARecord) {
    const auto* f = static_cast<const TFiltreChampBool*>(ADonnee);
    const uint8_t valeur = *(static_cast<const uint8_t*>(ARecord) + f->FPosition);
    return f->FModes[valeur != 0];
}

TIndexComparaison_::TIndexComparaison_(TXi* ATable, TObject* AObjetFiltre, TFiltreIndexXi AFiltre,
                                       TFonctionComparaisonXi AFonction, void* ADonnee,
                                       std::vector<TChampXi> AChamps)
    : TIndexXi(ATable, AFonction, ADonnee, nullptr), FChamps(std::move(AChamps)), FFiltre(AFiltre),
      FObjetFiltre(AObjetFiltre) {
    if (AFiltre.Fonction == &TAuxDeclIndex::DeclIndexUnique) FModeFixe = modeUnique;
    if (AFiltre.Fonction == &TAuxDeclIndex::DeclIndexNonUnique) FModeFixe = modeNonUnique;
    ATable->AjouterHook(this);
}

TIndexComparaison_::TIndexComparaison_(TXi* ATable, TObject* AObjetFiltre, TFiltreIndexXi AFiltre,
                                       TComparateurXi AComparateur)
    : TIndexComparaison_(ATable, AObjetFiltre, AFiltre, AComparateur.Fonction, AComparateur.Objet.get(),
                         std::move(AComparateur.Champs)) {
    FObjetPossede = std::move(AComparateur.Objet);
    FTexteComparateur = std::move(AComparateur.Texte);
    // A plain key compares by value, here and in the searches: no call to the comparer.
    if (TFonctionComparaisonXi directe = FonctionDirecte(AComparateur.Directe)) {
        FCleDirecte = AComparateur.Directe;
        FFonction = directe;
        FDonnee = &FCleDirecte;
        // Unfiltered, on an integer key: a replacement whose key bytes stay equal keeps the
        // same mode and an equal key, so it changes nothing here.
        if (FModeFixe != modeNonIndexe)
            if (const int32_t taille = TailleCleEntiere(FCleDirecte.Genre)) {
                FPositionCle = FCleDirecte.Position;
                FTailleCle = taille;
            }
    }
}

bool TIndexComparaison_::EstNonFiltre() const {
    return FFiltre.Fonction == &TAuxDeclIndex::DeclIndexUnique ||
           FFiltre.Fonction == &TAuxDeclIndex::DeclIndexNonUnique;
}

// Searches -----------------------------------------------------------------------------------

int32_t TIndexComparaison_::Dichotomie(const void* ACle, int32_t N, TypeModeIndexation AMode,
                                       uint32_t ANumero, int32_t ADebut, bool& ATrouve) {
    ATrouve = false;
    const int32_t nb = FListe.Count();
    // Keys that come in ascending order (a table being loaded) go after the last one.
    if (ADebut <= nb && ApresDernier(ACle, N)) return nb + 1;
    const TSondes sondes{FListe.Donnees(), FTable->Slots(), FTable->InfosArticle().PositionRecord};
    // A search by key (mode 0, number 0) lands before every equal key: no filter call.
    const bool parCle = AMode == modeNonIndexe && ANumero == 0;
    auto avant = [&](const void* r, uint32_t n) {
        if (parCle) return true;
        const TypeModeIndexation m = Mode(r);
        return AMode < m || (AMode == m && n >= ANumero);
    };
    bool dernierEgal = false;
    int32_t lo;
    auto direct = [&]<class T, bool Inverse>() {
        const T cle = LireCle<T>(ACle, FCleDirecte.Position);
        const int32_t position = FCleDirecte.Position;
        lo = BorneInferieure(
            sondes, ADebut, nb,
            [&](const void* r) { return ComparerValeurs<T, Inverse>(LireCle<T>(r, position), cle); }, avant, ATrouve,
            dernierEgal);
    };
    auto directSens = [&]<class T>() {
        if (FCleDirecte.Inverse)
            direct.template operator()<T, true>();
        else
            direct.template operator()<T, false>();
    };
    switch (FCleDirecte.Genre) {
    case cleU8:
        directSens.template operator()<uint8_t>();
        break;
    case cleU16:
        directSens.template operator()<uint16_t>();
        break;
    case cleI32:
        directSens.template operator()<int32_t>();
        break;
    case cleU32:
        directSens.template operator()<uint32_t>();
        break;
    case cleI64:
        directSens.template operator()<int64_t>();
        break;
    case cleF64:
        directSens.template operator()<double>();
        break;
    default:
        lo = BorneInferieure(
            sondes, ADebut, nb, [&](const void* r) { return FFonction(FDonnee, r, ACle, N); }, avant, ATrouve,
            dernierEgal);
        break;
    }
    if (dernierEgal) FRangCache = lo;
    return lo;
}

int32_t TIndexComparaison_::RangExact(uint32_t ANumero, const void* ARecord, TypeModeIndexation AMode) {
    const int32_t nb = FListe.Count();
    if (FRangCache >= 1 && FRangCache <= nb && FListe.GetVal(FRangCache - 1) == ANumero) return FRangCache;
    if (FRangCache >= 0 && FRangCache < nb && FListe.GetVal(FRangCache) == ANumero) return ++FRangCache;
    int32_t lo = 1, hi = nb, resultat = 0;
    while (lo <= hi) {
        const int32_t milieu = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
        const uint32_t n = FListe.GetVal(milieu - 1);
        if (n == ANumero) {
            resultat = milieu;
            break;
        }
        const void* r = Rec(n);
        const int32_t c = FFonction(FDonnee, r, ARecord, 0);
        bool aGauche = c > 0;
        if (c == 0) {
            const TypeModeIndexation m = Mode(r);
            aGauche = AMode < m || (AMode == m && n >= ANumero);
        }
        if (aGauche)
            hi = milieu - 1;
        else
            lo = milieu + 1;
    }
    FRangCache = resultat;
    return resultat;
}

int32_t TIndexComparaison_::ChercherRang(const void* ACle, int32_t N, bool& ATrouve) {
    TrierEnAttente();
    const int32_t rang = Dichotomie(ACle, N, modeNonIndexe, 0, 1, ATrouve);
    FRangSuggere = ATrouve ? 0 : rang;
    return rang;
}

bool TIndexComparaison_::PlaceLibre(int32_t ARang, const void* ARecord) const {
    const int32_t nb = FListe.Count();
    if (ARang < 1 || ARang > nb + 1) return false;
    if (ARang > 1 && FFonction(FDonnee, Rec(FListe.GetVal(ARang - 2)), ARecord, 0) >= 0) return false;
    return ARang > nb || FFonction(FDonnee, Rec(FListe.GetVal(ARang - 1)), ARecord, 0) > 0;
}

int32_t TIndexComparaison_::CompterEgaux(const void* ACle, int32_t N, int32_t& APremierRang) {
    bool trouve;
    APremierRang = ChercherRang(ACle, N, trouve);
    if (!trouve) return 0;
    // The lower bound holds an equal key when one was met: the search always probes it.
    int32_t r = APremierRang + 1;
    while (r <= FListe.Count() && FFonction(FDonnee, Rec(FListe.GetVal(r - 1)), ACle, N) == 0) ++r;
    return r - APremierRang;
}

void TIndexComparaison_::NumerosCorrespondants(const void* ACle, int32_t N, std::vector<uint32_t>& ANumeros) {
    int32_t premier;
    const int32_t nb = CompterEgaux(ACle, N, premier);
    ANumeros.resize(size_t(nb));
    for (int32_t i = 0; i < nb; ++i) ANumeros[size_t(i)] = FListe.GetVal(premier - 1 + i);
}

void TIndexComparaison_::ArticlesCorrespondants(const void* ACle, int32_t N,
                                                std::vector<TArticleXi_*>& AArticles) {
    int32_t premier;
    const int32_t nb = CompterEgaux(ACle, N, premier);
    AArticles.resize(size_t(nb));
    for (int32_t i = 0; i < nb; ++i)
        AArticles[size_t(i)] = FTable->GetArticle(FListe.GetVal(premier - 1 + i), 0);
}

int32_t TIndexComparaison_::NombreCorrespondants(const void* ACle, int32_t N) {
    int32_t premier;
    return CompterEgaux(ACle, N, premier);
}

uint32_t TIndexComparaison_::Chercher(const void* ACle, int32_t N) {
    // The first of the equal keys is the lower bound: no need to count the others.
    bool trouve;
    const int32_t rang = ChercherRang(ACle, N, trouve);
    return trouve ? FListe.GetVal(rang - 1) : 0;
}

uint32_t TIndexComparaison_::ChercherValeur(uint32_t AValeur) {
    if (FCleDirecte.Genre != cleU32) throw EInvalidOperation(u"TIndexComparaison_::ChercherValeur");
    // A search by key reads the key record at the key's place only (the plain comparison and
    // no filter): bytes up to the key stand for it.
    std::vector<std::byte> cle(size_t(FCleDirecte.Position) + sizeof AValeur);
    std::memcpy(cle.data() + FCleDirecte.Position, &AValeur, sizeof AValeur);
    return Chercher(cle.data(), 1);
}

int32_t TIndexComparaison_::ComparerOrdre(uint32_t A, uint32_t B) const {
    const void* ra = Rec(A);
    const void* rb = Rec(B);
    if (const int32_t c = FFonction(FDonnee, ra, rb, 0)) return c;
    const TypeModeIndexation ma = Mode(ra), mb = Mode(rb);
    if (ma != mb) return ma < mb ? -1 : 1;
    return A < B ? -1 : A > B ? 1 : 0;
}

void TIndexComparaison_::Filtrer(std::span<const uint32_t> ANumeros, std::vector<uint32_t>& AResultat,
                                 bool ASansDoublons) {
    AResultat.clear();
    for (uint32_t n : ANumeros)
        if (FTable->Existe(n) && Mode(Rec(n)) != modeNonIndexe) AResultat.push_back(n);
    TMergeSort<uint32_t>::Sort(AResultat, [this](uint32_t A, uint32_t B) { return ComparerOrdre(A, B); });
    if (ASansDoublons) AResultat.erase(std::unique(AResultat.begin(), AResultat.end()), AResultat.end());
}

// Reads --------------------------------------------------------------------------------------

uint32_t TIndexComparaison_::NumeroDeRang(int32_t ARang) {
    TrierEnAttente();
    return ARang >= 1 && ARang <= FListe.Count() ? FListe.GetVal(ARang - 1) : 0;
}

int32_t TIndexComparaison_::RangDeNumero(uint32_t ANumero) {
    TrierEnAttente();
    if (!FTable->Existe(ANumero)) return 0;
    const void* r = Rec(ANumero);
    return RangExact(ANumero, r, Mode(r));
}

void TIndexComparaison_::NumerosDansOrdre(std::vector<uint32_t>& ANumeros) {
    TrierEnAttente();
    ANumeros = FListe.Items();
}

int32_t TIndexComparaison_::NombreDansIndex() {
    TrierEnAttente();
    return FListe.Count();
}

void TIndexComparaison_::SuivantDansIndex(int32_t& ARang, uint32_t& ANumero) {
    TrierEnAttente();
    const int32_t precedent = ARang++;
    const int32_t nb = FListe.Count();
    if (ARang > nb) {
        ANumero = 0;
        return;
    }
    if (precedent >= 1 && precedent <= nb && FListe.GetVal(precedent - 1) == ANumero) {
        ANumero = FListe.GetVal(ARang - 1);
        return;
    }
    // The index changed under the walk: continue after the current number's new place,
    // unless that place is behind the walk.
    int32_t rang = 0;
    if (FTable->Existe(ANumero)) {
        const void* r = Rec(ANumero);
        rang = RangExact(ANumero, r, Mode(r));
    }
    ANumero = rang > 0 && rang + 1 > ARang && rang + 1 <= nb ? FListe.GetVal(rang) : 0;
}

// Sorting in the pending numbers ------------------------------------------------------------

void TIndexComparaison_::TrierEnAttenteNonVide() {
    const int32_t nb = FEnAttente.Count();
    const bool verifier = OptionsLibrairies.xi.verifindexes;
    if (verifier) VerifierTri();
    std::vector<uint32_t> numeros = FEnAttente.Items();
    for (uint32_t n : numeros)
        if (!FTable->Existe(n)) throw EExceptionArticleInexistant(FTable, n);
    OuvrirNiveauxDemandes();
    if (nb > 1)
        TMergeSort<uint32_t>::Sort(numeros, [this](uint32_t A, uint32_t B) { return ComparerOrdre(A, B); });
    FEnAttente.Clear();
    if (FEnAttente.Capacity() > CapaciteGardeeEnAttente) FEnAttente.Grow(0);
    if (numeros.size() >= SeuilFusion) {
        FusionnerEnAttente(numeros);
    } else {
        int32_t debut = 1;
        for (uint32_t n : numeros) {
            const void* r = Rec(n);
            const TypeModeIndexation m = Mode(r);
            if (m == modeNonIndexe) continue;
            bool trouve;
            const int32_t rang = Dichotomie(r, 0, m, n, debut, trouve);
            FListe.Insert(rang - 1, n);
            debut = rang + 1;
        }
    }
    if (verifier) VerifierTri();
}

void TIndexComparaison_::FusionnerEnAttente(std::vector<uint32_t>& ANumeros) {
    std::erase_if(ANumeros, [this](uint32_t n) { return Mode(Rec(n)) == modeNonIndexe; });
    const std::vector<uint32_t> anciens = FListe.Items();
    // Each pending number's place is found by dichotomy from the previous one's and the indexed
    // numbers between are copied as a run: a few comparisons per pending number rather than one
    // per indexed number, for the order std::merge gives (an indexed number before an equal
    // pending one).
    auto avant = [this](uint32_t A, uint32_t B) { return ComparerOrdre(A, B) < 0; };
    std::vector<uint32_t> fusion;
    fusion.reserve(anciens.size() + ANumeros.size());
    auto debut = anciens.begin();
    for (uint32_t n : ANumeros) {
        const auto fin = std::upper_bound(debut, anciens.end(), n, avant);
        fusion.insert(fusion.end(), debut, fin);
        fusion.push_back(n);
        debut = fin;
    }
    fusion.insert(fusion.end(), debut, anciens.end());
    FListe.Assign(fusion);
}

void TIndexComparaison_::VerifierTri() const {
    for (int32_t i = 1; i < FListe.Count(); ++i) {
        const uint32_t a = FListe.GetVal(i - 1), b = FListe.GetVal(i);
        const void* ra = Rec(a);
        const void* rb = Rec(b);
        const int32_t c = FFonction(FDonnee, ra, rb, 0);
        if (c > 0) throw Exception(u"Erreur de tri !");
        if (c < 0) continue;
        const TypeModeIndexation ma = Mode(ra), mb = Mode(rb);
        if (ma > mb) throw Exception(u"Erreur de tri (mode indexation) !");
        if (ma != mb) continue;
        if (ma == modeUnique) throw Exception(u"Erreur de tri (doublon) !");
        if (ma == modeNonUnique && b <= a)
            throw Exception(u"Erreur de tri (numéros articles sur tri non unique)");
    }
}

// Hooks --------------------------------------------------------------------------------------

void TIndexComparaison_::Localiser(uint32_t ANumero, const void* ARecord, TypeModeIndexation AMode) {
    FEtatLocalisation = locNonIndexe;
    if (AMode == modeNonIndexe) return;
    if (AMode == modeNonUnique) {
        const int32_t pos = FEnAttente.Find(ANumero);
        if (pos >= 0) {
            FEtatLocalisation = locEnAttente;
            FPositionLocalisee = pos;
            return;
        }
    }
    FPositionLocalisee = RangExact(ANumero, ARecord, AMode);
    // A record missing from its index is left alone rather than removing a wrong entry.
    if (FPositionLocalisee > 0) FEtatLocalisation = locDansListe;
}

bool TIndexComparaison_::AvantInsertion(uint32_t ANumero, const void* ARecord) {
    FModeNouveau = Mode(ARecord);
    if (FModeNouveau != modeUnique) return true;
    // The place found by the search that checked the key free, if the list still has it there.
    const int32_t suggere = std::exchange(FRangSuggere, 0);
    if (suggere != 0 && PlaceLibre(suggere, ARecord)) {
        FRangInsertion = suggere;
        return true;
    }
    // A key after the last one (the rows of a table being loaded): the search's own first test,
    // made here without the search's call and frame, some fifty instructions a row; a key that
    // is not is compared with the last once more by the search.
    if (ApresDernier(ARecord, 0)) {
        FRangInsertion = FListe.Count() + 1;
        return true;
    }
    bool trouve;
    FRangInsertion = Dichotomie(ARecord, 0, modeUnique, ANumero, 1, trouve);
    return !trouve;
}

void TIndexComparaison_::ApresInsertion(uint32_t ANumero) {
    if (FModeNouveau != modeNonIndexe) OuvrirNiveauxDemandes();
    if (FModeNouveau == modeUnique) {
        FListe.Insert(FRangInsertion - 1, ANumero);
        if (OptionsLibrairies.xi.verifindexes) VerifierTri();
    } else if (FModeNouveau == modeNonUnique) {
        FEnAttente.Add(ANumero);
    }
}

uint32_t TIndexComparaison_::AvantInsertionLot(uint32_t, void* const* ARecords, uint32_t ANombre) {
    if (FModeFixe == modeNonIndexe) return 0; // filtered: each row its mode
    FModeNouveau = FModeFixe;
    if (FModeFixe != modeUnique) return ANombre;
    // A key searched and not found leaves a place for the next insertion, which a lot does not
    // take: it is dropped, as an insertion after the last would leave it.
    FRangSuggere = 0;
    if (FListe.Count() > 0 && !ApresDernier(ARecords[0], 0)) return 0;
    uint32_t pris = 1;
    while (pris < ANombre && FFonction(FDonnee, ARecords[pris - 1], ARecords[pris], 0) < 0) ++pris;
    return pris;
}

void TIndexComparaison_::ApresInsertionLot(uint32_t APremier, uint32_t ANombre) {
    OuvrirNiveauxDemandes();
    if (FModeNouveau == modeUnique) {
        for (uint32_t i = 0; i < ANombre; ++i) FListe.Append(APremier + i);
        if (OptionsLibrairies.xi.verifindexes) VerifierTri();
    } else {
        for (uint32_t i = 0; i < ANombre; ++i) FEnAttente.Add(APremier + i);
    }
}

bool TIndexComparaison_::ClesEgales(const void* A, const void* B) const {
    // A plain integer key compares equal exactly when its bytes are equal (not a real: 0 and
    // -0 are equal, a NaN is not).
    if (const int32_t taille = TailleCleEntiere(FCleDirecte.Genre)) {
        const int32_t position = FCleDirecte.Position;
        return OctetsEgaux(static_cast<const char*>(A) + position, static_cast<const char*>(B) + position,
                           size_t(taille));
    }
    return FFonction(FDonnee, A, B, 0) == 0;
}

bool TIndexComparaison_::AvantRemplacement(uint32_t ANumero, const void* AAncien, const void* ANouveau) {
    FModeNouveau = Mode(ANouveau);
    const TypeModeIndexation ancien = Mode(AAncien);
    if (ancien == FModeNouveau && (ancien == modeNonIndexe || ClesEgales(AAncien, ANouveau))) {
        FEtatLocalisation = locRien;
        return true;
    }
    Localiser(ANumero, AAncien, ancien);
    if (FModeNouveau != modeUnique) return true;
    bool trouve;
    FRangInsertion = Dichotomie(ANouveau, 0, modeUnique, ANumero, 1, trouve);
    return !trouve;
}

void TIndexComparaison_::ApresRemplacement(uint32_t ANumero) {
    if (FEtatLocalisation == locRien) return;
    OuvrirNiveauxDemandes();
    switch (FEtatLocalisation) {
    case locRien:
        return;
    case locEnAttente:
        if (FModeNouveau == modeNonUnique) return;
        FEnAttente.Delete(FPositionLocalisee);
        break;
    case locDansListe:
        if (FModeNouveau == modeUnique) {
            int32_t rang = FRangInsertion;
            if (FPositionLocalisee < rang) --rang;
            FListe.MovePos(FPositionLocalisee - 1, rang - 1);
            if (OptionsLibrairies.xi.verifindexes) VerifierTri();
            return;
        }
        FListe.Delete(FPositionLocalisee - 1);
        break;
    case locNonIndexe:
        break;
    }
    if (FModeNouveau == modeUnique) {
        FListe.Insert(FRangInsertion - 1, ANumero);
        if (OptionsLibrairies.xi.verifindexes) VerifierTri();
    } else if (FModeNouveau == modeNonUnique) {
        FEnAttente.Add(ANumero);
    }
}

bool TIndexComparaison_::AvantRetrait(uint32_t ANumero, const void* ARecord) {
    Localiser(ANumero, ARecord, Mode(ARecord));
    return true;
}

void TIndexComparaison_::ApresRetrait(uint32_t) {
    if (FEtatLocalisation == locEnAttente || FEtatLocalisation == locDansListe) OuvrirNiveauxDemandes();
    if (FEtatLocalisation == locEnAttente)
        FEnAttente.Delete(FPositionLocalisee);
    else if (FEtatLocalisation == locDansListe)
        FListe.Delete(FPositionLocalisee - 1);
    FEtatLocalisation = locRien;
}

void TIndexComparaison_::ViderHook() {
    OuvrirNiveauxDemandes();
    FEnAttente.Clear();
    FListe.Clear();
}

THookXi* TIndexComparaison_::DebutNiveau() {
    ++FNiveauxDemandes;
    return nullptr;
}

void TIndexComparaison_::OuvrirNiveauxDemandesNonNuls() {
    for (; FNiveauxDemandes > 0; --FNiveauxDemandes) {
        FListe.InitTrans();
        FEnAttente.InitTrans();
    }
}

void TIndexComparaison_::AnnulerNiveau(THookXi*) {
    if (FNiveauxDemandes > 0) {
        --FNiveauxDemandes;
        return;
    }
    FEnAttente.Rollback();
    FListe.Rollback();
}

void TIndexComparaison_::ValiderNiveau(THookXi*) {
    if (FNiveauxDemandes > 0) {
        --FNiveauxDemandes;
        return;
    }
    FListe.Commit();
    FEnAttente.Commit();
}

// Walks --------------------------------------------------------------------------------------

void ParcoursIndexDebut(TypeParcoursIndex& AParcours, TIndexXi* AIndex) {
    AParcours.FIndex = AIndex;
    AParcours.FTable = AIndex->Table();
    AParcours.FRang = 1;
    AParcours.FNumero = AIndex->NumeroDeRang(1);
    AParcours.FEtat = 0;
}

bool ParcoursIndexDepuisCle(TypeParcoursIndex& AParcours, TIndexComparaison_* AIndex, const void* ACle,
                            int32_t N) {
    bool trouve;
    AParcours.FIndex = AIndex;
    AParcours.FTable = AIndex->Table();
    AParcours.FRang = AIndex->ChercherRang(ACle, N, trouve);
    AParcours.FNumero = AParcours.FRang >= 1 ? AIndex->NumeroDeRang(AParcours.FRang) : 0;
    AParcours.FEtat = 0;
    return trouve;
}

void ParcoursIndexDepuisRang(TypeParcoursIndex& AParcours, TIndexXi* AIndex, int32_t ARang) {
    AParcours.FIndex = AIndex;
    AParcours.FTable = AIndex->Table();
    AParcours.FRang = ARang;
    AParcours.FNumero = ARang >= 1 ? AIndex->NumeroDeRang(ARang) : 0;
    AParcours.FEtat = 0;
}

bool ParcoursIndexSuivant(TypeParcoursIndex& AParcours) {
    switch (AParcours.FEtat) {
    case 0:
        if (AParcours.FTable->Existe(AParcours.FNumero)) {
            AParcours.FEtat = 1;
            return true;
        }
        break;
    case 1:
        AParcours.FIndex->SuivantDansIndex(AParcours.FRang, AParcours.FNumero);
        if (AParcours.FNumero != 0) return true;
        break;
    default:
        break;
    }
    AParcours.FEtat = 2;
    AParcours.FNumero = 0;
    return false;
}

bool ParcoursIndexLireSuivant(TypeParcoursIndex& AParcours, void* ARecord) {
    if (!ParcoursIndexSuivant(AParcours)) return false;
    AParcours.FTable->CopierRecord(AParcours.FTable->RecordDe(AParcours.FNumero), ARecord);
    return true;
}

// Declarations ------------------------------------------------------------------------------

TIndexComparaison_* IndexPourChamps(TXi* ATable, std::span<const TChampXi> AChamps) {
    TIndexComparaison_* nonUnique = nullptr;
    for (THookXi* h : ATable->Hooks()) {
        auto* index = dynamic_cast<TIndexComparaison_*>(h);
        if (!index || !index->EstNonFiltre() || index->Champs().size() < AChamps.size()) continue;
        const auto debut = index->Champs().begin();
        const auto fin = debut + std::ptrdiff_t(AChamps.size());
        if (!std::is_permutation(debut, fin, AChamps.begin(), AChamps.end())) continue;
        if (index->EstUnique()) return index;
        if (!nonUnique) nonUnique = index;
    }
    if (nonUnique) return nonUnique;
    return new TIndexComparaisonInterne_(
        ATable, nullptr, DeclIndex(false),
        FournisseurChampsXi().ComparateurChamps(ATable->InfosArticle().TypeInfo, AChamps));
}

void CreerFiltreChampBool(TXi* ATable, StringView ANomChamp, bool AUnique, TObject*& AObjetFiltre,
                          TFiltreIndexXi& AFiltre) {
    AObjetFiltre = nullptr;
    if (ANomChamp.empty()) {
        AFiltre = DeclIndex(AUnique);
        return;
    }
    const TypeModeIndexation mode = AUnique ? modeUnique : modeNonUnique;
    const bool inverse = ANomChamp.front() == u'!';
    if (inverse) ANomChamp.remove_prefix(1);
    const TChampXi champ = FournisseurChampsXi().Champ(ATable->InfosArticle().TypeInfo, ANomChamp);
    if (!champ) throw Exception(u"Reference champ invalide : " + String(ANomChamp));
    auto* filtre = inverse ? new TFiltreChampBool(champ.Position, mode, modeNonIndexe)
                           : new TFiltreChampBool(champ.Position, modeNonIndexe, mode);
    AObjetFiltre = filtre;
    AFiltre = filtre->Filtre();
}
