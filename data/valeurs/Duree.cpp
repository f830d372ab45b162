#include "data/valeurs/Duree.h"

#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/text/Comparaisons.h"

#include <bit>
#include <cmath>

TLX_CLASS_IMPL(TCustomFormateurDuree)
TLX_CLASS_IMPL(TFormateurDureePourDebogage)

TypeDuree TypeDuree::NonNombre() {
    return TypeDuree(std::bit_cast<double>(uint64_t(0xFFF8000000000000ull)));
}

bool TypeDuree::EstNAN() const {
    return std::isnan(FValeur);
}

bool TypeDuree::EstInfinie() const {
    return std::isinf(FValeur);
}

int32_t TComparerDuree::ComparerDurees(const TypeDuree& A, const TypeDuree& B) {
    int32_t resultat;
    ComparerReelsTolerance(A.FValeur, B.FValeur, resultat);
    return resultat;
}

bool DureesDifferentes(const TypeDuree& A, const TypeDuree& B, int32_t& ACompare) {
    ACompare = TComparerDuree::ComparerDurees(A, B);
    return ACompare != 0;
}

namespace {

struct TUniteDuree {
    double Facteur;
    const char16_t* Singulier;
    const char16_t* Pluriel;
};

constexpr TUniteDuree kUnites[] = {
    {1, u"jour", u"jours"},
    {24, u"heure", u"heures"},
    {60, u"minute", u"minutes"},
    {60, u"seconde", u"secondes"},
    {1000, u"milli-seconde", u"milli-secondes"},
};

// The general format of the real, with "." whatever the process's decimal separator.
String ReelAvecPoint(double AValeur) {
    String texte = FloatToStr(AValeur);
    for (char16_t& c : texte)
        if (c == FormatSettings().DecimalSeparator) c = u'.';
    return texte;
}

} // namespace

String TFormateurDureePourDebogage::DureeEnChaine(const TypeDuree& ADuree) {
    const double valeur = ADuree.FValeur;
    if (std::isnan(valeur)) return u"NAN";
    if (std::isinf(valeur)) return valeur > 0 ? u"+ infini" : u"- infini";
    if (valeur == 0) return u"0";
    String texte = ReelAvecPoint(valeur) + u" soit";
    double reste = valeur;
    if (reste < 0) {
        texte += u"- ";
        reste = -reste;
    }
    for (const TUniteDuree& unite : kUnites) {
        reste *= unite.Facteur;
        const double nombre = std::trunc(reste);
        reste -= nombre;
        if (nombre == 1)
            texte += String(u" 1 ") + unite.Singulier;
        else if (nombre != 0)
            texte += u" " + ReelAvecPoint(nombre) + u" " + unite.Pluriel;
    }
    return texte;
}
