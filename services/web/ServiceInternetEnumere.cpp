#include "services/web/ServiceInternetEnumere.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceInternetEnumere)

void TServiceInternetEnumere::DeclarerProxies() {
    TXiInternetEnumere* t = Base()->XiInternetEnumere();
    const TDeclarationService& d = IServiceInternetEnumere::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d, {{u"ANumeroInternetEnumere", t}, {u"ANumeroCree", t}},
                                                {{u"AInternetEnumere", t}}));
}

void TServiceInternetEnumere::CreerSurModele(TypeInternetEnumere& AInternetEnumere, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiInternetEnumere()->CreerArticle(AInternetEnumere);
}

void TServiceInternetEnumere::Creer(const String& ANom, bool AChoixMultiple, uint32_t& ANumeroCree) {
    TypeInternetEnumere e{};
    Base()->XiInternetEnumere()->RemplirArticleDefaut(e);
    e.Nom = ANom;
    e.ChoixMultiple = AChoixMultiple;
    CreerSurModele(e, ANumeroCree);
}

void TServiceInternetEnumere::ModifierNom(uint32_t ANumeroInternetEnumere, const String& ANom) {
    ModifierLigneLue<TypeInternetEnumere>(Base()->XiInternetEnumere(), ANumeroInternetEnumere,
                                          [&](TypeInternetEnumere& e) { e.Nom = ANom; });
}

void TServiceInternetEnumere::ModifierChoixMultiple(uint32_t ANumeroInternetEnumere, bool AChoixMultiple) {
    ModifierLigneLue<TypeInternetEnumere>(Base()->XiInternetEnumere(), ANumeroInternetEnumere,
                                          [&](TypeInternetEnumere& e) { e.ChoixMultiple = AChoixMultiple; });
}

void TServiceInternetEnumere::Supprimer(uint32_t ANumeroInternetEnumere) {
    TBaseXiBrv* b = Base();
    b->XiInternetEnumere()->VerifierArticle(ANumeroInternetEnumere, false);
    EnTransaction([&] {
        const std::vector<uint32_t> infos = b->XiInternetInfosDiverses()->NumerosInfosDeLEnumere(ANumeroInternetEnumere);
        if (!infos.empty()) {
            ComPtr<IServiceInternetInfosDiverses> service = Fournisseur<IServiceInternetInfosDiverses>();
            for (uint32_t n : infos) service->ModifierEnumere(n, 0);
        }
        const std::vector<uint32_t> entrees = b->XiInternetListeReponse()->ReponsesDEnumere(ANumeroInternetEnumere);
        if (!entrees.empty()) {
            ComPtr<IServiceInternetListeReponse> service = Fournisseur<IServiceInternetListeReponse>();
            for (uint32_t n : entrees) service->Supprimer(n);
        }
        b->XiInternetEnumere()->Supprimer(ANumeroInternetEnumere);
    });
}
