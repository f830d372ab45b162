#include "foundation/crypto/Chiffrement.h"

#include "foundation/text/Comparaisons.h"
#include "platform/Locale.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

std::atomic<TypeGraineGenerateurChiffrement> g_graine{GraineGenerateurChiffrementParDefaut};

// The keyed generator. All arithmetic is modulo 65,536. The words are worked on in locals: the
// table's words are of the same type, and a store into it would otherwise make every word be
// read back from memory at each step.
struct TypeGenerateurChiffrement {
    static constexpr int TailleTable = 146;
    uint16_t w0, w1, w2, w3, w4, w5;
    uint16_t T[TailleTable];

    static uint16_t Swap(uint16_t X) { return uint16_t(X << 8 | X >> 8); }

    // One step on the words (A, B) with the counter C; its output is the new B.
    static uint16_t Pas(uint16_t& A, uint16_t& B, uint16_t& C) {
        const uint16_t t = uint16_t(A + B + C);
        ++C;
        A = B;
        B = Swap(t);
        return B;
    }

    TypeGenerateurChiffrement(const uint8_t* ACle, size_t ALongueur) {
        const TypeGraineGenerateurChiffrement graine = g_graine.load(std::memory_order_relaxed);
        uint16_t a0 = graine.W0, a3 = graine.W3, a1 = graine.W1, a4 = graine.W4, a2 = 0;
        for (size_t i = 0; i < ALongueur; ++i) {
            const uint16_t c = ACle[i];
            Pas(a0, a1, a2);
            a0 = uint16_t(a1 + c);
            Pas(a0, a4, a2);
            a3 = uint16_t(a4 + c);
            Pas(a3, a1, a2);
            a1 = uint16_t(a1 + c);
            Pas(a3, a4, a2);
            a4 = uint16_t(a4 + c);
        }
        // The table's words are the steps' outputs, two steps a turn (the table's size is even):
        // each output is the next step's second word and the one after's first, so the words
        // stay in registers and the counter's increments fold into the additions. The fill is
        // unrolled whole: for a key of known length the counter's values are constants, and a
        // step is an addition, a rotation and a store.
        static_assert(TailleTable % 2 == 0);
#pragma GCC unroll 73
        for (int k = 0; k < TailleTable; k += 2) {
            const uint16_t x = Swap(uint16_t(a0 + a1 + a2));
            const uint16_t y = Swap(uint16_t(a1 + x + a2 + 1));
            T[k] = x;
            T[k + 1] = y;
            a0 = x;
            a1 = y;
            a2 = uint16_t(a2 + 2);
        }
        w0 = a0;
        w1 = a1;
        w2 = a2;
        w3 = a3;
        w4 = a4;
        w5 = 1;
    }

    // AAction(k, word) for each of the next ANombre words of the keystream, k from 0.
    template <class F>
    void Tirer(size_t ANombre, F AAction) {
        uint16_t a0 = w0, a1 = w1, a2 = w2, a3 = w3, a4 = w4, a5 = w5;
        for (size_t k = 0; k < ANombre; ++k) {
            const int i = Pas(a3, a4, a5) % TailleTable;
            const uint16_t mot = T[i];
            T[i] = Pas(a0, a1, a2);
            AAction(k, mot);
        }
        w0 = a0;
        w1 = a1;
        w2 = a2;
        w3 = a3;
        w4 = a4;
        w5 = a5;
    }
};

constexpr size_t TailleCle = 4;

// The decrypted content of a block: the bytes after the key. False when the length is not
// 4 plus a positive multiple of 16.
bool DechiffrerContenu(const TBytes& ABloc, TBytes& AContenu) {
    if (ABloc.size() <= TailleCle || (ABloc.size() - TailleCle) % 16 != 0) return false;
    AContenu.assign(ABloc.begin() + TailleCle, ABloc.end());
    ChiffrerTampon(AContenu.data(), AContenu.data(), AContenu.size(), ABloc.data(), TailleCle);
    return true;
}

} // namespace

void DefinirGraineGenerateurChiffrement(const TypeGraineGenerateurChiffrement& AGraine) {
    g_graine.store(AGraine, std::memory_order_relaxed);
}

TypeGraineGenerateurChiffrement GraineGenerateurChiffrement() {
    return g_graine.load(std::memory_order_relaxed);
}

void ChiffrerTampon(const void* ASource, void* ADestination, size_t ACompte, const void* ACle,
                    size_t ALongueurCle) {
    if (ACompte % 2 != 0) throw ERangeError(RS_TailleTamponImpaire);
    TypeGenerateurChiffrement generateur(static_cast<const uint8_t*>(ACle), ALongueurCle);
    const auto* source = static_cast<const uint8_t*>(ASource);
    auto* destination = static_cast<uint8_t*>(ADestination);
    generateur.Tirer(ACompte / 2, [&](size_t k, uint16_t mot) {
        destination[2 * k] = uint8_t(source[2 * k] ^ (mot & 0xFF));
        destination[2 * k + 1] = uint8_t(source[2 * k + 1] ^ (mot >> 8));
    });
}

namespace {

// The block of the ALongueur bytes at AOctets (ChiffrerOctets): a text's UTF-8 bytes are
// enciphered from its own buffer, without a copy made for them.
TBytes ChiffrerOctetsDe(const void* AOctets, size_t ALongueur) {
    const size_t complete = (ALongueur | 15) + 1;
    const uint8_t bourrage = uint8_t(complete - ALongueur);
    const uint32_t cle = GraineAleatoire();
    TBytes bloc(TailleCle + complete, bourrage);
    for (size_t i = 0; i < TailleCle; ++i) bloc[i] = uint8_t(cle >> (8 * i));
    if (ALongueur != 0) std::memcpy(bloc.data() + TailleCle, AOctets, ALongueur);
    ChiffrerTampon(bloc.data() + TailleCle, bloc.data() + TailleCle, complete, bloc.data(), TailleCle);
    return bloc;
}

} // namespace

TBytes ChiffrerOctets(const TBytes& AOctets) {
    return ChiffrerOctetsDe(AOctets.data(), AOctets.size());
}

bool TryDechiffrerOctets(const TBytes& ABloc, TBytes& AOctets) {
    AOctets.clear();
    TBytes contenu;
    if (!DechiffrerContenu(ABloc, contenu)) return false;
    const uint8_t bourrage = contenu.back();
    if (bourrage < 1 || bourrage > 16 || bourrage > contenu.size()) return false;
    if (!std::all_of(contenu.end() - bourrage, contenu.end(),
                     [bourrage](uint8_t o) { return o == bourrage; }))
        return false;
    contenu.erase(contenu.end() - bourrage, contenu.end());
    AOctets = std::move(contenu);
    return true;
}

TBytes DechiffrerOctets(const TBytes& ABloc) {
    TBytes octets;
    if (!TryDechiffrerOctets(ABloc, octets)) throw Exception(RS_ErreurDechiffrement);
    return octets;
}

TBytes ChiffrerTexte(StringView ATexte) {
    const std::string octets = ToUtf8(ATexte);
    return ChiffrerOctetsDe(octets.data(), octets.size());
}

bool TryDechiffrerTexte(const TBytes& ABloc, String& ATexte) {
    ATexte.clear();
    TBytes octets;
    if (!TryDechiffrerOctets(ABloc, octets)) return false;
    ATexte = FromUtf8(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
    return true;
}

String DechiffrerTexte(const TBytes& ABloc) {
    String texte;
    if (!TryDechiffrerTexte(ABloc, texte)) throw Exception(RS_ErreurDechiffrement);
    return texte;
}

namespace {

// Whether the ATaille bytes at A and B are the same. Two blocks of the same text differ in their
// first word, their key, but for one chance in four billion: it is compared in place first.
bool MemesOctets(const uint8_t* A, const uint8_t* B, size_t ATaille) {
    if (ATaille == 0) return true; // an empty block's bytes may be no address at all
    if (ATaille >= 8) {
        uint64_t a, b;
        std::memcpy(&a, A, 8);
        std::memcpy(&b, B, 8);
        if (a != b) return false;
    }
    return std::memcmp(A, B, ATaille) == 0;
}

// The texts of the blocks the comparisons of this thread deciphered lately. A search in an
// index of enciphered values compares the sought value with stored ones, and every search
// meets the same stored values near the middle of the index first: each is deciphered once
// while it stays here, not at every comparison. A block's bytes hold their own key, so equal
// bytes always decipher to the same text under one seed.
//
// Two generations: a block is looked for in the recent one, then in the older one, from which a
// hit comes back into the recent one; when the recent one is full it becomes the older one and
// the previous older one goes. The blocks every search meets stay however many others pass
// through, which a cache emptied once full would lose each time it fills. A generation holds the
// values met by the searches of an index of some tens of thousands of logins (a few megabytes at
// most). Both are emptied when the seed changes.
//
// A search compares one sought value with many stored ones: the last text asked for is kept
// apart too, found again by its bytes alone without hashing them. The stored values every
// search meets are found first in a table of short blocks (a few kilobytes at the thread's first
// comparison, growing with the blocks met up to some 3 MB) indexed by their address (a stored
// value's bytes stay in place) and recognised by their bytes, without hashing them either. A
// value enciphered to be sought can leave its text here at once, so that its first comparison
// does not decipher it.
//
// Each text kept apart or in the table of short blocks is known at once to be of ASCII letters
// and digits alone or not: a comparison ignoring case of two such texts is their first
// difference of lower case (as the locale comparison orders them where its letters and digits
// are plain), without scanning both texts again at every comparison.
class TDechiffresRecents {
public:
    // A text and whether it holds only ASCII letters and digits (empty included).
    struct TTexte {
        StringView Texte;
        bool Alphanumerique = false;
    };

    // Room for ANombre blocks more: the texts Texte returns until then stay valid, each until
    // the next call of Texte.
    void Reserver(size_t ANombre) {
        const TypeGraineGenerateurChiffrement graine = GraineGenerateurChiffrement();
        if (!MemeGraine(graine)) {
            FRecents.clear();
            FAnciens.clear();
            FDirects.clear();
            FBitsPaires = BitsPairesMin;
            FEntrees = 0;
            FDernierBloc.clear();
            FDernierValide = false;
            FGraine = graine;
        }
        if (FRecents.size() + ANombre > Capacite) {
            FAnciens = std::move(FRecents);
            FRecents.clear();
        }
    }
    // After Reserver: the block's text (the last one asked for, a short block's at its address,
    // or in the recent generation).
    TTexte Texte(const TBytes& ABloc) {
        if (EstDernier(ABloc)) return {FDernierTexte, FDernierAlphanumerique};
        if (ABloc.empty() || ABloc.size() > TailleDirecte) return Vu(Recent(ABloc));
        if (FDirects.empty()) FDirects.resize(size_t(2) << FBitsPaires);
        TDirect* paire = Paire(ABloc);
        if (paire[0].Tient(ABloc)) return paire[0].Vue();
        if (paire[1].Tient(ABloc)) {
            std::swap(paire[0], paire[1]);
            return paire[0].Vue();
        }
        const String& texte = Recent(ABloc);
        // Once as many blocks came in as there are pairs, the table doubles (emptied: it only
        // saves decipherings), up to its full size: a few logins keep a few kilobytes.
        if (++FEntrees > FDirects.size() / 2 && FBitsPaires < BitsPairesMax) {
            ++FBitsPaires;
            FEntrees = 0;
            FDirects.assign(size_t(2) << FBitsPaires, TDirect{});
            paire = Paire(ABloc);
        }
        TDirect& d = paire[1];
        if (texte.size() > std::size(d.Texte)) return Vu(texte);
        d.Taille = 0;
        std::copy(texte.begin(), texte.end(), d.Texte);
        d.Longueur = uint8_t(texte.size());
        d.Alphanumerique = platform::AlphanumeriquesDepuis(texte, 0);
        std::memcpy(d.Octets, ABloc.data(), ABloc.size());
        d.Taille = uint8_t(ABloc.size());
        return d.Vue();
    }
    // The same, and the block kept as the last one asked for.
    TTexte TexteRetenu(const TBytes& ABloc) {
        if (EstDernier(ABloc)) return {FDernierTexte, FDernierAlphanumerique};
        const String& texte = Recent(ABloc);
        FDernierValide = false;
        FDernierBloc.assign(reinterpret_cast<const char*>(ABloc.data()), ABloc.size());
        FDernierTexte = texte;
        FDernierAlphanumerique = platform::AlphanumeriquesDepuis(FDernierTexte, 0);
        FDernierValide = true;
        return {FDernierTexte, FDernierAlphanumerique};
    }
    // Whether the current locale orders ASCII letters and digits, ignoring case, as their lower
    // case (platform::AlphanumeriquesSimplesSansCasse), asked again only when the locale changes.
    bool AlphanumeriquesSimples() {
        const char* locale = platform::GetLocale();
        if (locale != FLocale) {
            const bool simples = platform::AlphanumeriquesSimplesSansCasse();
            // A locale changed meanwhile is asked about at the next comparison.
            if (platform::GetLocale() != locale) return simples;
            FAlphanumeriquesSimples = simples;
            FLocale = locale;
        }
        return FAlphanumeriquesSimples;
    }
    // After Reserver: the text of a block just enciphered under AGraine, kept as the recent
    // generation would keep it once deciphered; nothing when the seed changed meanwhile.
    void Ajouter(const TBytes& ABloc, const TypeGraineGenerateurChiffrement& AGraine, String ATexte) {
        if (!MemeGraine(AGraine) || !MemeGraine(GraineGenerateurChiffrement())) return;
        FRecents.insert_or_assign(std::string(reinterpret_cast<const char*>(ABloc.data()), ABloc.size()),
                                  std::move(ATexte));
    }

private:
    static TTexte Vu(StringView ATexte) { return {ATexte, platform::AlphanumeriquesDepuis(ATexte, 0)}; }
    bool EstDernier(const TBytes& ABloc) const {
        return FDernierValide && ABloc.size() == FDernierBloc.size() &&
               MemesOctets(ABloc.data(), reinterpret_cast<const uint8_t*>(FDernierBloc.data()), ABloc.size());
    }
    bool MemeGraine(const TypeGraineGenerateurChiffrement& AGraine) const {
        return AGraine.W0 == FGraine.W0 && AGraine.W1 == FGraine.W1 && AGraine.W3 == FGraine.W3 &&
               AGraine.W4 == FGraine.W4;
    }
    const String& Recent(const TBytes& ABloc) {
        const std::string_view cle(reinterpret_cast<const char*>(ABloc.data()), ABloc.size());
        if (const auto it = FRecents.find(cle); it != FRecents.end()) return it->second;
        if (auto it = FAnciens.find(cle); it != FAnciens.end())
            return FRecents.insert(FAnciens.extract(it)).position->second;
        return FRecents.emplace(std::string(cle), DechiffrerTexte(ABloc)).first->second;
    }

    static constexpr size_t Capacite = 16384;
    // Logins of up to 31 UTF-8 bytes (a key and two blocks of 16 bytes).
    static constexpr size_t TailleDirecte = 36;
    // Pairs of places: a block met again in the second place of its pair moves to the first,
    // and a new one takes the second. The values every search meets keep the first places
    // however many met once pass through, as a table of single places would not: in an index
    // of tens of thousands of logins the values met once are most of those met.
    static constexpr int BitsPairesMin = 6, BitsPairesMax = 14;
    // The text in place: its UTF-8 bytes, at most 31, give as many UTF-16 units at most.
    struct TDirect {
        uint8_t Taille = 0; // 0: empty (no block is that short)
        uint8_t Longueur = 0;
        bool Alphanumerique = false;
        uint8_t Octets[TailleDirecte];
        char16_t Texte[TailleDirecte - 5];

        bool Tient(const TBytes& ABloc) const {
            return Taille == ABloc.size() && MemesOctets(Octets, ABloc.data(), ABloc.size());
        }
        TTexte Vue() const { return {StringView(Texte, Longueur), Alphanumerique}; }
    };
    std::vector<TDirect> FDirects;
    int FBitsPaires = BitsPairesMin;
    size_t FEntrees = 0; // blocks put in the table since it last grew
    TDirect* Paire(const TBytes& ABloc) {
        const auto adresse = reinterpret_cast<uintptr_t>(ABloc.data());
        return &FDirects[(((adresse >> 4) * 0x9E3779B97F4A7C15ull) >> (64 - FBitsPaires)) * 2];
    }
    TypeGraineGenerateurChiffrement FGraine = GraineGenerateurChiffrementParDefaut;
    struct THachage {
        using is_transparent = void;
        size_t operator()(std::string_view A) const { return std::hash<std::string_view>()(A); }
    };
    using TTextes = std::unordered_map<std::string, String, THachage, std::equal_to<>>;
    TTextes FRecents, FAnciens;
    bool FDernierValide = false;
    bool FDernierAlphanumerique = false;
    std::string FDernierBloc;
    String FDernierTexte;
    const char* FLocale = nullptr;
    bool FAlphanumeriquesSimples = false;
};

// Two texts of ASCII letters and digits alone ignoring case: their first difference of lower
// case, else their lengths (platform::ComparerAlphanumeriquesSansCasse, both texts known plain).
// A digit's code has the lower-case bit already.
int32_t ComparerAlphanumeriquesConnus(StringView A, StringView B) {
    const size_t commun = std::min(A.size(), B.size());
    for (size_t i = 0; i < commun; ++i) {
        const auto a = char16_t(A[i] | 0x20), b = char16_t(B[i] | 0x20);
        if (a != b) return a < b ? -1 : 1;
    }
    return A.size() < B.size() ? -1 : A.size() > B.size() ? 1 : 0;
}

TDechiffresRecents& DechiffresRecents() {
    thread_local TDechiffresRecents recents;
    return recents;
}

} // namespace

TBytes ChiffrerTexteAComparer(StringView ATexte) {
    const std::string octets = ToUtf8(ATexte);
    TDechiffresRecents& recents = DechiffresRecents();
    recents.Reserver(1);
    const TypeGraineGenerateurChiffrement graine = GraineGenerateurChiffrement();
    TBytes bloc = ChiffrerOctetsDe(octets.data(), octets.size());
    // The text the block deciphers to: its UTF-8 bytes read back, as DechiffrerTexte reads them;
    // the text itself when it holds no surrogate, the only units UTF-8 may not give back alike.
    const bool sansSubstitut =
        std::none_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; });
    recents.Ajouter(bloc, graine, sansSubstitut ? String(ATexte) : FromUtf8(octets));
    return bloc;
}

int32_t ComparerChiffres(const TBytes& ABloc1, const TBytes& ABloc2, uint32_t AFlags) {
    if (&ABloc1 == &ABloc2 ||
        (ABloc1.size() == ABloc2.size() && MemesOctets(ABloc1.data(), ABloc2.data(), ABloc1.size())))
        return 0;
    TDechiffresRecents& recents = DechiffresRecents();
    recents.Reserver(2);
    // An index search passes the sought value second: it is the one kept apart.
    const TDechiffresRecents::TTexte texte2 = recents.TexteRetenu(ABloc2);
    const TDechiffresRecents::TTexte texte1 = recents.Texte(ABloc1);
    if ((AFlags & platform::NORM_IGNORECASE) != 0 && texte1.Alphanumerique && texte2.Alphanumerique &&
        recents.AlphanumeriquesSimples())
        return ComparerAlphanumeriquesConnus(texte1.Texte, texte2.Texte);
    return ComparerChainesLocales(texte1.Texte, texte2.Texte, AFlags);
}

void DechiffrerBrut(const uint8_t* ABloc, size_t ALongueurTotale, void* ADestination, size_t ACompte) {
    TBytes contenu;
    if (ALongueurTotale > TailleCle) {
        contenu.assign(ABloc + TailleCle, ABloc + ALongueurTotale);
        ChiffrerTampon(contenu.data(), contenu.data(), contenu.size(), ABloc, TailleCle);
    }
    auto* destination = static_cast<uint8_t*>(ADestination);
    const size_t copie = std::min(ACompte, contenu.size());
    std::copy_n(contenu.begin(), copie, destination);
    std::fill(destination + copie, destination + ACompte, uint8_t(0));
}

String DechiffrerTexteBrut(const uint8_t* ABloc, size_t ALongueurTotale) {
    const size_t taille = ALongueurTotale > TailleCle ? ALongueurTotale - TailleCle : 0;
    std::vector<uint8_t> octets(taille);
    DechiffrerBrut(ABloc, ALongueurTotale, octets.data(), taille);
    String texte;
    for (size_t i = 0; i + 1 < taille; i += 2) {
        const char16_t c = char16_t(octets[i] | octets[i + 1] << 8);
        if (c == 0) break;
        texte += c;
    }
    return texte;
}

uint32_t GraineAleatoire() {
    // The run-time library's linear congruential generator, shared by the process.
    static std::atomic<uint32_t> etat{0};
    uint32_t courant = etat.load(std::memory_order_relaxed), suivant;
    do {
        uint32_t depart = courant;
        if (depart == 0)
            depart = uint32_t(std::chrono::steady_clock::now().time_since_epoch().count() ^
                              std::chrono::system_clock::now().time_since_epoch().count());
        suivant = depart * 0x08088405u + 1;
    } while (!etat.compare_exchange_weak(courant, suivant, std::memory_order_relaxed));
    return suivant;
}
