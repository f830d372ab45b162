#include "engine/occupation/PonderationsEtCoursImpairs.h"

#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinRelationCoursRessource.h"

#include "data/settings/ParametresBrv.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Ponderation.h"

#include <algorithm>
#include <cmath>

namespace {

// Two coefficients equal within the resolution of an extended real.
bool CoefficientsEgaux(double A, double B) {
    return A == B || std::fabs(A - B) <= 1E-19 * std::max(std::fabs(A), std::fabs(B));
}

double Coefficient(const TypePonderation& P) { return P.Numerateur / P.Denominateur; }

} // namespace

int32_t PourcentageCoursImpairs(TBaseXiBrv* ABase) {
    const uint32_t parSequence = ABase->ParametresGrille()->PlacesParSequence();
    int32_t total = 0, impairs = 0;
    // The key (status, kinship, father) puts the normal, non-child courses first.
    TParcoursIndex<TypeCours> p = ABase->XiCours()->IndexStatutParente->GetEnumerator();
    while (p.Suivant()) {
        const TypeCours& c = p.Article();
        if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils) break;
        ++total;
        if (parSequence != 0 && c.Duree % parSequence != 0) ++impairs;
    }
    return total == 0 ? 0 : impairs * 100 / total;
}

int32_t PoidsCoursImpairsParDefaut(TBaseXiBrv* ABase) {
    if (PourcentageCoursImpairs(ABase) >= 10) return 0;
    TypeParametresSelonPays pays;
    InitialiserParametresSelonPays(pays);
    return pays.OptionsCalculDef[CoursImpair];
}

bool ChercherPonderation(TBaseXiBrv* ABase, double ANumerateur, double ADenominateur) {
    TXiPonderation* ponderations = ABase->XiPonderation();
    TypePonderation cle{};
    cle.Numerateur = ANumerateur;
    cle.Denominateur = ADenominateur;
    const uint32_t n = ponderations->IndexNumerateurDenominateur->Chercher(cle, 2);
    if (n == 0) return false;
    const TypePonderation& trouvee = ponderations->GetArticle(n, 0)->Contenu();
    return trouvee.Numerateur == ANumerateur && trouvee.Denominateur == ADenominateur &&
           ponderations->GestionCourant()->Acceder(n);
}

double CoefficientPonderationCourante(TBaseXiBrv* ABase) {
    return Coefficient(ABase->XiPonderation()->Courant().Contenu);
}

TypeDuree DureeFoisReel(TypeDuree ADuree, double AFacteur) { return ADuree * AFacteur; }

TypeDuree DureePonderee(TBaseXiBrv* ABase, TypeGenreRessource AGenreRelation, TypeDuree ADuree) {
    bool trouvee;
    if (AGenreRelation == Professeur) {
        trouvee = TRelationCoursRessource::AccederPonderationDeRelationCourante(ABase);
    } else {
        const uint32_t p = ABase->XiCours()->Courant().Contenu.NumeroPonderation;
        trouvee = p != 0 && ABase->XiPonderation()->GestionCourant()->Acceder(p);
    }
    return trouvee ? DureeFoisReel(ADuree, CoefficientPonderationCourante(ABase)) : TypeDuree();
}

bool CoefficientPresentDansSTSWEB(TBaseXiBrv* ABase, double ACoefficient) {
    for (TParcoursIndex<TypePonderation> p = ABase->XiPonderation()->IndexCoefficient->GetEnumerator(); p.Suivant();)
        if (p.Article().DepuisSTSWEB && CoefficientsEgaux(Coefficient(p.Article()), ACoefficient)) return true;
    return false;
}

bool PonderationIssueDeSTSWEB(TBaseXiBrv* ABase, uint32_t ANumero, bool AAccepterDefaut, bool& ANumerateurNul) {
    TXiPonderation* ponderations = ABase->XiPonderation();
    TArticle<TypePonderation>* a = ANumero ? ponderations->GetArticle(ANumero, 0) : nullptr;
    ANumerateurNul = false;
    if (!a) return false;
    const TypePonderation p = a->Contenu();
    ANumerateurNul = p.Numerateur == 0;
    if (AAccepterDefaut && ANumero == ponderations->NumeroPonderationStandard()) return true;
    return p.DepuisSTSWEB || CoefficientPresentDansSTSWEB(ABase, Coefficient(p));
}

String TexteCoefficient(double ANumerateur, double ADenominateur) {
    String texte = FloatToStr(ANumerateur);
    if (ADenominateur != 1) {
        texte += u'/';
        texte += FloatToStr(ADenominateur);
    }
    return texte;
}

String TexteCoefficientPonderation(TBaseXiBrv* ABase, uint32_t ANumero) {
    TArticle<TypePonderation>* a = ANumero ? ABase->XiPonderation()->GetArticle(ANumero, 0) : nullptr;
    return a ? TexteCoefficient(a->Contenu().Numerateur, a->Contenu().Denominateur) : String();
}

String TexteCoefficientPonderationCourante(TBaseXiBrv* ABase) {
    return TexteCoefficientPonderation(ABase, ABase->XiPonderation()->GestionCourant()->NumeroArticleCourant());
}
