#include "engine/constraints/Utilitaire_MAJRessource.h"

#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

namespace {

TypeTableauDeRessources G_RessourcesAMettreAJour;

bool CouranteEnTransaction() {
    const TBaseXiBrv* base = BaseXiMoteur();
    return base && base->EnTransaction();
}

} // namespace

void ViderRessourcesAMettreAJour() {
    ViderEnsemblesParGenreRessource(G_RessourcesAMettreAJour);
}

void InitialiserRessourcesAMettreAJour() {
    InitEnsemblesParGenreRessource(G_RessourcesAMettreAJour);
}

void MarquerRessourceAMettreAJour(TBaseXiBrv*, TypeGenreRessource AGenre, uint32_t ANumero) {
    G_RessourcesAMettreAJour[AGenre].Add(ANumero);
}

bool RetirerRessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero, bool AForcer) {
    if (!AForcer && CouranteEnTransaction()) return false;
    return G_RessourcesAMettreAJour[AGenre].Remove(ANumero);
}

void MarquerRessourcesDuCours(TBaseXiBrv* ABaseXi, uint32_t ANumeroCours) {
    TypeRelationCoursRessource cle{};
    cle.NumeroCours = ANumeroCours;
    TParcoursIndex<TypeRelationCoursRessource> p =
        ABaseXi->XiRelationCoursRessource()->ParcoursLiensDuCours(cle, 1);
    while (p.Suivant() && p.Article().NumeroCours == ANumeroCours)
        G_RessourcesAMettreAJour[p.Article().GenreRessource].Add(p.Article().NumeroRessource);
}

void MarquerRessourcesDuCoursCourant(TBaseXiBrv* ABaseXi) {
    MarquerRessourcesDuCours(ABaseXi, ABaseXi->XiCours()->GestionCourant()->NumeroArticleCourant());
}

void MarquerToutesRessourcesDuGenre(TypeGenreRessource AGenre) {
    const TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    TypeEnsembleCardinal& marques = G_RessourcesAMettreAJour[AGenre];
    for (uint32_t n : *base->GetTableRessource(AGenre)) marques.Add(n); // ascending: appended
}

void MajSuperpositionToutesRessources() {
    for (TypeGenreRessource g : TEnumInfo<TypeGenreRessource>::Valeurs) MarquerToutesRessourcesDuGenre(g);
}

void RetirerRessourceCouranteDuGenre(TypeGenreRessource AGenre) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base) RetirerRessourceAMettreAJour(AGenre, NumeroRessourceCourante(base, AGenre), false);
}

bool RessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero) {
    return G_RessourcesAMettreAJour[AGenre].Contains(ANumero);
}

const TypeEnsembleCardinal& RessourcesAMettreAJour(TypeGenreRessource AGenre) {
    return G_RessourcesAMettreAJour[AGenre];
}
