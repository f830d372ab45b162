#include "tables/schoollife/TableBrv_ReportPunition.h"

#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"

TLX_CLASS_IMPL(TXiReportPunition_Base)
TLX_CLASS_IMPL(TXiReportPunition)

TXiReportPunition_Base::TXiReportPunition_Base(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels,
                                               TXiProfesseur* AProfesseurs)
    : FLieux(ALieux), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    IndexDatePlace = DeclarerIndex(false, {u"DateReport", u"PlaceReport"});
    IndexLieu = DeclarerIndex(false, {u"NumeroLieuDossier"});
    IndexPersonnelSurveillant = DeclarerIndex(false, {u"NumeroPersonnelSurveillant"});
    IndexProfesseurSurveillant = DeclarerIndex(false, {u"NumeroProfesseurSurveillant"});
}

void TXiReportPunition_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FLieux) DeclarerReferencement(u"NumeroLieuDossier", FLieux, true);
    if (FPersonnels) DeclarerReferencement(u"NumeroPersonnelSurveillant", FPersonnels, true);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseurSurveillant", FProfesseurs, true);
}
