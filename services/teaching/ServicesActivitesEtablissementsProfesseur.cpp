#include "services/teaching/ServicesActivitesEtablissementsProfesseur.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/remaining/TableBrv_AHE.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TServiceRelationProfAHE)
TLX_CLASS_IMPL(TServiceRelationProfesseurEtablissementVS)

// Teachers' activities outside teaching --------------------------------------------------------

void TServiceRelationProfAHE::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationProfAHE* t = b->XiRelationProfAHE();
    EnregistrerService(IServiceRelationProfAHE::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationProfAHE::Declaration(),
                                                {{u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroAHE", b->XiAHE()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationProfAHE", t},
                                                 {u"ATableauRelationsProfAHE", t}},
                                                {{u"ARelationProfAHE", t}}));
}

void TServiceRelationProfAHE::CreerSurModele(TypeRelationProfAHE& ARelationProfAHE, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationProfAHE()->CreerArticle(ARelationProfAHE);
}

void TServiceRelationProfAHE::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE, const TypeDuree& ADureeAHE,
                                    uint32_t& ANumeroCree) {
    TypeRelationProfAHE r{};
    Base()->XiRelationProfAHE()->RemplirArticleDefaut(r);
    r.NumeroProfesseur = ANumeroProfesseur;
    r.NumeroAHE = ANumeroAHE;
    r.DureeAHE = ADureeAHE;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationProfAHE::ModifierDuree(uint32_t ANumeroRelationProfAHE, const TypeDuree& ADureeAHE) {
    ModifierLigneLue<TypeRelationProfAHE>(Base()->XiRelationProfAHE(), ANumeroRelationProfAHE,
                                          [&](auto& r) { r.DureeAHE = ADureeAHE; });
}

void TServiceRelationProfAHE::Supprimer(uint32_t ANumeroRelationProfAHE) {
    TXiRelationProfAHE* t = Base()->XiRelationProfAHE();
    t->VerifierArticle(ANumeroRelationProfAHE, false);
    t->Supprimer(ANumeroRelationProfAHE);
}

ComPtr<IResultat> TServiceRelationProfAHE::SupprimerTableau(std::span<const uint32_t> ATableauRelationsProfAHE,
                                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationProfAHE(), true, ATableauRelationsProfAHE, AOption, false,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Teachers' establishments ---------------------------------------------------------------------

void TServiceRelationProfesseurEtablissementVS::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationProfesseurEtablissementVS* t = b->XiRelationProfesseurEtablissementVS();
    EnregistrerService(IServiceRelationProfesseurEtablissementVS::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationProfesseurEtablissementVS::Declaration(),
                                                {{u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroEtablissement", b->XiEtablissement()},
                                                 {u"ATableauEtablissements", b->XiEtablissement()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationProfesseurEtablissementVS", t},
                                                 {u"ATableauRelations", t}},
                                                {}));
}

void TServiceRelationProfesseurEtablissementVS::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissement,
                                                      uint32_t& ANumeroCree) {
    TXiRelationProfesseurEtablissementVS* t = Base()->XiRelationProfesseurEtablissementVS();
    TypeRelationProfesseurEtablissementVS r{};
    t->RemplirArticleDefaut(r);
    r.NumeroProfesseur = ANumeroProfesseur;
    r.NumeroEtablissement = ANumeroEtablissement;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationProfesseurEtablissementVS::Supprimer(uint32_t ANumeroRelationProfesseurEtablissementVS) {
    TXiRelationProfesseurEtablissementVS* t = Base()->XiRelationProfesseurEtablissementVS();
    VerifierSuppressionAutorisee(t, ANumeroRelationProfesseurEtablissementVS);
    t->Supprimer(ANumeroRelationProfesseurEtablissementVS);
}

ComPtr<IResultat> TServiceRelationProfesseurEtablissementVS::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                              TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationProfesseurEtablissementVS(), true, ATableauRelations,
                                  AOption, true, [&](uint32_t n) { Supprimer(n); });
}

void TServiceRelationProfesseurEtablissementVS::DefinirEtablissementPourProfesseur(
    uint32_t ANumeroProfesseur, std::span<const uint32_t> ATableauEtablissements) {
    TXiRelationProfesseurEtablissementVS* t = Base()->XiRelationProfesseurEtablissementVS();
    EnTransaction([&] {
        for (uint32_t lien : t->EtablissementsDuProfesseur(ANumeroProfesseur)) {
            const uint32_t etablissement = t->GetArticleExistant(lien)->Contenu().NumeroEtablissement;
            if (std::ranges::find(ATableauEtablissements, etablissement) == ATableauEtablissements.end())
                Supprimer(lien);
        }
        for (uint32_t etablissement : ATableauEtablissements) {
            if (t->ChercherLienProfesseurEtablissement(ANumeroProfesseur, etablissement) != 0) continue;
            uint32_t cree = 0;
            Creer(ANumeroProfesseur, etablissement, cree);
        }
    });
}
