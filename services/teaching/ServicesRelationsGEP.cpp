#include "services/teaching/ServicesRelationsGEP.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"

TLX_CLASS_IMPL(TServiceRelationDivisionMEFGEP)
TLX_CLASS_IMPL(TServiceRelationGroupeDivisionGEP)
TLX_CLASS_IMPL(TServiceRelationGroupeEleveGEP)

// Imported classes' study codes ----------------------------------------------------------------

void TServiceRelationDivisionMEFGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationDivisionMEFGEP* t = b->XiRelationDivisionMEFGEP();
    EnregistrerService(IServiceRelationDivisionMEFGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationDivisionMEFGEP::Declaration(),
                                                {{u"ANumeroDivision", b->XiDivisionGEP()},
                                                 {u"ANumeroMEF", b->XiMEFGEP()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationDivisionMEFGEP", t},
                                                 {u"ATableauRelationsDivisionMEFGEP", t}},
                                                {}));
}

void TServiceRelationDivisionMEFGEP::Creer(uint32_t ANumeroDivision, uint32_t ANumeroMEF, uint32_t& ANumeroCree) {
    TXiRelationDivisionMEFGEP* t = Base()->XiRelationDivisionMEFGEP();
    TypeRelationDivisionMEFGEP r{};
    t->RemplirArticleDefaut(r);
    r.NumeroDivision = ANumeroDivision;
    r.NumeroMEF = ANumeroMEF;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationDivisionMEFGEP::Supprimer(uint32_t ANumeroRelationDivisionMEFGEP) {
    TXiRelationDivisionMEFGEP* t = Base()->XiRelationDivisionMEFGEP();
    t->VerifierArticle(ANumeroRelationDivisionMEFGEP, false);
    t->Supprimer(ANumeroRelationDivisionMEFGEP);
}

ComPtr<IResultat> TServiceRelationDivisionMEFGEP::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsDivisionMEFGEP, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationDivisionMEFGEP(), true, ATableauRelationsDivisionMEFGEP,
                                  AOption, false, [&](uint32_t n) { Supprimer(n); });
}

// Imported groups' and class parts' classes ----------------------------------------------------

void TServiceRelationGroupeDivisionGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationGroupeDivisionGEP* t = b->XiRelationGroupeDivisionGEP();
    EnregistrerService(IServiceRelationGroupeDivisionGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationGroupeDivisionGEP::Declaration(),
                                                {{u"ANumeroGroupe", b->XiGroupeGEP()},
                                                 {u"ANumeroDivisionSiPasGroupe", b->XiDivisionGEP()},
                                                 {u"ANumeroDivision", b->XiDivisionGEP()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationGroupeDivisionGEP", t},
                                                 {u"ATableauRelationsGroupeDivisionGEP", t}},
                                                {{u"ARelationGroupeDivisionGEP", t}}));
}

void TServiceRelationGroupeDivisionGEP::CreerSurModele(TypeRelationGroupeDivisionGEP& ARelationGroupeDivisionGEP,
                                                       uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationGroupeDivisionGEP()->CreerArticle(ARelationGroupeDivisionGEP);
}

void TServiceRelationGroupeDivisionGEP::Creer(TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP,
                                              uint32_t ANumeroGroupe, uint32_t ANumeroDivisionSiPasGroupe,
                                              uint32_t ANumeroDivision, uint32_t& ANumeroCree) {
    TypeRelationGroupeDivisionGEP r{};
    Base()->XiRelationGroupeDivisionGEP()->RemplirArticleDefaut(r);
    r.GenreRelationRessourceGEP = AGenreRelationRessourceGEP;
    r.NumeroGroupe = AGenreRelationRessourceGEP == tgr_GroupeComposante ? ANumeroGroupe : ANumeroDivisionSiPasGroupe;
    r.NumeroDivision = ANumeroDivision;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationGroupeDivisionGEP::Supprimer(uint32_t ANumeroRelationGroupeDivisionGEP) {
    TXiRelationGroupeDivisionGEP* t = Base()->XiRelationGroupeDivisionGEP();
    t->VerifierArticle(ANumeroRelationGroupeDivisionGEP, false);
    t->Supprimer(ANumeroRelationGroupeDivisionGEP);
}

ComPtr<IResultat> TServiceRelationGroupeDivisionGEP::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsGroupeDivisionGEP, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationGroupeDivisionGEP(), true,
                                  ATableauRelationsGroupeDivisionGEP, AOption, false,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Imported pupils' groups ----------------------------------------------------------------------

void TServiceRelationGroupeEleveGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationGroupeEleveGEP* t = b->XiRelationGroupeEleveGEP();
    EnregistrerService(IServiceRelationGroupeEleveGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationGroupeEleveGEP::Declaration(),
                                                {{u"ANumeroEleveGEP", b->XiEleveGEP()},
                                                 {u"ANumeroGroupeGEP", b->XiGroupeGEP()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationGroupeEleveGEP", t},
                                                 {u"ATableauRelations", t}},
                                                {{u"ARelationGroupeEleveGEP", t}}));
}

void TServiceRelationGroupeEleveGEP::CreerSurModele(TypeRelationGroupeEleveGEP& ARelationGroupeEleveGEP,
                                                    uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationGroupeEleveGEP()->CreerArticle(ARelationGroupeEleveGEP);
}

void TServiceRelationGroupeEleveGEP::Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroGroupeGEP,
                                           uint32_t& ANumeroCree) {
    TypeRelationGroupeEleveGEP r{};
    Base()->XiRelationGroupeEleveGEP()->RemplirArticleDefaut(r);
    r.NumeroEleveGEP = ANumeroEleveGEP;
    r.NumeroGroupeGEP = ANumeroGroupeGEP;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationGroupeEleveGEP::Supprimer(uint32_t ANumeroRelationGroupeEleveGEP) {
    TXiRelationGroupeEleveGEP* t = Base()->XiRelationGroupeEleveGEP();
    t->VerifierArticle(ANumeroRelationGroupeEleveGEP, false);
    t->Supprimer(ANumeroRelationGroupeEleveGEP);
}

ComPtr<IResultat> TServiceRelationGroupeEleveGEP::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                   TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationGroupeEleveGEP(), true, ATableauRelations, AOption, false,
                                  [&](uint32_t n) { Supprimer(n); });
}
