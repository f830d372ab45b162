#include "services/messaging/ServiceSignature.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/messaging/TableBrv_Signature.h"

TLX_CLASS_IMPL(TServiceSignatureCP)
TLX_CLASS_IMPL(TServiceSignature)

TServiceSignatureCP::TServiceSignatureCP(TListeProxiesServicesInvocables* AListe, TXiSignatureCP* ASignatures,
                                         TBaseXiBrv* ABase)
    : TServiceBrivel(AListe, ABase), FSignatures(ASignatures) {}

void TServiceSignatureCP::Creer(const String& ALibelle, const TByteDynArray& ALogo, uint32_t& ANumeroCree) {
    TypeSignatureCP s{};
    FSignatures->RemplirArticleDefaut(s);
    s.Libelle = ALibelle;
    s.Logo.assign(ALogo.begin(), ALogo.end());
    ANumeroCree = FSignatures->CreerArticle(s);
}

void TServiceSignatureCP::ModifierLibelle(uint32_t ANumeroSignature, const String& ALibelle) {
    VerifierModificationAutorisee(FSignatures, ANumeroSignature);
    ModifierLigneLue<TypeSignatureCP>(FSignatures, ANumeroSignature,
                                      [&](TypeSignatureCP& s) { s.Libelle = ALibelle; });
}

void TServiceSignatureCP::ModifierLogo(uint32_t ANumeroSignature, const TByteDynArray& ALogo) {
    VerifierModificationAutorisee(FSignatures, ANumeroSignature);
    ModifierLigneLue<TypeSignatureCP>(FSignatures, ANumeroSignature,
                                      [&](TypeSignatureCP& s) { s.Logo.assign(ALogo.begin(), ALogo.end()); });
}

void TServiceSignatureCP::_Supprimer(uint32_t ANumeroSignature) {
    VerifierSuppressionAutorisee(FSignatures, ANumeroSignature);
    FSignatures->Supprimer(ANumeroSignature);
}

TServiceSignature::TServiceSignature(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase)
    : TServiceSignatureCP(AListe, ABase->XiSignature(), ABase) {}

void TServiceSignature::DeclarerProxies() {
    const TDeclarationService& d = IServiceSignature::Declaration();
    EnregistrerService(
        d, 10,
        ParametresArticlesParNom(d, {{u"ANumeroSignature", FSignatures}, {u"ANumeroCree", FSignatures}}, {}));
}

void TServiceSignature::Supprimer(uint32_t ANumeroSignature) {
    TXiSignature* t = Base()->XiSignature();
    VerifierSuppressionAutorisee(t, ANumeroSignature);
    t->Supprimer(ANumeroSignature);
}
