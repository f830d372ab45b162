#include "foundation/crypto/LoginChiffre.h"

#include "foundation/crypto/Chiffrement.h"
#include "foundation/crypto/Hexa.h"
#include "foundation/text/Comparaisons.h"

#include <type_traits>

namespace {

constexpr size_t TailleMode = sizeof(uint32_t);

TBytes ChiffrerSansBlancs(StringView ATexte) {
    return ChiffrerTexte(Trim(ATexte));
}

TBytes ReChiffrerAncien(const void* AAncien, size_t ATaille) {
    return ChiffrerSansBlancs(DechiffrerTexteBrut(static_cast<const uint8_t*>(AAncien), ATaille));
}

} // namespace

template <class T, uint32_t AModeDefaut>
void TValeurChiffree<T, AModeDefaut>::DeChaine(StringView ATexte) {
    // A login is made to be looked for in the login index at once; a password is not compared.
    if constexpr (std::is_same_v<T, TypeLoginChiffre>)
        FValeurChiffree = ChiffrerTexteAComparer(Trim(ATexte));
    else
        FValeurChiffree = ChiffrerSansBlancs(ATexte);
    FModeComparaison = AModeDefaut;
}

template <class T, uint32_t AModeDefaut>
String TValeurChiffree<T, AModeDefaut>::EnChaine() const {
    return DechiffrerTexte(FValeurChiffree);
}

template <class T, uint32_t AModeDefaut>
String TValeurChiffree<T, AModeDefaut>::EnChaineOuVide() const {
    if (FValeurChiffree.empty()) return {};
    try {
        return EnChaine();
    } catch (const Exception&) {
        return {};
    }
}

template <class T, uint32_t AModeDefaut>
String TValeurChiffree<T, AModeDefaut>::EnChaineNormalisee() const {
    return NormaliserChaineSelonMode(EnChaine(), FModeComparaison);
}

template <class T, uint32_t AModeDefaut>
String TValeurChiffree<T, AModeDefaut>::EnChaineHexa() const {
    uint8_t mode[TailleMode];
    for (size_t i = 0; i < TailleMode; ++i) mode[i] = uint8_t(FModeComparaison >> (8 * i));
    return OctetsEnHexa(FValeurChiffree.data(), FValeurChiffree.size()) + OctetsEnHexa(mode, TailleMode);
}

template <class T, uint32_t AModeDefaut>
void TValeurChiffree<T, AModeDefaut>::DeChaineHexa(StringView ATexte) {
    const size_t chiffresMode = 2 * TailleMode;
    if (ATexte.size() < chiffresMode || ATexte.size() % 2 != 0) throw EConvertError(RS_HexaIncorrect);
    TBytes valeur((ATexte.size() - chiffresMode) / 2);
    uint8_t mode[TailleMode];
    HexaEnOctets(ATexte.substr(0, ATexte.size() - chiffresMode), valeur.data(), valeur.size());
    HexaEnOctets(ATexte.substr(ATexte.size() - chiffresMode), mode, TailleMode);
    FValeurChiffree = std::move(valeur);
    FModeComparaison = uint32_t(mode[0]) | uint32_t(mode[1]) << 8 | uint32_t(mode[2]) << 16 | uint32_t(mode[3]) << 24;
}

template <class T, uint32_t AModeDefaut>
int32_t TValeurChiffree<T, AModeDefaut>::ComparerPourIndex(const T& A, const T& B, uint32_t AMode) {
    return ComparerChiffres(A.FValeurChiffree, B.FValeurChiffree, AMode);
}

template <class T, uint32_t AModeDefaut>
bool TValeurChiffree<T, AModeDefaut>::MemeValeurQue(StringView ATexte) const {
    return ComparerChainesLocales(Trim(ATexte), EnChaine(), FModeComparaison) == 0;
}

template struct TValeurChiffree<TypeLoginChiffre, 1>;
template struct TValeurChiffree<TypeMotDePasseChiffre, 0>;

TypeLoginChiffre::TypeLoginChiffre(const TypeLoginChiffreV1& AAncien) {
    FValeurChiffree = ReChiffrerAncien(AAncien, sizeof AAncien);
    FModeComparaison = 1;
}

TypeMotDePasseChiffre::TypeMotDePasseChiffre(const TypeMotDePasseChiffreV1& AAncien) {
    FValeurChiffree = ReChiffrerAncien(AAncien, sizeof AAncien);
    FModeComparaison = 1;
}
