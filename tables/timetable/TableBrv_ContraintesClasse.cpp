#include "tables/timetable/TableBrv_ContraintesClasse.h"

#include "data/settings/ParametresBrv_Grille.h"

TLX_CLASS_IMPL(TXiContraintesClasse_Base)
TLX_CLASS_IMPL(TXiContraintesClasse)

void TXiContraintesClasse::RemplirArticleDefaut(TypeContraintesClasse& ARecord) {
    TXiContraintesClasse_Base::RemplirArticleDefaut(ARecord);
    ARecord.MaxMatinsTravailles = MaxDemiJourneesTravailleesClasse;
    ARecord.MaxApresMidisTravailles = MaxDemiJourneesTravailleesClasse;
    if (!FGrille) return;
    ARecord.NombreHeuresEcourteesAuPlusTot = FGrille->PlacesParSequence();
    ARecord.NombreHeuresEcourteesAuPlusTard = FGrille->PlacesParSequence();
    ARecord.JoursConcernesDemiPension = FGrille->GetJoursConcernesDemiPension();
}
