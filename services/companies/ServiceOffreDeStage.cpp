#include "services/companies/ServiceOffreDeStage.h"

#include "declarations/internships/ServicesStagesEleves.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/internships/TableBrv_SujetDeStage.h"
#include "tables/internships/TableBrv_TypeDeStage.h"

#include <vector>

TLX_CLASS_IMPL(TServiceOffreDeStage)

void TServiceOffreDeStage::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiOffreDeStage* t = b->XiOffreDeStage();
    const TDeclarationService& d = IServiceOffreDeStage::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroOffreDeStage", t},
                                                 {u"ATableauOffresDeStage", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEntreprise", b->XiEntreprise()},
                                                 {u"ANumeroTypeDeStage", b->XiTypeDeStage()},
                                                 {u"ANumeroSujetDeStage", b->XiSujetDeStage()}},
                                                {{u"AOffreDeStage", t}}));
}

void TServiceOffreDeStage::Changer(uint32_t ANumeroOffreDeStage,
                                   const std::function<void(TypeOffreDeStage&)>& AChangement) {
    ModifierLigneLue<TypeOffreDeStage>(Base()->XiOffreDeStage(), ANumeroOffreDeStage, AChangement);
}

void TServiceOffreDeStage::CreerSurModele(TypeOffreDeStage& AOffreDeStage, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiOffreDeStage()->CreerArticle(AOffreDeStage);
}

// The company, the kind and the topic are checked in this order; none may be 0.
void TServiceOffreDeStage::Creer(uint32_t ANumeroEntreprise, uint32_t ANumeroTypeDeStage,
                                 uint32_t ANumeroSujetDeStage, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiEntreprise(), ANumeroEntreprise);
    VerifierReferenceObligatoire(b->XiTypeDeStage(), ANumeroTypeDeStage);
    VerifierReferenceObligatoire(b->XiSujetDeStage(), ANumeroSujetDeStage);
    TypeOffreDeStage o{};
    b->XiOffreDeStage()->RemplirArticleDefaut(o);
    o.NumeroEntreprise = ANumeroEntreprise;
    o.NumeroTypeDeStage = ANumeroTypeDeStage;
    o.NumeroSujetDeStage = ANumeroSujetDeStage;
    o.Nombre = 1;
    CreerSurModele(o, ANumeroCree);
}

// The internships made from the offer take its new topic in the same transaction.
void TServiceOffreDeStage::ModifierSujetDeStage(uint32_t ANumeroOffreDeStage, uint32_t ANumeroSujetDeStage) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiSujetDeStage(), ANumeroSujetDeStage);
    EnTransaction([&] {
        Changer(ANumeroOffreDeStage, [&](TypeOffreDeStage& o) { o.NumeroSujetDeStage = ANumeroSujetDeStage; });
        const std::vector<uint32_t> stages = b->XiStage()->StagesDeLOffre(ANumeroOffreDeStage);
        if (!stages.empty())
            Fournisseur<IServiceStage>()->ModifierSujetDeStageTableau(stages, ANumeroSujetDeStage, OOT_AnnulerSiErreur);
    });
}

void TServiceOffreDeStage::ModifierSujetDetaille(uint32_t ANumeroOffreDeStage, const String& ASujetDetaille) {
    Changer(ANumeroOffreDeStage, [&](TypeOffreDeStage& o) { o.SujetDetaille = ASujetDetaille; });
}

void TServiceOffreDeStage::ModifierCommentaire(uint32_t ANumeroOffreDeStage, const String& ACommentaire) {
    Changer(ANumeroOffreDeStage, [&](TypeOffreDeStage& o) { o.Commentaire = ACommentaire; });
}

void TServiceOffreDeStage::ModifierTypeDeStage(uint32_t ANumeroOffreDeStage, uint32_t ANumeroTypeDeStage) {
    VerifierReferenceObligatoire(Base()->XiTypeDeStage(), ANumeroTypeDeStage);
    Changer(ANumeroOffreDeStage, [&](TypeOffreDeStage& o) { o.NumeroTypeDeStage = ANumeroTypeDeStage; });
}

// Any number of places, 0 and negative ones included.
void TServiceOffreDeStage::ModifierNombre(uint32_t ANumeroOffreDeStage, int32_t ANombre) {
    Changer(ANumeroOffreDeStage, [&](TypeOffreDeStage& o) { o.Nombre = ANombre; });
}

// The internships made from the offer stay, without offer.
void TServiceOffreDeStage::Supprimer(uint32_t ANumeroOffreDeStage) {
    TBaseXiBrv* b = Base();
    TXiOffreDeStage* t = b->XiOffreDeStage();
    TypeOffreDeStage o{};
    t->LireArticle(ANumeroOffreDeStage, o);
    EnTransaction([&] {
        const std::vector<uint32_t> stages = b->XiStage()->StagesDeLOffre(ANumeroOffreDeStage);
        if (!stages.empty()) {
            ComPtr<IServiceStage> service = Fournisseur<IServiceStage>();
            for (uint32_t stage : stages) service->ModifierOffreDeStage(stage, 0);
        }
        t->Supprimer(ANumeroOffreDeStage);
    });
}

ComPtr<IResultat> TServiceOffreDeStage::SupprimerTableau(std::span<const uint32_t> ATableauOffresDeStage,
                                                         TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiOffreDeStage(), true, ATableauOffresDeStage, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
