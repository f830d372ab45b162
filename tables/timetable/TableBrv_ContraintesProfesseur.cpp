#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include "data/settings/ParametresBrv_Grille.h"

TLX_CLASS_IMPL(TXiContraintesProfesseur_Base)
TLX_CLASS_IMPL(TXiContraintesProfesseur)

void TXiContraintesProfesseur::RemplirArticleDefaut(TypeContraintesProfesseur& ARecord) {
    TXiContraintesProfesseur_Base::RemplirArticleDefaut(ARecord);
    ARecord.MaxMatinsTravailles = MaxDemiJourneesTravailleesParDefaut;
    ARecord.MaxApresMidisTravailles = MaxDemiJourneesTravailleesParDefaut;
    if (!FGrille) return;
    ARecord.NombreHeuresEcourteesAuPlusTot = FGrille->PlacesParSequence();
    ARecord.NombreHeuresEcourteesAuPlusTard = FGrille->PlacesParSequence();
    ARecord.JoursConcernesDemiPension = FGrille->GetJoursConcernesDemiPension();
}
