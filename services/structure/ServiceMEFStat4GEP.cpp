#include "services/structure/ServiceMEFStat4GEP.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"

TLX_CLASS_IMPL(TServiceMEFStat4GEP)

void TServiceMEFStat4GEP::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiMEFStat4GEP();
    EnregistrerService(IServiceMEFStat4GEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceMEFStat4GEP::Declaration(),
                                                {{u"ANumeroMEFStat4GEP", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauMEFStat4GEP", t}},
                                                {{u"AMEFStat4GEP", t}}));
}

void TServiceMEFStat4GEP::CreerSurModele(TypeMEFStat4GEP& AMEFStat4GEP, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiMEFStat4GEP()->CreerArticle(AMEFStat4GEP);
}

void TServiceMEFStat4GEP::Creer(const String& ACode, uint32_t& ANumeroCree) {
    TXiMEFStat4GEP* t = Base()->XiMEFStat4GEP();
    TypeMEFStat4GEP s{};
    t->RemplirArticleDefaut(s);
    s.Code = ACode;
    ANumeroCree = t->CreerArticle(s);
}

void TServiceMEFStat4GEP::ModifierIndemnitePP(uint32_t ANumeroMEFStat4GEP, bool AIndemnitePP) {
    TXiMEFStat4GEP* t = Base()->XiMEFStat4GEP();
    TypeMEFStat4GEP s;
    t->LireArticle(ANumeroMEFStat4GEP, s);
    s.IndemnitePP = AIndemnitePP;
    t->ModifierArticle(ANumeroMEFStat4GEP, s);
}

void TServiceMEFStat4GEP::Supprimer(uint32_t ANumeroMEFStat4GEP) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiMEFStat4GEP()->VerifierArticle(ANumeroMEFStat4GEP, false);
        const std::vector<uint32_t> codes = b->XiMEFGEP()->NumerosParMEFStat4(ANumeroMEFStat4GEP);
        AppelerSiReferencants<IServiceMEFGEP>(
            *this, codes, [&](auto* s) { s->ModifierMEFStat4Tableau(codes, 0, OOT_AnnulerSiErreur); });
        b->XiMEFStat4GEP()->Supprimer(ANumeroMEFStat4GEP);
    });
}

ComPtr<IResultat> TServiceMEFStat4GEP::SupprimerTableau(std::span<const uint32_t> ATableauMEFStat4GEP,
                                                        TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiMEFStat4GEP(), true, ATableauMEFStat4GEP, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
