#include "verification/tables/VerificateurRelationClassePrevMEF.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurRelationClassePrevMEF_Base)
TLX_CLASS_IMPL(TVerificateurRelationClassePrevMEF)
TLX_CLASS_IMPL(TVerificateurServicesPrevSelonMef)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationClassePrevMEF, TXiRelationClassePrevMEF)

void TVerificateurRelationClassePrevMEF_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroClassePrev", u"NumeroMEF"});
}

void TVerificateurRelationClassePrevMEF::AjouterVerificateurs() {
    TVerificateurRelationClassePrevMEF_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurServicesPrevSelonMef);
}

void TVerificateurServicesPrevSelonMef::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                               ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    FRelationsMatiereMef = TypeEnsembleCardinal();
    TBaseXiBrv* base = BaseXiBrv();
    TypeRelationClassePrevMEF lien{};
    if (!base->XiRelationClassePrevMEF()->TryLireArticle(ANumeroArticle, lien)) return;
    FClassePrev = lien.NumeroClassePrev;
    base->XiRelationRelationsMatiereMEF()->EnsembleRelationsMatiereMEFDuMEF(lien.NumeroMEF, false, false,
                                                                            FRelationsMatiereMef);
    TXiRelationServicePrevisionnelMatiereMEF* liens = base->XiRelationServicePrevisionnelMatiereMEF();
    for (uint32_t service :
         base->XiServicePrevisionnel()->NumerosServicesPrevDeLaClassePrev(lien.NumeroClassePrev)) {
        if (FRelationsMatiereMef.Count() == 0) break;
        for (uint32_t relation : liens->NumerosRelationsMatiereMEFDuService(service))
            FRelationsMatiereMef.Remove(relation);
    }
    String texte;
    for (uint32_t relation : FRelationsMatiereMef) {
        if (!texte.empty()) texte += u"\r\n";
        texte += Format(u"Aucun service de la classe prev n°%d n'est rattaché à la RelationMatiereMef n°%d",
                        lien.NumeroClassePrev, relation);
    }
    if (!texte.empty()) AResultat = TMessageVerification::Texte(texte);
}

void TVerificateurServicesPrevSelonMef::Corriger(uint32_t ANumeroArticle,
                                                 TOptionsVerificationArticle& AOptions,
                                                 ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1) {
        AOptions.SetArretDemande(true);
        AResultat = TMessageVerification::AvecNumero(
            u"Correction impossible pour la RelationClassePrevMef numéro ", ANumeroArticle);
        return;
    }
    ComPtr<IServiceServicePrevisionnel> services =
        TFournisseurVerification::Service<IServiceServicePrevisionnel>(BaseXiBrv());
    for (uint32_t relation : FRelationsMatiereMef) {
        uint32_t cree = 0;
        services->CreerSelonRelationMatiereMEFPourClassePrev(relation, FClassePrev, false, cree);
    }
    AResultat = TMessageVerification::AvecNumero(
        u"Création service manquants pour la RelationClassePrevMef numéro ", ANumeroArticle);
    AOptions.Continuer = true;
}
