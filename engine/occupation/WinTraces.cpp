#include "engine/occupation/WinTraces.h"

#include "engine/foundations/BaseMoteur.h"

int64_t PGCD(int64_t A, int64_t B) {
    return B == 0 ? A : PGCD(B, A % B);
}

void NormaliserFraction(TypeFraction& AFraction) {
    if (AFraction.Denominateur == 0) return;
    if (AFraction.Denominateur < 0) {
        AFraction.Numerateur = -AFraction.Numerateur;
        AFraction.Denominateur = -AFraction.Denominateur;
    }
    int64_t d = PGCD(AFraction.Numerateur, AFraction.Denominateur);
    if (d < 0) d = -d;
    if (d >= 2) {
        AFraction.Numerateur /= d;
        AFraction.Denominateur /= d;
    }
}

TypeFraction Fraction(int64_t ANumerateur, int64_t ADenominateur) {
    TypeFraction f{ANumerateur, ADenominateur};
    NormaliserFraction(f);
    return f;
}

TypeFraction SommeFractions(const TypeFraction& A, const TypeFraction& B) {
    return Fraction(A.Numerateur * B.Denominateur + B.Numerateur * A.Denominateur, A.Denominateur * B.Denominateur);
}

TypeFraction QuotientFractions(const TypeFraction& A, const TypeFraction& B) {
    return Fraction(A.Numerateur * B.Denominateur, A.Denominateur * B.Numerateur);
}

int32_t TauxOccupationRessource(TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AOptions,
                                const TypeDomaine& ADomaine) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base ? TauxOccupationRessource(base, AGenre, ANumero, AOptions, ADomaine) : 0;
}

int32_t TauxOccupationRessource(TBaseXiBrv*, TypeGenreRessource, uint32_t, uint8_t, const TypeDomaine&) {
    return 0; // computed in the next change
}

bool JourDemiPensionDeRessource(TBaseXiBrv*, uint32_t, TypeGenreRessource, uint32_t) {
    return false;
}

void NombrePartiesSimultanees(TBaseXiBrv*, uint32_t, std::vector<TypeFacteurPartie>& AFacteurs) {
    AFacteurs.clear();
}
