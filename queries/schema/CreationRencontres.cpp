#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiDisponibiliteRencontre(TBaseXiBrv& B) {
    return B.FXiDisponibiliteRencontre =
               new TXiDisponibiliteRencontre(Recu(B.FXiProfesseur), Recu(B.FXiRencontre),
                                             Recu(B.FXiResponsable), Recu(B.FXiSessionRencontre));
}

TXiClientServeur_* C::XiIndisponibiliteConseil(TBaseXiBrv& B) {
    return B.FXiIndisponibiliteConseil = new TXiIndisponibiliteConseil(Recu(B.FXiConseilDeClasse));
}

TXiClientServeur_* C::XiRelationClasseSessionRencontre(TBaseXiBrv& B) {
    return B.FXiRelationClasseSessionRencontre =
               new TXiRelationClasseSessionRencontre(Recu(B.FXiClasse), Recu(B.FXiSessionRencontre));
}

TXiClientServeur_* C::XiRelationRencontreResponsable(TBaseXiBrv& B) {
    return B.FXiRelationRencontreResponsable =
               new TXiRelationRencontreResponsable(Recu(B.FXiRencontre), Recu(B.FXiResponsable));
}

TXiClientServeur_* C::XiRencontre(TBaseXiBrv& B) {
    return B.FXiRencontre =
               new TXiRencontre(Recu(B.FXiEleve), Recu(B.FXiProfesseur), Recu(B.FXiSessionRencontre));
}

TXiClientServeur_* C::XiSessionRencontre(TBaseXiBrv& B) {
    return B.FXiSessionRencontre =
               new TXiSessionRencontre(Recu(B.FParametresAnnee), Recu(B.FXiPeriodeCalendrier));
}
