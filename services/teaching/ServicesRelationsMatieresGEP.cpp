#include "services/teaching/ServicesRelationsMatieresGEP.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ServicesBase.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <functional>

TLX_CLASS_IMPL(TServiceRelationMatiereMEFGEP)
TLX_CLASS_IMPL(TServiceRelationMatiereEleveGEP)
TLX_CLASS_IMPL(TServiceRelationMatiereMatiereGEP)

// Imported subjects in imported study codes --------------------------------------------------

void TServiceRelationMatiereMEFGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationMatiereMEFGEP* t = b->XiRelationMatiereMEFGEP();
    EnregistrerService(IServiceRelationMatiereMEFGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationMatiereMEFGEP::Declaration(),
                                                {{u"ANumeroMatiereGEP", b->XiMatiereGEP()},
                                                 {u"ANumeroMEFGEP", b->XiMEFGEP()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationMatiereMEFGEP", t},
                                                 {u"ATableauRelationsMatiereMEFGEP", t}},
                                                {{u"ARelationMatiereMEFGEP", t}}));
}

void TServiceRelationMatiereMEFGEP::CreerSurModele(TypeRelationMatiereMEFGEP& ARelationMatiereMEFGEP,
                                                   uint32_t& ANumeroCree) {
    VerifierModaliteDElection(ARelationMatiereMEFGEP.ModaliteDElection);
    ANumeroCree = Base()->XiRelationMatiereMEFGEP()->CreerArticle(ARelationMatiereMEFGEP);
}

void TServiceRelationMatiereMEFGEP::Creer(uint32_t ANumeroMatiereGEP, uint32_t ANumeroMEFGEP,
                                          TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) {
    TypeRelationMatiereMEFGEP r{};
    Base()->XiRelationMatiereMEFGEP()->RemplirArticleDefaut(r);
    r.NumeroMatiereGEP = ANumeroMatiereGEP;
    r.NumeroMEFGEP = ANumeroMEFGEP;
    r.ModaliteDElection = AModaliteDElection;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationMatiereMEFGEP::ModifierMatiere(uint32_t ANumeroRelationMatiereMEFGEP,
                                                    uint32_t ANumeroMatiereGEP) {
    Base()->XiMatiereGEP()->VerifierArticle(ANumeroMatiereGEP, false);
    ModifierLigneLue<TypeRelationMatiereMEFGEP>(Base()->XiRelationMatiereMEFGEP(),
                                                ANumeroRelationMatiereMEFGEP,
                                                [&](auto& r) { r.NumeroMatiereGEP = ANumeroMatiereGEP; });
}

ComPtr<IResultat> TServiceRelationMatiereMEFGEP::ModifierMatiereTableau(
    std::span<const uint32_t> ATableauRelationsMatiereMEFGEP, uint32_t ANumeroMatiereGEP,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereMEFGEP(), false,
                                  ATableauRelationsMatiereMEFGEP, AOption, false,
                                  [&](uint32_t n) { ModifierMatiere(n, ANumeroMatiereGEP); });
}

void TServiceRelationMatiereMEFGEP::ModifierDureeService(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeService) {
    ModifierLigneLue<TypeRelationMatiereMEFGEP>(Base()->XiRelationMatiereMEFGEP(),
                                                ANumeroRelationMatiereMEFGEP,
                                                [&](auto& r) { r.DureeService = ADureeService; });
}

void TServiceRelationMatiereMEFGEP::ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeMinimum) {
    ModifierLigneLue<TypeRelationMatiereMEFGEP>(Base()->XiRelationMatiereMEFGEP(),
                                                ANumeroRelationMatiereMEFGEP,
                                                [&](auto& r) { r.DureeMinimum = ADureeMinimum; });
}

void TServiceRelationMatiereMEFGEP::ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeMaximum) {
    ModifierLigneLue<TypeRelationMatiereMEFGEP>(Base()->XiRelationMatiereMEFGEP(),
                                                ANumeroRelationMatiereMEFGEP,
                                                [&](auto& r) { r.DureeMaximum = ADureeMaximum; });
}

void TServiceRelationMatiereMEFGEP::ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEFGEP,
                                                           uint32_t ADureeDedoublee) {
    ModifierLigneLue<TypeRelationMatiereMEFGEP>(Base()->XiRelationMatiereMEFGEP(),
                                                ANumeroRelationMatiereMEFGEP,
                                                [&](auto& r) { r.DureeDedoublee = ADureeDedoublee; });
}

void TServiceRelationMatiereMEFGEP::ModifierModaliteDElection(uint32_t ANumeroRelationMatiereMEFGEP,
                                                              TypeModaliteDElection AModaliteDElection) {
    VerifierModaliteDElection(AModaliteDElection);
    ModifierLigneLue<TypeRelationMatiereMEFGEP>(Base()->XiRelationMatiereMEFGEP(),
                                                ANumeroRelationMatiereMEFGEP,
                                                [&](auto& r) { r.ModaliteDElection = AModaliteDElection; });
}

void TServiceRelationMatiereMEFGEP::Supprimer(uint32_t ANumeroRelationMatiereMEFGEP) {
    TXiRelationMatiereMEFGEP* t = Base()->XiRelationMatiereMEFGEP();
    t->VerifierArticle(ANumeroRelationMatiereMEFGEP, false);
    t->Supprimer(ANumeroRelationMatiereMEFGEP);
}

ComPtr<IResultat> TServiceRelationMatiereMEFGEP::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsMatiereMEFGEP, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereMEFGEP(), true,
                                  ATableauRelationsMatiereMEFGEP, AOption, false,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Imported pupils' options -------------------------------------------------------------------

void TServiceRelationMatiereEleveGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationMatiereEleveGEP* t = b->XiRelationMatiereEleveGEP();
    EnregistrerService(IServiceRelationMatiereEleveGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationMatiereEleveGEP::Declaration(),
                                                {{u"ANumeroEleveGEP", b->XiEleveGEP()},
                                                 {u"ANumeroMatiereGEP", b->XiMatiereGEP()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationMatiereEleveGEP", t},
                                                 {u"ATableauRelationsMatiereEleveGEP", t}},
                                                {}));
}

void TServiceRelationMatiereEleveGEP::Creer(uint32_t ARang, uint32_t ANumeroEleveGEP, uint32_t ANumeroMatiereGEP,
                                            TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) {
    VerifierModaliteDElection(AModaliteDElection);
    TXiRelationMatiereEleveGEP* t = Base()->XiRelationMatiereEleveGEP();
    TypeRelationMatiereEleveGEP r{};
    t->RemplirArticleDefaut(r);
    r.Rang = ARang;
    r.NumeroEleveGEP = ANumeroEleveGEP;
    r.NumeroMatiereGEP = ANumeroMatiereGEP;
    r.ModaliteDElection = AModaliteDElection;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationMatiereEleveGEP::ModifierMatiereGEP(uint32_t ANumeroRelationMatiereEleveGEP,
                                                         uint32_t ANumeroMatiereGEP) {
    Base()->XiMatiereGEP()->VerifierArticle(ANumeroMatiereGEP, false);
    ModifierLigneLue<TypeRelationMatiereEleveGEP>(Base()->XiRelationMatiereEleveGEP(),
                                                  ANumeroRelationMatiereEleveGEP,
                                                  [&](auto& r) { r.NumeroMatiereGEP = ANumeroMatiereGEP; });
}

ComPtr<IResultat> TServiceRelationMatiereEleveGEP::ModifierMatiereGEPTableau(
    std::span<const uint32_t> ATableauRelationsMatiereEleveGEP, uint32_t ANumeroMatiereGEP,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereEleveGEP(), false,
                                  ATableauRelationsMatiereEleveGEP, AOption, false,
                                  [&](uint32_t n) { ModifierMatiereGEP(n, ANumeroMatiereGEP); });
}

void TServiceRelationMatiereEleveGEP::Supprimer(uint32_t ANumeroRelationMatiereEleveGEP) {
    TXiRelationMatiereEleveGEP* t = Base()->XiRelationMatiereEleveGEP();
    t->VerifierArticle(ANumeroRelationMatiereEleveGEP, false);
    t->Supprimer(ANumeroRelationMatiereEleveGEP);
}

ComPtr<IResultat> TServiceRelationMatiereEleveGEP::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsMatiereEleveGEP, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereEleveGEP(), true,
                                  ATableauRelationsMatiereEleveGEP, AOption, false,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Base subjects and imported subjects --------------------------------------------------------

void TServiceRelationMatiereMatiereGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationMatiereMatiereGEP* t = b->XiRelationMatiereMatiereGEP();
    EnregistrerService(IServiceRelationMatiereMatiereGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationMatiereMatiereGEP::Declaration(),
                                                {{u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroMatiereGEP", b->XiMatiereGEP()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationMatiereMatiereGEP", t},
                                                 {u"ATableauRelationMatiereMatiereGEPs", t}},
                                                {{u"ARelationMatiereMatiereGEP", t}}));
}

void TServiceRelationMatiereMatiereGEP::CreerSurModele(TypeRelationMatiereMatiereGEP& ARelationMatiereMatiereGEP,
                                                       uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationMatiereMatiereGEP()->CreerArticle(ARelationMatiereMatiereGEP);
}

void TServiceRelationMatiereMatiereGEP::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP,
                                              const String& ACodeMatiereGEP, const String& AMatriculeMatiereGEP,
                                              uint32_t& ANumeroCree) {
    TypeRelationMatiereMatiereGEP r{};
    Base()->XiRelationMatiereMatiereGEP()->RemplirArticleDefaut(r);
    r.NumeroMatiere = ANumeroMatiere;
    r.NumeroMatiereGEP = ANumeroMatiereGEP;
    r.CodeMatiereGEP = ACodeMatiereGEP;
    r.MatriculeMatiereGEP = AMatriculeMatiereGEP;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationMatiereMatiereGEP::DeferencerGEP(uint32_t ANumeroRelationMatiereMatiereGEP) {
    TXiRelationMatiereMatiereGEP* t = Base()->XiRelationMatiereMatiereGEP();
    VerifierModificationAutorisee(t, ANumeroRelationMatiereMatiereGEP);
    // The code and registration number stay: they still name the imported subject.
    ModifierLigneLue<TypeRelationMatiereMatiereGEP>(t, ANumeroRelationMatiereMatiereGEP,
                                                    [](auto& r) { r.NumeroMatiereGEP = 0; });
}

ComPtr<IResultat> TServiceRelationMatiereMatiereGEP::DeferencerGEPTableau(
    std::span<const uint32_t> ATableauRelationMatiereMatiereGEPs, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereMatiereGEP(), false,
                                  ATableauRelationMatiereMatiereGEPs, AOption, true,
                                  [&](uint32_t n) { DeferencerGEP(n); });
}

void TServiceRelationMatiereMatiereGEP::Supprimer(uint32_t ANumeroRelationMatiereMatiereGEP) {
    TXiRelationMatiereMatiereGEP* t = Base()->XiRelationMatiereMatiereGEP();
    EnTransaction([&] {
        t->VerifierArticle(ANumeroRelationMatiereMatiereGEP, false);
        t->Supprimer(ANumeroRelationMatiereMatiereGEP);
    });
}

ComPtr<IResultat> TServiceRelationMatiereMatiereGEP::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationMatiereMatiereGEPs, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereMatiereGEP(), true,
                                  ATableauRelationMatiereMatiereGEPs, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
