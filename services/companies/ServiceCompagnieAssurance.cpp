#include "services/companies/ServiceCompagnieAssurance.h"

#include "declarations/internships/ServicesEntreprises.h"
#include "declarations/pupils/ServiceEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/people/TableBrv_Eleve.h"

#include <vector>

TLX_CLASS_IMPL(TServiceCompagnieAssurance)

void TServiceCompagnieAssurance::DeclarerProxies() {
    TXiCompagnieAssurance* t = Base()->XiCompagnieAssurance();
    const TDeclarationService& d = IServiceCompagnieAssurance::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroCompagnieAssurance", t},
                                                 {u"ATableauCompagnie", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"ACompagnieAssurance", t}}));
}

void TServiceCompagnieAssurance::CreerSurModele(TypeCompagnieAssurance& ACompagnieAssurance, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiCompagnieAssurance()->CreerArticle(ACompagnieAssurance);
}

void TServiceCompagnieAssurance::Creer(const String& ANom, uint32_t& ANumeroCree) {
    TypeCompagnieAssurance c{};
    Base()->XiCompagnieAssurance()->RemplirArticleDefaut(c);
    c.Nom = ANom;
    CreerSurModele(c, ANumeroCree);
}

void TServiceCompagnieAssurance::ModifierNom(uint32_t ANumeroCompagnieAssurance, const String& ANom) {
    TXiCompagnieAssurance* t = Base()->XiCompagnieAssurance();
    VerifierModificationAutorisee(t, ANumeroCompagnieAssurance);
    ModifierLigneLue<TypeCompagnieAssurance>(t, ANumeroCompagnieAssurance,
                                             [&](TypeCompagnieAssurance& c) { c.Nom = ANom; });
}

void TServiceCompagnieAssurance::Supprimer(uint32_t ANumeroCompagnieAssurance) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiCompagnieAssurance(), ANumeroCompagnieAssurance);
    EnTransaction([&] {
        const std::vector<uint32_t> entreprises =
            b->XiEntreprise()->EntreprisesDeLaCompagnieAssurance(ANumeroCompagnieAssurance);
        if (!entreprises.empty()) {
            ComPtr<IServiceEntreprise> service = Fournisseur<IServiceEntreprise>();
            for (uint32_t e : entreprises) service->ModifierCompagnieAssurance(e, 0);
        }
        const std::vector<uint32_t> eleves = b->XiEleve()->NumerosElevesDeLaCompagnieAssurance(ANumeroCompagnieAssurance);
        if (!eleves.empty()) {
            ComPtr<IServiceEleve> service = Fournisseur<IServiceEleve>();
            for (uint32_t e : eleves) service->ModifierCompagnieAssurance(e, 0);
        }
        b->XiCompagnieAssurance()->Supprimer(ANumeroCompagnieAssurance);
    });
}

ComPtr<IResultat> TServiceCompagnieAssurance::SupprimerTableau(std::span<const uint32_t> ATableauCompagnie,
                                                               TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiCompagnieAssurance(), true, ATableauCompagnie, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
