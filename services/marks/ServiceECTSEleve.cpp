#include "services/marks/ServiceECTSEleve.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TServiceECTSEleve)

void TServiceECTSEleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiECTSEleve* t = b->XiECTSEleve();
    const TDeclarationService& d = IServiceECTSEleve::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroECTSEleve", t},
                                                 {u"ATableauECTSEleve", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroRelationPeriodeNotationService",
                                                  b->XiRelationPeriodeNotationService()}},
                                                {}));
}

void TServiceECTSEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService,
                              int32_t ANbECTS, uint32_t& ANumeroCree) {
    TXiECTSEleve* t = Base()->XiECTSEleve();
    TypeECTSEleve e{};
    t->RemplirArticleDefaut(e);
    e.NumeroEleve = ANumeroEleve;
    e.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    e.NbECTS = ANbECTS;
    ANumeroCree = t->CreerArticle(e);
}

void TServiceECTSEleve::Modifier(uint32_t ANumeroECTSEleve, int32_t ANbECTS) {
    TXiECTSEleve* t = Base()->XiECTSEleve();
    VerifierModificationAutorisee(t, ANumeroECTSEleve);
    ModifierLigneLue<TypeECTSEleve>(t, ANumeroECTSEleve, [&](TypeECTSEleve& e) { e.NbECTS = ANbECTS; });
}

void TServiceECTSEleve::Supprimer(uint32_t ANumeroECTSEleve) {
    TXiECTSEleve* t = Base()->XiECTSEleve();
    VerifierSuppressionAutorisee(t, ANumeroECTSEleve);
    t->Supprimer(ANumeroECTSEleve);
}

ComPtr<IResultat> TServiceECTSEleve::SupprimerTableau(std::span<const uint32_t> ATableauECTSEleve,
                                                      TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiECTSEleve(), true, ATableauECTSEleve, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
