#include "services/letters/ServiceCommunication.h"

#include "declarations/studentlife/ServicesDossiers.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_SMSType.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceCommunication)

void TServiceCommunication::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiCommunication* t = b->XiCommunication();
    const TDeclarationService& d = IServiceCommunication::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroCommunication", t},
                                                 {u"ATableauCommunications", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroLettreEnvoyee", b->XiLettreEnvoyee()},
                                                 {u"ANumeroSMSType", b->XiSMSType()},
                                                 {u"ANumeroPersonnel", b->XiPersonnel()}},
                                                {{u"ACommunication", t}}));
}

void TServiceCommunication::Creer(TypeCommunication& ACommunication, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiCommunication()->CreerArticle(ACommunication);
}

void TServiceCommunication::Modifier(uint32_t ANumeroCommunication, TypeCommunication& ACommunication) {
    TXiCommunication* t = Base()->XiCommunication();
    TypeCommunication stockee{};
    t->LireArticle(ANumeroCommunication, stockee);
    ACommunication.Ident = stockee.Ident;
    t->ModifierArticle(ANumeroCommunication, ACommunication);
}

void TServiceCommunication::ModifierLettreEnvoyee(uint32_t ANumeroCommunication, uint32_t ANumeroLettreEnvoyee) {
    Base()->XiLettreEnvoyee()->VerifierArticle(ANumeroLettreEnvoyee, true);
    ModifierLigneLue<TypeCommunication>(Base()->XiCommunication(), ANumeroCommunication,
                                        [&](TypeCommunication& c) { c.NumeroLettreEnvoyee = ANumeroLettreEnvoyee; });
}

void TServiceCommunication::ModifierSMSType(uint32_t ANumeroCommunication, uint32_t ANumeroSMSType) {
    Base()->XiSMSType()->VerifierArticle(ANumeroSMSType, true);
    ModifierLigneLue<TypeCommunication>(Base()->XiCommunication(), ANumeroCommunication,
                                        [&](TypeCommunication& c) { c.NumeroSMSType = ANumeroSMSType; });
}

void TServiceCommunication::ModifierPersonnel(uint32_t ANumeroCommunication, uint32_t ANumeroPersonnel) {
    TXiCommunication* t = Base()->XiCommunication();
    VerifierModificationAutorisee(t, ANumeroCommunication);
    ModifierLigneLue<TypeCommunication>(t, ANumeroCommunication,
                                        [&](TypeCommunication& c) { c.NumeroPersonnel = ANumeroPersonnel; });
}

void TServiceCommunication::Supprimer(uint32_t ANumeroCommunication) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiCommunication()->VerifierArticle(ANumeroCommunication, false);
        SupprimerParLeurService<IServiceElementDossier>(
            *this, b->XiElementDossier()->ElementsVersEnregistrement(GE_Communication, ANumeroCommunication));
        b->XiCommunication()->Supprimer(ANumeroCommunication);
    });
}

ComPtr<IResultat> TServiceCommunication::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                          TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiCommunication(), true, ANumeros, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

ComPtr<IResultat> TServiceCommunication::SupprimerToutes(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> toutes = Base()->XiCommunication()->TousLesNumeros();
    std::sort(toutes.begin(), toutes.end());
    return SupprimerTableau(toutes, AOption);
}
