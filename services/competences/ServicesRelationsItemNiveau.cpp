#include "services/competences/ServicesRelationsItemNiveau.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_RelationItemNiveau.h"
#include "tables/competences/TableBrv_RelationItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationItemNiveauProfesseur.h"
#include "tables/competences/TableBrv_RelationSousItemNiveau.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauProfesseur.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TServiceLienNiveauCompetence)
TLX_CLASS_IMPL(TServiceRelationItemNiveau)
TLX_CLASS_IMPL(TServiceRelationItemNiveauPersonnel)
TLX_CLASS_IMPL(TServiceRelationItemNiveauProfesseur)
TLX_CLASS_IMPL(TServiceRelationSousItemNiveau)
TLX_CLASS_IMPL(TServiceRelationSousItemNiveauPersonnel)
TLX_CLASS_IMPL(TServiceRelationSousItemNiveauProfesseur)

ComPtr<IResultat> TServiceLienNiveauCompetence::CreerLiens(TXiClientServeur_* ATable,
                                                           std::span<const uint32_t> ANumeros,
                                                           TypeOptionOperationTableau AOption,
                                                           const std::function<void(uint32_t)>& ACreer) {
    VerifierEnumeration(AOption, OOT_ContinuerSiErreurRetourSucces);
    ComPtr<IResultat> resultat;
    CreerResultatCreationTableauPartielle(int32_t(ANumeros.size()), resultat);
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(ATable);
    edition->SetSansControleExistence(false);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    EnTransaction([&] {
        for (uint32_t n : ANumeros) {
            try {
                ACreer(n);
                edition->AjouterReussite();
            } catch (Exception& e) {
                edition->AjouterException(&e, n, continuer);
            }
        }
    });
    ComPtr<IResultat> reponse;
    edition->GetResultat(reponse, AOption);
    return reponse;
}

void TServiceLienNiveauCompetence::SupprimerLien(TXiClientServeur_* ATable, uint32_t ANumero) {
    VerifierSuppressionAutorisee(ATable, ANumero);
    ATable->Supprimer(ANumero);
}

ComPtr<IResultat> TServiceLienNiveauCompetence::SupprimerLiens(TXiClientServeur_* ATable,
                                                               std::span<const uint32_t> ANumeros,
                                                               TypeOptionOperationTableau AOption) {
    VerifierEnumeration(AOption, OOT_ContinuerSiErreurRetourSucces);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(ATable, true, ANumeros, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { SupprimerLien(ATable, n); });
    });
    return r;
}

// RelationItemNiveau ----------------------------------------------------------------------

void TServiceRelationItemNiveau::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    auto* t = b->XiRelationItemNiveau();
    const TDeclarationService& d = IServiceRelationItemNiveau::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroNiveau", b->XiNiveau()},
                                                 {u"ANumeroItem", b->XiCompetence()},
                                                 {u"ATableauItems", b->XiCompetence()},
                                                 {u"ANumeroMatiereLVE", b->XiMatiere()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationItemNiveau", t},
                                                 {u"ATableauArticles", t}},
                                                {}));
}

void TServiceRelationItemNiveau::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroItem,
                                       uint32_t ANumeroMatiereLVE, uint32_t& ANumeroCree) {
    auto* t = Base()->XiRelationItemNiveau();
    TypeRelationItemNiveau r{};
    t->RemplirArticleDefaut(r);
    r.NumeroNiveau = ANumeroNiveau;
    r.NumeroItem = ANumeroItem;
    r.NumeroMatiereLVE = ANumeroMatiereLVE;
    ANumeroCree = t->CreerArticle(r);
}

ComPtr<IResultat> TServiceRelationItemNiveau::CreerTableau(uint32_t ANumeroNiveau,
                                                           std::span<const uint32_t> ATableauItems,
                                                           uint32_t ANumeroMatiereLVE,
                                                           TypeOptionOperationTableau AOption) {
    return CreerLiens(Base()->XiRelationItemNiveau(), ATableauItems, AOption, [&](uint32_t n) {
        uint32_t cree = 0;
        Creer(ANumeroNiveau, n, ANumeroMatiereLVE, cree);
    });
}

void TServiceRelationItemNiveau::Supprimer(uint32_t ANumeroRelationItemNiveau) {
    SupprimerLien(Base()->XiRelationItemNiveau(), ANumeroRelationItemNiveau);
}

ComPtr<IResultat> TServiceRelationItemNiveau::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                               TypeOptionOperationTableau AOption) {
    return SupprimerLiens(Base()->XiRelationItemNiveau(), ATableauArticles, AOption);
}

// RelationItemNiveauPersonnel ----------------------------------------------------------------------

void TServiceRelationItemNiveauPersonnel::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    auto* t = b->XiRelationItemNiveauPersonnel();
    const TDeclarationService& d = IServiceRelationItemNiveauPersonnel::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroPersonnel", b->XiPersonnel()},
                                                 {u"ATableauPersonnels", b->XiPersonnel()},
                                                 {u"ANumeroRelationItemNiveau", b->XiRelationItemNiveau()},
                                                 {u"ANumeroClasse", b->XiClasse()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationItemNiveauPersonnel", t},
                                                 {u"ATableauArticles", t}},
                                                {}));
}

void TServiceRelationItemNiveauPersonnel::Creer(uint32_t ANumeroPersonnel, uint32_t ANumeroRelationItemNiveau,
                                                uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
    auto* t = Base()->XiRelationItemNiveauPersonnel();
    TypeRelationItemNiveauPersonnel r{};
    t->RemplirArticleDefaut(r);
    r.NumeroPersonnel = ANumeroPersonnel;
    r.NumeroRelationItemNiveau = ANumeroRelationItemNiveau;
    r.NumeroClasse = ANumeroClasse;
    ANumeroCree = t->CreerArticle(r);
}

ComPtr<IResultat>
TServiceRelationItemNiveauPersonnel::CreerTableau(uint32_t ANumeroRelationItemNiveau, uint32_t ANumeroClasse,
                                                  std::span<const uint32_t> ATableauPersonnels,
                                                  TypeOptionOperationTableau AOption) {
    return CreerLiens(Base()->XiRelationItemNiveauPersonnel(), ATableauPersonnels, AOption, [&](uint32_t n) {
        uint32_t cree = 0;
        Creer(n, ANumeroRelationItemNiveau, ANumeroClasse, cree);
    });
}

void TServiceRelationItemNiveauPersonnel::Supprimer(uint32_t ANumeroRelationItemNiveauPersonnel) {
    SupprimerLien(Base()->XiRelationItemNiveauPersonnel(), ANumeroRelationItemNiveauPersonnel);
}

ComPtr<IResultat>
TServiceRelationItemNiveauPersonnel::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                      TypeOptionOperationTableau AOption) {
    return SupprimerLiens(Base()->XiRelationItemNiveauPersonnel(), ATableauArticles, AOption);
}

// RelationItemNiveauProfesseur ----------------------------------------------------------------------

void TServiceRelationItemNiveauProfesseur::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    auto* t = b->XiRelationItemNiveauProfesseur();
    const TDeclarationService& d = IServiceRelationItemNiveauProfesseur::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ATableauProfesseurs", b->XiProfesseur()},
                                                 {u"ANumeroRelationItemNiveau", b->XiRelationItemNiveau()},
                                                 {u"ANumeroClasse", b->XiClasse()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationItemNiveauProfesseur", t},
                                                 {u"ATableauArticles", t}},
                                                {}));
}

void TServiceRelationItemNiveauProfesseur::Creer(uint32_t ANumeroProfesseur,
                                                 uint32_t ANumeroRelationItemNiveau, uint32_t ANumeroClasse,
                                                 uint32_t& ANumeroCree) {
    auto* t = Base()->XiRelationItemNiveauProfesseur();
    TypeRelationItemNiveauProfesseur r{};
    t->RemplirArticleDefaut(r);
    r.NumeroProfesseur = ANumeroProfesseur;
    r.NumeroRelationItemNiveau = ANumeroRelationItemNiveau;
    r.NumeroClasse = ANumeroClasse;
    ANumeroCree = t->CreerArticle(r);
}

ComPtr<IResultat>
TServiceRelationItemNiveauProfesseur::CreerTableau(uint32_t ANumeroRelationItemNiveau, uint32_t ANumeroClasse,
                                                   std::span<const uint32_t> ATableauProfesseurs,
                                                   TypeOptionOperationTableau AOption) {
    return CreerLiens(Base()->XiRelationItemNiveauProfesseur(), ATableauProfesseurs, AOption,
                      [&](uint32_t n) {
                          uint32_t cree = 0;
                          Creer(n, ANumeroRelationItemNiveau, ANumeroClasse, cree);
                      });
}

void TServiceRelationItemNiveauProfesseur::Supprimer(uint32_t ANumeroRelationItemNiveauProfesseur) {
    SupprimerLien(Base()->XiRelationItemNiveauProfesseur(), ANumeroRelationItemNiveauProfesseur);
}

ComPtr<IResultat>
TServiceRelationItemNiveauProfesseur::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                       TypeOptionOperationTableau AOption) {
    return SupprimerLiens(Base()->XiRelationItemNiveauProfesseur(), ATableauArticles, AOption);
}

// RelationSousItemNiveau ----------------------------------------------------------------------

void TServiceRelationSousItemNiveau::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    auto* t = b->XiRelationSousItemNiveau();
    const TDeclarationService& d = IServiceRelationSousItemNiveau::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroNiveau", b->XiNiveau()},
                                                 {u"ANumeroSousItem", b->XiSousItem()},
                                                 {u"ATableauSousItems", b->XiSousItem()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationSousItemNiveau", t},
                                                 {u"ATableauArticles", t}},
                                                {}));
}

void TServiceRelationSousItemNiveau::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroSousItem,
                                           uint32_t& ANumeroCree) {
    auto* t = Base()->XiRelationSousItemNiveau();
    TypeRelationSousItemNiveau r{};
    t->RemplirArticleDefaut(r);
    r.NumeroNiveau = ANumeroNiveau;
    r.NumeroSousItem = ANumeroSousItem;
    ANumeroCree = t->CreerArticle(r);
}

ComPtr<IResultat> TServiceRelationSousItemNiveau::CreerTableau(uint32_t ANumeroNiveau,
                                                               std::span<const uint32_t> ATableauSousItems,
                                                               TypeOptionOperationTableau AOption) {
    return CreerLiens(Base()->XiRelationSousItemNiveau(), ATableauSousItems, AOption, [&](uint32_t n) {
        uint32_t cree = 0;
        Creer(ANumeroNiveau, n, cree);
    });
}

void TServiceRelationSousItemNiveau::Supprimer(uint32_t ANumeroRelationSousItemNiveau) {
    SupprimerLien(Base()->XiRelationSousItemNiveau(), ANumeroRelationSousItemNiveau);
}

ComPtr<IResultat> TServiceRelationSousItemNiveau::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                                   TypeOptionOperationTableau AOption) {
    return SupprimerLiens(Base()->XiRelationSousItemNiveau(), ATableauArticles, AOption);
}

// RelationSousItemNiveauPersonnel ----------------------------------------------------------------------

void TServiceRelationSousItemNiveauPersonnel::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    auto* t = b->XiRelationSousItemNiveauPersonnel();
    const TDeclarationService& d = IServiceRelationSousItemNiveauPersonnel::Declaration();
    EnregistrerService(
        d, 10,
        ParametresArticlesParNom(d,
                                 {{u"ANumeroPersonnel", b->XiPersonnel()},
                                  {u"ATableauPersonnels", b->XiPersonnel()},
                                  {u"ANumeroRelationSousItemNiveau", b->XiRelationSousItemNiveau()},
                                  {u"ANumeroClasse", b->XiClasse()},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroRelationSousItemNiveauPersonnel", t},
                                  {u"ATableauArticles", t}},
                                 {}));
}

void TServiceRelationSousItemNiveauPersonnel::Creer(uint32_t ANumeroPersonnel,
                                                    uint32_t ANumeroRelationSousItemNiveau,
                                                    uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
    auto* t = Base()->XiRelationSousItemNiveauPersonnel();
    TypeRelationSousItemNiveauPersonnel r{};
    t->RemplirArticleDefaut(r);
    r.NumeroPersonnel = ANumeroPersonnel;
    r.NumeroRelationSousItemNiveau = ANumeroRelationSousItemNiveau;
    r.NumeroClasse = ANumeroClasse;
    ANumeroCree = t->CreerArticle(r);
}

ComPtr<IResultat> TServiceRelationSousItemNiveauPersonnel::CreerTableau(
    uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
    std::span<const uint32_t> ATableauPersonnels, TypeOptionOperationTableau AOption) {
    return CreerLiens(Base()->XiRelationSousItemNiveauPersonnel(), ATableauPersonnels, AOption,
                      [&](uint32_t n) {
                          uint32_t cree = 0;
                          Creer(n, ANumeroRelationSousItemNiveau, ANumeroClasse, cree);
                      });
}

void TServiceRelationSousItemNiveauPersonnel::Supprimer(uint32_t ANumeroRelationSousItemNiveauPersonnel) {
    SupprimerLien(Base()->XiRelationSousItemNiveauPersonnel(), ANumeroRelationSousItemNiveauPersonnel);
}

ComPtr<IResultat>
TServiceRelationSousItemNiveauPersonnel::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                          TypeOptionOperationTableau AOption) {
    return SupprimerLiens(Base()->XiRelationSousItemNiveauPersonnel(), ATableauArticles, AOption);
}

// RelationSousItemNiveauProfesseur ----------------------------------------------------------------------

void TServiceRelationSousItemNiveauProfesseur::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    auto* t = b->XiRelationSousItemNiveauProfesseur();
    const TDeclarationService& d = IServiceRelationSousItemNiveauProfesseur::Declaration();
    EnregistrerService(
        d, 10,
        ParametresArticlesParNom(d,
                                 {{u"ANumeroProfesseur", b->XiProfesseur()},
                                  {u"ATableauProfesseurs", b->XiProfesseur()},
                                  {u"ANumeroRelationSousItemNiveau", b->XiRelationSousItemNiveau()},
                                  {u"ANumeroClasse", b->XiClasse()},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroRelationSousItemNiveauProfesseur", t},
                                  {u"ATableauArticles", t}},
                                 {}));
}

void TServiceRelationSousItemNiveauProfesseur::Creer(uint32_t ANumeroProfesseur,
                                                     uint32_t ANumeroRelationSousItemNiveau,
                                                     uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
    auto* t = Base()->XiRelationSousItemNiveauProfesseur();
    TypeRelationSousItemNiveauProfesseur r{};
    t->RemplirArticleDefaut(r);
    r.NumeroProfesseur = ANumeroProfesseur;
    r.NumeroRelationSousItemNiveau = ANumeroRelationSousItemNiveau;
    r.NumeroClasse = ANumeroClasse;
    ANumeroCree = t->CreerArticle(r);
}

ComPtr<IResultat> TServiceRelationSousItemNiveauProfesseur::CreerTableau(
    uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
    std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) {
    return CreerLiens(Base()->XiRelationSousItemNiveauProfesseur(), ATableauProfesseurs, AOption,
                      [&](uint32_t n) {
                          uint32_t cree = 0;
                          Creer(n, ANumeroRelationSousItemNiveau, ANumeroClasse, cree);
                      });
}

void TServiceRelationSousItemNiveauProfesseur::Supprimer(uint32_t ANumeroRelationSousItemNiveauProfesseur) {
    SupprimerLien(Base()->XiRelationSousItemNiveauProfesseur(), ANumeroRelationSousItemNiveauProfesseur);
}

ComPtr<IResultat>
TServiceRelationSousItemNiveauProfesseur::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                           TypeOptionOperationTableau AOption) {
    return SupprimerLiens(Base()->XiRelationSousItemNiveauProfesseur(), ATableauArticles, AOption);
}
