#include "exchange/importdb/TypeDBNoyau.h"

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
    String texte = u"[";
    bool premier = true;
    for (int32_t n = 0; n <= 255;) {
        if (!ANumeros.Contains(uint8_t(n))) {
            ++n;
            continue;
        }
        int32_t fin = n;
        while (fin < 255 && ANumeros.Contains(uint8_t(fin + 1))) ++fin;
        if (!premier) texte += u',';
        premier = false;
        texte += IntToStr(n);
        if (fin > n) texte += u".." + IntToStr(fin);
        n = fin + 1;
    }
    return texte + u"]";
}
