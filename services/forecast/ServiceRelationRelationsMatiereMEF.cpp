#include "services/forecast/ServiceRelationRelationsMatiereMEF.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"

TLX_CLASS_IMPL(TServiceRelationRelationsMatiereMEF)

namespace {
ComPtr<IServiceRelationMatiereMEF> LiensMatiereMEFDesPaires(const TServiceBrivel& AService) {
    ComPtr<IServiceRelationMatiereMEF> s;
    GetServiceDeListe(AService.GetListeProxiesServices(), s);
    return s;
}
} // namespace

void TServiceRelationRelationsMatiereMEF::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationRelationsMatiereMEF* t = b->XiRelationRelationsMatiereMEF();
    EnregistrerService(IServiceRelationRelationsMatiereMEF::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationRelationsMatiereMEF::Declaration(),
                                                {{u"ANumeroRelationRelationsMatiereMEF", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroRelationMere", b->XiRelationMatiereMEF()},
                                                 {u"ANumeroRelationFille", b->XiRelationMatiereMEF()}},
                                                {}));
}

void TServiceRelationRelationsMatiereMEF::Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroRelationFille,
                                                uint32_t& ANumeroCree) {
    TXiRelationRelationsMatiereMEF* t = Base()->XiRelationRelationsMatiereMEF();
    TypeRelationRelationsMatiereMEF r{};
    t->RemplirArticleDefaut(r);
    r.NumeroRelationMere = ANumeroRelationMere;
    r.NumeroRelationFille = ANumeroRelationFille;
    EnTransaction([&] {
        ANumeroCree = t->CreerArticle(r);
        ComPtr<IServiceRelationMatiereMEF> liens = LiensMatiereMEFDesPaires(*this);
        liens->ModifierRelationMere(ANumeroRelationMere, ANumeroRelationMere);
        liens->ModifierRelationMere(ANumeroRelationFille, ANumeroRelationMere);
    });
}

void TServiceRelationRelationsMatiereMEF::Supprimer(uint32_t ANumeroRelationRelationsMatiereMEF) {
    TXiRelationRelationsMatiereMEF* t = Base()->XiRelationRelationsMatiereMEF();
    t->VerifierArticle(ANumeroRelationRelationsMatiereMEF, false);
    TypeRelationRelationsMatiereMEF r;
    t->LireArticle(ANumeroRelationRelationsMatiereMEF, r);
    EnTransaction([&] {
        LiensMatiereMEFDesPaires(*this)->ModifierRelationMere(r.NumeroRelationFille, r.NumeroRelationFille);
        t->Supprimer(ANumeroRelationRelationsMatiereMEF);
    });
}

ComPtr<IResultat>
TServiceRelationRelationsMatiereMEF::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                      TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationRelationsMatiereMEF(), true, ATableauRelations, AOption,
                                  false, [&](uint32_t n) { Supprimer(n); });
}
