#include "services/companies/ServiceDomaineProfessionnel.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"

#include <vector>

TLX_CLASS_IMPL(TServiceDomaineProfessionnel)

void TServiceDomaineProfessionnel::DeclarerProxies() {
    TXiDomaineProfessionnel* t = Base()->XiDomaineProfessionnel();
    const TDeclarationService& d = IServiceDomaineProfessionnel::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroDomaineProfessionnel", t},
                                                 {u"ATableauDomainesProfessionnel", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"ADomaineProfessionnel", t}}));
}

void TServiceDomaineProfessionnel::CreerSurModele(TypeDomaineProfessionnel& ADomaineProfessionnel,
                                                  uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiDomaineProfessionnel()->CreerArticle(ADomaineProfessionnel);
}

void TServiceDomaineProfessionnel::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeDomaineProfessionnel d{};
    Base()->XiDomaineProfessionnel()->RemplirArticleDefaut(d);
    d.Libelle = ALibelle;
    CreerSurModele(d, ANumeroCree);
}

void TServiceDomaineProfessionnel::ModifierLibelle(uint32_t ANumeroDomaineProfessionnel, const String& ALibelle) {
    ModifierLigneLue<TypeDomaineProfessionnel>(Base()->XiDomaineProfessionnel(), ANumeroDomaineProfessionnel,
                                               [&](TypeDomaineProfessionnel& d) { d.Libelle = ALibelle; });
}

void TServiceDomaineProfessionnel::Supprimer(uint32_t ANumeroDomaineProfessionnel) {
    TBaseXiBrv* b = Base();
    b->XiDomaineProfessionnel()->VerifierArticle(ANumeroDomaineProfessionnel, false);
    EnTransaction([&] {
        const std::vector<uint32_t> entreprises =
            b->XiEntreprise()->EntreprisesDuDomaineProfessionnel(ANumeroDomaineProfessionnel);
        if (!entreprises.empty()) {
            ComPtr<IServiceEntreprise> service = Fournisseur<IServiceEntreprise>();
            for (uint32_t e : entreprises) service->ModifierDomaineProfessionnel(e, 0);
        }
        b->XiDomaineProfessionnel()->Supprimer(ANumeroDomaineProfessionnel);
    });
}

ComPtr<IResultat> TServiceDomaineProfessionnel::SupprimerTableau(
    std::span<const uint32_t> ATableauDomainesProfessionnel, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiDomaineProfessionnel(), true, ATableauDomainesProfessionnel, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
