#include "queries/disponibilite/RequetesCalculDisponibilite.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/eleves/RequetesRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>

TLX_CLASS_IMPL(TRequetesCalculDisponibilite)

uint32_t DrapeauDisponibilite(TypeGenreDisponibilite AGenre) {
    switch (AGenre) {
    case GD_Voeu: return CDispoVoeu;
    case GD_IndisponibiliteSouple: return CDispoIndispoSouple;
    case GD_IndisponibiliteDure: return CDispoIndispoDure;
    case GD_Priorite1: return CDispoPriorite1;
    case GD_Priorite2: return CDispoPriorite2;
    }
    return 0;
}

void TRequetesCalculDisponibilite::InitialiserGrilles(TypeGrillesTlxRessource& AGrilles) const {
    for (TypeSimpleTlxRessource& g : AGrilles) g.resize(FGrille->PlacesParSemaine());
}

void TRequetesCalculDisponibilite::ViderGrilles(TypeGrillesTlxRessource& AGrilles) {
    for (TypeSimpleTlxRessource& g : AGrilles) std::fill(g.begin(), g.end(), 0u);
}

void TRequetesCalculDisponibilite::CalculerDisponibiliteRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                                  bool AAvecLiees, const TypeDomaine& ADomaine,
                                                                  bool ASubstituts,
                                                                  TypeGrillesTlxRessource& AGrilles) {
    ViderGrilles(AGrilles);
    const bool classeOuSalle = AAvecLiees || AGenre == Classe || AGenre == Salle;
    TypeListeGenreRessourceEtNumero liees;
    FRessources->RessourcesLiees(AGenre, ARessource, AAvecLiees, classeOuSalle, AAvecLiees, AGenre != Salle,
                                 liees);
    // For a room the option of classes and rooms is always on, so the room asked for decides
    // whether the cells count courses.
    const bool comptage = AGenre == Salle && FSalles->EstMultiOccurrence(ARessource);
    for (const TypeGenreRessourceEtNumero& r : liees)
        GrilleDeRessource(r.Genre, r.Numero, ADomaine, ASubstituts, comptage, AGrilles);
}

void TRequetesCalculDisponibilite::CalculerDisponibiliteRessourceDuCours(TypeGenreRessource AGenre,
                                                                         uint32_t ARessource, uint32_t ACours,
                                                                         const TypeDomaine& ADomaine,
                                                                         bool ASubstituts,
                                                                         TypeGrillesTlxRessource& AGrilles) {
    if (!FCours->Existe(ACours)) return;
    ViderGrilles(AGrilles);
    const bool pere = FCours->EstCoursPere(ACours);
    TypeListeGenreRessourceEtNumero liees;
    FRessources->RessourcesLiees(AGenre, ARessource, false, true, false, AGenre != Salle, liees);
    const bool comptage = AGenre == Salle && FSalles->EstMultiOccurrence(ARessource);
    for (const TypeGenreRessourceEtNumero& r : liees) {
        if (pere && !FCoursDeRessource->RessourceDansLaFamilleDuCours(r.Genre, r.Numero, ACours, CDomainePlein,
                                                                       true, false, true, {}))
            continue;
        GrilleDeRessource(r.Genre, r.Numero, ADomaine, ASubstituts, comptage, AGrilles);
    }
}

void TRequetesCalculDisponibilite::GrilleDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                     const TypeDomaine& ADomaine, bool ASubstituts, bool AComptage,
                                                     TypeGrillesTlxRessource& AResultat) {
    TypeGrillesTlxRessource travail;
    InitialiserGrilles(travail);
    RemplirGrillesRessource(ARessource, AGenre, ASubstituts, ADomaine, AComptage, travail);
    FusionnerGrilles(travail, AResultat, AComptage);
}

void TRequetesCalculDisponibilite::RemplirGrillesRessource(uint32_t ARessource, TypeGenreRessource AGenre,
                                                           bool ASubstituts, const TypeDomaine& ADomaine,
                                                           bool AComptage, TypeGrillesTlxRessource& AGrilles) {
    ViderGrilles(AGrilles);
    TypeEnsembleStatut statuts{EnseignementNormal};
    if (ASubstituts) {
        statuts = TypeEnsembleStatut::Range(TypeStatutCours(TypeEnsembleStatut::Min),
                                            TypeStatutCours(TypeEnsembleStatut::Max));
        statuts.Exclude(ConseilDeClasse);
    }
    for (uint32_t c : FRelations->NumerosCoursDeLaRessource(AGenre, ARessource, statuts, ADomaine, {}, false))
        MarquerCoursRessource(c, AGrilles, ADomaine, AComptage, ASubstituts);

    if (AGenre == Groupe) return;
    if (AGenre == PartieDivision && FParties->Existe(ARessource)) {
        MarquerDisponibilites(GA_Classe, FParties->GetNumeroClasse(ARessource), ADomaine, AGrilles);
        return;
    }
    if (AGenre == Salle) {
        const uint32_t racine = FRelationsSalles->GroupeRacineDeLaSalle(ARessource);
        MarquerDisponibilites(GA_Salle, racine > 1 ? racine : ARessource, ADomaine, AGrilles);
        return;
    }
    MarquerDisponibilites(AGenre == Classe ? GA_Classe : GA_Professeur, ARessource, ADomaine, AGrilles);
}

void TRequetesCalculDisponibilite::MarquerCoursRessource(uint32_t ACours, TypeGrillesTlxRessource& AGrilles,
                                                         const TypeDomaine& ADomaine, bool AComptage,
                                                         bool ASubstituts) {
    TypeCours cours;
    if (!FCours->TryLireArticle(ACours, cours)) return;
    if (cours.Parente == CoursPere) return;
    if (ASubstituts && FSubstituts->CoursEstTouche(ACours, ADomaine, CToutesCausesAnnulation)) return;
    const uint32_t debut = FCours->PlaceEffective(cours);
    const uint32_t places = FGrille->PlacesParSemaine();
    if (debut >= places) return;
    // A course reaching past the week's end (a damaged row) is marked up to the last place.
    const uint32_t fin = std::min<uint64_t>(uint64_t(debut) + cours.Duree, places);
    const bool grille0 = cours.Periode != SemaineB, grille1 = cours.Periode != SemaineA;
    for (int f = 0; f < 2; ++f) {
        if (!(f == 0 ? grille0 : grille1)) continue;
        TypeSimpleTlxRessource& g = AGrilles[f];
        for (uint32_t p = debut; p < fin && p < g.size(); ++p) {
            if (AComptage) {
                const uint32_t n = std::min((g[p] & CMasqueNumeroDispo) + 1, CMasqueNumeroDispo);
                g[p] = (g[p] & ~CMasqueNumeroDispo) | n;
            } else {
                g[p] = (g[p] & ~CMasqueNumeroDispo) | (ACours & CMasqueNumeroDispo);
            }
        }
    }
}

void TRequetesCalculDisponibilite::MarquerDisponibilites(TypeGenreArticleDispo AGenre, uint32_t ANumero,
                                                         const TypeDomaine& ADomaine,
                                                         TypeGrillesTlxRessource& AGrilles) {
    const TypeDomaine quinzaines[2] = {FAnnee->DomainesFrequences()[QZ1] * ADomaine,
                                       FAnnee->DomainesFrequences()[QZ2] * ADomaine};
    for (uint32_t n : FDisponibilites->NumerosDisponibilitesDeLArticleSurDomaine(ANumero, AGenre, ADomaine)) {
        TypeDisponibilite d;
        if (!FDisponibilites->TryLireArticle(n, d)) continue;
        const uint32_t drapeau = DrapeauDisponibilite(d.GenreDisponibilite);
        const bool priorite = d.GenreDisponibilite == GD_Priorite1 || d.GenreDisponibilite == GD_Priorite2;
        for (int f = 0; f < 2; ++f) {
            const TypeDomaine& v = quinzaines[f];
            if ((v * d.DomaineDisponibilite).EstVide()) continue;
            uint32_t marque = drapeau;
            if ((v - d.DomaineDisponibilite).EstVide())
                marque |= priorite ? CDispoPrioriteToutesSemaines : CDispoToutesSemaines;
            TypeSimpleTlxRessource& g = AGrilles[f];
            for (uint64_t p = d.PlaceDebut; p <= d.PlaceFin && p < g.size(); ++p) g[p] |= marque;
        }
    }
}

void TRequetesCalculDisponibilite::FusionnerGrilles(const TypeGrillesTlxRessource& ATravail,
                                                    TypeGrillesTlxRessource& AResultat, bool AComptage) {
    for (int f = 0; f < 2; ++f) {
        const TypeSimpleTlxRessource& t = ATravail[f];
        TypeSimpleTlxRessource& r = AResultat[f];
        if (r.size() < t.size()) r.resize(t.size());
        for (size_t p = 0; p < t.size(); ++p) {
            const uint32_t nt = t[p] & CMasqueNumeroDispo, nr = r[p] & CMasqueNumeroDispo;
            uint32_t n = nr;
            if (nt != 0) {
                if (AComptage)
                    n = std::min(nr + nt, CMasqueNumeroDispo);
                else
                    n = nr == 0 || nr == nt ? nt : CNumeroDispoConflit;
            }
            r[p] = ((r[p] | t[p]) & ~CMasqueNumeroDispo) | n;
        }
    }
}
