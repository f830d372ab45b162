#include "engine/constraints/ContraintesCalendrier.h"

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TContraintePeriodesClotureesCours)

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
}
