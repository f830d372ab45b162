#include "services/internships/ServiceRelationStageMaitreDeStage.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"

TLX_CLASS_IMPL(TServiceRelationStageMaitreDeStage)

void TServiceRelationStageMaitreDeStage::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationStageMaitreDeStage* t = b->XiRelationStageMaitreDeStage();
    const TDeclarationService& d = IServiceRelationStageMaitreDeStage::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationStageMaitreDeStage", t},
                                                 {u"ATableauRelationsStageMaitreDeStage", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroStage", b->XiStage()},
                                                 {u"ANumeroMaitreDeStage", b->XiMaitreDeStage()}},
                                                {{u"ARelationStageMaitreDeStage", t}}));
}

void TServiceRelationStageMaitreDeStage::CreerSurModele(
    TypeRelationStageMaitreDeStage& ARelationStageMaitreDeStage, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationStageMaitreDeStage()->CreerArticle(ARelationStageMaitreDeStage);
}

void TServiceRelationStageMaitreDeStage::Creer(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage,
                                               uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiRelationStageMaitreDeStage* t = b->XiRelationStageMaitreDeStage();
    VerifierReferenceObligatoire(b->XiStage(), ANumeroStage);
    VerifierReferenceObligatoire(b->XiMaitreDeStage(), ANumeroMaitreDeStage);
    TypeRelationStageMaitreDeStage r{};
    t->RemplirArticleDefaut(r);
    r.NumeroStage = ANumeroStage;
    r.NumeroMaitreDeStage = ANumeroMaitreDeStage;
    r.OrdreHierarchique = int32_t(t->RelationsDuStage(ANumeroStage).size()) + 1;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationStageMaitreDeStage::ModifierAppreciation(uint32_t ANumeroRelationStageMaitreDeStage,
                                                              const String& AAppreciation) {
    ModifierLigneLue<TypeRelationStageMaitreDeStage>(
        Base()->XiRelationStageMaitreDeStage(), ANumeroRelationStageMaitreDeStage,
        [&](TypeRelationStageMaitreDeStage& r) { r.Appreciation = AAppreciation; });
}

void TServiceRelationStageMaitreDeStage::ModifierOrdreHierarchique(uint32_t ANumeroRelationStageMaitreDeStage,
                                                                   int32_t AOrdreHierarchique) {
    TXiRelationStageMaitreDeStage* t = Base()->XiRelationStageMaitreDeStage();
    VerifierModificationAutorisee(t, ANumeroRelationStageMaitreDeStage);
    ModifierLigneLue<TypeRelationStageMaitreDeStage>(
        t, ANumeroRelationStageMaitreDeStage,
        [&](TypeRelationStageMaitreDeStage& r) { r.OrdreHierarchique = AOrdreHierarchique; });
}

void TServiceRelationStageMaitreDeStage::Supprimer(uint32_t ANumeroRelationStageMaitreDeStage) {
    TXiRelationStageMaitreDeStage* t = Base()->XiRelationStageMaitreDeStage();
    t->VerifierArticle(ANumeroRelationStageMaitreDeStage, false);
    t->Supprimer(ANumeroRelationStageMaitreDeStage);
}

ComPtr<IResultat> TServiceRelationStageMaitreDeStage::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsStageMaitreDeStage, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationStageMaitreDeStage(), true, ATableauRelationsStageMaitreDeStage,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
