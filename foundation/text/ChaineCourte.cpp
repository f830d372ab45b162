#include "foundation/text/ChaineCourte.h"

#include "foundation/rtl/Encoding.h"
#include "foundation/text/ChainesRessources.h"

#include <algorithm>
#include <unordered_map>

TLX_RESOURCESTRING(ChaineCourte, RS_MauvaiseTailleChaineCourte_DD,
                   u"Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d")
TLX_RESOURCESTRING(ChaineCourte, RS_MauvaiseTailleChaineCourteAnsi_DD,
                   u"Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi")

String MessageLongueurChaineCourte(size_t ALongueur, size_t ACapacite, bool AAnsi) {
    return Format(String(AAnsi ? RS_MauvaiseTailleChaineCourteAnsi_DD : RS_MauvaiseTailleChaineCourte_DD),
                  int32_t(ALongueur), int32_t(ACapacite));
}

String TexteChaineCourte(const char16_t* ACaracteres, size_t ALongueur, size_t ACapacite) {
    if (ALongueur > ACapacite) throw Exception(MessageLongueurChaineCourte(ALongueur, ACapacite, false));
    return String(ACaracteres, ALongueur);
}

size_t AffecterChaineCourte(char16_t* ACaracteres, size_t ACapacite, StringView ATexte) {
    const size_t longueur = std::min(ATexte.size(), ACapacite);
    std::copy_n(ATexte.data(), longueur, ACaracteres);
    std::fill(ACaracteres + longueur, ACaracteres + ACapacite, u'\0');
    return longueur;
}

String TexteChaineCourteAnsi(const char* ACaracteres, size_t ALongueur, size_t ACapacite) {
    if (ALongueur > ACapacite) throw Exception(MessageLongueurChaineCourte(ALongueur, ACapacite, true));
    return TEncoding::Default()->GetString(reinterpret_cast<const uint8_t*>(ACaracteres), ALongueur);
}

size_t AffecterChaineCourteAnsi(char* ACaracteres, size_t ACapacite, std::string_view AOctets) {
    const size_t longueur = std::min(AOctets.size(), ACapacite);
    std::copy_n(AOctets.data(), longueur, ACaracteres);
    std::fill(ACaracteres + longueur, ACaracteres + ACapacite, '\0');
    return longueur;
}

std::string ChaineEnAnsi(StringView ATexte) {
    // The ANSI code page keeps ASCII as it is: such a text needs no converter.
    if (std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c < 0x80; }))
        return std::string(ATexte.begin(), ATexte.end());
    const TBytes octets = TEncoding::Default()->GetBytes(ATexte);
    return std::string(octets.begin(), octets.end());
}

String ChaineFixeAnsiEnChaine(const uint8_t* AChaineFixe) {
    return TEncoding::Default()->GetString(AChaineFixe + 1, AChaineFixe[0]);
}

const TypeInfosChaineCourte* InfosChaineCourte(const TTypeInfo* AType) {
#define TLX_INFOS_CHAINE_COURTE_(N) {TypeInfo<TypeChaineCourte##N>(), {N, false}},
#define TLX_INFOS_CHAINE_COURTE_ANSI_(N) {TypeInfo<TypeChaineCourte##N##Ansi>(), {N, true}},
    static const std::unordered_map<const TTypeInfo*, TypeInfosChaineCourte> membres = {
        TLX_CHAINES_COURTES(TLX_INFOS_CHAINE_COURTE_) TLX_CHAINES_COURTES_ANSI(TLX_INFOS_CHAINE_COURTE_ANSI_)};
#undef TLX_INFOS_CHAINE_COURTE_
#undef TLX_INFOS_CHAINE_COURTE_ANSI_
    const auto it = membres.find(AType);
    return it == membres.end() ? nullptr : &it->second;
}
