#include "services/teaching/ServicesRelationsProfesseur.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ServicesBase.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

TLX_CLASS_IMPL(TServiceRelationProfMatiere)
TLX_CLASS_IMPL(TServiceRelationProfNiveau)
TLX_CLASS_IMPL(TServiceRelationProfMetaMatiere)
TLX_CLASS_IMPL(TServiceRelationProfPoleDisciplinaire)

namespace {

// The predefined levels (those the base makes for the usual years of schooling).
bool EstNiveauPredefini(TypeOrigineCreationNiveau AOrigine) {
    return AOrigine >= OCN_Pre_6EME && AOrigine <= OCN_Pre_TERMINALE;
}

} // namespace

// Teachers' subjects --------------------------------------------------------------------------

void TServiceRelationProfMatiere::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationProfMatiere* t = b->XiRelationProfMatiere();
    EnregistrerService(IServiceRelationProfMatiere::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationProfMatiere::Declaration(),
                                                {{u"ANumeroProf", b->XiProfesseur()},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationProfMatiere", t},
                                                 {u"ATableauRelations", t}},
                                                {{u"ARelationProfMatiere", t}}));
}

void TServiceRelationProfMatiere::CreerSurModele(TypeRelationProfMatiere& ARelationProfMatiere,
                                                 uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationProfMatiere()->CreerArticle(ARelationProfMatiere);
}

void TServiceRelationProfMatiere::Creer(uint32_t ANumeroProf, uint32_t ANumeroMatiere, bool ACreationManuelle,
                                        uint32_t& ANumeroCree) {
    TypeRelationProfMatiere r{};
    Base()->XiRelationProfMatiere()->RemplirArticleDefaut(r);
    r.NumeroProf = ANumeroProf;
    r.NumeroMatiere = ANumeroMatiere;
    r.CreationManuelle = ACreationManuelle;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationProfMatiere::ModifierMatierePrincipale(uint32_t ANumeroRelationProfMatiere,
                                                            bool AMatierePrincipale) {
    ModifierLigneLue<TypeRelationProfMatiere>(Base()->XiRelationProfMatiere(), ANumeroRelationProfMatiere,
                                              [&](auto& r) { r.MatierePrincipale = AMatierePrincipale; });
}

ComPtr<IResultat> TServiceRelationProfMatiere::ModifierMatierePrincipaleTableau(
    std::span<const uint32_t> ATableauRelations, bool AMatierePrincipale, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationProfMatiere(), false, ATableauRelations, AOption,
                                  false,
                                  [&](uint32_t n) { ModifierMatierePrincipale(n, AMatierePrincipale); });
}

void TServiceRelationProfMatiere::ModifierCreationManuelle(uint32_t ANumeroRelationProfMatiere,
                                                           bool ACreationManuelle) {
    ModifierLigneLue<TypeRelationProfMatiere>(Base()->XiRelationProfMatiere(), ANumeroRelationProfMatiere,
                                              [&](auto& r) { r.CreationManuelle = ACreationManuelle; });
}

void TServiceRelationProfMatiere::InitialiserMatierePrincipaleDuProfesseur(uint32_t AProfesseur,
                                                                          std::span<const uint32_t> AEntrees) {
    TBaseXiBrv* b = Base();
    TXiRelationProfMatiere* liens = b->XiRelationProfMatiere();
    TXiProfesseurPrevisionnel* prevus = b->XiProfesseurPrevisionnel();
    // Grid places per link over the teacher's wished entries, and the largest of them (wide: a
    // grid without place length counts each entry as the largest count).
    std::map<uint32_t, uint64_t> places;
    uint64_t plus = 0;
    for (uint32_t e : AEntrees) {
        TypeProfesseurPrevisionnel entree{};
        if (!prevus->TryLireArticle(e, entree) || entree.NumeroAlignementMatiere == 0) continue;
        const uint32_t matiere = prevus->NumeroMatiereDuProfesseurPrev(e);
        const uint32_t lien = matiere == 0 ? 0 : liens->RelationPourMatiereEtProf(AProfesseur, matiere);
        if (lien == 0) continue;
        uint64_t& total = places[lien];
        total += b->ParametresGrille()->NombrePlacesDansDuree(entree.Duree);
        plus = std::max(plus, total);
    }
    std::vector<uint32_t> principales, autres;
    for (uint32_t lien : liens->NumerosMatieresDeProfesseur(AProfesseur)) {
        if (liens->GetArticleExistant(lien)->Contenu().CreationManuelle) continue;
        const auto p = places.find(lien);
        (p != places.end() && p->second == plus ? principales : autres).push_back(lien);
    }
    if (!principales.empty()) ModifierMatierePrincipaleTableau(principales, true, OOT_ContinuerSiErreur);
    if (!autres.empty()) ModifierMatierePrincipaleTableau(autres, false, OOT_ContinuerSiErreur);
}

void TServiceRelationProfMatiere::InitialiserMatierePrincipale() {
    TBaseXiBrv* b = Base();
    TXiProfesseurPrevisionnel* prevus = b->XiProfesseurPrevisionnel();
    // The forecast entries by wished teacher, read once for all teachers.
    std::map<uint32_t, std::vector<uint32_t>> entreesParProfesseur;
    for (uint32_t e : prevus->TousLesNumeros()) {
        const uint32_t souhaite = prevus->GetArticleExistant(e)->Contenu().NumeroProfSouhaite;
        if (souhaite != 0) entreesParProfesseur[souhaite].push_back(e);
    }
    TXiProfesseur* profs = b->XiProfesseur();
    EnTransaction([&] {
        for (uint32_t prof : profs->TousLesNumeros()) {
            if (!profs->EstProfesseurNonReserve(prof)) continue;
            const auto entrees = entreesParProfesseur.find(prof);
            InitialiserMatierePrincipaleDuProfesseur(
                prof, entrees == entreesParProfesseur.end() ? std::span<const uint32_t>() : entrees->second);
        }
    });
}

void TServiceRelationProfMatiere::Supprimer(uint32_t ANumeroRelationProfMatiere) {
    TXiRelationProfMatiere* t = Base()->XiRelationProfMatiere();
    t->VerifierArticle(ANumeroRelationProfMatiere, false);
    t->Supprimer(ANumeroRelationProfMatiere);
}

ComPtr<IResultat> TServiceRelationProfMatiere::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationProfMatiere(), true, ATableauRelations, AOption,
                                  false, [&](uint32_t n) { Supprimer(n); });
}

// Teachers' levels ----------------------------------------------------------------------------

void TServiceRelationProfNiveau::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationProfNiveau* t = b->XiRelationProfNiveau();
    EnregistrerService(IServiceRelationProfNiveau::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationProfNiveau::Declaration(),
                                                {{u"ANumeroProf", b->XiProfesseur()},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroNiveau", b->XiNiveau()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationProfNiveau", t},
                                                 {u"ATableauRelations", t}},
                                                {{u"ARelationProfNiveau", t}}));
}

void TServiceRelationProfNiveau::CreerSurModele(TypeRelationProfNiveau& ARelationProfNiveau, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationProfNiveau()->CreerArticle(ARelationProfNiveau);
}

void TServiceRelationProfNiveau::Creer(uint32_t ANumeroProf, uint32_t ANumeroNiveau, int32_t AOrdre,
                                       bool ACreationManuelle, uint32_t& ANumeroCree) {
    TypeRelationProfNiveau r{};
    Base()->XiRelationProfNiveau()->RemplirArticleDefaut(r);
    r.NumeroProf = ANumeroProf;
    r.NumeroNiveau = ANumeroNiveau;
    r.Ordre = AOrdre;
    r.CreationManuelle = ACreationManuelle;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationProfNiveau::ModifierNombreMaxClasses(uint32_t ANumeroRelationProfNiveau,
                                                          int32_t ANombreMaxClasses) {
    ModifierLigneLue<TypeRelationProfNiveau>(Base()->XiRelationProfNiveau(), ANumeroRelationProfNiveau,
                                             [&](auto& r) { r.NombreMaxClasses = ANombreMaxClasses; });
}

void TServiceRelationProfNiveau::ModifierOrdre(uint32_t ANumeroRelationProfNiveau, int32_t AOrdre) {
    ModifierLigneLue<TypeRelationProfNiveau>(Base()->XiRelationProfNiveau(), ANumeroRelationProfNiveau,
                                             [&](auto& r) { r.Ordre = AOrdre; });
}

void TServiceRelationProfNiveau::ModifierCreationManuelle(uint32_t ANumeroRelationProfNiveau, bool ACreationManuelle) {
    ModifierLigneLue<TypeRelationProfNiveau>(Base()->XiRelationProfNiveau(), ANumeroRelationProfNiveau,
                                             [&](auto& r) { r.CreationManuelle = ACreationManuelle; });
}

ComPtr<IResultat> TServiceRelationProfNiveau::ModifierCreationManuelleTableau(std::span<const uint32_t> ATableauRelations,
                                                                             bool ACreationManuelle,
                                                                             TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationProfNiveau(), false, ATableauRelations, AOption,
                                  false, [&](uint32_t n) { ModifierCreationManuelle(n, ACreationManuelle); });
}

void TServiceRelationProfNiveau::CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) {
    TBaseXiBrv* b = Base();
    b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, false);
    if (!b->XiProfesseur()->EstProfesseurNonReserve(ANumeroProfesseur)) return;
    TXiNiveau* niveaux = b->XiNiveau();
    TXiRelationProfNiveau* liens = b->XiRelationProfNiveau();
    EnTransaction([&] {
        for (uint32_t niveau : niveaux->TousLesNumeros()) {
            if (!EstNiveauPredefini(niveaux->GetArticleExistant(niveau)->Contenu().OrigineCreation)) continue;
            if (liens->RelationPourProfEtNiveau(ANumeroProfesseur, niveau) != 0) continue;
            uint32_t cree = 0;
            Creer(ANumeroProfesseur, niveau, TXiRelationProfNiveau::OrdreParDefaut(), false, cree);
        }
    });
}

void TServiceRelationProfNiveau::Supprimer(uint32_t ANumeroRelationProfNiveau) {
    TXiRelationProfNiveau* t = Base()->XiRelationProfNiveau();
    t->VerifierArticle(ANumeroRelationProfNiveau, false);
    t->Supprimer(ANumeroRelationProfNiveau);
}

ComPtr<IResultat> TServiceRelationProfNiveau::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                               TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationProfNiveau(), true, ATableauRelations, AOption,
                                  false, [&](uint32_t n) { Supprimer(n); });
}

// Teachers' subject groups per level ---------------------------------------------------------

void TServiceRelationProfMetaMatiere::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationProfMetaMatiere* t = b->XiRelationProfMetaMatiere();
    EnregistrerService(IServiceRelationProfMetaMatiere::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationProfMetaMatiere::Declaration(),
                                                {{u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroMetaMatiere", b->XiMetaMatiere()},
                                                 {u"ANumeroNiveau", b->XiNiveau()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationProfMetaMatiere", t},
                                                 {u"ATableauRelationsProfMetaMatiere", t}},
                                                {{u"ARelationProfMetaMatiere", t}}));
}

void TServiceRelationProfMetaMatiere::CreerSurModele(TypeRelationProfMetaMatiere& ARelationProfMetaMatiere,
                                                     uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationProfMetaMatiere()->CreerArticle(ARelationProfMetaMatiere);
}

void TServiceRelationProfMetaMatiere::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere,
                                            uint32_t ANumeroNiveau, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, false);
        b->XiMetaMatiere()->VerifierArticle(ANumeroMetaMatiere, false);
        b->XiNiveau()->VerifierArticle(ANumeroNiveau, false);
        TypeRelationProfMetaMatiere r{};
        b->XiRelationProfMetaMatiere()->RemplirArticleDefaut(r);
        r.NumeroProfesseur = ANumeroProfesseur;
        r.NumeroMetaMatiere = ANumeroMetaMatiere;
        r.NumeroNiveau = ANumeroNiveau;
        CreerSurModele(r, ANumeroCree);
    });
}

void TServiceRelationProfMetaMatiere::Modifier(uint32_t ANumeroRelationProfMetaMatiere,
                                               TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) {
    TXiRelationProfMetaMatiere* t = Base()->XiRelationProfMetaMatiere();
    TypeRelationProfMetaMatiere stocke{};
    t->LireArticle(ANumeroRelationProfMetaMatiere, stocke);
    ARelationProfMetaMatiere.Ident = stocke.Ident;
    t->ModifierArticle(ANumeroRelationProfMetaMatiere, ARelationProfMetaMatiere);
}

void TServiceRelationProfMetaMatiere::Supprimer(uint32_t ANumeroRelationProfMetaMatiere) {
    TXiRelationProfMetaMatiere* t = Base()->XiRelationProfMetaMatiere();
    t->VerifierArticle(ANumeroRelationProfMetaMatiere, false);
    t->Supprimer(ANumeroRelationProfMetaMatiere);
}

ComPtr<IResultat> TServiceRelationProfMetaMatiere::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsProfMetaMatiere, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationProfMetaMatiere(), true,
                                  ATableauRelationsProfMetaMatiere, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Teachers' discipline poles -----------------------------------------------------------------

void TServiceRelationProfPoleDisciplinaire::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationProfPoleDisciplinaire* t = b->XiRelationProfPoleDisciplinaire();
    EnregistrerService(IServiceRelationProfPoleDisciplinaire::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationProfPoleDisciplinaire::Declaration(),
                                                {{u"ANumeroProf", b->XiProfesseur()},
                                                 {u"ANumeroPole", b->XiPoleDisciplinaire()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationProfPoleDisciplinaire", t},
                                                 {u"ATableauRelations", t}},
                                                {}));
}

void TServiceRelationProfPoleDisciplinaire::Creer(uint32_t ANumeroProf, uint32_t ANumeroPole, uint32_t& ANumeroCree) {
    TXiRelationProfPoleDisciplinaire* t = Base()->XiRelationProfPoleDisciplinaire();
    TypeRelationProfPoleDisciplinaire r{};
    t->RemplirArticleDefaut(r);
    r.NumeroProf = ANumeroProf;
    r.NumeroPole = ANumeroPole;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationProfPoleDisciplinaire::Supprimer(uint32_t ANumeroRelationProfPoleDisciplinaire) {
    TXiRelationProfPoleDisciplinaire* t = Base()->XiRelationProfPoleDisciplinaire();
    t->VerifierArticle(ANumeroRelationProfPoleDisciplinaire, false);
    t->Supprimer(ANumeroRelationProfPoleDisciplinaire);
}

ComPtr<IResultat> TServiceRelationProfPoleDisciplinaire::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                          TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationProfPoleDisciplinaire(), true, ATableauRelations,
                                  AOption, false, [&](uint32_t n) { Supprimer(n); });
}
