#include "foundation/rtl/TexteCompact.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <string_view>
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
// each block and rounds it to 16 bytes (a 33-byte block takes 48), besides the 8 bytes of the
// pointer to it. Blocks up to TailleMax bytes are cut at their exact size from slabs kept for the
// process's life, each size with its list of given-back blocks, which the next block of that size
// takes. A block is known by its number: its slab's (from 1, the high 16 bits) and its place in
// the slab (the low 16 bits), so a record holds four bytes per text. Texts are made on any thread:
// one lock, taken for a run of blocks at a time by the threads' own lists (TCacheTextes).
constexpr size_t TailleTrancheTextes = TailleTrancheTextesCompacts;
constexpr uint32_t MaxTranchesTextes = 0xFFFF;

// The slabs by number. Written once each, under the pool's lock, before any block of it is
// handed out; read without it (a text reaches another thread through whatever handed its record
// over). Zero-filled at load: the pages of numbers not used are never touched.
constinit std::atomic<unsigned char*> TranchesTextes[MaxTranchesTextes + 1]{};

inline unsigned char* AdresseBlocTexte(uint32_t ANumero) {
    return TranchesTextes[ANumero >> 16].load(std::memory_order_relaxed) + (ANumero & 0xFFFF);
}

class TPoolTextes {
public:
    static constexpr size_t TailleMax = 256;

    // Blocks of one size linked through their first four bytes (the next one's number).
    struct TListe {
        uint32_t Tete = 0;
        uint32_t Nombre = 0;

        void Empiler(uint32_t ABloc) {
            std::memcpy(AdresseBlocTexte(ABloc), &Tete, sizeof Tete);
            Tete = ABloc;
            ++Nombre;
        }
        uint32_t Depiler() {
            const uint32_t bloc = Tete;
            std::memcpy(&Tete, AdresseBlocTexte(bloc), sizeof Tete);
            --Nombre;
            return bloc;
        }
    };

    uint32_t Allouer(size_t ATaille) {
        std::lock_guard verrou(FVerrou);
        if (FLibres[ATaille].Tete) return FLibres[ATaille].Depiler();
        return Couper(ATaille);
    }
    void Rendre(uint32_t ABloc, size_t ATaille) {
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
        const uint32_t tete = AListe.Tete;
        uint32_t queue = tete;
        uint32_t n = 1;
        for (uint32_t suivant; n < ANombre; ++n) {
            std::memcpy(&suivant, AdresseBlocTexte(queue), sizeof suivant);
            if (!suivant) break;
            queue = suivant;
        }
        std::memcpy(&AListe.Tete, AdresseBlocTexte(queue), sizeof AListe.Tete);
        AListe.Nombre -= n;
        std::lock_guard verrou(FVerrou);
        TListe& libres = FLibres[ATaille];
        std::memcpy(AdresseBlocTexte(queue), &libres.Tete, sizeof libres.Tete);
        libres.Tete = tete;
        libres.Nombre += n;
    }

    // Slabs made on the calling thread until ANombre wait for the next slabs cut (made outside
    // the lock, which a reading thread takes meanwhile).
    void Prevoir(uint32_t ANombre) {
        size_t manquent;
        {
            std::lock_guard verrou(FVerrou);
            manquent = FPrevues.size() < ANombre ? ANombre - FPrevues.size() : 0;
        }
        if (manquent == 0) return;
        std::vector<void*> tranches;
        tranches.reserve(manquent);
        try {
            while (tranches.size() < manquent) tranches.push_back(::operator new(TailleTrancheTextes));
            std::lock_guard verrou(FVerrou);
            FPrevues.insert(FPrevues.end(), tranches.begin(), tranches.end());
        } catch (const std::bad_alloc&) {
            for (void* t : tranches) ::operator delete(t); // none ahead: each slab made when cut
        }
    }
    // The slabs made ahead and not cut, given back.
    void LibererPrevues() {
        std::vector<void*> tranches;
        {
            std::lock_guard verrou(FVerrou);
            tranches.swap(FPrevues);
        }
        for (void* t : tranches) ::operator delete(t);
    }

private:
    // A block cut from the slab (under the lock): a slab made ahead first, else a new one. Past
    // the last slab number: std::bad_alloc, nothing changed.
    uint32_t Couper(size_t ATaille) {
        if (FReste < ATaille) {
            if (FNbTranches == MaxTranchesTextes) throw std::bad_alloc();
            unsigned char* tranche;
            if (!FPrevues.empty()) {
                tranche = static_cast<unsigned char*>(FPrevues.back());
                FPrevues.pop_back();
            } else {
                tranche = static_cast<unsigned char*>(::operator new(TailleTrancheTextes));
            }
            TranchesTextes[++FNbTranches].store(tranche, std::memory_order_relaxed);
            FPlace = 0;
            FReste = TailleTrancheTextes;
        }
        const uint32_t bloc = FNbTranches << 16 | FPlace;
        FPlace += uint32_t(ATaille);
        FReste -= ATaille;
        return bloc;
    }

    std::mutex FVerrou;
    TListe FLibres[TailleMax + 1];
    uint32_t FNbTranches = 0; // the slabs are kept reachable in TranchesTextes
    uint32_t FPlace = 0;      // in the last slab
    size_t FReste = 0;
    std::vector<void*> FPrevues; // slabs made ahead (Prevoir), the next ones cut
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
    uint32_t Allouer(size_t ATaille) {
        TPoolTextes::TListe& liste = FListes[ATaille];
        if (!liste.Tete) PoolTextesCompacts().Prendre(ATaille, liste, LotPool);
        return liste.Depiler();
    }
    void Rendre(uint32_t ABloc, size_t ATaille) {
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

inline uint32_t AllouerBlocPool(size_t ATaille) {
    return TCacheTextes::Fini ? PoolTextesCompacts().Allouer(ATaille) : CacheTextes.Allouer(ATaille);
}

void RendreBlocPool(uint32_t ABloc, size_t ATaille) {
    if (TCacheTextes::Fini)
        PoolTextesCompacts().Rendre(ABloc, ATaille);
    else
        CacheTextes.Rendre(ABloc, ATaille);
}

// A block holds at least the link of the list of given-back blocks.
size_t TailleBlocTexteCompact(size_t AUnites, bool ALarge) {
    return std::max(TailleEnteteTexteCompact(AUnites) + AUnites * (ALarge ? 2 : 1), sizeof(uint32_t));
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
    return std::max(OctetsUtilesTexteCompact(ABloc), sizeof(uint32_t));
}

// A text longer than the pool's blocks: a pool block of a zero byte (a header no text has: the
// empty text holds no block) and the address of its own block, from the general allocator.
constexpr unsigned char MarqueTexteLong = 0;
constexpr size_t TailleRenvoiTexteLong = 1 + sizeof(unsigned char*);

unsigned char* BlocTexteCompact(uint32_t ANumero) {
    unsigned char* bloc = AdresseBlocTexte(ANumero);
    if (bloc[0] == MarqueTexteLong) std::memcpy(&bloc, bloc + 1, sizeof bloc);
    return bloc;
}

// A block of ATaille bytes: its number, and in AOctets where its header and units go (a fresh
// block's bytes are anything: only a block holding a text tells its kind by its first byte).
uint32_t AllouerBlocTexteCompact(size_t ATaille, unsigned char*& AOctets) {
    if (ATaille <= TPoolTextes::TailleMax) {
        const uint32_t bloc = AllouerBlocPool(ATaille);
        AOctets = AdresseBlocTexte(bloc);
        return bloc;
    }
    const uint32_t renvoi = AllouerBlocPool(TailleRenvoiTexteLong);
    try {
        AOctets = static_cast<unsigned char*>(::operator new(ATaille));
    } catch (...) {
        RendreBlocPool(renvoi, TailleRenvoiTexteLong);
        throw;
    }
    unsigned char* adresse = AdresseBlocTexte(renvoi);
    adresse[0] = MarqueTexteLong;
    std::memcpy(adresse + 1, &AOctets, sizeof AOctets);
    return renvoi;
}
} // namespace

void PrevoirTranchesTextesCompacts(uint32_t ANombre) {
    PoolTextesCompacts().Prevoir(ANombre);
}

void LibererTranchesTextesCompactsPrevues() {
    PoolTextesCompacts().LibererPrevues();
}

const unsigned char* TTexteCompact::Octets() const {
    return BlocTexteCompact(FBloc);
}

TTexteCompact::TTexteCompact(const TTexteCompact& ASource) {
    if (!ASource.FBloc) return;
    const unsigned char* source = ASource.Octets();
    const size_t octets = OctetsUtilesTexteCompact(source);
    unsigned char* bloc;
    FBloc = AllouerBlocTexteCompact(std::max(octets, sizeof(uint32_t)), bloc);
    std::memcpy(bloc, source, octets);
}

TTexteCompact& TTexteCompact::operator=(const TTexteCompact& ASource) {
    if (this == &ASource) return *this;
    if (!ASource.FBloc) {
        Liberer();
        return *this;
    }
    const unsigned char* source = ASource.Octets();
    const size_t octets = OctetsUtilesTexteCompact(source);
    std::memcpy(Preparer(std::max(octets, sizeof(uint32_t))), source, octets);
    return *this;
}

unsigned char* TTexteCompact::Preparer(size_t ATaille) {
    if (FBloc) {
        unsigned char* tenu = BlocTexteCompact(FBloc);
        if (TailleBlocTexteCompact(tenu) == ATaille) return tenu;
    }
    unsigned char* octets;
    const uint32_t bloc = AllouerBlocTexteCompact(ATaille, octets);
    Liberer();
    FBloc = bloc;
    return octets;
}

uint32_t TTexteCompact::Entete() const {
    const TEnteteTexteCompact entete = LireEnteteTexteCompact(Octets());
    return uint32_t(entete.Unites << 1 | (entete.Large ? 1 : 0));
}

void TTexteCompact::Affecter(StringView ATexte) {
    if (ATexte.empty()) {
        Liberer();
        return;
    }
    if (ATexte.size() > MaxUnitesTexteCompact) throw std::bad_alloc();
    const bool large = !UnitesLatin1TexteCompact(ATexte);
    unsigned char* bloc = Preparer(TailleBlocTexteCompact(ATexte.size(), large));
    EcrireEnteteTexteCompact(bloc, ATexte.size(), large);
    unsigned char* unites = bloc + TailleEnteteTexteCompact(ATexte.size());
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
    if (ACount <= MaxUnitesEnteteCourt && !FBloc) {
        // A short text into an empty one (a row read into a fresh record): its block straight
        // from the pool, its one-byte header and its units.
        FBloc = AllouerBlocPool(TailleBlocTexteCompact(ACount, false));
        unsigned char* bloc = AdresseBlocTexte(FBloc);
        EcrireEnteteTexteCompact(bloc, ACount, false);
        std::memcpy(bloc + 1, AUnites, ACount);
        return;
    }
    if (ACount > MaxUnitesTexteCompact) throw std::bad_alloc();
    unsigned char* bloc = Preparer(TailleBlocTexteCompact(ACount, false));
    EcrireEnteteTexteCompact(bloc, ACount, false);
    std::memcpy(bloc + TailleEnteteTexteCompact(ACount), AUnites, ACount);
}

bool TTexteCompact::UnitesLatin1(const unsigned char*& AUnites, size_t& ACount) const {
    if (!FBloc) {
        AUnites = nullptr;
        ACount = 0;
        return true;
    }
    const unsigned char* bloc = Octets();
    const TEnteteTexteCompact entete = LireEnteteTexteCompact(bloc);
    if (entete.Large) return false;
    AUnites = bloc + entete.Taille;
    ACount = entete.Unites;
    return true;
}

void TTexteCompact::LibererBloc() noexcept {
    unsigned char* adresse = AdresseBlocTexte(FBloc);
    if (adresse[0] == MarqueTexteLong) {
        unsigned char* bloc;
        std::memcpy(&bloc, adresse + 1, sizeof bloc);
        ::operator delete(bloc);
        RendreBlocPool(FBloc, TailleRenvoiTexteLong);
    } else {
        RendreBlocPool(FBloc, TailleBlocTexteCompact(adresse));
    }
    FBloc = 0;
}

void TTexteCompact::CopierDans(String& AResultat) const {
    if (!FBloc) {
        AResultat.clear();
        return;
    }
    const unsigned char* bloc = Octets();
    const TEnteteTexteCompact entete = LireEnteteTexteCompact(bloc);
    const size_t n = entete.Unites;
    const unsigned char* unites = bloc + entete.Taille;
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

size_t TTexteCompact::Hachage() const {
    if (!FBloc) return 0;
    const unsigned char* octets = Octets();
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(octets), OctetsUtilesTexteCompact(octets)));
}

bool TTexteCompact::operator==(const TTexteCompact& AAutre) const {
    if (FBloc == AAutre.FBloc) return true;
    if (!FBloc || !AAutre.FBloc) return false;
    // The form follows from the units: equal texts have equal blocks, headers included.
    const unsigned char* a = Octets();
    const unsigned char* b = AAutre.Octets();
    const size_t octets = OctetsUtilesTexteCompact(a);
    return octets == OctetsUtilesTexteCompact(b) && std::memcmp(a, b, octets) == 0;
}

bool TTexteCompact::operator==(StringView ATexte) const {
    if (ATexte.size() != size()) return false;
    if (!FBloc) return true;
    const unsigned char* bloc = Octets();
    const TEnteteTexteCompact entete = LireEnteteTexteCompact(bloc);
    const unsigned char* unites = bloc + entete.Taille;
    if (entete.Large) return std::memcmp(unites, ATexte.data(), ATexte.size() * 2) == 0;
    return std::equal(ATexte.begin(), ATexte.end(), unites, [](char16_t c, unsigned char u) { return c == u; });
}
