#include "services/internships/ServiceRelationEntrepriseMetier.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_Metier.h"

TLX_CLASS_IMPL(TServiceRelationEntrepriseMetier)

void TServiceRelationEntrepriseMetier::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationEntrepriseMetier* t = b->XiRelationEntrepriseMetier();
    const TDeclarationService& d = IServiceRelationEntrepriseMetier::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationEntrepriseMetier", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEntreprise", b->XiEntreprise()},
                                                 {u"ANumeroMetier", b->XiMetier()}},
                                                {}));
}

void TServiceRelationEntrepriseMetier::Creer(uint32_t ANumeroEntreprise, uint32_t ANumeroMetier,
                                             uint32_t& ANumeroCree) {
    TXiRelationEntrepriseMetier* t = Base()->XiRelationEntrepriseMetier();
    TypeRelationEntrepriseMetier r{};
    t->RemplirArticleDefaut(r);
    r.NumeroEntreprise = ANumeroEntreprise;
    r.NumeroMetier = ANumeroMetier;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationEntrepriseMetier::ModifierEntreprise(uint32_t ANumeroRelationEntrepriseMetier,
                                                          uint32_t ANumeroEntreprise) {
    TXiRelationEntrepriseMetier* t = Base()->XiRelationEntrepriseMetier();
    VerifierModificationAutorisee(t, ANumeroRelationEntrepriseMetier);
    ModifierLigneLue<TypeRelationEntrepriseMetier>(
        t, ANumeroRelationEntrepriseMetier,
        [&](TypeRelationEntrepriseMetier& r) { r.NumeroEntreprise = ANumeroEntreprise; });
}

void TServiceRelationEntrepriseMetier::ModifierMetier(uint32_t ANumeroRelationEntrepriseMetier,
                                                      uint32_t ANumeroMetier) {
    TXiRelationEntrepriseMetier* t = Base()->XiRelationEntrepriseMetier();
    VerifierModificationAutorisee(t, ANumeroRelationEntrepriseMetier);
    ModifierLigneLue<TypeRelationEntrepriseMetier>(
        t, ANumeroRelationEntrepriseMetier,
        [&](TypeRelationEntrepriseMetier& r) { r.NumeroMetier = ANumeroMetier; });
}

void TServiceRelationEntrepriseMetier::Supprimer(uint32_t ANumeroRelationEntrepriseMetier) {
    TXiRelationEntrepriseMetier* t = Base()->XiRelationEntrepriseMetier();
    VerifierSuppressionAutorisee(t, ANumeroRelationEntrepriseMetier);
    t->Supprimer(ANumeroRelationEntrepriseMetier);
}

ComPtr<IResultat>
TServiceRelationEntrepriseMetier::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                   TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationEntrepriseMetier(), true, ATableauRelations, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
