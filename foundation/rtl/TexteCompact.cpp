#include "foundation/rtl/TexteCompact.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace {
constexpr size_t TailleEnteteTexteCompact = sizeof(uint32_t);

bool UnitesLatin1TexteCompact(StringView ATexte) {
    return std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c < 0x100; });
}

// The blocks of the texts. A row's text is short, and the general allocator adds a size word to
// each block and rounds it to 16 bytes (a 33-byte block takes 48). Blocks up to TailleMax bytes
// are cut at their exact size from slabs kept for the process's life, each size with its list
// of given-back blocks, which the next block of that size takes. Texts are made on any thread:
// one lock.
class TPoolTextes {
public:
    static constexpr size_t TailleMax = 256;

    void* Allouer(size_t ATaille) {
        std::lock_guard verrou(FVerrou);
        if (void* libre = FLibres[ATaille]) {
            std::memcpy(&FLibres[ATaille], libre, sizeof(void*));
            return libre;
        }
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
    void Rendre(void* ABloc, size_t ATaille) {
        std::lock_guard verrou(FVerrou);
        std::memcpy(ABloc, &FLibres[ATaille], sizeof(void*));
        FLibres[ATaille] = ABloc;
    }

private:
    static constexpr size_t TailleTranche = 64 * 1024;

    std::mutex FVerrou;
    void* FLibres[TailleMax + 1] = {};
    std::vector<void*> FTranches; // kept reachable: a leak check sees no lost slab
    unsigned char* FCourant = nullptr;
    size_t FReste = 0;
};

// Never destroyed: texts of static records go back to it at exit.
TPoolTextes& PoolTextesCompacts() {
    static TPoolTextes* pool = new TPoolTextes;
    return *pool;
}

// A block holds at least the link of the list of given-back blocks.
size_t TailleBlocTexteCompact(size_t AUnites, bool ALarge) {
    return std::max(TailleEnteteTexteCompact + AUnites * (ALarge ? 2 : 1), sizeof(void*));
}

unsigned char* AllouerBlocTexteCompact(size_t ATaille) {
    return static_cast<unsigned char*>(ATaille <= TPoolTextes::TailleMax ? PoolTextesCompacts().Allouer(ATaille)
                                                                           : ::operator new(ATaille));
}
} // namespace

TTexteCompact::TTexteCompact(const TTexteCompact& ASource) {
    if (!ASource.FBloc) return;
    const uint32_t entete = ASource.Entete();
    const size_t unites = entete >> 1;
    FBloc = AllouerBlocTexteCompact(TailleBlocTexteCompact(unites, entete & 1));
    std::memcpy(FBloc, ASource.FBloc, TailleEnteteTexteCompact + unites * ((entete & 1) ? 2 : 1));
}

TTexteCompact& TTexteCompact::operator=(const TTexteCompact& ASource) {
    if (this == &ASource) return *this;
    if (!ASource.FBloc) {
        Liberer();
        return *this;
    }
    const uint32_t entete = ASource.Entete();
    const size_t unites = entete >> 1;
    Preparer(TailleBlocTexteCompact(unites, entete & 1));
    std::memcpy(FBloc, ASource.FBloc, TailleEnteteTexteCompact + unites * ((entete & 1) ? 2 : 1));
    return *this;
}

void TTexteCompact::Preparer(size_t ATaille) {
    if (FBloc) {
        const uint32_t entete = Entete();
        if (TailleBlocTexteCompact(entete >> 1, entete & 1) == ATaille) return;
    }
    unsigned char* bloc = AllouerBlocTexteCompact(ATaille);
    Liberer();
    FBloc = bloc;
}

uint32_t TTexteCompact::Entete() const {
    uint32_t entete;
    std::memcpy(&entete, FBloc, sizeof entete);
    return entete;
}

void TTexteCompact::Affecter(StringView ATexte) {
    if (ATexte.empty()) {
        Liberer();
        return;
    }
    if (ATexte.size() > UINT32_MAX >> 1) throw std::bad_alloc();
    const bool large = !UnitesLatin1TexteCompact(ATexte);
    const uint32_t entete = uint32_t(ATexte.size()) << 1 | (large ? 1 : 0);
    Preparer(TailleBlocTexteCompact(ATexte.size(), large));
    std::memcpy(FBloc, &entete, sizeof entete);
    if (large)
        std::memcpy(FBloc + TailleEnteteTexteCompact, ATexte.data(), ATexte.size() * 2);
    else
        std::transform(ATexte.begin(), ATexte.end(), FBloc + TailleEnteteTexteCompact,
                       [](char16_t c) { return static_cast<unsigned char>(c); });
}

void TTexteCompact::Liberer() noexcept {
    if (!FBloc) return;
    const uint32_t entete = Entete();
    const size_t taille = TailleBlocTexteCompact(entete >> 1, entete & 1);
    if (taille <= TPoolTextes::TailleMax)
        PoolTextesCompacts().Rendre(FBloc, taille);
    else
        ::operator delete(FBloc);
    FBloc = nullptr;
}

void TTexteCompact::CopierDans(String& AResultat) const {
    if (!FBloc) {
        AResultat.clear();
        return;
    }
    const uint32_t entete = Entete();
    const size_t n = entete >> 1;
    const unsigned char* unites = FBloc + TailleEnteteTexteCompact;
    if (entete & 1) {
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
    // The form follows from the units: equal texts have equal blocks.
    const uint32_t entete = Entete();
    return entete == AAutre.Entete() &&
           std::memcmp(FBloc + TailleEnteteTexteCompact, AAutre.FBloc + TailleEnteteTexteCompact, (entete >> 1) * ((entete & 1) ? 2 : 1)) == 0;
}

bool TTexteCompact::operator==(StringView ATexte) const {
    if (ATexte.size() != size()) return false;
    if (!FBloc) return true;
    const unsigned char* unites = FBloc + TailleEnteteTexteCompact;
    if (Entete() & 1) return std::memcmp(unites, ATexte.data(), ATexte.size() * 2) == 0;
    return std::equal(ATexte.begin(), ATexte.end(), unites, [](char16_t c, unsigned char u) { return c == u; });
}
