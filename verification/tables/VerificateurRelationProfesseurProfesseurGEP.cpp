#include "verification/tables/VerificateurRelationProfesseurProfesseurGEP.h"

#include "declarations/mirrors/ServiceRelationProfesseurProfesseurGEP.h"
#include "verification/rules/FournisseurVerification.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationProfesseurProfesseurGEP_Base)
TLX_CLASS_IMPL(TVerificateurRelationProfesseurProfesseurGEP)
TLX_CLASS_IMPL(TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP)

void TVerificateurRelationProfesseurProfesseurGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProfesseur", u"NumeroProfesseurGEP"});
}

void TVerificateurRelationProfesseurProfesseurGEP::AjouterVerificateurs() {
    TVerificateurRelationProfesseurProfesseurGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP);
}

void TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Tester(uint32_t ANumeroArticle,
                                                                               TOptionsVerificationArticle&,
                                                                               ComPtr<IErreur>& AResultat) {
    const auto r = Article<TypeRelationProfesseurProfesseurGEP>(ANumeroArticle);
    FTableauRelation = BaseXiBrv()->XiRelationProfesseurProfesseurGEP()->NumerosRelationsDeProfesseurGEP(r.NumeroProfesseurGEP);
    if (FTableauRelation.size() < 2) {
        FTableauRelation.clear();
        return;
    }
    AResultat = new TErreur(Format(u"NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP "
                                   u"%d (professeurGEP=%d professeur=%d)",
                                   ANumeroArticle, r.NumeroProfesseurGEP, r.NumeroProfesseur));
}

void TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Corriger(uint32_t, TOptionsVerificationArticle& AOptions,
                                                                                 ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    ComPtr<IServiceRelationProfesseurProfesseurGEP> relations = TFournisseurVerification::Service<IServiceRelationProfesseurProfesseurGEP>(base);
    for (uint32_t n : FTableauRelation) {
        TypeRelationProfesseurProfesseurGEP r{};
        TypeProfesseurGEP gep{};
        if (!base->XiRelationProfesseurProfesseurGEP()->TryLireArticle(n, r) ||
            !base->XiProfesseurGEP()->TryLireArticle(r.NumeroProfesseurGEP, gep))
            continue;
        if (AnsiSameText(r.NumeroIndividuGEP, gep.NumeroIndividu)) continue;
        relations->Supprimer(n);
        AResultat = new TErreur(u"Suppression du RelationProfesseurProfesseurGEP numéro " + IntToStr(int32_t(n)));
    }
    FTableauRelation.clear();
    AOptions.Continuer = false;
}
