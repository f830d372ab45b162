#include "engine/constraints/ContraintesDisponibilites.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinEvaluerRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/TableauIndices.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <algorithm>

TLX_CLASS_IMPL(TContrainteIndisponibilitesEtVoeuxCours)
TLX_CLASS_IMPL(TContrainteIndisponibilitesEtVoeuxRessource)
TLX_CLASS_IMPL(TContrainteChangementSemaineGAEV)

namespace {

// What a soft unavailability costs where it is not forbidden.
constexpr int32_t CCoutIndisponibiliteSouple = -10;

int32_t Poids(TBaseXiBrv* ABase, TypeGenreOption AOption) {
    return ABase->ParametresCalculateur()->Valeurs().OptionsCalcul[AOption];
}

// The places APlaceDebut..APlaceFin of a row, within the week.
template <class F>
void PourChaquePlace(const TypeDisponibilite& ARow, uint32_t APlaces, F AFaire) {
    if (APlaces == 0) return;
    for (uint32_t p = ARow.PlaceDebut; p <= std::min(ARow.PlaceFin, APlaces - 1); ++p) AFaire(p);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TContrainteIndisponibilitesEtVoeuxCours

void TContrainteIndisponibilitesEtVoeuxCours::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    TXiCours* cours = FBaseXiBrv->XiCours();
    TSauvegardeCourant sc(cours);
    // A child keeps to its father's choices and availabilities.
    if (!cours->GestionCourant()->Acceder(contexte.CoursAEvaluerPlus.NumeroPere)) return;
    const TypeCours courant = cours->Courant().Contenu;
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;

    // The weeks of the fortnights the course did not choose.
    const TypeDomainesFrequences& frequences = FBaseXiBrv->ParametresAnnee()->DomainesFrequences();
    TypeDomaine exclues;
    if (!courant.ChoixSemaine.Contains(S1)) exclues.AjouterDomaine(ADomaine * frequences[QZ1]);
    if (!courant.ChoixSemaine.Contains(S2)) exclues.AjouterDomaine(ADomaine * frequences[QZ2]);
    if (!exclues.EstVide())
        for (uint32_t p = 0; p < places; ++p)
            if (contexte.PlaceEstAEvaluer(p))
                AValeursPlaces.InterdireSurPlace(exclues, p, duree, nullptr, DiagChoixSemaineCours, DiagnoPourCours, {});

    const TypeDomaine reste = ADomaine - exclues;
    if (reste.EstVide()) return;
    FDomaine = reste;
    FValeursPlaces = &AValeursPlaces;
    struct TRemise {
        TContrainteIndisponibilitesEtVoeuxCours* C;
        ~TRemise() { C->FValeursPlaces = nullptr; }
    } remise{this};

    const bool placeUnique = contexte.OptionsEvaluation.Contains(oeAvecPlaceUnique);
    const bool soupleInactive = contexte.DiagnosticsInactifs().Contains(DiagIndisponibiliteSoupleCours);
    TXiDisponibilite* dispos = FBaseXiBrv->XiDisponibilite();
    auto dure = [&](TBaseXiBrv*, void*) {
        const TypeDisponibilite& d = dispos->Courant().Contenu;
        const TypeDomaine semaines = FDomaine * d.DomaineDisponibilite;
        PourChaquePlace(d, places, [&](uint32_t p) {
            if (contexte.JourDeLaPlaceEstAEvaluer(p))
                FValeursPlaces->InterdireSurPlace(semaines, p, duree, nullptr, DiagIndisponibiliteCours,
                                                  DiagnoPourCours, {});
        });
        return false;
    };
    auto souple = [&](TBaseXiBrv*, void*) {
        const TypeDisponibilite& d = dispos->Courant().Contenu;
        const TypeDomaine semaines = FDomaine * d.DomaineDisponibilite;
        PourChaquePlace(d, places, [&](uint32_t p) {
            if (!contexte.JourDeLaPlaceEstAEvaluer(p)) return;
            FValeursPlaces->IncrementerSurPlace(semaines, p, duree, nullptr, CCoutIndisponibiliteSouple, DiagAucun,
                                                DiagnoPourCours);
            if (!soupleInactive)
                FValeursPlaces->InterdireSurPlace(semaines, p, duree, nullptr, DiagIndisponibiliteSoupleCours,
                                                  DiagnoPourCours, {});
        });
        return false;
    };
    const int32_t poidsVoeu = Poids(FBaseXiBrv, VoeuCours);
    auto voeu = [&](TBaseXiBrv*, void*) {
        const TypeDisponibilite& d = dispos->Courant().Contenu;
        const TypeDomaine semaines = FDomaine * d.DomaineDisponibilite;
        PourChaquePlace(d, places, [&](uint32_t p) {
            FValeursPlaces->IncrementerSurPlace(semaines, p, duree, nullptr, poidsVoeu, DiagVoeuCours, DiagnoPourCours);
        });
        return false;
    };
    ParcourirDisponibilitesDuCoursCourant(FBaseXiBrv, nullptr, GD_IndisponibiliteDure, false, dure, FDomaine);
    if (!(placeUnique && soupleInactive))
        ParcourirDisponibilitesDuCoursCourant(FBaseXiBrv, nullptr, GD_IndisponibiliteSouple, false, souple, FDomaine);
    if (!placeUnique) ParcourirDisponibilitesDuCoursCourant(FBaseXiBrv, nullptr, GD_Voeu, false, voeu, FDomaine);

    // The sessions of one course are drawn together.
    const int32_t regroupement = Poids(FBaseXiBrv, Regroupement) / 2;
    const uint32_t evalue = contexte.CoursAEvaluer.Numero;
    // Read along the identifier's index, which neither moves the current course nor lists the
    // sessions first (a list each evaluation).
    const uint32_t pere = contexte.CoursAEvaluerPlus.NumeroPere;
    TypeCours cle{};
    cle.IdentifiantCours = courant.IdentifiantCours;
    cle.NumeroCalendrier = courant.NumeroCalendrier;
    TParcoursIndex<TypeCours> freres = cours->IndexIdentifiant->ParcoursDepuisCle(cle, 2);
    while (freres.Suivant() && freres.Article().IdentifiantCours == cle.IdentifiantCours &&
           freres.Article().NumeroCalendrier == cle.NumeroCalendrier) {
        const TypeCours& f = freres.Article();
        if ((f.Etat != Impose && f.Etat != Pose) || freres.Numero() == pere || freres.Numero() == evalue) continue;
        const uint32_t p = cours->PlaceEffective(f);
        if (p < places)
            FValeursPlaces->IncrementerSurPlace(FDomaine, p, duree, nullptr, regroupement, DiagAucun, DiagnoPourCours);
    }
}

// ---------------------------------------------------------------------------------------------
// TContrainteIndisponibilitesEtVoeuxRessource

TContrainteIndisponibilitesEtVoeuxRessource::TContrainteIndisponibilitesEtVoeuxRessource(
    const TypeDiagnostics& ADiagnostics, bool ASaufPrioriteRemplacement, TypeDiagnostic ADiagnosticPourViolation,
    TContrainte* AContrainteMere)
    : TContrainteCours(ADiagnostics, ADiagnosticPourViolation, AContrainteMere),
      FSaufPrioriteRemplacement(ASaufPrioriteRemplacement) {}

void TContrainteIndisponibilitesEtVoeuxRessource::Appliquer(TValeursPlaces& AValeursPlaces,
                                                            const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeDiagnostics& inactifs = contexte.DiagnosticsInactifs();
    if (inactifs.Contains(DiagIndisponibiliteDureRessource)) return;

    const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
    // A group of pupils has no soft diagnostic of its own: its soft rows only cost.
    TypeDiagnostic diagSouple = DiagAucun;
    switch (r.Genre) {
    case Professeur: diagSouple = DiagIndisponibiliteSoupleProf; break;
    case Classe:
    case PartieDivision: diagSouple = DiagIndisponibiliteSoupleClasse; break;
    case Salle: diagSouple = DiagIndisponibiliteSoupleSalle; break;
    default: break;
    }
    const bool soupleActive = diagSouple != DiagAucun && !inactifs.Contains(diagSouple);
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    const bool placeUnique = contexte.OptionsEvaluation.Contains(oeAvecPlaceUnique);
    const auto* jeu = static_cast<const TJeuDeContraintesCours*>(Jeu());
    // The best-place scoring pictures teachers, classes and parts: the rows go to the picture of
    // the resource under evaluation only (a room's would land in the last one scored).
    TEvaluationRessource* notation =
        contexte.OptionsEvaluation.Contains(oeAvecMeilleurePlace) && jeu ? jeu->EvaluationRessource() : nullptr;
    if (notation && (notation->GenreRessource() != r.Genre || notation->NumeroRessource() != r.Numero))
        notation = nullptr;
    TXiDisponibilite* dispos = FBaseXiBrv->XiDisponibilite();

    if (FSaufPrioriteRemplacement) {
        FPlacesPrioritaires.assign(places, TypeDomaine());
        for (TypeGenreDisponibilite genre : {GD_Priorite1, GD_Priorite2}) {
            auto prioritaire = [&](TBaseXiBrv*, void*) {
                const TypeDisponibilite& d = dispos->Courant().Contenu;
                PourChaquePlace(d, places, [&](uint32_t p) { FPlacesPrioritaires[p].AjouterDomaine(d.DomaineDisponibilite); });
                return false;
            };
            ParcourirDisponibilitesRessource(FBaseXiBrv, r.Genre, r.Numero, genre, prioritaire, nullptr, false, ADomaine,
                                             false);
        }
    }
    auto horsPriorite = [&](const TypeDomaine& ASemaines, uint32_t APlace) {
        return FSaufPrioriteRemplacement ? ASemaines - FPlacesPrioritaires[APlace] : ASemaines;
    };

    const int32_t poidsVoeu = Poids(FBaseXiBrv, VoeuRessource);
    auto ligne = [&](TBaseXiBrv*, void*) {
        const TypeDisponibilite& d = dispos->Courant().Contenu;
        const TypeDomaine semaines = ADomaine * d.DomaineDisponibilite;
        if (semaines.EstVide()) return false;
        switch (d.GenreDisponibilite) {
        case GD_Voeu:
            PourChaquePlace(d, places, [&](uint32_t p) {
                AValeursPlaces.IncrementerSurPlace(semaines, p, duree, masque, poidsVoeu, DiagVoeuRessource,
                                                   DiagnoPourRessource);
            });
            if (notation) notation->AjouterVoeu(d.PlaceDebut, d.PlaceFin, semaines);
            break;
        case GD_IndisponibiliteSouple:
            if (!soupleActive) {
                if (!placeUnique)
                    PourChaquePlace(d, places, [&](uint32_t p) {
                        AValeursPlaces.IncrementerSurPlace(semaines, p, duree, masque, CCoutIndisponibiliteSouple,
                                                           DiagAucun, DiagnoPourRessource);
                    });
            } else {
                PourChaquePlace(d, places, [&](uint32_t p) {
                    if (contexte.JourDeLaPlaceEstAEvaluer(p))
                        AValeursPlaces.InterdireSurPlace(horsPriorite(semaines, p), p, duree, masque, diagSouple,
                                                         DiagnoPourRessource, {});
                });
            }
            if (notation) notation->AjouterIndisponibiliteSouple(d.PlaceDebut, d.PlaceFin, semaines);
            break;
        case GD_IndisponibiliteDure:
            PourChaquePlace(d, places, [&](uint32_t p) {
                if (contexte.JourDeLaPlaceEstAEvaluer(p))
                    AValeursPlaces.InterdireSurPlace(horsPriorite(semaines, p), p, duree, masque,
                                                     DiagIndisponibiliteDureRessource, DiagnoPourRessource, {});
            });
            if (notation) notation->AjouterIndisponibilite(d.PlaceDebut, d.PlaceFin, semaines);
            break;
        default: break;
        }
        return false;
    };
    ParcourirDisponibilitesRessource(FBaseXiBrv, r.Genre, r.Numero, -1, ligne, nullptr, false, ADomaine, false);

    JoursLibresEtablissement(AValeursPlaces, ADomaine);
}

void TContrainteIndisponibilitesEtVoeuxRessource::JoursLibresEtablissement(TValeursPlaces& AValeursPlaces,
                                                                           const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TParametresGrille* grille = FBaseXiBrv->ParametresGrille();
    if (!grille) return;
    const TypeDemiJoursLibres& libres = grille->JoursLibres();
    const TypeDemiPension& dp = grille->DemiPension();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
    for (uint32_t j = 0; j < jours; ++j) {
        if (!contexte.JourEstAEvaluer(j)) continue;
        const bool matin = libres[Matin][j], apresMidi = libres[ApresMidi][j];
        const uint32_t debut = j * parJour, fin = debut + parJour - 1;
        if (matin && apresMidi)
            AValeursPlaces.Interdire(ADomaine, debut, fin, 0, nullptr, {}, DiagIndisponibiliteEtablissement,
                                     DiagnoPourRessource, true, {}, 0, 0);
        else if (matin && dp.FDebutDemiPension != 0)
            AValeursPlaces.Interdire(ADomaine, debut, debut + std::min(dp.FDebutDemiPension, parJour) - 1, duree,
                                     nullptr, {}, DiagIndisponibiliteEtablissement, DiagnoPourRessource, true, {}, 0,
                                     0);
        else if (apresMidi && dp.FFinDemiPension < parJour)
            AValeursPlaces.Interdire(ADomaine, debut + dp.FFinDemiPension, fin, duree, nullptr, {},
                                     DiagIndisponibiliteEtablissement, DiagnoPourRessource, true, {}, 0, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// TContrainteChangementSemaineGAEV

void TContrainteChangementSemaineGAEV::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
    if (r.Genre != PartieDivision || !FBaseXiBrv->XiPartieDeClasse()->PartitionEstGaev(r.Numero)) return;
    const TArticle<TypeCours>* c = FBaseXiBrv->XiCours()->GetArticle(contexte.CoursAEvaluer.Numero, 0);
    if (!c) return;
    // The weeks of the course it stands in for, when there is one (the context keeps the weeks
    // of the last evaluation that had some).
    TypeDomaine k = c->Contenu().DomaineCours;
    if (contexte.NumerosCousinsAIgnorer && contexte.NumerosCousinsAIgnorer->Count() > 0)
        k.AjouterDomaine(contexte.DomaineCousinAIgnorer);
    if (k.EstVide()) k = c->Contenu().DomainePotentiel;
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    if (places == 0) return;
    AValeursPlaces.Interdire(ADomaine - k, 0, places - 1, contexte.CoursAEvaluer.Duree, nullptr, {},
                             DiagChangementSemaineGAEV, DiagnoPourRessource, true, {}, 0, 0);
}
