#include "services/internships/ServiceRelationStageProfesseur.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_RelationStageProfesseur.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TServiceRelationStageProfesseur)

void TServiceRelationStageProfesseur::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationStageProfesseur* t = b->XiRelationStageProfesseur();
    const TDeclarationService& d = IServiceRelationStageProfesseur::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationStageProfesseur", t},
                                                 {u"ATableauRelationsStageProfesseur", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroStage", b->XiStage()},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()}},
                                                {}));
}

void TServiceRelationStageProfesseur::Creer(uint32_t ANumeroStage, uint32_t ANumeroProfesseur,
                                            uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiRelationStageProfesseur* t = b->XiRelationStageProfesseur();
    VerifierReferenceObligatoire(b->XiStage(), ANumeroStage);
    VerifierReferenceObligatoire(b->XiProfesseur(), ANumeroProfesseur);
    TypeRelationStageProfesseur r{};
    t->RemplirArticleDefaut(r);
    r.NumeroStage = ANumeroStage;
    r.NumeroProfesseur = ANumeroProfesseur;
    r.OrdreHierarchique = int32_t(t->RelationsDuStage(ANumeroStage).size()) + 1;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationStageProfesseur::ModifierOrdreHierarchique(uint32_t ANumeroRelationStageProfesseur,
                                                                int32_t AOrdreHierarchique) {
    TXiRelationStageProfesseur* t = Base()->XiRelationStageProfesseur();
    VerifierModificationAutorisee(t, ANumeroRelationStageProfesseur);
    ModifierLigneLue<TypeRelationStageProfesseur>(
        t, ANumeroRelationStageProfesseur,
        [&](TypeRelationStageProfesseur& r) { r.OrdreHierarchique = AOrdreHierarchique; });
}

void TServiceRelationStageProfesseur::ModifierAppreciation(uint32_t ANumeroRelationStageProfesseur,
                                                           const String& AAppreciation) {
    TXiRelationStageProfesseur* t = Base()->XiRelationStageProfesseur();
    VerifierModificationAutorisee(t, ANumeroRelationStageProfesseur);
    ModifierLigneLue<TypeRelationStageProfesseur>(
        t, ANumeroRelationStageProfesseur,
        [&](TypeRelationStageProfesseur& r) { r.Appreciation = AAppreciation; });
}

void TServiceRelationStageProfesseur::Supprimer(uint32_t ANumeroRelationStageProfesseur) {
    TXiRelationStageProfesseur* t = Base()->XiRelationStageProfesseur();
    VerifierSuppressionAutorisee(t, ANumeroRelationStageProfesseur);
    t->Supprimer(ANumeroRelationStageProfesseur);
}

ComPtr<IResultat>
TServiceRelationStageProfesseur::SupprimerTableau(std::span<const uint32_t> ATableauRelationsStageProfesseur,
                                                  TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationStageProfesseur(), true, ATableauRelationsStageProfesseur,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
