#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Cours.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiConseilDeClasse(TBaseXiBrv& B) {
    return B.FXiConseilDeClasse = new TXiConseilDeClasse(Recu(B.FXiCours), Recu(B.FXiSessionConseil));
}

TXiClientServeur_* C::XiConvocationConseil(TBaseXiBrv& B) {
    return B.FXiConvocationConseil = new TXiConvocationConseil(Recu(B.FXiConseilDeClasse), Recu(B.FXiEleve),
                                                               Recu(B.FXiPersonnel), Recu(B.FXiResponsable));
}

TXiClientServeur_* C::XiCoursGenantSession(TBaseXiBrv& B) {
    return B.FXiCoursGenantSession = new TXiCoursGenantSession(Recu(B.FXiCours), Recu(B.FXiSessionConseil));
}

TXiClientServeur_* C::XiHoraireSession(TBaseXiBrv& B) {
    return B.FXiHoraireSession = new TXiHoraireSession(Recu(B.FXiSessionConseil));
}

TXiClientServeur_* C::XiIndisponibiliteParticipantConseil(TBaseXiBrv& B) {
    return B.FXiIndisponibiliteParticipantConseil = new TXiIndisponibiliteParticipantConseil(
               Recu(B.FXiEleve), Recu(B.FXiPersonnel), Recu(B.FXiProfesseur), Recu(B.FXiResponsable),
               Recu(B.FXiSessionConseil));
}

TXiClientServeur_* C::XiSessionConseil(TBaseXiBrv& B) {
    return B.FXiSessionConseil = new TXiSessionConseil(Recu(B.FParametresAnnee), Recu(B.FParametresGrille),
                                                       Recu(B.FXiPeriodeNotation));
}
