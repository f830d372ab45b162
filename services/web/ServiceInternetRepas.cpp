#include "services/web/ServiceInternetRepas.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceInternetRepas)

void TServiceInternetRepas::DeclarerProxies() {
    TXiInternetRepas* t = Base()->XiInternetRepas();
    const TDeclarationService& d = IServiceInternetRepas::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d, {{u"ANumeroInternetRepas", t}, {u"ANumeroCree", t}},
                                                {{u"AInternetRepas", t}}));
}

void TServiceInternetRepas::CreerSurModele(TypeInternetRepas& AInternetRepas, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiInternetRepas()->CreerArticle(AInternetRepas);
}

void TServiceInternetRepas::Creer(const TDateTime& ADate, const String& ANom, bool APublie, uint32_t& ANumeroCree) {
    TypeInternetRepas r{};
    Base()->XiInternetRepas()->RemplirArticleDefaut(r);
    r.Date = ADate;
    r.Nom = ANom;
    r.Publie = APublie;
    CreerSurModele(r, ANumeroCree);
}

void TServiceInternetRepas::ModifierDate(uint32_t ANumeroInternetRepas, const TDateTime& ADate) {
    ModifierLigneLue<TypeInternetRepas>(Base()->XiInternetRepas(), ANumeroInternetRepas,
                                        [&](TypeInternetRepas& r) { r.Date = ADate; });
}

void TServiceInternetRepas::ModifierNom(uint32_t ANumeroInternetRepas, const String& ANom) {
    ModifierLigneLue<TypeInternetRepas>(Base()->XiInternetRepas(), ANumeroInternetRepas,
                                        [&](TypeInternetRepas& r) { r.Nom = ANom; });
}

void TServiceInternetRepas::ModifierPublie(uint32_t ANumeroInternetRepas, bool APublie) {
    ModifierLigneLue<TypeInternetRepas>(Base()->XiInternetRepas(), ANumeroInternetRepas,
                                        [&](TypeInternetRepas& r) { r.Publie = APublie; });
}

void TServiceInternetRepas::Supprimer(uint32_t ANumeroInternetRepas) {
    TBaseXiBrv* b = Base();
    b->XiInternetRepas()->VerifierArticle(ANumeroInternetRepas, false);
    EnTransaction([&] {
        const std::vector<uint32_t> liens = b->XiInternetRelationRepasAliment()->AlimentsDeRepas(ANumeroInternetRepas);
        if (!liens.empty())
            Fournisseur<IServiceInternetRelationRepasAliment>()->SupprimerTableauRelationAlimentDuRepas(
                liens, OOT_AnnulerSiErreur);
        b->XiInternetRepas()->Supprimer(ANumeroInternetRepas);
    });
}
