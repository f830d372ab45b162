#include "services/internships/ServiceSujetDeStage.h"

#include "declarations/internships/ServicesEntreprises.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_OffreDeStage.h"

TLX_CLASS_IMPL(TServiceSujetDeStage)

void TServiceSujetDeStage::DeclarerProxies() {
    TXiSujetDeStage* t = Base()->XiSujetDeStage();
    const TDeclarationService& d = IServiceSujetDeStage::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(
                           d,
                           {{u"ANumeroSujetDeStage", t}, {u"ATableauSujetsDeStage", t}, {u"ANumeroCree", t}},
                           {{u"ASujetDeStage", t}}));
}

void TServiceSujetDeStage::CreerSurModele(TypeSujetDeStage& ASujetDeStage, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiSujetDeStage()->CreerArticle(ASujetDeStage);
}

void TServiceSujetDeStage::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeSujetDeStage s{};
    Base()->XiSujetDeStage()->RemplirArticleDefaut(s);
    s.Libelle = ALibelle;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSujetDeStage::ModifierLibelle(uint32_t ANumeroSujetDeStage, const String& ALibelle) {
    ModifierLigneLue<TypeSujetDeStage>(Base()->XiSujetDeStage(), ANumeroSujetDeStage,
                                       [&](TypeSujetDeStage& s) { s.Libelle = ALibelle; });
}

// The subject's offers and internships go with it.
void TServiceSujetDeStage::Supprimer(uint32_t ANumeroSujetDeStage) {
    TBaseXiBrv* b = Base();
    b->XiSujetDeStage()->VerifierArticle(ANumeroSujetDeStage, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceOffreDeStage>(*this, b->XiOffreDeStage()->OffresDuSujet(ANumeroSujetDeStage));
        SupprimerParLeurService<IServiceStage>(*this, b->XiStage()->StagesDuSujet(ANumeroSujetDeStage));
        b->XiSujetDeStage()->Supprimer(ANumeroSujetDeStage);
    });
}

ComPtr<IResultat> TServiceSujetDeStage::SupprimerTableau(std::span<const uint32_t> ATableauSujetsDeStage,
                                                         TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiSujetDeStage(), true, ATableauSujetsDeStage, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
