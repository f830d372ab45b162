#include "tables/schoollife/TableBrv_ProgrammationPunition.h"

#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"

TLX_CLASS_IMPL(TXiProgrammationPunition_Base)
TLX_CLASS_IMPL(TXiProgrammationPunition)

TXiProgrammationPunition_Base::TXiProgrammationPunition_Base(TXiLieuDossier* ALieux,
                                                             TXiPersonnel* APersonnels,
                                                             TXiProfesseur* AProfesseurs,
                                                             TXiPunition* APunitions,
                                                             TXiReportPunition* AReports)
    : FLieux(ALieux), FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FPunitions(APunitions),
      FReports(AReports) {
    IndexPunitionDatePlace = DeclarerIndex(false, {u"NumeroPunition", u"DateExecution", u"PlaceExecution"});
    IndexLieu = DeclarerIndex(false, {u"NumeroLieuDossier"});
    IndexPersonnelSurveillant = DeclarerIndex(false, {u"NumeroPersonnelSurveillant"});
    IndexProfesseurSurveillant = DeclarerIndex(false, {u"NumeroProfesseurSurveillant"});
    IndexReport = DeclarerIndex(false, {u"NumeroReportPunition"});
}

void TXiProgrammationPunition_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FLieux) DeclarerReferencement(u"NumeroLieuDossier", FLieux, true);
    if (FPersonnels) DeclarerReferencement(u"NumeroPersonnelSurveillant", FPersonnels, true);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseurSurveillant", FProfesseurs, true);
    if (FPunitions) DeclarerReferencement(u"NumeroPunition", FPunitions, false);
    if (FReports) DeclarerReferencement(u"NumeroReportPunition", FReports, true);
}

uint32_t TXiProgrammationPunition::ProgrammationUniqueDePunition(uint32_t ANumeroPunition, bool& APlusieurs) {
    const std::vector<uint32_t> programmations = ProgrammationsDePunition(ANumeroPunition);
    APlusieurs = programmations.size() > 1;
    return programmations.size() == 1 ? programmations[0] : 0;
}
