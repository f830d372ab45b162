#include "foundation/rtl/TexteCompact.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace {
// The header: one byte for texts of up to 63 units (nearly every text of a row), else four.
//
//     short: | units << 2 | 0 | wide |                 (1 byte)
//     long:  | units << 2 | 1 | wide | (little-endian)  (4 bytes)
constexpr size_t MaxUnitesEnteteCourt = 63;
constexpr size_t MaxUnitesTexteCompact = UINT32_MAX >> 2;

size_t TailleEnteteTexteCompact(size_t AUnites) {
    return AUnites <= MaxUnitesEnteteCourt ? 1 : 4;
}

struct TEnteteTexteCompact {
    size_t Unites;
    bool Large;
    size_t Taille; // of the header, in bytes
};

TEnteteTexteCompact LireEnteteTexteCompact(const unsigned char* ABloc) {
    if (!(ABloc[0] & 2)) return {size_t(ABloc[0] >> 2), bool(ABloc[0] & 1), 1};
    const uint32_t mot = uint32_t(ABloc[0]) | uint32_t(ABloc[1]) << 8 | uint32_t(ABloc[2]) << 16 |
                         uint32_t(ABloc[3]) << 24;
    return {size_t(mot >> 2), bool(mot & 1), 4};
}

void EcrireEnteteTexteCompact(unsigned char* ABloc, size_t AUnites, bool ALarge) {
    if (AUnites <= MaxUnitesEnteteCourt) {
        ABloc[0] = static_cast<unsigned char>(AUnites << 2 | (ALarge ? 1 : 0));
        return;
    }
    const uint32_t mot = uint32_t(AUnites) << 2 | 2 | (ALarge ? 1 : 0);
    for (int i = 0; i < 4; ++i) ABloc[i] = static_cast<unsigned char>(mot >> (8 * i));
}

bool UnitesLatin1TexteCompact(StringView ATexte) {
    return std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c < 0x100; });
}

// The blocks of the texts. A row's text is short, and the general allocator adds a size word to
// each block and rounds it to 16 bytes (a 33-byte block takes 48). Blocks up to TailleMax bytes
// are cut at their exact size from slabs kept for the process's life, each size with its list
// of given-back blocks, which the next block of that size takes. Texts are made on any thread:
// one lock, taken for a run of blocks at a time by the threads' own lists (TCacheTextes).
class TPoolTextes {
public:
    static constexpr size_t TailleMax = 256;

    // Blocks of one size linked through their first bytes.
    struct TListe {
        void* Tete = nullptr;
        uint32_t Nombre = 0;

        void Empiler(void* ABloc) {
            std::memcpy(ABloc, &Tete, sizeof(void*));
            Tete = ABloc;
            ++Nombre;
        }
        void* Depiler() {
            void* bloc = Tete;
            std::memcpy(&Tete, bloc, sizeof(void*));
            --Nombre;
            return bloc;
        }
    };

    void* Allouer(size_t ATaille) {
        std::lock_guard verrou(FVerrou);
        if (FLibres[ATaille].Tete) return FLibres[ATaille].Depiler();
        return Couper(ATaille);
    }
    void Rendre(void* ABloc, size_t ATaille) {
        std::lock_guard verrou(FVerrou);
        FLibres[ATaille].Empiler(ABloc);
    }
    // Up to ANombre blocks of ATaille bytes into AListe, at least one: given-back ones first,
    // else cut from the slab (a new one only when not one fits).
    void Prendre(size_t ATaille, TListe& AListe, uint32_t ANombre) {
        std::lock_guard verrou(FVerrou);
        TListe& libres = FLibres[ATaille];
        while (AListe.Nombre < ANombre && libres.Tete) AListe.Empiler(libres.Depiler());
        if (AListe.Nombre > 0) return;
        AListe.Empiler(Couper(ATaille));
        while (AListe.Nombre < ANombre && FReste >= ATaille) AListe.Empiler(Couper(ATaille));
    }
    // The first ANombre blocks of AListe given back at once (all of them when it holds fewer).
    void RendreDebut(size_t ATaille, TListe& AListe, uint32_t ANombre) {
        if (!AListe.Tete) return;
        void* tete = AListe.Tete;
        void* queue = tete;
        uint32_t n = 1;
        for (void* suivant; n < ANombre; ++n) {
            std::memcpy(&suivant, queue, sizeof(void*));
            if (!suivant) break;
            queue = suivant;
        }
        std::memcpy(&AListe.Tete, queue, sizeof(void*));
        AListe.Nombre -= n;
        std::lock_guard verrou(FVerrou);
        TListe& libres = FLibres[ATaille];
        std::memcpy(queue, &libres.Tete, sizeof(void*));
        libres.Tete = tete;
        libres.Nombre += n;
    }

private:
    static constexpr size_t TailleTranche = 64 * 1024;

    // A block cut from the slab (under the lock).
    void* Couper(size_t ATaille) {
        if (FReste < ATaille) {
            FTranches.push_back(nullptr); // may raise before the slab is taken
            FCourant = static_cast<unsigned char*>(::operator new(TailleTranche));
            FTranches.back() = FCourant;
            FReste = TailleTranche;
        }
        void* bloc = FCourant;
        FCourant += ATaille;
        FReste -= ATaille;
        return bloc;
    }

    std::mutex FVerrou;
    TListe FLibres[TailleMax + 1];
    std::vector<void*> FTranches; // kept reachable: a leak check sees no lost slab
    unsigned char* FCourant = nullptr;
    size_t FReste = 0;
};

// Never destroyed: texts of static records go back to it at exit.
TPoolTextes& PoolTextesCompacts() {
    static TPoolTextes* pool = new TPoolTextes;
    return *pool;
}

// A thread's own given-back blocks, per size: a text freed and the next of its size made on the
// same thread (a table emptied then read again, a row's text replaced) take no lock. The pool
// gives a thread LotPool blocks at a time; a thread that holds more than GardeParTaille of a size
// gives LotPool of them back, and all of them when it ends, so that a thread keeps little.
class TCacheTextes {
public:
    static constexpr uint32_t LotPool = 64;
    static constexpr uint32_t GardeParTaille = 2 * LotPool;

    ~TCacheTextes() {
        Fini = true;
        for (size_t taille = 0; taille <= TPoolTextes::TailleMax; ++taille)
            while (FListes[taille].Tete) PoolTextesCompacts().RendreDebut(taille, FListes[taille], UINT32_MAX);
    }
    void* Allouer(size_t ATaille) {
        TPoolTextes::TListe& liste = FListes[ATaille];
        if (!liste.Tete) PoolTextesCompacts().Prendre(ATaille, liste, LotPool);
        return liste.Depiler();
    }
    void Rendre(void* ABloc, size_t ATaille) {
        TPoolTextes::TListe& liste = FListes[ATaille];
        liste.Empiler(ABloc);
        if (liste.Nombre > GardeParTaille) PoolTextesCompacts().RendreDebut(ATaille, liste, LotPool);
    }

    // Set once the thread's lists went back to the pool: a text freed later on this thread (a
    // static record's, at exit) goes to the pool itself. A plain flag, readable to the end.
    static thread_local inline bool Fini = false;

private:
    TPoolTextes::TListe FListes[TPoolTextes::TailleMax + 1];
};

thread_local TCacheTextes CacheTextes;

void* AllouerBlocPool(size_t ATaille) {
    return TCacheTextes::Fini ? PoolTextesCompacts().Allouer(ATaille) : CacheTextes.Allouer(ATaille);
}

void RendreBlocPool(void* ABloc, size_t ATaille) {
    if (TCacheTextes::Fini)
        PoolTextesCompacts().Rendre(ABloc, ATaille);
    else
        CacheTextes.Rendre(ABloc, ATaille);
}

// A block holds at least the link of the list of given-back blocks.
size_t TailleBlocTexteCompact(size_t AUnites, bool ALarge) {
    return std::max(TailleEnteteTexteCompact(AUnites) + AUnites * (ALarge ? 2 : 1), sizeof(void*));
}

// The header and the units of a block: what a copy takes of it. Read from the first byte for the
// short form, on the path of every copy of a row's text.
size_t OctetsUtilesTexteCompact(const unsigned char* ABloc) {
    if (!(ABloc[0] & 2)) [[likely]]
        return 1 + (size_t(ABloc[0] >> 2) << (ABloc[0] & 1));
    const TEnteteTexteCompact entete = LireEnteteTexteCompact(ABloc);
    return entete.Taille + (entete.Unites << (entete.Large ? 1 : 0));
}

size_t TailleBlocTexteCompact(const unsigned char* ABloc) {
    return std::max(OctetsUtilesTexteCompact(ABloc), sizeof(void*));
}

unsigned char* AllouerBlocTexteCompact(size_t ATaille) {
    return static_cast<unsigned char*>(ATaille <= TPoolTextes::TailleMax ? AllouerBlocPool(ATaille)
                                                                           : ::operator new(ATaille));
}
} // namespace

TTexteCompact::TTexteCompact(const TTexteCompact& ASource) {
    if (!ASource.FBloc) return;
    const size_t octets = OctetsUtilesTexteCompact(ASource.FBloc);
    FBloc = AllouerBlocTexteCompact(std::max(octets, sizeof(void*)));
    std::memcpy(FBloc, ASource.FBloc, octets);
}

TTexteCompact& TTexteCompact::operator=(const TTexteCompact& ASource) {
    if (this == &ASource) return *this;
    if (!ASource.FBloc) {
        Liberer();
        return *this;
    }
    const size_t octets = OctetsUtilesTexteCompact(ASource.FBloc);
    Preparer(std::max(octets, sizeof(void*)));
    std::memcpy(FBloc, ASource.FBloc, octets);
    return *this;
}

void TTexteCompact::Preparer(size_t ATaille) {
    if (FBloc && TailleBlocTexteCompact(FBloc) == ATaille) return;
    unsigned char* bloc = AllouerBlocTexteCompact(ATaille);
    Liberer();
    FBloc = bloc;
}

uint32_t TTexteCompact::Entete() const {
    const TEnteteTexteCompact entete = LireEnteteTexteCompact(FBloc);
    return uint32_t(entete.Unites << 1 | (entete.Large ? 1 : 0));
}

void TTexteCompact::Affecter(StringView ATexte) {
    if (ATexte.empty()) {
        Liberer();
        return;
    }
    if (ATexte.size() > MaxUnitesTexteCompact) throw std::bad_alloc();
    const bool large = !UnitesLatin1TexteCompact(ATexte);
    Preparer(TailleBlocTexteCompact(ATexte.size(), large));
    EcrireEnteteTexteCompact(FBloc, ATexte.size(), large);
    unsigned char* unites = FBloc + TailleEnteteTexteCompact(ATexte.size());
    if (large)
        std::memcpy(unites, ATexte.data(), ATexte.size() * 2);
    else
        std::transform(ATexte.begin(), ATexte.end(), unites, [](char16_t c) { return static_cast<unsigned char>(c); });
}

void TTexteCompact::AffecterLatin1(const unsigned char* AUnites, size_t ACount) {
    if (ACount == 0) {
        Liberer();
        return;
    }
    if (ACount > MaxUnitesTexteCompact) throw std::bad_alloc();
    Preparer(TailleBlocTexteCompact(ACount, false));
    EcrireEnteteTexteCompact(FBloc, ACount, false);
    std::memcpy(FBloc + TailleEnteteTexteCompact(ACount), AUnites, ACount);
}

bool TTexteCompact::UnitesLatin1(const unsigned char*& AUnites, size_t& ACount) const {
    if (!FBloc) {
        AUnites = nullptr;
        ACount = 0;
        return true;
    }
    const TEnteteTexteCompact entete = LireEnteteTexteCompact(FBloc);
    if (entete.Large) return false;
    AUnites = FBloc + entete.Taille;
    ACount = entete.Unites;
    return true;
}

void TTexteCompact::LibererBloc() noexcept {
    const size_t taille = TailleBlocTexteCompact(FBloc);
    if (taille <= TPoolTextes::TailleMax)
        RendreBlocPool(FBloc, taille);
    else
        ::operator delete(FBloc);
    FBloc = nullptr;
}

void TTexteCompact::CopierDans(String& AResultat) const {
    if (!FBloc) {
        AResultat.clear();
        return;
    }
    const TEnteteTexteCompact entete = LireEnteteTexteCompact(FBloc);
    const size_t n = entete.Unites;
    const unsigned char* unites = FBloc + entete.Taille;
    if (entete.Large) {
        AResultat.resize(n);
        std::memcpy(AResultat.data(), unites, n * 2);
    } else {
        AResultat.assign(unites, unites + n);
    }
}

String TTexteCompact::Texte() const {
    String r;
    CopierDans(r);
    return r;
}

bool TTexteCompact::operator==(const TTexteCompact& AAutre) const {
    if (FBloc == AAutre.FBloc) return true;
    if (!FBloc || !AAutre.FBloc) return false;
    // The form follows from the units: equal texts have equal blocks, headers included.
    const size_t octets = OctetsUtilesTexteCompact(FBloc);
    return octets == OctetsUtilesTexteCompact(AAutre.FBloc) && std::memcmp(FBloc, AAutre.FBloc, octets) == 0;
}

bool TTexteCompact::operator==(StringView ATexte) const {
    if (ATexte.size() != size()) return false;
    if (!FBloc) return true;
    const TEnteteTexteCompact entete = LireEnteteTexteCompact(FBloc);
    const unsigned char* unites = FBloc + entete.Taille;
    if (entete.Large) return std::memcmp(unites, ATexte.data(), ATexte.size() * 2) == 0;
    return std::equal(ATexte.begin(), ATexte.end(), unites, [](char16_t c, unsigned char u) { return c == u; });
}
