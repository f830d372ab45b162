#include "verification/tables/VerificateurInfosDemandeRemplacement.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurInfosDemandeRemplacement_Base)
TLX_CLASS_IMPL(TVerificateurInfosDemandeRemplacement)
TLX_CLASS_IMPL(TVerificateurSemaineInfosDemandeRemplacement)
TLX_VERIFICATEUR_TABLE(TVerificateurInfosDemandeRemplacement, TXiInfosDemandeRemplacement)

void TVerificateurInfosDemandeRemplacement_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroAnnulation", u"NumeroProfesseur"});
    DeclarerModifications({u"NumeroLettreEnvoyee"});
}

void TVerificateurInfosDemandeRemplacement::AjouterVerificateurs() {
    TVerificateurInfosDemandeRemplacement_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurSemaineInfosDemandeRemplacement);
}

void TVerificateurSemaineInfosDemandeRemplacement::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                          ComPtr<IErreur>& AResultat) {
    const TypeInfosDemandeRemplacement demande = Article<TypeInfosDemandeRemplacement>(ANumeroArticle);
    const TypeDomaine annulation =
        ArticleDe<TypeAnnulationCours>(BaseXiBrv()->XiAnnulationCours(), demande.NumeroAnnulation).DomaineAnnulation;
    const uint32_t semaine = demande.SemaineRemplacement;
    if (semaine < 1 || semaine > 52 || !annulation.Contient(semaine))
        GenerationErreurStandard(u"Semaine de demande de remplacement hors domaine d'annulation du cours !", ANumeroArticle,
                                 AResultat);
}
