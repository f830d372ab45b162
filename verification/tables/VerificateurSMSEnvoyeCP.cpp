#include "verification/tables/VerificateurSMSEnvoyeCP.h"

#include "tables/messaging/TableCP_SMSEnvoye.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/IndividuDeMessage.h"

TLX_CLASS_IMPL(TVerificateurSMSEnvoyeCP_Base)
TLX_CLASS_IMPL(TVerificateurSMSEnvoyeCP)
TLX_VERIFICATEUR_TABLE(TVerificateurSMSEnvoyeCP, TXiSMSEnvoyeCP)

void TVerificateurSMSEnvoyeCP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    // A sent letter or SMS is the record of what the school sent: a recipient or target gone
    // since is reported, never repaired by deleting the record.
    DeclarerModifications({u"NumeroSMSType"});
}

TLX_CLASS_IMPL(TVerificateurDestinataireDeSMSEnvoye)
TLX_CLASS_IMPL(TVerificateurCibleDeSMSEnvoye)
TLX_REGLE_VERIFICATION(TVerificateurDestinataireDeSMSEnvoye)
TLX_REGLE_VERIFICATION(TVerificateurCibleDeSMSEnvoye)

void TVerificateurDestinataireDeSMSEnvoye::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto r = Article<TypeSMSEnvoyeCP>(ANumeroArticle);
    if (r.NumeroCible != 0 && !TIndividuDeMessage::Existe(FBaseXi, r._GenreDestinataire, r.NumeroDestinataire))
        GenerationErreurStandard(u"NumeroDestinataire incorrect", ANumeroArticle, AResultat);
}

void TVerificateurCibleDeSMSEnvoye::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto r = Article<TypeSMSEnvoyeCP>(ANumeroArticle);
    if (r.NumeroCible != 0 && !TIndividuDeMessage::Existe(FBaseXi, r._GenreCible, r.NumeroCible))
        GenerationErreurStandard(u"NumeroCible incorrect", ANumeroArticle, AResultat);
}
