#include "verification/tables/VerificateurDisponibiliteRencontre.h"

#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurDisponibiliteRencontre_Base)
TLX_CLASS_IMPL(TVerificateurDisponibiliteRencontre)
TLX_CLASS_IMPL(TVerificateurGenreElementDeDisponibiliteRencontre)
TLX_VERIFICATEUR_TABLE(TVerificateurDisponibiliteRencontre, TXiDisponibiliteRencontre)

void TVerificateurDisponibiliteRencontre_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSessionRencontre", u"NumeroElement"});
}

void TVerificateurDisponibiliteRencontre::AjouterVerificateurs() {
    TVerificateurDisponibiliteRencontre_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurGenreElementDeDisponibiliteRencontre);
}

void TVerificateurGenreElementDeDisponibiliteRencontre::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                               ComPtr<IErreur>& AResultat) {
    if (uint32_t(Article<TypeDisponibiliteRencontre>(ANumeroArticle).GenreElement) > uint32_t(GR_Rencontre))
        AResultat = TMessageVerification::AvecNumero(u"GenreElement incorrect pour la DisponibilitéRencontre numéro ",
                                                     ANumeroArticle);
}
