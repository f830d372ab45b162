#include "data/xi/NumerosLibresXi.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {
// The largest journal kept between outermost levels (512 KiB of records).
constexpr size_t MaxJournalGarde = size_t(1) << 16;

// The position (from 0) of the ARang-th set bit (from 1) of AMot; it has that many.
uint32_t BitDeRang(uint64_t AMot, uint32_t ARang) {
    uint32_t base = 0;
    for (uint32_t n; ARang > (n = uint32_t(std::popcount(uint8_t(AMot)))); AMot >>= 8, base += 8) ARang -= n;
    for (;; AMot >>= 1, ++base)
        if ((AMot & 1) && --ARang == 0) return base;
}

// Bits [ABas, AHaut) of a word, AHaut <= 64.
uint64_t Masque(uint32_t ABas, uint32_t AHaut) {
    const uint64_t haut = AHaut == 64 ? ~uint64_t(0) : (uint64_t(1) << AHaut) - 1;
    return haut & ~((uint64_t(1) << ABas) - 1);
}
} // namespace

bool TNumerosLibresXi::Contains(uint32_t ANumero) const {
    if (ANumero == 0) return false;
    const uint32_t i = ANumero - 1;
    return i / 64 < FMots.size() && (FMots[i / 64] >> (i % 64) & 1);
}

uint32_t TNumerosLibresXi::NombreAvant(uint32_t ANumero) const {
    if (FNombre == 0 || ANumero <= FPlusPetit) return 0;
    if (ANumero > FPlusGrand) return FNombre;
    const uint32_t i = ANumero - 1, mot = i / 64, bloc = mot / MotsParBloc;
    uint32_t n = LibresAvantBloc(bloc);
    for (uint32_t m = bloc * MotsParBloc; m < mot; ++m) n += uint32_t(std::popcount(FMots[m]));
    return n + uint32_t(std::popcount(FMots[mot] & Masque(0, i % 64)));
}

uint32_t TNumerosLibresXi::NonLibreDeRang(uint32_t ARang) const {
    // Fewer numbers not free lie below the highest free one than ARang: it is past them all.
    if (FNombre == 0 || ARang > FPlusGrand - FNombre) return ARang + FNombre;
    return DeRang<false>(ARang);
}

uint32_t TNumerosLibresXi::LibreDeRang(uint32_t ARang) const { return DeRang<true>(ARang); }

template <bool ALibres>
uint32_t TNumerosLibresXi::DeRang(uint32_t ARang) const {
    // The blocks whose numbers of the kind are fewer than the rank remaining, then the words.
    const uint32_t nbBlocs = NbBlocs();
    uint32_t bloc = 0, reste = ARang;
    for (uint32_t pas = std::bit_floor(nbBlocs); pas > 0; pas >>= 1)
        if (bloc + pas <= nbBlocs) {
            // FArbre[bloc + pas] counts the free numbers of the pas blocks after bloc.
            const uint32_t n = ALibres ? FArbre[bloc + pas] : pas * NumerosParBloc - FArbre[bloc + pas];
            if (n < reste) {
                bloc += pas;
                reste -= n;
            }
        }
    for (uint32_t mot = bloc * MotsParBloc;; ++mot) {
        const uint64_t bits = ALibres ? FMots[mot] : ~FMots[mot];
        const auto n = uint32_t(std::popcount(bits));
        if (reste <= n) return mot * 64 + BitDeRang(bits, reste) + 1;
        reste -= n;
    }
}

std::vector<uint32_t> TNumerosLibresXi::Items() const {
    std::vector<uint32_t> numeros;
    numeros.reserve(FNombre);
    for (uint32_t mot = 0; mot < FMots.size(); ++mot)
        for (uint64_t m = FMots[mot]; m != 0; m &= m - 1) numeros.push_back(mot * 64 + uint32_t(std::countr_zero(m)) + 1);
    return numeros;
}

void TNumerosLibresXi::Ajouter(uint32_t ANumero) {
    assert(ANumero > 0 && !Contains(ANumero));
    Assurer(ANumero);
    Changer(ANumero, 1, true);
    Journaliser(ANumero, 1, true);
    if (FNombre == 1) {
        FPlusPetit = FPlusGrand = ANumero;
    } else {
        FPlusPetit = std::min(FPlusPetit, ANumero);
        FPlusGrand = std::max(FPlusGrand, ANumero);
    }
}

void TNumerosLibresXi::RetirerPlusPetit() {
    assert(FNombre > 0);
    const uint32_t numero = FPlusPetit;
    Changer(numero, 1, false);
    Journaliser(numero, 1, false);
    if (FNombre == 0) {
        FPlusPetit = FPlusGrand = 0;
        return;
    }
    // The next one is above: most often in the same word.
    const uint32_t mot = (numero - 1) / 64;
    if (const uint64_t suite = FMots[mot] & ~Masque(0, (numero - 1) % 64))
        FPlusPetit = mot * 64 + uint32_t(std::countr_zero(suite)) + 1;
    else
        FPlusPetit = LibreDeRang(1);
}

uint32_t TNumerosLibresXi::RetirerSuiteSous(uint32_t ANumero) {
    if (ANumero < 2 || !Contains(ANumero - 1)) return 0;
    // The run of set bits that ends at the bit of ANumero - 1, counted a word at a time.
    uint32_t nombre = 0;
    for (int64_t i = int64_t(ANumero) - 2; i >= 0;) {
        const uint32_t position = uint32_t(i % 64);
        const auto suite = uint32_t(std::countl_one(FMots[size_t(i / 64)] << (63 - position)));
        nombre += suite;
        if (suite <= position) break;
        i -= suite;
    }
    const uint32_t premier = ANumero - nombre;
    Changer(premier, nombre, false);
    Journaliser(premier, nombre, false);
    if (FNombre == 0) {
        FPlusPetit = FPlusGrand = 0;
    } else {
        if (FPlusGrand >= premier && FPlusGrand < ANumero) FPlusGrand = LibreDeRang(FNombre);
        if (FPlusPetit >= premier && FPlusPetit < ANumero) FPlusPetit = LibreDeRang(1);
    }
    return nombre;
}

void TNumerosLibresXi::Clear() {
    if (FDebutsNiveaux.empty()) {
        FMots = {};
        FArbre = {0};
    } else if (FNombre > 0) {
        // Each run of free numbers as one record.
        for (uint32_t mot = 0; mot < FMots.size(); ++mot)
            for (uint64_t m = FMots[mot]; m != 0;) {
                const auto bas = uint32_t(std::countr_zero(m));
                const auto nb = uint32_t(std::countr_one(m >> bas));
                Journaliser(mot * 64 + bas + 1, nb, false);
                m &= ~Masque(bas, bas + nb);
            }
        std::fill(FMots.begin(), FMots.end(), 0);
        std::fill(FArbre.begin(), FArbre.end(), 0);
    }
    FNombre = FPlusPetit = FPlusGrand = 0;
}

void TNumerosLibresXi::InitTrans() {
    FDebutsNiveaux.push_back(uint32_t(FJournal.size()));
}

void TNumerosLibresXi::Commit() {
    assert(!FDebutsNiveaux.empty());
    FDebutsNiveaux.pop_back();
    if (!FDebutsNiveaux.empty()) return;
    FJournal.clear();
    if (FJournal.capacity() > MaxJournalGarde) FJournal = {};
}

void TNumerosLibresXi::Rollback() {
    assert(!FDebutsNiveaux.empty());
    const uint32_t debut = FDebutsNiveaux.back();
    FDebutsNiveaux.pop_back();
    for (size_t i = FJournal.size(); i > debut; --i) {
        const TypeChangement& c = FJournal[i - 1];
        Changer(c.Premier, c.Nombre, !c.Libere);
    }
    FJournal.resize(debut);
    if (FDebutsNiveaux.empty() && FJournal.capacity() > MaxJournalGarde) FJournal = {};
    RecalculerBornes();
}

void TNumerosLibresXi::Assurer(uint32_t ANumero) {
    const uint32_t mot = (ANumero - 1) / 64;
    if (mot < FMots.size()) return;
    const uint32_t nbBlocs = std::max(mot / MotsParBloc + 1, 2 * NbBlocs());
    FMots.resize(size_t(nbBlocs) * MotsParBloc, 0);
    ConstruireArbre();
}

void TNumerosLibresXi::ConstruireArbre() {
    const uint32_t nbBlocs = uint32_t(FMots.size() / MotsParBloc);
    FArbre.assign(size_t(nbBlocs) + 1, 0);
    for (uint32_t b = 0; b < nbBlocs; ++b)
        for (uint32_t m = 0; m < MotsParBloc; ++m) FArbre[b + 1] += uint32_t(std::popcount(FMots[b * MotsParBloc + m]));
    for (uint32_t i = 1; i <= nbBlocs; ++i)
        if (const uint32_t parent = i + (i & (0 - i)); parent <= nbBlocs) FArbre[parent] += FArbre[i];
}

void TNumerosLibresXi::AjouterAuBloc(uint32_t ABloc, int32_t ADelta) {
    const uint32_t nbBlocs = NbBlocs();
    for (uint32_t i = ABloc + 1; i <= nbBlocs; i += i & (0 - i)) FArbre[i] += uint32_t(ADelta);
}

uint32_t TNumerosLibresXi::LibresAvantBloc(uint32_t ABloc) const {
    uint32_t n = 0;
    for (uint32_t i = ABloc; i > 0; i &= i - 1) n += FArbre[i];
    return n;
}

void TNumerosLibresXi::Changer(uint32_t APremier, uint32_t ANombre, bool ALibre) {
    uint32_t i = APremier - 1;
    const uint32_t fin = i + ANombre;
    const int32_t signe = ALibre ? 1 : -1;
    uint32_t bloc = i / NumerosParBloc;
    int32_t delta = 0;
    while (i < fin) {
        const uint32_t mot = i / 64, bas = i % 64, haut = std::min<uint32_t>(64, bas + (fin - i));
        const uint64_t masque = Masque(bas, haut);
        assert((FMots[mot] & masque) == (ALibre ? 0 : masque));
        if (mot / MotsParBloc != bloc) {
            AjouterAuBloc(bloc, delta);
            bloc = mot / MotsParBloc;
            delta = 0;
        }
        if (ALibre)
            FMots[mot] |= masque;
        else
            FMots[mot] &= ~masque;
        delta += signe * int32_t(haut - bas);
        i += haut - bas;
    }
    AjouterAuBloc(bloc, delta);
    FNombre = ALibre ? FNombre + ANombre : FNombre - ANombre;
}

void TNumerosLibresXi::Journaliser(uint32_t APremier, uint32_t ANombre, bool ALibre) {
    if (FDebutsNiveaux.empty()) return;
    if (FJournal.size() > FDebutsNiveaux.back()) {
        TypeChangement& dernier = FJournal.back();
        if (dernier.Libere == uint32_t(ALibre)) {
            if (dernier.Premier + dernier.Nombre == APremier) {
                dernier.Nombre += ANombre;
                return;
            }
            if (APremier + ANombre == dernier.Premier) {
                dernier.Premier = APremier;
                dernier.Nombre += ANombre;
                return;
            }
        }
    }
    FJournal.push_back({APremier, ANombre, uint32_t(ALibre)});
}

void TNumerosLibresXi::RecalculerBornes() {
    FPlusPetit = FNombre ? LibreDeRang(1) : 0;
    FPlusGrand = FNombre ? LibreDeRang(FNombre) : 0;
}
