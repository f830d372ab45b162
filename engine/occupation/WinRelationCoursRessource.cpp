#include "engine/occupation/WinRelationCoursRessource.h"

#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"

#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <algorithm>

namespace {

using TLien = TypeRelationCoursRessource;

bool Rencontre(const TLien& L, const TypeDomaine& ADomaine) { return !L.DomaineRelation.EstDisjoint(ADomaine); }

bool Retenu(const TLien& L, bool ATout, bool AAussiDomaineVide, const TypeDomaine& ADomaine) {
    return ATout || Rencontre(L, ADomaine) || (AAussiDomaineVide && L.DomaineRelation.Semaines() == 0);
}

const TLien* Relation(TBaseXiBrv* ABase, uint32_t ANumero) {
    if (ANumero == 0) return nullptr;
    TArticle<TLien>* a = ABase->XiRelationCoursRessource()->GetArticle(ANumero, 0);
    return a ? &a->Contenu() : nullptr;
}

// Calls AVisite(link number, link) for each link of the course (of one genre when AParGenre)
// in the by-course key's order, until it answers True.
template <class F>
bool ParcourirLiensDuCours(TBaseXiBrv* ABase, uint32_t ACours, bool AParGenre, TypeGenreRessource AGenre,
                           F AVisite) {
    TLien cle{};
    cle.NumeroCours = ACours;
    cle.GenreRessource = AGenre;
    auto p = ABase->XiRelationCoursRessource()->ParcoursLiensDuCours(cle, AParGenre ? 2 : 1);
    while (p.Suivant()) {
        const TLien& l = p.Article();
        if (l.NumeroCours != ACours || (AParGenre && l.GenreRessource != AGenre)) break;
        if (AVisite(p.Numero(), l)) return true;
    }
    return false;
}

// The same for the links of a resource, from the given course on (0: all of them).
template <class F>
bool ParcourirLiensDeRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                               bool AMemeCours, F AVisite) {
    TLien cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    cle.NumeroCours = ACours;
    auto p = ABase->XiRelationCoursRessource()->IndexRessourceCours->ParcoursDepuisCle(cle, AMemeCours ? 3 : 2);
    while (p.Suivant()) {
        const TLien& l = p.Article();
        if (l.GenreRessource != AGenre || l.NumeroRessource != ARessource || (AMemeCours && l.NumeroCours != ACours))
            break;
        if (AVisite(p.Numero(), l)) return true;
    }
    return false;
}

// Distinct resources of a genre among the course's links meeting the weeks: the by-course key
// keeps the links of one resource together.
int32_t CompterRessources(TBaseXiBrv* ABase, uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
    int32_t n = 0;
    uint32_t derniere = 0;
    bool premiere = true;
    ParcourirLiensDuCours(ABase, ACours, true, AGenre, [&](uint32_t, const TLien& L) {
        if (!Rencontre(L, ADomaine) || (!premiere && L.NumeroRessource == derniere)) return false;
        premiere = false;
        derniere = L.NumeroRessource;
        ++n;
        return false;
    });
    return n;
}

uint32_t CoursCourant(TBaseXiBrv* ABase) { return ABase->XiCours()->GestionCourant()->NumeroArticleCourant(); }

// Runs AMesure(period weeks) over the periods of the current course and keeps the extremes.
template <class F>
void ParPeriode(TBaseXiBrv* ABase, F AMesure, int32_t& AMin, int32_t& AMax) {
    AMin = -1;
    AMax = 0;
    bool aucune = true;
    auto periode = [&](TBaseXiBrv* B, void*) {
        const int32_t n = AMesure(B->XiPeriodeCalendrier()->Courant().Contenu.DomainePeriode);
        AMin = aucune ? n : std::min(AMin, n);
        AMax = aucune ? n : std::max(AMax, n);
        aucune = false;
        return false;
    };
    ParcourirPeriodesDuCours(ABase, periode, nullptr, true, nullptr, nullptr);
}

int32_t ClassesEtParties(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) {
    const uint32_t c = CoursCourant(ABase);
    return CompterRessources(ABase, c, Classe, ADomaine) + CompterRessources(ABase, c, PartieDivision, ADomaine);
}

int32_t Parties(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) {
    return CompterRessources(ABase, CoursCourant(ABase), PartieDivision, ADomaine);
}

int32_t Professeurs(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) {
    return CompterRessources(ABase, CoursCourant(ABase), Professeur, ADomaine);
}

template <class F>
int32_t MaxParPeriode(TBaseXiBrv* ABase, F AMesure) {
    int32_t mini, maxi;
    ParPeriode(ABase, [&](const TypeDomaine& D) { return AMesure(ABase, D); }, mini, maxi);
    return maxi;
}

template <class F>
int32_t MinParPeriode(TBaseXiBrv* ABase, F AMesure) {
    int32_t mini, maxi;
    ParPeriode(ABase, [&](const TypeDomaine& D) { return AMesure(ABase, D); }, mini, maxi);
    return mini;
}

} // namespace

TCardinalDynArray TRelationCoursRessource::ListeClassesDuCours(TBaseXiBrv* ABase, uint32_t ANumeroCours,
                                                               const TypeDomaine& ADomaine) {
    TCardinalDynArray classes;
    ParcourirLiensDuCours(ABase, ANumeroCours, true, Classe, [&](uint32_t, const TLien& L) {
        if (Rencontre(L, ADomaine)) classes.push_back(L.NumeroRessource);
        return false;
    });
    TXiPartieDeClasse* parties = ABase->XiPartieDeClasse();
    ParcourirLiensDuCours(ABase, ANumeroCours, true, PartieDivision, [&](uint32_t, const TLien& L) {
        if (Rencontre(L, ADomaine)) classes.push_back(parties->GetNumeroClasse(L.NumeroRessource));
        return false;
    });
    return classes;
}

TypeEnsembleCardinal TRelationCoursRessource::ListeCoursDeRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                                    uint32_t ANumero) {
    TypeEnsembleCardinal cours;
    ParcourirLiensDeRessource(ABase, AGenre, ANumero, 0, false, [&](uint32_t, const TLien& L) {
        cours.Add(L.NumeroCours);
        return false;
    });
    return cours;
}

TypeEnsembleCardinal TRelationCoursRessource::ListeCoursDeRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                                    uint32_t ANumero, const TypeDomaine& ADomaine) {
    TypeEnsembleCardinal cours;
    ParcourirLiensDeRessource(ABase, AGenre, ANumero, 0, false, [&](uint32_t, const TLien& L) {
        if (Rencontre(L, ADomaine)) cours.Add(L.NumeroCours);
        return false;
    });
    return cours;
}

TCardinalDynArray TRelationCoursRessource::ListeRessourcesDuCoursDuGenre(TBaseXiBrv* ABase, uint32_t ANumeroCours,
                                                                         TypeGenreRessource AGenreRessource,
                                                                         bool ATout, bool AAussiDomaineVide,
                                                                         const TypeDomaine& ADomaine) {
    TCardinalDynArray ressources;
    ParcourirLiensDuCours(ABase, ANumeroCours, true, AGenreRessource, [&](uint32_t, const TLien& L) {
        if (Retenu(L, ATout, AAussiDomaineVide, ADomaine)) ressources.push_back(L.NumeroRessource);
        return false;
    });
    return ressources;
}

TypeDomaine TRelationCoursRessource::DomaineDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation) {
    const TLien* l = Relation(ABase, ANumeroRelation);
    return l ? l->DomaineRelation : CDomaineVide;
}

uint32_t TRelationCoursRessource::NumeroCoursDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation) {
    const TLien* l = Relation(ABase, ANumeroRelation);
    return l ? l->NumeroCours : 0;
}

uint32_t TRelationCoursRessource::NumeroRessourceDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation) {
    const TLien* l = Relation(ABase, ANumeroRelation);
    return l ? l->NumeroRessource : 0;
}

uint32_t TRelationCoursRessource::NumeroMatiereDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation) {
    const TLien* l = Relation(ABase, ANumeroRelation);
    return l ? l->NumeroMatiere : 0;
}

TypeGenreRessource TRelationCoursRessource::GenreRessourceDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation) {
    const TLien* l = Relation(ABase, ANumeroRelation);
    return l ? l->GenreRessource : Groupe;
}

bool TRelationCoursRessource::RessourceDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation,
                                                  TypeGenreRessource& AGenre, uint32_t& ANumero) {
    const TLien* l = Relation(ABase, ANumeroRelation);
    AGenre = l ? l->GenreRessource : Groupe;
    ANumero = l ? l->NumeroRessource : 0;
    return l != nullptr;
}

bool TRelationCoursRessource::ChercherRelationDeRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                          uint32_t ANumeroRessource, uint32_t ANumeroCours) {
    uint32_t trouve = 0;
    ParcourirLiensDeRessource(ABase, AGenre, ANumeroRessource, ANumeroCours, true, [&](uint32_t N, const TLien&) {
        trouve = N;
        return true;
    });
    return trouve != 0 && ABase->XiRelationCoursRessource()->GestionCourant()->Acceder(trouve);
}

bool TRelationCoursRessource::ChercherRelationDuCours(TBaseXiBrv* ABase, uint32_t ANumeroCours,
                                                      TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
    const uint32_t trouve = ABase->XiRelationCoursRessource()->ChercherRelation(ANumeroCours, AGenre, ANumeroRessource);
    return trouve != 0 && ABase->XiRelationCoursRessource()->GestionCourant()->Acceder(trouve);
}

bool TRelationCoursRessource::AccederNiemeRelationDuCoursDuGenre(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                                 uint32_t ANumeroCours, int32_t ARang,
                                                                 const TypeDomaine& ADomaine) {
    int32_t compte = 0;
    uint32_t trouve = 0;
    ParcourirLiensDuCours(ABase, ANumeroCours, true, AGenre, [&](uint32_t N, const TLien& L) {
        if (Rencontre(L, ADomaine) && ++compte == ARang) trouve = N;
        return trouve != 0;
    });
    return trouve != 0 && ABase->XiRelationCoursRessource()->GestionCourant()->Acceder(trouve);
}

bool TRelationCoursRessource::AccederNiemeRelationDeRessourceDuCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                                     uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                                     const TypeDomaine& ADomaine, int32_t ARang) {
    int32_t compte = 0;
    uint32_t trouve = 0;
    ParcourirLiensDeRessource(ABase, AGenre, ANumeroRessource, ANumeroCours, true, [&](uint32_t N, const TLien& L) {
        if (Rencontre(L, ADomaine) && ++compte == ARang) trouve = N;
        return trouve != 0;
    });
    return trouve != 0 && ABase->XiRelationCoursRessource()->GestionCourant()->Acceder(trouve);
}

bool TRelationCoursRessource::AccederPonderationDeRelationCourante(TBaseXiBrv* ABase) {
    const TLien& l = ABase->XiRelationCoursRessource()->Courant().Contenu;
    TArticle<TypeCours>* cours = ABase->XiCours()->GetArticle(l.NumeroCours, 0);
    if (l.NumeroCours == 0 || !cours) return false;
    TXiPonderation* ponderations = ABase->XiPonderation();
    if (l.GenreRessource == Professeur && l.NumeroPonderation != 0 && ponderations->Existe(l.NumeroPonderation))
        return ponderations->GestionCourant()->Acceder(l.NumeroPonderation);
    const uint32_t p = cours->Contenu().NumeroPonderation;
    return p != 0 && ponderations->GestionCourant()->Acceder(p);
}

bool TRelationCoursRessource::RelationProfAAlternancePropre(TBaseXiBrv* ABase) {
    const TLien& l = ABase->XiRelationCoursRessource()->Courant().Contenu;
    if (l.GenreRessource != Professeur || l.NumeroAlternance == ABase->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide))
        return false;
    TArticle<TypeCours>* cours = ABase->XiCours()->GetArticle(l.NumeroCours, 0);
    return !cours || cours->Contenu().NumeroAlternance != l.NumeroAlternance;
}

bool TRelationCoursRessource::RelationProfAPonderationPropre(TBaseXiBrv* ABase) {
    const TLien& l = ABase->XiRelationCoursRessource()->Courant().Contenu;
    if (l.GenreRessource != Professeur || l.NumeroPonderation == 0 ||
        l.NumeroPonderation == ABase->XiPonderation()->NumeroPonderationStandard())
        return false;
    TArticle<TypeCours>* cours = ABase->XiCours()->GetArticle(l.NumeroCours, 0);
    return !cours || cours->Contenu().NumeroPonderation != l.NumeroPonderation;
}

bool TRelationCoursRessource::RessourceSuitLeCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                   uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                   bool ASauverCurseur, const TypeDomaine& ADomaine) {
    TArticle<TypeCours>* cours = ABase->XiCours()->GetArticle(ANumeroCours, 0);
    if (ANumeroCours == 0 || !cours) return false;
    const TypeDomaine potentiel = cours->Contenu().DomainePotentiel;
    uint32_t trouve = 0;
    ParcourirLiensDeRessource(ABase, AGenre, ANumeroRessource, ANumeroCours, true, [&](uint32_t N, const TLien& L) {
        const TypeDomaine difference = (L.DomaineRelation - potentiel) + (potentiel - L.DomaineRelation);
        if (Rencontre(L, ADomaine) && (difference * ADomaine).EstVide()) trouve = N;
        return trouve != 0;
    });
    // The walk read the index only; the link found becomes current for a caller that keeps it.
    if (trouve != 0 && !ASauverCurseur) ABase->XiRelationCoursRessource()->GestionCourant()->Acceder(trouve);
    return trouve != 0;
}

bool TRelationCoursRessource::RessourceOuLieesSuiventLeCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                             uint32_t ANumero, uint32_t ANumeroCours,
                                                             bool AAvecSousRessources, bool AAvecContenant,
                                                             bool AAvecGroupes, bool AAvecFils,
                                                             const TypeDomaine& ADomaine) {
    TypeCours cours;
    if (ANumeroCours == 0 || !ABase->XiCours()->TryLireArticle(ANumeroCours, cours)) return false;
    const std::vector<uint32_t> suivis = AAvecFils && cours.Parente == CoursPere
                                             ? ABase->XiCours()->NumerosCoursFils(ANumeroCours)
                                             : std::vector<uint32_t>{ANumeroCours};
    auto suit = [&](TBaseXiBrv*, void* ARessource) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(ARessource);
        return std::any_of(suivis.begin(), suivis.end(), [&](uint32_t ACours) {
            return RessourceSuitLeCours(ABase, r->Genre, r->Numero, ACours, true, ADomaine);
        });
    };
    return ParcourirRessourceEtLieesNumero(ABase, AGenre, ANumero, suit, nullptr, AAvecSousRessources, AAvecContenant,
                                           AAvecGroupes, false);
}

bool TRelationCoursRessource::AutreCoursDansGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, uint32_t ANumeroCours,
                                                   const TypeDomaine& ADomaine, bool AAvecFamille,
                                                   bool ASauverCurseur) {
    TypeCours cours;
    if (ANumeroCours == 0 || !ABase->XiCours()->TryLireArticle(ANumeroCours, cours)) return false;
    const bool famille = AAvecFamille && cours.Parente == CoursPere;
    auto atteint = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
        uint32_t lien = 0;
        if (!ABase->RequetesCoursDeRessource()->ChercherRelationDeRessourceDansCours(lien, AGenre, ARessource,
                                                                                     ANumeroCours, ADomaine, famille,
                                                                                     {}))
            return false;
        if (!ASauverCurseur) ABase->XiRelationCoursRessource()->GestionCourant()->Acceder(lien);
        return true;
    };
    TXiRelationGroupeComposante* composantes = ABase->XiRelationGroupeComposante();
    TXiPartieDeClasse* parties = ABase->XiPartieDeClasse();
    // The members in the order of the group's components: its classes, then its parts.
    for (uint32_t k : composantes->NumerosComposantesDuGroupeDeGenre(Classe, AGroupe))
        for (uint32_t p : parties->NumerosPartiesDeLaClasse(k))
            if (atteint(PartieDivision, p)) return true;
    for (uint32_t p : composantes->NumerosComposantesDuGroupeDeGenre(PartieDivision, AGroupe))
        if (parties->Existe(p) && atteint(Classe, parties->GetNumeroClasse(p))) return true;
    return false;
}

int32_t TRelationCoursRessource::NombreRessourcesDuCoursDuGenre(TBaseXiBrv* ABase, uint32_t ANumeroCours,
                                                                TypeGenreRessource AGenre,
                                                                const TypeDomaine& ADomaine) {
    return CompterRessources(ABase, ANumeroCours, AGenre, ADomaine);
}

int32_t TRelationCoursRessource::NombreRessourcesDuCoursCourantDuGenre(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                                       const TypeDomaine& ADomaine) {
    return CompterRessources(ABase, CoursCourant(ABase), AGenre, ADomaine);
}

int32_t TRelationCoursRessource::NombreClassesDuCours(TBaseXiBrv* ABase, uint32_t ANumeroCours,
                                                      const TypeDomaine& ADomaine) {
    TypeEnsembleCardinal classes;
    for (uint32_t c : ListeClassesDuCours(ABase, ANumeroCours, ADomaine)) classes.Add(c);
    return classes.Count();
}

int32_t TRelationCoursRessource::NombreRessourcesFamilleDuCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                                uint32_t ANumero, const TypeDomaine& ADomaine) {
    TypeCours pere;
    if (!ABase->XiCours()->TryLireArticle(CoursCourant(ABase), pere) || pere.Parente != CoursPere ||
        pere.StatutCours != EnseignementNormal)
        return 0;
    TypeEnsembleCardinal fils;
    auto compter = [&](TBaseXiBrv*, void*) {
        fils.Add(CoursCourant(ABase));
        return false;
    };
    ParcourirCoursFilsAvecRessource(ABase, AGenre, ANumero, compter, nullptr, ADomaine);
    return fils.Count();
}

int32_t TRelationCoursRessource::MaxClassesEtPartiesParPeriode(TBaseXiBrv* ABase) {
    return MaxParPeriode(ABase, ClassesEtParties);
}

int32_t TRelationCoursRessource::MinClassesEtPartiesParPeriode(TBaseXiBrv* ABase) {
    return MinParPeriode(ABase, ClassesEtParties);
}

int32_t TRelationCoursRessource::MaxPartiesParPeriode(TBaseXiBrv* ABase) { return MaxParPeriode(ABase, Parties); }

int32_t TRelationCoursRessource::MaxProfesseursParPeriode(TBaseXiBrv* ABase) {
    return MaxParPeriode(ABase, Professeurs);
}

int32_t TRelationCoursRessource::MinProfesseursParPeriode(TBaseXiBrv* ABase) {
    return MinParPeriode(ABase, Professeurs);
}

bool TRelationCoursRessource::ProfsEnAlternance(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) {
    TypeDomaine vues;
    return !ParcourirLiensDuCours(ABase, CoursCourant(ABase), true, Professeur, [&](uint32_t, const TLien& L) {
        const TypeDomaine d = L.DomaineRelation * ADomaine;
        if (!d.EstDisjoint(vues)) return true;
        vues.AjouterDomaine(d);
        return false;
    });
}

void TRelationCoursRessource::RessourcesDuCoursParGenre(TBaseXiBrv* ABase, uint32_t ANumeroCours, bool ATout,
                                                        bool AAussiDomaineVide, TypeEnsemblesParGenre& AEnsembles,
                                                        const TypeDomaine& ADomaine) {
    ParcourirLiensDuCours(ABase, ANumeroCours, false, Professeur, [&](uint32_t, const TLien& L) {
        if (Retenu(L, ATout, AAussiDomaineVide, ADomaine) && L.GenreRessource <= Salle)
            AEnsembles[L.GenreRessource].Add(L.NumeroRessource);
        return false;
    });
}

void TRelationCoursRessource::RessourcesDuCoursCourant(TBaseXiBrv* ABase, const TypeDomaine& ADomaine,
                                                       TypeEnsemblesParGenre& AEnsembles) {
    ParcourirRessourcesDuCours(ABase, CoursCourant(ABase), &TRelationCoursRessource::AjouterRessourceAuxEnsembles,
                               &AEnsembles, {}, ADomaine);
}

bool TRelationCoursRessource::AjouterClassesEtPartiesSuivantLeCours(TBaseXiBrv* ABase, void* ARessource) {
    auto* r = static_cast<TypeRessourceParcourue*>(ARessource);
    if ((r->Genre == Classe || r->Genre == PartieDivision) &&
        RessourceSuitLeCours(ABase, r->Genre, r->Numero, CoursCourant(ABase), true, CDomainePlein))
        (*static_cast<TypeEnsemblesParGenre*>(r->Parametre))[r->Genre].Add(r->Numero);
    return false;
}

bool TRelationCoursRessource::AjouterRessourceAuxEnsembles(TBaseXiBrv*, void* ARessource) {
    auto* r = static_cast<TypeRessourceParcourue*>(ARessource);
    (*static_cast<TypeEnsemblesParGenre*>(r->Parametre))[r->Genre].Add(r->Numero);
    return false;
}

bool TRelationCoursRessource::RetirerRessourceDesEnsembles(TBaseXiBrv*, void* ARessource) {
    auto* r = static_cast<TypeRessourceParcourue*>(ARessource);
    (*static_cast<TypeEnsemblesParGenre*>(r->Parametre))[r->Genre].Remove(r->Numero);
    return false;
}

TypeGenreRessource GenreRessourceDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation) {
    return TRelationCoursRessource::GenreRessourceDeRelation(ABase, ANumeroRelation);
}

uint32_t NumeroRessourceDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation) {
    return TRelationCoursRessource::NumeroRessourceDeRelation(ABase, ANumeroRelation);
}

uint32_t NumeroCoursDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation) {
    return TRelationCoursRessource::NumeroCoursDeRelation(ABase, ANumeroRelation);
}
