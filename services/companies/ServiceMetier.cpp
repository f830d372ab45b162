#include "services/companies/ServiceMetier.h"

#include "declarations/internships/ServicesStagesEleves.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"

TLX_CLASS_IMPL(TServiceMetier)

void TServiceMetier::DeclarerProxies() {
    TXiMetier* t = Base()->XiMetier();
    const TDeclarationService& d = IServiceMetier::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d, {{u"ANumeroMetier", t}, {u"ATableauMetier", t}, {u"ANumeroCree", t}},
                                                {{u"AMetier", t}}));
}

void TServiceMetier::CreerSurModele(TypeMetier& AMetier, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiMetier()->CreerArticle(AMetier);
}

void TServiceMetier::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeMetier m{};
    Base()->XiMetier()->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    CreerSurModele(m, ANumeroCree);
}

void TServiceMetier::ModifierLibelle(uint32_t ANumeroMetier, const String& ALibelle) {
    TXiMetier* t = Base()->XiMetier();
    VerifierModificationAutorisee(t, ANumeroMetier);
    ModifierLigneLue<TypeMetier>(t, ANumeroMetier, [&](TypeMetier& m) { m.Libelle = ALibelle; });
}

void TServiceMetier::Supprimer(uint32_t ANumeroMetier) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiMetier(), ANumeroMetier);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationEntrepriseMetier>(
            *this, b->XiRelationEntrepriseMetier()->EntreprisesDuMetier(ANumeroMetier));
        b->XiMetier()->Supprimer(ANumeroMetier);
    });
}

ComPtr<IResultat> TServiceMetier::SupprimerTableau(std::span<const uint32_t> ATableauMetier,
                                                   TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiMetier(), true, ATableauMetier, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
