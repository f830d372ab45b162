#include "engine/constraints/ContraintesCalendrier.h"

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesCours.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_JourFerie.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TContraintePeriodesClotureesCours)
TLX_CLASS_IMPL(TContrainteJoursFeries)
TLX_CLASS_IMPL(TContrainteAbsenceRessource)
TLX_CLASS_IMPL(TContrainteConseilDeClasse)

void TContraintePeriodesClotureesCours::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TArticle<TypeCours>* cours = FBaseXiBrv->XiCours()->GetArticle(contexte.CoursAEvaluer.Numero, 0);
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    if (!cours || places == 0) return;
    const uint32_t rang = FBaseXiBrv->XiCalendrier()->GetRang(cours->Contenu().NumeroCalendrier);
    const TypeDomaine clotures = ADomaine * FBaseXiBrv->RequetesDomaines()->DomaineClotures(rang);
    if (clotures.EstVide()) return;
    AValeursPlaces.Interdire(clotures, 0, places - 1, 0, nullptr, {}, DiagPeriodeCloturee, DiagnoPourCours, true, {}, 0,
                             0);
    // A father whose children's fortnights, within the weeks evaluated, are all closed cannot go
    // anywhere in them because of those choices: the diagnostic says so too. Read within the weeks
    // evaluated, which may be only some of the year's.
    if (cours->Contenu().Parente != CoursPere) return;
    const TypeDomaine choix =
        ADomaine * FBaseXiBrv->RequetesCours()->DomaineChoixSemainesCoursPere(cours->Contenu(), contexte.CoursAEvaluer.Numero);
    if (!choix.EstVide() && choix <= clotures)
        AValeursPlaces.Interdire(clotures, 0, places - 1, 0, nullptr, {}, DiagChoixSemaineCours, DiagnoPourCours, true,
                                 {}, 0, 0);
}

void TContrainteJoursFeries::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    if (places == 0 || parJour == 0) return;
    // Without collector, trace or violations to note, the ranges are gathered and written in one
    // pass (a range closes exactly its start places, as a one-place course's run does): the
    // weeks without a working day bar the whole week, a write of every place per evaluation.
    const bool groupe = !AValeursPlaces.Diagnostics() && AValeursPlaces.InterdictionsGroupables();
    FEtendues.clear();
    auto interdire = [&](const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin) {
        if (groupe)
            FEtendues.push_back({ASemaines, ADebut, std::min(AFin, places - 1), DiagJourFerie, true, 0});
        else
            AValeursPlaces.Interdire(ASemaines, ADebut, std::min(AFin, places - 1), 0, nullptr, {}, DiagJourFerie,
                                     DiagnoPourCours, true, {}, 0, 0);
    };
    auto semaine = [](uint32_t ASemaine) {
        TypeDomaine d;
        d.AjouterSemaine(ASemaine);
        return d;
    };

    const TypeDomaine sansCours = ADomaine * FBaseXiBrv->RequetesDomaines()->DomaineAnneeScolaire();
    if (!sansCours.EstVide()) interdire(sansCours, 0, places - 1);

    const TRequetesPlaces* requetes = FBaseXiBrv->RequetesPlaces();
    for (auto p = FBaseXiBrv->XiJourFerie()->IndexDebut->GetEnumerator(); p.Suivant();) {
        const TypeJourFerie& f = p.Article();
        const int32_t x = requetes->PremierePlaceDuJour(f.DateDebut), y = requetes->PremierePlaceDuJour(f.DateFin);
        uint32_t sDebut = 0, pDebut = 0, sFin = 0, pFin = 0;
        if (x < 0 || y < 0 || !requetes->SemainesEtPlacesDeIntervalle(x, y, sDebut, pDebut, sFin, pFin)) continue;
        pFin = pFin / parJour * parJour + parJour - 1;
        if (sDebut == sFin) {
            interdire(semaine(sDebut), pDebut, pFin);
            continue;
        }
        if (ADomaine.Contient(sDebut)) interdire(semaine(sDebut), pDebut, places - 1);
        if (ADomaine.Contient(sFin)) interdire(semaine(sFin), 0, pFin);
        TypeDomaine entre;
        for (uint32_t w = sDebut + 1; w < sFin; ++w) entre.AjouterSemaine(w);
        entre = entre * ADomaine;
        if (!entre.EstVide()) interdire(entre, 0, places - 1);
    }
    if (!FEtendues.empty()) AValeursPlaces.InterdireEtendues(FEtendues, 1, nullptr, DiagnoPourCours);
    FEtendues.clear();
}

void TContrainteAbsenceRessource::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    if (places == 0) return;
    const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
    std::vector<uint32_t> absences = FBaseXiBrv->XiAbsenceRessource()->NumerosAbsencesDeLaRessourceParDebut(r.Numero, r.Genre);
    std::sort(absences.begin(), absences.end());
    absences.erase(std::unique(absences.begin(), absences.end()), absences.end());
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    auto interdire = [&](const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin) {
        AValeursPlaces.Interdire(ASemaines, ADebut, std::min(AFin, places - 1), duree, masque, {},
                                 DiagAbsenceRessource, DiagnoPourRessource, true, {}, 0, 0);
    };
    TRequetesAbsenceRessource* requetes = FBaseXiBrv->RequetesAbsenceRessource();
    for (uint32_t n : absences) {
        uint32_t pDebut = 0, sDebut = 0, pFin = 0, sFin = 0;
        if (!requetes->BornesDeLAbsence(n, pDebut, sDebut, pFin, sFin)) continue;
        // The weeks of the year only.
        if (sDebut > 52 || sFin < 1 || sFin < sDebut) continue;
        if (sDebut == sFin) {
            interdire(TypeDomaine::DepuisBits(uint64_t(1) << sDebut), pDebut, pFin);
            continue;
        }
        if (sDebut >= 1) interdire(TypeDomaine::DepuisBits(uint64_t(1) << sDebut), pDebut, places - 1);
        if (sFin <= 52) interdire(TypeDomaine::DepuisBits(uint64_t(1) << sFin), 0, pFin);
        TypeDomaine entre;
        for (uint32_t w = std::max<uint32_t>(sDebut + 1, 1); w < sFin && w <= 52; ++w) entre.AjouterSemaine(w);
        if (!entre.EstVide()) interdire(entre, 0, places - 1);
    }
}

bool TContrainteConseilDeClasse::Applicable(const TypeDomaine& ADomaine) const {
    if (!TContrainteCours::Applicable(ADomaine)) return false;
    const TContexteContraintesCours* contexte = ContexteCours();
    return contexte &&
           (contexte->RessourceAEvaluer.Genre == Professeur || contexte->RessourceAEvaluer.Genre == Salle);
}

void TContrainteConseilDeClasse::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
    // Without a session no council meets the resource: the places' queries are skipped.
    if (FBaseXiBrv->XiSessionConseil()->NombreArticles() == 0) return;
    TRequetesConseils* conseils = FBaseXiBrv->RequetesConseils();
    for (uint32_t p = 0; p < contexte.InfoBase.PlacesParSemaine; ++p) {
        const TypePlaceEtDuree place = InitPlaceEtDuree(p, 1, SemaineAB, ADomaine);
        if (conseils->RessourceEnConflitAvecConseils(r.Genre, r.Numero, place, false))
            AValeursPlaces.InterdireSurPlace(ADomaine, p, contexte.CoursAEvaluer.Duree, contexte.CoursAEvaluerPlus.Masque,
                                             DiagPresenceConseil, DiagnoPourRessource, {});
    }
}
