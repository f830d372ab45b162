#include "services/web/ServiceInternetAliment.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceInternetAliment)

void TServiceInternetAliment::DeclarerProxies() {
    TXiInternetAliment* t = Base()->XiInternetAliment();
    const TDeclarationService& d = IServiceInternetAliment::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d, {{u"ANumeroInternetAliment", t}, {u"ANumeroCree", t}},
                                                {{u"AInternetAliment", t}}));
}

// A kind of dish a peer sent beyond its enumeration would be stored as one no reader knows.
void TServiceInternetAliment::CreerSurModele(TypeInternetAliment& AInternetAliment, uint32_t& ANumeroCree) {
    VerifierEnumeration(AInternetAliment.Plat, TypeGenrePlat::Fromage);
    ANumeroCree = Base()->XiInternetAliment()->CreerArticle(AInternetAliment);
}

void TServiceInternetAliment::Creer(const String& ANom, TypeGenrePlat APlat, uint32_t& ANumeroCree) {
    TypeInternetAliment a{};
    Base()->XiInternetAliment()->RemplirArticleDefaut(a);
    a.Nom = ANom;
    a.Plat = APlat;
    CreerSurModele(a, ANumeroCree);
}

void TServiceInternetAliment::ModifierNom(uint32_t ANumeroInternetAliment, const String& ANom) {
    ModifierLigneLue<TypeInternetAliment>(Base()->XiInternetAliment(), ANumeroInternetAliment,
                                          [&](TypeInternetAliment& a) { a.Nom = ANom; });
}

void TServiceInternetAliment::Supprimer(uint32_t ANumeroInternetAliment) {
    TBaseXiBrv* b = Base();
    b->XiInternetAliment()->VerifierArticle(ANumeroInternetAliment, false);
    EnTransaction([&] {
        const std::vector<uint32_t> liens = b->XiInternetRelationRepasAliment()->RepasDAliment(ANumeroInternetAliment);
        if (!liens.empty())
            Fournisseur<IServiceInternetRelationRepasAliment>()->SupprimerTableauRelationAlimentDuRepas(
                liens, OOT_AnnulerSiErreur);
        b->XiInternetAliment()->Supprimer(ANumeroInternetAliment);
    });
}
