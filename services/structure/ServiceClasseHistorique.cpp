#include "services/structure/ServiceClasseHistorique.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TServiceClasseHistorique)

void TServiceClasseHistorique::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiClasseHistorique();
    EnregistrerService(IServiceClasseHistorique::Declaration(), 10,
                       {{u"Creer", u"ANumeroNiveau", b->XiNiveau()},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Supprimer", u"ANumeroClasseHistorique", t},
                        {u"SupprimerTableau", u"ATableauClassesHistoriques.Elements", t}});
}

void TServiceClasseHistorique::Creer(const String& ANom, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) {
    TXiClasseHistorique* t = Base()->XiClasseHistorique();
    TypeClasseHistorique c;
    t->RemplirArticleDefaut(c);
    c.Nom = ANom;
    c.NumeroNiveau = ANumeroNiveau;
    ANumeroCree = t->CreerArticle(c);
}

void TServiceClasseHistorique::Supprimer(uint32_t ANumeroClasseHistorique) {
    TXiClasseHistorique* t = Base()->XiClasseHistorique();
    VerifierSuppressionAutorisee(t, ANumeroClasseHistorique);
    t->Supprimer(ANumeroClasseHistorique);
}

ComPtr<IResultat> TServiceClasseHistorique::SupprimerTableau(std::span<const uint32_t> ATableauClassesHistoriques,
                                                             TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiClasseHistorique(), true, ATableauClassesHistoriques, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
