#include "services/companies/ServiceFonctionEntreprise.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"

TLX_CLASS_IMPL(TServiceFonctionEntreprise)

void TServiceFonctionEntreprise::DeclarerProxies() {
    TXiFonctionEntreprise* t = Base()->XiFonctionEntreprise();
    const TDeclarationService& d = IServiceFonctionEntreprise::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroFonctionEntreprise", t},
                                                 {u"ATableauFonctionsEntreprise", t},
                                                 {u"ANumeroCree", t}},
                                                {}));
}

void TServiceFonctionEntreprise::Creer(const String& ANom, uint32_t& ANumeroCree) {
    TypeFonctionEntreprise f{};
    Base()->XiFonctionEntreprise()->RemplirArticleDefaut(f);
    f.Nom = ANom;
    ANumeroCree = Base()->XiFonctionEntreprise()->CreerArticle(f);
}

void TServiceFonctionEntreprise::ModifierNom(uint32_t ANumeroFonctionEntreprise, const String& ANom) {
    TXiFonctionEntreprise* t = Base()->XiFonctionEntreprise();
    VerifierModificationAutorisee(t, ANumeroFonctionEntreprise);
    ModifierLigneLue<TypeFonctionEntreprise>(t, ANumeroFonctionEntreprise,
                                             [&](TypeFonctionEntreprise& f) { f.Nom = ANom; });
}

void TServiceFonctionEntreprise::Supprimer(uint32_t ANumeroFonctionEntreprise) {
    TXiFonctionEntreprise* t = Base()->XiFonctionEntreprise();
    VerifierSuppressionAutorisee(t, ANumeroFonctionEntreprise);
    t->Supprimer(ANumeroFonctionEntreprise);
}

ComPtr<IResultat> TServiceFonctionEntreprise::SupprimerTableau(std::span<const uint32_t> ATableauFonctionsEntreprise,
                                                               TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiFonctionEntreprise(), true, ATableauFonctionsEntreprise, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
