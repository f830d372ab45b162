#include "services/teaching/ServiceRelationGroupeComposante.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/teaching/LiensModifies.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

TLX_CLASS_IMPL(TServiceRelationGroupeComposante)

// Components of timetable groups ---------------------------------------------------------------

void TServiceRelationGroupeComposante::DeclarerProxies() {
    EnregistrerService(IServiceRelationGroupeComposante::Declaration(), 10, {}, {}, true);
}

void TServiceRelationGroupeComposante::Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                             TypeGenreRessource AGenreComposante, uint32_t& ANumeroCree) {
    TXiRelationGroupeComposante* t = Base()->XiRelationGroupeComposante();
    EnTransaction([&] {
        TypeRelationGroupeComposante r{};
        t->RemplirArticleDefaut(r);
        r.NumeroGroupe = ANumeroGroupe;
        r.NumeroComposante = ANumeroComposante;
        r.GenreComposante = AGenreComposante;
        ANumeroCree = t->CreerArticle(r);
    });
}

void TServiceRelationGroupeComposante::Supprimer(uint32_t ANumeroRelationGroupeComposante) {
    TXiRelationGroupeComposante* t = Base()->XiRelationGroupeComposante();
    t->VerifierArticle(ANumeroRelationGroupeComposante, false);
    EnTransaction([&] { t->Supprimer(ANumeroRelationGroupeComposante); });
}

ComPtr<IResultat> TServiceRelationGroupeComposante::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsGroupeComposante, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationGroupeComposante(), true,
                                  ATableauRelationsGroupeComposante, AOption, false,
                                  [&](uint32_t n) { Supprimer(n); });
}
