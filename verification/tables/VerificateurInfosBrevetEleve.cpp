#include "verification/tables/VerificateurInfosBrevetEleve.h"

#include "declarations/assessment/ServicesCompetences.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"

TLX_CLASS_IMPL(TVerificateurInfosBrevetEleve_Base)
TLX_CLASS_IMPL(TVerificateurInfosBrevetEleve)
TLX_CLASS_IMPL(TVerificateurNiveauDAcquisitionDeInfosBrevetEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurInfosBrevetEleve, TXiInfosBrevetEleve)

void TVerificateurInfosBrevetEleve_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve", u"NumeroPalier", u"NumeroAvisChefDEtablissement"});
    DeclarerModifications({u"NumeroRelationElevePilier", u"NumeroNiveauDAcquisitionSocle"});
}

void TVerificateurInfosBrevetEleve::AjouterVerificateurs() {
    TVerificateurInfosBrevetEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNiveauDAcquisitionDeInfosBrevetEleve);
}

void TVerificateurNiveauDAcquisitionDeInfosBrevetEleve::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                               ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const uint32_t niveau = Article<TypeInfosBrevetEleve>(ANumeroArticle).NumeroNiveauDAcquisitionSocle;
    // A missing level is usable for nothing.
    if (niveau != 0 && !BaseXiBrv()->XiNiveauDAcquisition()->EstActifPourCompetence(niveau))
        GenerationErreurStandard(
            Format(u"NiveauDAcquisition (%d) non actif pour une compétence (InfosBrevetEleve = %d)", niveau,
                   ANumeroArticle),
            ANumeroArticle, AResultat);
}

void TVerificateurNiveauDAcquisitionDeInfosBrevetEleve::Corriger(uint32_t ANumeroArticle,
                                                                 TOptionsVerificationArticle& AOptions,
                                                                 ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const uint32_t niveau = Article<TypeInfosBrevetEleve>(ANumeroArticle).NumeroNiveauDAcquisitionSocle;
    TypeChoixValidationCompetence actifPour = BaseXiBrv()->XiNiveauDAcquisition()->ActifPourDuNiveau(niveau);
    actifPour.Include(tGVC_Competence);
    TFournisseurVerification::Service<IServiceNiveauDAcquisition>(BaseXiBrv())->ModifierActifPour(niveau, actifPour);
    AOptions.Continuer = true;
}
