#include "engine/constraints/ContraintesRemplacement.h"

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/OutilsContraintes.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "foundation/product/OptionsLibrairies.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

#include <algorithm>

TLX_CLASS_IMPL(TContrainteRemplacementDansTrou)
TLX_CLASS_IMPL(TContraintePrioriteRemplacementProf)

using outils_contraintes::PourChaqueSemaine;

// ---------------------------------------------------------------------------------------------
// TContrainteRemplacementDansTrou

bool TContrainteRemplacementDansTrou::Applicable(const TypeDomaine& ADomaine) const {
    const TContexteContraintesCours* contexte = ContexteCours();
    return TContrainteIndirecteCours::Applicable(ADomaine) && contexte &&
           contexte->RessourceAEvaluer.Genre == Professeur;
}

void TContrainteRemplacementDansTrou::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const size_t places = ContexteCours()->InfoBase.PlacesParSemaine;
    FPremierePlaceCousinSuivant.assign(places, TypeVecteurSemaine{});
    FPlaceApresCousinPrecedent.assign(places, TypeVecteurSemaine{});
}

void TContrainteRemplacementDansTrou::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    if (parJour == 0) return;
    const TypeCours& c = FBaseXiBrv->XiCours()->Courant().Contenu;
    const uint32_t P = FBaseXiBrv->XiCours()->PlaceEffective(c);
    if (P >= FPremierePlaceCousinSuivant.size() || !contexte.JourEstAEvaluer(P / parJour)) return;
    const uint32_t a = contexte.CoursAEvaluer.Duree;
    const uint32_t s = P / parJour * parJour, e = s + parJour - 1;
    const uint32_t p = P % parJour, q = p + c.Duree;

    // The course started at x ends before the cousin starts.
    if (P >= a && P - a >= s)
        for (uint32_t x = s; x <= P - a; ++x) {
            TypeVecteurSemaine& v = FPremierePlaceCousinSuivant[x];
            PourChaqueSemaine(ADomaine, [&](uint32_t w) {
                uint32_t& valeur = v[w - 1];
                valeur = valeur == 0 ? p : std::min(valeur, p);
            });
        }
    // The course started at x comes after the cousin's end.
    for (uint32_t x = P + c.Duree; x <= e && x < FPlaceApresCousinPrecedent.size(); ++x) {
        TypeVecteurSemaine& v = FPlaceApresCousinPrecedent[x];
        PourChaqueSemaine(ADomaine, [&](uint32_t w) {
            uint32_t& valeur = v[w - 1];
            valeur = std::max(valeur, q);
        });
    }
}

void TContrainteRemplacementDansTrou::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeInfoGrilleCalcul& info = contexte.InfoBase;
    const uint32_t longueurMax = contexte.CoursAEvaluer.Duree + info.PlacesParSequence;
    const bool coutSeul = contexte.DiagnosticsInactifs().Contains(DiagRemplacementHorsTrou);
    const uint32_t jours = std::min<uint32_t>(info.JoursParSemaine, 7);
    for (uint32_t j = 0; j < jours; ++j) {
        if (!contexte.JourEstAEvaluer(j)) continue;
        for (uint32_t x = j * info.PlacesParJour; x < (j + 1) * info.PlacesParJour && x < info.PlacesParSemaine; ++x) {
            TypeVecteurSemaine& suivant = FPremierePlaceCousinSuivant[x];
            const TypeVecteurSemaine& apres = FPlaceApresCousinPrecedent[x];
            TypeDomaine hors;
            PourChaqueSemaine(ADomaine, [&](uint32_t w) {
                uint32_t& s = suivant[w - 1];
                // No course before or none after: outside any gap.
                if (apres[w - 1] == 0 || s == 0) {
                    hors.AjouterSemaine(w);
                    return;
                }
                s -= apres[w - 1];
                if (s > longueurMax) hors.AjouterSemaine(w);
            });
            if (hors.EstVide()) continue;
            if (coutSeul)
                AValeursPlaces.IncrementerPlace(hors, x, -1, DiagAucun, DiagnoPourRessource);
            else
                AValeursPlaces.InterdirePlace(hors, x, DiagRemplacementHorsTrou, DiagnoPourRessource, false, {}, 0, 0);
        }
    }
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// ---------------------------------------------------------------------------------------------
// TContraintePrioriteRemplacementProf

void TContraintePrioriteRemplacementProf::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeDiagnostics& inactifs = contexte.DiagnosticsInactifs();
    const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
    if (r.Genre != Professeur) return;
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    TXiDisponibilite* dispos = FBaseXiBrv->XiDisponibilite();
    struct TPriorite {
        TypeDiagnostic Diagnostic;
        TypeGenreDisponibilite Genre;
    };
    // Place by place when the grid records more than closed places and diagnostic bits: the
    // diagnostics' ranges, a relaxed grid's counts, the trace's lines.
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const bool parPlages = parJour > 0 && duree > 0 && !AValeursPlaces.Diagnostics() &&
                           !AValeursPlaces.GrilleAssouplie() && !OptionsLibrairies.trace.actif;
    struct TDerniere {
        TypeDiagnostic Diagnostic = DiagAucun;
        uint32_t Place = 0;
        TypeDomaine Semaines;
    } derniere;
    for (const TPriorite& priorite : {TPriorite{DiagRemplacementHorsPriorite1, GD_Priorite1},
                                      TPriorite{DiagRemplacementHorsPriorite2, GD_Priorite2}}) {
        if (inactifs.Contains(priorite.Diagnostic)) continue;
        FSemainesParPlace.assign(places, ADomaine);
        auto ligne = [&](TBaseXiBrv*, void*) {
            const TypeDisponibilite& d = dispos->Courant().Contenu;
            for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < places; ++p)
                FSemainesParPlace[p].EnleverDomaine(d.DomaineDisponibilite);
            return false;
        };
        ParcourirDisponibilitesDeGenre(FBaseXiBrv, GenreRessourceEnGenreArticleDispo(Professeur), r.Numero,
                                       priorite.Genre, ligne, nullptr, false, ADomaine);
        if (!parPlages) {
            for (uint32_t p = 0; p < places; ++p) {
                const TypeDomaine& semaines = FSemainesParPlace[p];
                if (semaines.EstVide() || !contexte.PlaceEstAEvaluer(p)) continue;
                AValeursPlaces.InterdireSurPlace(semaines, p, duree, masque, priorite.Diagnostic, DiagnoPourRessource,
                                                 {});
            }
            continue;
        }
        // A run of places of one day with the same weeks closes the same start places, in the
        // same weeks, as its places one by one.
        for (uint32_t p = 0; p < places;) {
            const TypeDomaine semaines = FSemainesParPlace[p];
            if (semaines.EstVide() || !contexte.PlaceEstAEvaluer(p)) {
                ++p;
                continue;
            }
            const uint32_t finJour = std::min(places, (p / parJour + 1) * parJour);
            uint32_t q = p + 1;
            while (q < finJour && FSemainesParPlace[q] == semaines && contexte.PlaceEstAEvaluer(q)) ++q;
            AValeursPlaces.Interdire(semaines, p, q - 1, duree, masque, {}, priorite.Diagnostic, DiagnoPourRessource,
                                     true, {}, 0, 0);
            derniere = {priorite.Diagnostic, q - 1, semaines};
            p = q;
        }
    }
    // The grid keeps the start places of its last interdiction as just closed, and later
    // constraints read them: the last place is forbidden again alone, leaving them as the
    // place-by-place walk does.
    if (derniere.Diagnostic != DiagAucun)
        AValeursPlaces.InterdireSurPlace(derniere.Semaines, derniere.Place, duree, masque, derniere.Diagnostic,
                                         DiagnoPourRessource, {});
}
