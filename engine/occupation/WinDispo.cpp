#include "engine/occupation/WinDispo.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "foundation/rtl/FormatSettings.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <bit>

TTlxAnnuel::TTlxAnnuel(uint32_t ATaille) : FTaille(ATaille), FTlx(size_t(53) * ATaille, 0) {}

void TTlxAnnuel::Vider(int32_t ASemaine) {
    if (ASemaine == -1)
        std::fill(FTlx.begin(), FTlx.end(), 0);
    else if (ASemaine >= 0 && ASemaine <= 52)
        std::fill_n(FTlx.begin() + ptrdiff_t(uint32_t(ASemaine) * FTaille), FTaille, 0);
}

void TTlxAnnuel::CopierSemaineJourDeLTLX(uint32_t ANumeroSemaine, uint32_t AJour, int32_t* ASimple,
                                         uint32_t APlacesParJour) const {
    if (!ASimple) return;
    for (uint32_t i = 0; i < APlacesParJour; ++i) ASimple[i] = GetValeur(ANumeroSemaine, AJour * APlacesParJour + i);
}

TTlxAnnuelRessource::TTlxAnnuelRessource(TBaseXiBrv* ABase, bool APourSubstituts)
    : TTlxAnnuel(ABase->ParametresGrille()->PlacesParSemaine()), FBase(ABase), FPourSubstituts(APourSubstituts) {}

void TTlxAnnuelRessource::Vider(int32_t ASemaine) {
    TTlxAnnuel::Vider(ASemaine);
    FNombreRessource = 0;
    FPourGroupeDeSalles = false;
    FNumeroRessource = 0;
}

void TTlxAnnuelRessource::AjouterRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        bool AAvecPartiesLiees, const TypeDomaine& ADomaine,
                                                        uint32_t ASaufCoursNumero, bool ATraiterCoursExtraits,
                                                        uint32_t ASaufRelationNumero) {
    Ajouter(AGenre, ANumero,
            {true, true, AAvecPartiesLiees, ATraiterCoursExtraits, FPourSubstituts, ADomaine, ASaufCoursNumero,
             ASaufRelationNumero});
}

void TTlxAnnuelRessource::AjouterCoursDeRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                                               bool AAvecPartiesLiees, const TypeDomaine& ADomaine,
                                                               uint32_t ASaufCoursNumero,
                                                               bool ATraiterCoursExtraits) {
    Ajouter(AGenre, ANumero,
            {true, false, AAvecPartiesLiees, ATraiterCoursExtraits, false, ADomaine, ASaufCoursNumero, 0});
}

void TTlxAnnuelRessource::AjouterDisponibilitesDeRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                        bool AAvecPartiesLiees,
                                                                        const TypeDomaine& ADomaine,
                                                                        uint32_t ASaufCoursNumero) {
    Ajouter(AGenre, ANumero, {false, true, AAvecPartiesLiees, false, false, ADomaine, ASaufCoursNumero, 0});
}

void TTlxAnnuelRessource::AjouterRessourceCouranteDuGenre(TypeGenreRessource AGenre, bool AAvecPartiesLiees,
                                                          const TypeDomaine& ADomaine, uint32_t ASaufCoursNumero,
                                                          bool ATraiterCoursExtraits, uint32_t ASaufRelationNumero) {
    AjouterRessourceNumeroDuGenre(AGenre, NumeroRessourceCourante(FBase, AGenre), AAvecPartiesLiees, ADomaine,
                                  ASaufCoursNumero, ATraiterCoursExtraits, ASaufRelationNumero);
}

void TTlxAnnuelRessource::Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, const TOptionsAjout& AOptions) {
    ++FNombreRessource;
    FNumeroRessource = ANumero;
    FGenreRessource = AGenre;
    FPourGroupeDeSalles = AGenre == Salle && FBase->XiSalle()->EstMultiOccurrence(ANumero);
    auto chaque = [&](TBaseXiBrv*, void* AR) {
        auto* r = static_cast<TypeRessourceParcourue*>(AR);
        if (AOptions.Disponibilites && r->Genre != Groupe) AjouterDisponibilitesDeLaRessource(r->Genre, r->Numero, AOptions);
        if (AOptions.Cours) AjouterCoursDeLaRessource(r->Genre, r->Numero, AOptions);
        return false;
    };
    ParcourirRessourceEtLieesNumero(FBase, AGenre, ANumero, chaque, nullptr, AOptions.AvecPartiesLiees,
                                    AGenre != Salle, false, false);
}

void TTlxAnnuelRessource::AjouterCoursDeLaRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    const TOptionsAjout& AOptions) {
    TXiCours* cours = FBase->XiCours();
    TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
    const uint32_t placesParSemaine = FTaille;
    auto poser = [&](TBaseXiBrv*, void*) {
        const TypeCours& c = cours->Courant().Contenu;
        const uint32_t numero = cours->GestionCourant()->NumeroArticleCourant();
        const uint32_t lien = liens->GestionCourant()->NumeroArticleCourant();
        if ((AOptions.CoursExtraits && !c.EstExtrait) || c.Parente == CoursPere || numero == AOptions.SaufCours ||
            (AOptions.SaufRelation != 0 && lien == AOptions.SaufRelation) || c.Duree == 0)
            return false;
        const uint32_t place = cours->PlaceEffective(c);
        if (place >= placesParSemaine || place + c.Duree - 1 >= placesParSemaine) return false;
        TypeDomaine semaines = c.DomaineCours * AOptions.Domaine * liens->Courant().Contenu.DomaineRelation;
        if (FPourSubstituts && c.StatutCours == EnseignementNormal)
            semaines.EnleverDomaine(FBase->RequetesSubstituts()->DomaineCoursTouche(numero, semaines, {cacSubstitut}));
        for (uint64_t bits = semaines.Semaines(); bits != 0; bits &= bits - 1) {
            const uint32_t w = uint32_t(std::countr_zero(bits));
            for (uint32_t p = place; p < place + c.Duree; ++p) {
                int32_t v = GetNumeroCours(w, p);
                if (FPourGroupeDeSalles)
                    ++v;
                else
                    v = v != 0 ? CMasqueNumeroCoursAnnuel : int32_t(numero & CMasqueNumeroCoursAnnuel);
                SetNumeroCours(w, p, v);
                if (GetNumeroCours(0, p) < v) SetNumeroCours(0, p, v);
            }
        }
        return false;
    };
    TypeEnsembleStatut statuts{EnseignementNormal};
    if (AOptions.TousStatuts)
        statuts = {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence};
    TypeOptionsSemainesParcours options;
    options.SansFusion = true;
    ParcourirCoursDeRessourceParStatuts(FBase, AGenre, ANumero, statuts, poser, nullptr, options, AOptions.Domaine);
}

namespace {

int32_t DrapeauDisponibilite(TypeGenreDisponibilite AGenre) {
    switch (AGenre) {
    case GD_Voeu: return CDispoVoeu;
    case GD_IndisponibiliteSouple: return CDispoIndisponibleSouple;
    case GD_IndisponibiliteDure: return CDispoIndisponibleDure;
    default: return 0;
    }
}

} // namespace

void TTlxAnnuelRessource::AjouterDisponibilitesDeLaRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                             const TOptionsAjout& AOptions) {
    TXiDisponibilite* dispos = FBase->XiDisponibilite();
    auto marquer = [&](TBaseXiBrv*, void*) {
        const TypeDisponibilite& d = dispos->Courant().Contenu;
        const int32_t drapeau = DrapeauDisponibilite(d.GenreDisponibilite);
        const TypeDomaine semaines = d.DomaineDisponibilite * AOptions.Domaine;
        auto marquerCellule = [&](uint32_t w, uint32_t p) {
            SetDisponibilite(w, p, (GetDisponibilite(w, p) | drapeau) & ~CDispoIdentiqueToutesSemaines);
        };
        for (uint64_t bits = semaines.Semaines(); bits != 0; bits &= bits - 1) {
            const uint32_t w = uint32_t(std::countr_zero(bits));
            for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < FTaille; ++p) {
                marquerCellule(w, p);
                marquerCellule(0, p);
            }
        }
        return false;
    };
    ParcourirDisponibilitesRessource(FBase, AGenre, ANumero, -1, marquer, nullptr, false, AOptions.Domaine, false);
}

void TTlxAnnuelRessource::Replier(TypeTlxSemaine& ARangee, uint32_t ASemaine, bool APremiere) const {
    for (uint32_t p = 0; p < FTaille && p < ARangee.size(); ++p) {
        const int32_t c = GetNumeroCours(ASemaine, p);
        int32_t a = GetDisponibilite(ASemaine, p);
        int32_t cCible = ARangee[p] & CMasqueNumeroCoursAnnuel;
        int32_t aCible = ARangee[p] & CMasqueDisponibiliteAnnuel;
        if (FPourGroupeDeSalles)
            cCible = std::max(c, cCible);
        else if (c != 0)
            cCible = cCible == 0 ? c : (cCible != c ? CMasqueNumeroCoursAnnuel : cCible);
        if (a != 0) a |= CDispoIdentiqueToutesSemaines;
        if (APremiere)
            aCible = a;
        else if (a != aCible)
            aCible = (a | aCible) & ~CDispoIdentiqueToutesSemaines;
        ARangee[p] = aCible | cCible;
    }
}

void TTlxAnnuelRessource::ConvertirEnTlxRessource(TypePaireTlx& ATlxRessource, const TypeDomaine& ADomaine) const {
    for (TypeTlxSemaine& rangee : ATlxRessource) rangee.assign(FTaille, 0);
    const TypeDomaine quinzaines[2] = {DomaineDuGenrePeriode(SemaineA, FBase),
                                       DomaineDuGenrePeriode(SemaineB, FBase)};
    bool premiere[2] = {true, true};
    for (uint64_t bits = ADomaine.Semaines(); bits != 0; bits &= bits - 1) {
        const uint32_t w = uint32_t(std::countr_zero(bits));
        const int32_t i = quinzaines[0].Contient(w) ? 0 : quinzaines[1].Contient(w) ? 1 : -1;
        if (i < 0) continue;
        Replier(ATlxRessource[size_t(i)], w, premiere[i]);
        premiere[i] = false;
    }
}

void TTlxAnnuelRessource::ConvertirEnSimpleTlxRessource(TypeTlxSemaine& ATlxRessource,
                                                        const TypeDomaine& ADomaine) const {
    ATlxRessource.assign(FTaille, 0);
    // The query answers the weeks that hold no school day.
    const TypeDomaine sansEcole = FBase->RequetesDomaines()->DomaineAnneeScolaire();
    bool premiere = true;
    for (uint64_t bits = (ADomaine - sansEcole).Semaines(); bits != 0; bits &= bits - 1) {
        Replier(ATlxRessource, uint32_t(std::countr_zero(bits)), premiere);
        premiere = false;
    }
}

uint32_t JourDeRang(uint32_t ARang, const TypeJoursOuvres& AJours) {
    uint32_t rang = 0;
    for (uint32_t j = 0; j < 7; ++j)
        if (AJours[j] && rang++ == ARang) return j;
    return 7;
}

uint32_t JourDeRang(TBaseXiBrv* ABase, uint32_t ARang) {
    return JourDeRang(ARang, ABase->ParametresGrille()->JoursOuvres());
}

uint32_t JourOuvreDeRang(TBaseXiBrv* ABase, uint32_t ARang) {
    const uint32_t jour = JourDeRang(ARang, ABase->ParametresGrille()->JoursOuvres());
    return jour == 7 ? ABase->ParametresGrille()->JoursParSemaine() : jour;
}

String NomJourDecale(uint32_t AJour, uint32_t ADecalage, bool ALong) {
    const uint32_t jour = (AJour - 1 + ADecalage) % 7;
    return ALong ? FormatSettings().LongDayNames[jour] : FormatSettings().ShortDayNames[jour];
}

String NomJour(TBaseXiBrv* ABase, uint32_t AJourGrille, bool ALong) {
    return NomJourDecale(ABase->ParametresGrille()->JourGrilleEnJourSemaine(AJourGrille), 0, ALong);
}

String NomJourOuvreDeRang(TBaseXiBrv* ABase, uint32_t ARang) {
    const uint32_t jour = JourDeRang(ARang, ABase->ParametresGrille()->JoursOuvres());
    return jour == 7 ? String() : NomJour(ABase, jour, true);
}

int32_t PlaceDeHeure(TBaseXiBrv* ABase, double AHeure) {
    return ABase->RequetesPlaces()->PlaceDuJourDeLHeure(TDateTime(AHeure));
}

void NettoyerMasqueDisponibilites(TypePaireTlx& APaire) {
    constexpr int32_t fiche = CFicheSemaineNonChoisie | CFicheIndisponibleSouple | CFicheAjout |
                              CDispoIndisponibleSouple | CDispoIndisponibleDure;
    for (TypeTlxSemaine& rangee : APaire)
        for (int32_t& cellule : rangee) {
            cellule &= fiche;
            if (cellule == fiche) cellule = 0;
        }
}

void MajMasqueDisponibilitesCours(TBaseXiBrv* ABase, uint32_t ANumeroCours, TypePaireTlx& APaire,
                                  const TypeDomaine& ADomaine, bool AAjouter) {
    const uint32_t taille = ABase->ParametresGrille()->PlacesParSemaine();
    for (TypeTlxSemaine& rangee : APaire) rangee.resize(taille, 0);
    TypePaireTlx temporaire{TypeTlxSemaine(taille, 0), TypeTlxSemaine(taille, 0)};
    TXiCours* cours = ABase->XiCours();
    TArticle<TypeCours>* article = cours->GetArticle(ANumeroCours, 0);
    if (!article) return;
    const TypeCours c = article->Contenu();
    if (AAjouter) {
        if (c.ChoixSemaine == TypeChoixSemaine{S1})
            std::fill(temporaire[1].begin(), temporaire[1].end(), CFicheSemaineNonChoisie);
        else if (c.ChoixSemaine == TypeChoixSemaine{S2})
            std::fill(temporaire[0].begin(), temporaire[0].end(), CFicheSemaineNonChoisie);
    } else {
        for (TypeTlxSemaine& rangee : APaire)
            for (int32_t& cellule : rangee) cellule &= ~CFicheSemaineNonChoisie;
    }
    const uint32_t porteur = c.Parente == CoursFils ? c.NumeroCoursPere : ANumeroCours;
    TXiDisponibilite* dispos = ABase->XiDisponibilite();
    auto marquer = [&](TBaseXiBrv*, void*) {
        const TypeDisponibilite& d = dispos->Courant().Contenu;
        int32_t drapeau = 0;
        if (d.GenreDisponibilite == GD_Voeu) drapeau = CFicheVoeu;
        else if (d.GenreDisponibilite == GD_IndisponibiliteSouple) drapeau = CFicheIndisponibleSouple;
        else if (d.GenreDisponibilite == GD_IndisponibiliteDure) drapeau = CDispoIndisponibleDure;
        for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < taille; ++p) {
            temporaire[0][p] |= drapeau;
            temporaire[1][p] |= drapeau;
        }
        return false;
    };
    ParcourirDisponibilites(ABase, GA_Cours, porteur, marquer, nullptr, false, ADomaine);
    for (size_t i = 0; i < 2; ++i)
        for (uint32_t p = 0; p < taille; ++p) {
            int32_t& cellule = APaire[i][p];
            const int32_t t = temporaire[i][p];
            if (AAjouter)
                cellule = t | CFicheAjout;
            else if (((t ^ cellule) & ~CFicheAjout) != 0)
                cellule = (t | cellule) & ~CFicheAjout;
        }
}

bool PlaceIndisponiblePourRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                    const TypeDomaine& ADomaine, uint32_t APlace, bool AAvecSouples) {
    TXiDisponibilite* dispos = ABase->XiDisponibilite();
    auto couvre = [&](TBaseXiBrv*, void*) {
        const TypeDisponibilite& d = dispos->Courant().Contenu;
        if (d.GenreDisponibilite == GD_Voeu || (d.GenreDisponibilite == GD_IndisponibiliteSouple && !AAvecSouples))
            return false;
        return d.PlaceDebut <= APlace && APlace <= d.PlaceFin;
    };
    return ParcourirDisponibilitesRessource(ABase, AGenre, ANumero, -1, couvre, nullptr, false, ADomaine, false);
}

namespace {

int32_t FamilleDeGenre(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Professeur: return 0;
    case Groupe:
    case Classe:
    case PartieDivision: return 1;
    case Salle: return 2;
    }
    return -1;
}

} // namespace

bool GenresIncomparables(TypeGenreRessource AGenre1, TypeGenreRessource AGenre2) {
    const int32_t f = FamilleDeGenre(AGenre1);
    return f < 0 || f != FamilleDeGenre(AGenre2);
}

bool RessourcesSeRecouvrent(TBaseXiBrv* ABase, TypeGenreRessource AGenre1, uint32_t ANumero1,
                            TypeGenreRessource AGenre2, uint32_t ANumero2) {
    if (GenresIncomparables(AGenre1, AGenre2)) return false;
    if (AGenre1 == AGenre2 && ANumero1 == ANumero2) return true;
    if (AGenre2 == Groupe && AGenre1 != Groupe) {
        std::swap(AGenre1, AGenre2);
        std::swap(ANumero1, ANumero2);
    }
    if (AGenre1 == PartieDivision && AGenre2 == Classe) {
        std::swap(AGenre1, AGenre2);
        std::swap(ANumero1, ANumero2);
    }
    if (AGenre1 == Groupe && AGenre2 != Groupe)
        return ABase->XiRelationGroupeComposante()->ChercherRelation(ANumero1, AGenre2, ANumero2) != 0;
    if (AGenre1 == Classe && AGenre2 == PartieDivision)
        return ABase->XiPartieDeClasse()->Existe(ANumero2) &&
               ABase->XiPartieDeClasse()->GetNumeroClasse(ANumero2) == ANumero1;
    if (AGenre1 == PartieDivision && AGenre2 == PartieDivision)
        return ABase->XiRelationPartiesDeClasse()->ChercherRelation(ANumero1, ANumero2) != 0 ||
               ABase->XiRelationPartiesDeClasse()->ChercherRelation(ANumero2, ANumero1) != 0;
    if (AGenre1 == Salle)
        return ABase->XiRelationSalles()->ChercherRelation(ANumero1, ANumero2) != 0 ||
               ABase->XiRelationSalles()->ChercherRelation(ANumero2, ANumero1) != 0;
    return false;
}

TIndexXi* CleAffichageDuGenre(TBaseXiBrv* ABase, TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Professeur: return ABase->XiProfesseur()->IndexNomPrenom;
    case Groupe: return ABase->XiGroupe()->IndexNomTlx;
    case Classe: return ABase->XiClasse()->IndexNom;
    case PartieDivision: return ABase->XiPartieDeClasse()->IndexPartitionNom;
    case Salle: return ABase->XiSalle()->IndexNom;
    }
    return nullptr;
}

int32_t RangRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    TIndexXi* cle = CleAffichageDuGenre(ABase, AGenre);
    return cle && ANumero != 0 ? cle->RangDeNumero(ANumero) : 0;
}

int32_t RangRessourceCourante(TBaseXiBrv* ABase, TypeGenreRessource AGenre) {
    return RangRessource(ABase, AGenre, NumeroRessourceCourante(ABase, AGenre));
}

bool AjouterClassesDeRessource(TBaseXiBrv* ABase, void* ARessource) {
    auto* r = static_cast<TypeRessourceParcourue*>(ARessource);
    auto* classes = static_cast<TypeEnsembleCardinal*>(r->Parametre);
    switch (r->Genre) {
    case Groupe:
        for (uint32_t relation : ABase->XiRelationGroupeComposante()->NumerosRelationsDuGroupe(r->Numero)) {
            const TypeRelationGroupeComposante& c =
                ABase->XiRelationGroupeComposante()->GetArticleExistant(relation)->Contenu();
            TypeRessourceParcourue membre{classes, c.GenreComposante, c.NumeroComposante, 1, r->Domaine};
            AjouterClassesDeRessource(ABase, &membre);
        }
        break;
    case Classe: classes->Add(r->Numero); break;
    case PartieDivision: classes->Add(ABase->XiPartieDeClasse()->GetNumeroClasse(r->Numero)); break;
    default: break;
    }
    return false;
}

String NomGenreRessource(int32_t AGenre) {
    static const char16_t* const noms[] = {u"Professeur", u"Groupe", u"Classe", u"PartieDivision", u"Salle"};
    return AGenre >= 0 && AGenre <= 4 ? String(noms[AGenre]) : String(u"???");
}
