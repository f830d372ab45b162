#include "exchange/importdb/TypeDBNoyau.h"

#include "foundation/properties/EncodageSetOf.h"

namespace {

template <class E>
String NomValeurNoyau(int32_t AValeur) {
    if (AValeur < int32_t(TEnumInfo<E>::Min) || AValeur > int32_t(TEnumInfo<E>::Max)) return u"Inconnu";
    return GetEnumName(E(AValeur));
}

} // namespace

String TChaineType::StrEtatInstance(int32_t AValeur) {
    return NomValeurNoyau<TypeEtatInstance>(AValeur);
}

String TChaineType::StrRegleUniciteIndex(int32_t AValeur) {
    return NomValeurNoyau<TypeRegleUniciteIndex>(AValeur);
}

String TChaineType::StrDirectionTri(int32_t AValeur) {
    return NomValeurNoyau<TypeDirectionTri>(AValeur);
}

String TChaineType::StrDirection(int32_t AValeur) {
    return NomValeurNoyau<TypeDirection>(AValeur);
}

String TChaineType::StrResultatRecherche(int32_t AValeur) {
    return NomValeurNoyau<TypeResultatRecherche>(AValeur);
}

String TChaineType::StrRegleSuppression(int32_t AValeur) {
    return NomValeurNoyau<TypeRegleSuppressionReference>(AValeur);
}

String TChaineType::StrNumerosChamp(const TypeNumerosChamp& ANumeros) {
    String texte;
    TEncodageSetOf::EncoderSetOfEnCHaine(texte, ANumeros);
    return texte;
}
