#include "services/courses/ChevauchementCours.h"

#include "queries/schema/BaseXiBrv.h"

bool TChevauchementCours::Existe(const TypeCours& ACoursA, const TypeCours& ACoursB) {
    // In 64 bits: a place plus a duration read from a peer cannot wrap round.
    const uint64_t debutA = ACoursA.Place, finA = debutA + ACoursA.Duree;
    const uint64_t debutB = ACoursB.Place, finB = debutB + ACoursB.Duree;
    if (!(debutA < finB && debutB < finA)) return false;
    const bool aEtB = ACoursA.Periode == SemaineA && ACoursB.Periode == SemaineB;
    const bool bEtA = ACoursA.Periode == SemaineB && ACoursB.Periode == SemaineA;
    return !aEtB && !bEtA;
}

bool TChevauchementCours::Existe(TBaseXiBrv* ABaseXi, uint32_t ANumeroCoursA, uint32_t ANumeroCoursB) {
    TypeCours a, b;
    TXiCours* cours = ABaseXi->XiCours();
    return cours->TryLireArticle(ANumeroCoursA, a) && cours->TryLireArticle(ANumeroCoursB, b) && Existe(a, b);
}
