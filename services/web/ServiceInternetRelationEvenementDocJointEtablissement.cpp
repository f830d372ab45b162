#include "services/web/ServiceInternetRelationEvenementDocJointEtablissement.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"

TLX_CLASS_IMPL(TServiceInternetRelationEvenementDocJointEtablissement)

void TServiceInternetRelationEvenementDocJointEtablissement::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInternetRelationEvenementDocJointEtablissement* t = b->XiInternetRelationEvenementDocJointEtablissement();
    const TDeclarationService& d = IServiceInternetRelationEvenementDocJointEtablissement::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroInternetRelationEvenementDocJointEtablissement", t},
                                                 {u"ATableauInternetRelationEvenementDocJointEtablissement", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroDocJointEtablissement", b->XiDocJointEtablissement()},
                                                 {u"ANumeroInternetEvenement", b->XiInternetEvenement()}},
                                                {{u"AInternetRelationEvenementDocJointEtablissement", t}}));
}

void TServiceInternetRelationEvenementDocJointEtablissement::CreerSurModele(
    TypeInternetRelationEvenementDocJointEtablissement& AInternetRelationEvenementDocJointEtablissement,
    uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiInternetRelationEvenementDocJointEtablissement()->CreerArticle(
        AInternetRelationEvenementDocJointEtablissement);
}

void TServiceInternetRelationEvenementDocJointEtablissement::Creer(uint32_t ANumeroDocJointEtablissement,
                                                                   uint32_t ANumeroInternetEvenement,
                                                                   uint32_t& ANumeroCree) {
    TypeInternetRelationEvenementDocJointEtablissement r{};
    Base()->XiInternetRelationEvenementDocJointEtablissement()->RemplirArticleDefaut(r);
    r.NumeroDocJointEtablissement = ANumeroDocJointEtablissement;
    r.NumeroInternetEvenement = ANumeroInternetEvenement;
    CreerSurModele(r, ANumeroCree);
}

void TServiceInternetRelationEvenementDocJointEtablissement::Modifier(
    uint32_t ANumeroInternetRelationEvenementDocJointEtablissement,
    TypeInternetRelationEvenementDocJointEtablissement& AInternetRelationEvenementDocJointEtablissement) {
    ModifierLigneLue<TypeInternetRelationEvenementDocJointEtablissement>(
        Base()->XiInternetRelationEvenementDocJointEtablissement(),
        ANumeroInternetRelationEvenementDocJointEtablissement,
        [&](TypeInternetRelationEvenementDocJointEtablissement& r) {
            const uint32_t ident = r.Ident;
            r = AInternetRelationEvenementDocJointEtablissement;
            r.Ident = ident;
        });
}

void TServiceInternetRelationEvenementDocJointEtablissement::Supprimer(
    uint32_t ANumeroInternetRelationEvenementDocJointEtablissement) {
    TXiInternetRelationEvenementDocJointEtablissement* t = Base()->XiInternetRelationEvenementDocJointEtablissement();
    VerifierSuppressionAutorisee(t, ANumeroInternetRelationEvenementDocJointEtablissement);
    t->Supprimer(ANumeroInternetRelationEvenementDocJointEtablissement);
}

ComPtr<IResultat> TServiceInternetRelationEvenementDocJointEtablissement::SupprimerTableau(
    std::span<const uint32_t> ATableauInternetRelationEvenementDocJointEtablissement,
    TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiInternetRelationEvenementDocJointEtablissement(), true,
                            ATableauInternetRelationEvenementDocJointEtablissement, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
