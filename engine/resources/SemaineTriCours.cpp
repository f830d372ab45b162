#include "engine/resources/SemaineTriCours.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/display/WinColon.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/resources/Cours.h"
#include "queries/schema/BaseXiBrv.h"

TypeCriteresTriCours CriteresTriCours;

void TexteSemaineCours(const TypeCours& ACours, String& ATexte, bool& AForce) {
    const TypeGenrePeriode genre = TCours::GetPeriode(ACours);
    TBaseXiBrv* base = BaseXiMoteur();
    const uint32_t places = base ? base->ParametresGrille()->PlacesParSemaine() : 0;
    const TypeChoixSemaine s1{S1}, s2{S2};
    if (ACours.Place < places) {
        AForce = (ACours.ChoixSemaine == s1 && genre == SemaineA) || (ACours.ChoixSemaine == s2 && genre == SemaineB);
        ATexte = LibelleGenrePeriode(genre);
        return;
    }
    AForce = (ACours.ChoixSemaine == s1 || ACours.ChoixSemaine == s2) && genre != SemaineAB;
    if (ACours.ChoixSemaine == s1)
        ATexte = LibelleGenrePeriode(SemaineA);
    else if (ACours.ChoixSemaine == s2)
        ATexte = LibelleGenrePeriode(SemaineB);
    else
        ATexte = LibelleGenrePeriode(genre);
}

void TexteSemaineCoursCourant(String& ATexte, bool& AForce) {
    ATexte.clear();
    AForce = false;
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || base->XiCours()->GestionCourant()->NumeroArticleCourant() == 0) return;
    TexteSemaineCours(base->XiCours()->Courant().Contenu, ATexte, AForce);
}

int32_t CleTriCours(const char16_t* ANomColonne) {
    if (!ANomColonne) return 0;
    // Every course column's key is that of the placeholder: no criterion names another.
    (void)NumeroColonneCours(ANomColonne);
    return 0;
}

void MettreAJourValeursTriCours(uint32_t AFlags) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base) MettreAJourValeursTriCours(base, base->XiCours()->GestionCourant()->NumeroArticleCourant(), AFlags);
}

void MettreAJourValeursTriCours(TBaseXiBrv* ABase, uint32_t ACours, uint32_t AFlags) {
    if (!ABase) return;
    TXiCours* table = ABase->XiCours();
    TypeCours c;
    if (ACours == 0 || !table->TryLireArticle(ACours, c) || c.Parente == CoursFils) return;
    auto nom = [](uint8_t AColonne) {
        return AColonne < ColonnesCours().size() ? ColonnesCours()[AColonne] : ColonnesCours()[0];
    };
    const int32_t v1 = (AFlags & cTriCours1) ? CleTriCours(nom(CriteresTriCours.Colonne1)) : c.ValeurTri1;
    const int32_t v2 = (AFlags & cTriCours2) ? CleTriCours(nom(CriteresTriCours.Colonne2)) : c.ValeurTri2;
    if (v1 != c.ValeurTri1 || v2 != c.ValeurTri2) {
        c.ValeurTri1 = v1;
        c.ValeurTri2 = v2;
        table->ModifierArticleSansControle(ACours, c);
    }
    if (c.Parente != CoursPere || AFlags == 0) return;
    for (uint32_t fils : table->NumerosCoursFils(ACours)) {
        TypeCours f;
        if (!table->TryLireArticle(fils, f) || (f.ValeurTri1 == v1 && f.ValeurTri2 == v2)) continue;
        f.ValeurTri1 = v1;
        f.ValeurTri2 = v2;
        table->ModifierArticleSansControle(fils, f);
    }
}
