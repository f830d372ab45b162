#include "services/internships/ServiceTypeDeStage.h"

#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/internships/ServicesEntreprises.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_OffreDeStage.h"

TLX_CLASS_IMPL(TServiceTypeDeStage)

void TServiceTypeDeStage::DeclarerProxies() {
    TXiTypeDeStage* t = Base()->XiTypeDeStage();
    const TDeclarationService& d = IServiceTypeDeStage::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(
                           d, {{u"ANumeroTypeDeStage", t}, {u"ATableauTypesDeStage", t}, {u"ANumeroCree", t}},
                           {{u"ATypeDeStage", t}}));
}

void TServiceTypeDeStage::CreerSurModele(TypeTypeDeStage& ATypeDeStage, uint32_t& ANumeroCree) {
    VerifierEnumeration(ATypeDeStage.OrigineCreation, OCTDS_Pre_EnEntreprise);
    ANumeroCree = Base()->XiTypeDeStage()->CreerArticle(ATypeDeStage);
}

void TServiceTypeDeStage::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeTypeDeStage t{};
    Base()->XiTypeDeStage()->RemplirArticleDefaut(t);
    t.Libelle = ALibelle;
    CreerSurModele(t, ANumeroCree);
}

void TServiceTypeDeStage::ModifierLibelle(uint32_t ANumeroTypeDeStage, const String& ALibelle) {
    TXiTypeDeStage* t = Base()->XiTypeDeStage();
    VerifierModificationAutorisee(t, ANumeroTypeDeStage);
    ModifierLigneLue<TypeTypeDeStage>(t, ANumeroTypeDeStage,
                                      [&](TypeTypeDeStage& r) { r.Libelle = ALibelle; });
}

// The kind's sessions and offers go with it.
void TServiceTypeDeStage::Supprimer(uint32_t ANumeroTypeDeStage) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiTypeDeStage(), ANumeroTypeDeStage);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceSessionDeStage>(
            *this, b->XiSessionDeStage()->SessionsDuTypeDeStage(ANumeroTypeDeStage));
        SupprimerParLeurService<IServiceOffreDeStage>(*this,
                                                      b->XiOffreDeStage()->OffresDuTypeDeStage(ANumeroTypeDeStage));
        b->XiTypeDeStage()->Supprimer(ANumeroTypeDeStage);
    });
}

ComPtr<IResultat> TServiceTypeDeStage::SupprimerTableau(std::span<const uint32_t> ATableauTypesDeStage,
                                                        TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiTypeDeStage(), true, ATableauTypesDeStage, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
