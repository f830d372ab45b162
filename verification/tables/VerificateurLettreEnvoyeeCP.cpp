#include "verification/tables/VerificateurLettreEnvoyeeCP.h"

#include "tables/schoollife/TableCP_LettreEnvoyee.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/IndividuDeMessage.h"

TLX_CLASS_IMPL(TVerificateurLettreEnvoyeeCP_Base)
TLX_CLASS_IMPL(TVerificateurLettreEnvoyeeCP)
TLX_VERIFICATEUR_TABLE(TVerificateurLettreEnvoyeeCP, TXiLettreEnvoyeeCP)

void TVerificateurLettreEnvoyeeCP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    // A sent letter or SMS is the record of what the school sent: a recipient or target gone
    // since is reported, never repaired by deleting the record.
    DeclarerModifications({u"NumeroFichierExterne", u"NumeroLettreType", u"NumeroEntete"});
}

TLX_CLASS_IMPL(TVerificateurDestinataireDeLettreEnvoyee)
TLX_CLASS_IMPL(TVerificateurCibleDeLettreEnvoyee)
TLX_REGLE_VERIFICATION(TVerificateurDestinataireDeLettreEnvoyee)
TLX_REGLE_VERIFICATION(TVerificateurCibleDeLettreEnvoyee)

void TVerificateurDestinataireDeLettreEnvoyee::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto r = Article<TypeLettreEnvoyeeCP>(ANumeroArticle);
    if (r.NumeroCible != 0 && !TIndividuDeMessage::Existe(FBaseXi, r._GenreDestinataire, r.NumeroDestinataire))
        GenerationErreurStandard(u"NumeroDestinataire incorrect", ANumeroArticle, AResultat);
}

void TVerificateurCibleDeLettreEnvoyee::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto r = Article<TypeLettreEnvoyeeCP>(ANumeroArticle);
    if (r.NumeroCible != 0 && !TIndividuDeMessage::Existe(FBaseXi, r._GenreCible, r.NumeroCible))
        GenerationErreurStandard(u"NumeroCible incorrect", ANumeroArticle, AResultat);
}
