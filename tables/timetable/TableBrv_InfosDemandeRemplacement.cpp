#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"

TLX_CLASS_IMPL(TXiInfosDemandeRemplacement_Base)
TLX_CLASS_IMPL(TXiInfosDemandeRemplacement)

TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base(TXiAnnulationCours* AAnnulations,
                                                                   TXiLettreEnvoyee* ALettres,
                                                                   TXiProfesseur* AProfesseurs)
    : FAnnulations(AAnnulations), FLettres(ALettres), FProfesseurs(AProfesseurs) {
    IndexAnnulationSemaineProfesseur =
        DeclarerIndex(true, {u"NumeroAnnulation", u"SemaineRemplacement", u"NumeroProfesseur"});
    IndexLettreEnvoyee = DeclarerIndex(false, {u"NumeroLettreEnvoyee"});
    IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiInfosDemandeRemplacement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAnnulations) DeclarerReferencement(u"NumeroAnnulation", FAnnulations, false);
    if (FLettres) DeclarerReferencement(u"NumeroLettreEnvoyee", FLettres, true);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
}
