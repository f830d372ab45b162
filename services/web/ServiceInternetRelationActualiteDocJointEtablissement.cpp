#include "services/web/ServiceInternetRelationActualiteDocJointEtablissement.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"

TLX_CLASS_IMPL(TServiceInternetRelationActualiteDocJointEtablissement)

void TServiceInternetRelationActualiteDocJointEtablissement::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInternetRelationActualiteDocJointEtablissement* t = b->XiInternetRelationActualiteDocJointEtablissement();
    const TDeclarationService& d = IServiceInternetRelationActualiteDocJointEtablissement::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroInternetRelationActualiteDocJointEtablissement", t},
                                                 {u"ATableauInternetRelation", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroDocJointEtablissement", b->XiDocJointEtablissement()},
                                                 {u"ANumeroInternetActualite", b->XiInternetInfosDiverses()}},
                                                {{u"AInternetRelation", t}}));
}

void TServiceInternetRelationActualiteDocJointEtablissement::CreerSurModele(
    TypeInternetRelationActualiteDocJointEtablissement& AInternetRelation,
    uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiInternetRelationActualiteDocJointEtablissement()->CreerArticle(
        AInternetRelation);
}

void TServiceInternetRelationActualiteDocJointEtablissement::Creer(uint32_t ANumeroDocJointEtablissement,
                                                                   uint32_t ANumeroInternetActualite,
                                                                   uint32_t& ANumeroCree) {
    TypeInternetRelationActualiteDocJointEtablissement r{};
    Base()->XiInternetRelationActualiteDocJointEtablissement()->RemplirArticleDefaut(r);
    r.NumeroDocJointEtablissement = ANumeroDocJointEtablissement;
    r.NumeroInternetActualite = ANumeroInternetActualite;
    CreerSurModele(r, ANumeroCree);
}

void TServiceInternetRelationActualiteDocJointEtablissement::Modifier(
    uint32_t ANumeroInternetRelationActualiteDocJointEtablissement,
    TypeInternetRelationActualiteDocJointEtablissement& AInternetRelation) {
    ModifierLigneLue<TypeInternetRelationActualiteDocJointEtablissement>(
        Base()->XiInternetRelationActualiteDocJointEtablissement(),
        ANumeroInternetRelationActualiteDocJointEtablissement,
        [&](TypeInternetRelationActualiteDocJointEtablissement& r) {
            const uint32_t ident = r.Ident;
            r = AInternetRelation;
            r.Ident = ident;
        });
}

void TServiceInternetRelationActualiteDocJointEtablissement::Supprimer(
    uint32_t ANumeroInternetRelationActualiteDocJointEtablissement) {
    TXiInternetRelationActualiteDocJointEtablissement* t = Base()->XiInternetRelationActualiteDocJointEtablissement();
    VerifierSuppressionAutorisee(t, ANumeroInternetRelationActualiteDocJointEtablissement);
    t->Supprimer(ANumeroInternetRelationActualiteDocJointEtablissement);
}

ComPtr<IResultat> TServiceInternetRelationActualiteDocJointEtablissement::SupprimerTableau(
    std::span<const uint32_t> ATableauInternetRelation,
    TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiInternetRelationActualiteDocJointEtablissement(), true,
                            ATableauInternetRelation, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
