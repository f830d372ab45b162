#include "services/appraisals/ServiceAvisOrientation.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceAvisOrientation)

void TServiceAvisOrientation::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiAvisOrientation();
    const TDeclarationService& d = IServiceAvisOrientation::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroAvisOrientation", t},
                                                 {u"ATableauAvisOrientation", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"AAvisOrientation", t}}));
}

void TServiceAvisOrientation::CreerSurModele(TypeLigne& AAvisOrientation, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiAvisOrientation()->CreerArticle(AAvisOrientation);
}

void TServiceAvisOrientation::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TXiAvisOrientation* t = Base()->XiAvisOrientation();
    TypeLigne a{};
    t->RemplirArticleDefaut(a);
    a.Libelle = ALibelle;
    ANumeroCree = t->CreerArticle(a);
}

void TServiceAvisOrientation::ModifierLibelle(uint32_t ANumeroAvisOrientation, const String& ALibelle) {
    TXiAvisOrientation* t = Base()->XiAvisOrientation();
    VerifierModificationAutorisee(t, ANumeroAvisOrientation);
    ModifierLigneLue<TypeLigne>(t, ANumeroAvisOrientation,
                                               [&](TypeLigne& a) { a.Libelle = ALibelle; });
}

void TServiceAvisOrientation::Supprimer(uint32_t ANumeroAvisOrientation) {
    TXiAvisOrientation* t = Base()->XiAvisOrientation();
    VerifierSuppressionAutorisee(t, ANumeroAvisOrientation);
    t->Supprimer(ANumeroAvisOrientation);
}

ComPtr<IResultat> TServiceAvisOrientation::SupprimerTableau(std::span<const uint32_t> ATableauAvisOrientation,
                                                            TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAvisOrientation(), true, ATableauAvisOrientation, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
