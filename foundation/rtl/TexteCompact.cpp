#include "foundation/rtl/TexteCompact.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {
constexpr size_t TailleEntete = sizeof(uint32_t);

bool UnitesLatin1(StringView ATexte) {
    return std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c < 0x100; });
}
} // namespace

TTexteCompact::TTexteCompact(const TTexteCompact& ASource) {
    if (!ASource.FBloc) return;
    const uint32_t entete = ASource.Entete();
    const size_t taille = TailleEntete + (entete >> 1) * ((entete & 1) ? 2 : 1);
    FBloc = static_cast<unsigned char*>(::operator new(taille));
    std::memcpy(FBloc, ASource.FBloc, taille);
}

TTexteCompact& TTexteCompact::operator=(const TTexteCompact& ASource) {
    if (this != &ASource) *this = TTexteCompact(ASource);
    return *this;
}

uint32_t TTexteCompact::Entete() const {
    uint32_t entete;
    std::memcpy(&entete, FBloc, sizeof entete);
    return entete;
}

void TTexteCompact::Affecter(StringView ATexte) {
    Liberer();
    if (ATexte.empty()) return;
    if (ATexte.size() > UINT32_MAX >> 1) throw std::bad_alloc();
    const bool large = !UnitesLatin1(ATexte);
    const uint32_t entete = uint32_t(ATexte.size()) << 1 | (large ? 1 : 0);
    auto* bloc = static_cast<unsigned char*>(::operator new(TailleEntete + ATexte.size() * (large ? 2 : 1)));
    std::memcpy(bloc, &entete, sizeof entete);
    if (large)
        std::memcpy(bloc + TailleEntete, ATexte.data(), ATexte.size() * 2);
    else
        std::transform(ATexte.begin(), ATexte.end(), bloc + TailleEntete,
                       [](char16_t c) { return static_cast<unsigned char>(c); });
    FBloc = bloc;
}

void TTexteCompact::Liberer() noexcept {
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
    const unsigned char* unites = FBloc + TailleEntete;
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
           std::memcmp(FBloc + TailleEntete, AAutre.FBloc + TailleEntete, (entete >> 1) * ((entete & 1) ? 2 : 1)) == 0;
}

bool TTexteCompact::operator==(StringView ATexte) const {
    if (ATexte.size() != size()) return false;
    if (!FBloc) return true;
    const unsigned char* unites = FBloc + TailleEntete;
    if (Entete() & 1) return std::memcmp(unites, ATexte.data(), ATexte.size() * 2) == 0;
    return std::equal(ATexte.begin(), ATexte.end(), unites, [](char16_t c, unsigned char u) { return c == u; });
}
