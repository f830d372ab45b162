#include "verification/tables/VerificateurCoordonnees.h"

#include "declarations/staff/ServicesPersonnels.h"
#include "verification/rules/FournisseurVerification.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurCoordonnees_Base)
TLX_CLASS_IMPL(TVerificateurCoordonnees)
TLX_CLASS_IMPL(TVerificateurUnSeulReferencementDeCoordonnees)
TLX_VERIFICATEUR_TABLE(TVerificateurCoordonnees, TXiCoordonnees)

void TVerificateurCoordonnees_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroVille", u"NumeroDepartement", u"NumeroPays"});
}

void TVerificateurCoordonnees::AjouterVerificateurs() {
    TVerificateurCoordonnees_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurUnSeulReferencementDeCoordonnees);
}

void TVerificateurUnSeulReferencementDeCoordonnees::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                           ComPtr<IErreur>& AResultat) {
    FNbreReferencants = FXiObj->NombreReferences(ANumeroArticle);
    if (FNbreReferencants > 1)
        GenerationErreurStandard(u"Article est trop référencé !!! Il faut penser à mettre dans le ModifierCoordonnees "
                                 u"des tables référencantes pour empêcher le multiréférencement",
                                 ANumeroArticle, AResultat);
    else if (FNbreReferencants == 0)
        GenerationErreurStandard(u"Article n'est pas référencé !!!", ANumeroArticle, AResultat);
}

void TVerificateurUnSeulReferencementDeCoordonnees::Corriger(uint32_t ANumeroArticle,
                                                             TOptionsVerificationArticle& AOptions,
                                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (FNbreReferencants == 0) {
        TFournisseurVerification::Service<IServiceCoordonnees>(BaseXiBrv())->Supprimer(ANumeroArticle);
        AOptions.SetArretDemande(true);
    } else {
        AOptions.Continuer = false;
    }
}
