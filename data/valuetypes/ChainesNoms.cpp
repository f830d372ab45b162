#include "data/valuetypes/ChainesNoms.h"

#include "foundation/rtl/Format.h"
#include "foundation/text/Comparaisons.h"

#include <cmath>

bool ChainesDifferentes(StringView A, StringView B) {
    return ComparerSansCasseNiAccents(Trim(A), Trim(B)) != 0;
}

String NomAvecSuffixeNumerique(const String& ABase, int32_t ALongueurMax, int32_t ANumero, int32_t ALargeur) {
    const bool tientDansLargeur = ANumero <= 0 || std::log10(double(ANumero)) < ALargeur;
    if (ALargeur >= ALongueurMax || !tientDansLargeur) return Copy(ABase + u"_ERREUR", 1, ALongueurMax);
    String base = ABase;
    // A final "_" followed by digits is the suffix of an earlier number.
    size_t fin = base.size();
    while (fin > 0 && base[fin - 1] >= u'0' && base[fin - 1] <= u'9') --fin;
    if (fin < base.size() && fin > 0 && base[fin - 1] == u'_') base.erase(fin - 1);
    return Copy(base, 1, ALongueurMax - ALargeur - 1) + Format(u"_%." + IntToStr(ALargeur) + u"d", ANumero);
}
