#include "services/lessonbook/ServiceRelationTravailAFaireEleve.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TServiceRelationTravailAFaireEleve)

void TServiceRelationTravailAFaireEleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationTravailAFaireEleve* t = b->XiRelationTravailAFaireEleve();
    EnregistrerService(IServiceRelationTravailAFaireEleve::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationTravailAFaireEleve::Declaration(),
                                                {{u"ANumeroRelationTravailAFaireEleve", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroTravailAFaire", b->XiTravailAFaire()}},
                                                {}));
}

void TServiceRelationTravailAFaireEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroTravailAFaire,
                                               const TDateTime& ADateRealisation, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    b->XiTravailAFaire()->VerifierArticle(ANumeroTravailAFaire, false);
    TXiRelationTravailAFaireEleve* t = b->XiRelationTravailAFaireEleve();
    TypeRelationTravailAFaireEleve r{};
    t->RemplirArticleDefaut(r);
    r.NumeroEleve = ANumeroEleve;
    r.NumeroTravailAFaire = ANumeroTravailAFaire;
    r.DateRealisation = ADateRealisation;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationTravailAFaireEleve::ModifierDateRealisation(uint32_t ANumeroRelationTravailAFaireEleve,
                                                                 const TDateTime& ADateRealisation) {
    ModifierLigneLue<TypeRelationTravailAFaireEleve>(
        Base()->XiRelationTravailAFaireEleve(), ANumeroRelationTravailAFaireEleve,
        [&](TypeRelationTravailAFaireEleve& r) { r.DateRealisation = ADateRealisation; });
}

void TServiceRelationTravailAFaireEleve::Supprimer(uint32_t ANumeroRelationTravailAFaireEleve) {
    TXiRelationTravailAFaireEleve* t = Base()->XiRelationTravailAFaireEleve();
    t->VerifierArticle(ANumeroRelationTravailAFaireEleve, false);
    t->Supprimer(ANumeroRelationTravailAFaireEleve);
}

ComPtr<IResultat> TServiceRelationTravailAFaireEleve::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                       TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationTravailAFaireEleve(), true, ATableauRelations, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
