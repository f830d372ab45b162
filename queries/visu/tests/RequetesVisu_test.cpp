// The display queries of people, resources and reference lists, in a school base: the texts they
// give, the empty text for a number without an article, and their place in the base.

#include "queries/schema/SchemaBrv.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "queries/visu/RequetesVisuPersonnes.h"
#include "queries/visu/RequetesVisuRessources.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

class RequetesVisuTextes : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
    }
    uint32_t Civilite(const String& ANom) {
        TypeCivilite c;
        B->XiCivilite()->InitialiserArticle(&c);
        c.Ident = B->XiCivilite()->ProchainIdent();
        c.Nom = ANom;
        return B->XiCivilite()->CreerArticleSansControle(c);
    }
    uint32_t Pays(const String& ANom) {
        TypePays p;
        B->XiPays()->InitialiserArticle(&p);
        p.Ident = B->XiPays()->ProchainIdent();
        p.Code = u"999";
        p.Nom = ANom;
        return B->XiPays()->CreerArticleSansControle(p);
    }
    uint32_t Departement(const String& ACode, const String& ALibelle) {
        TypeDepartement d;
        B->XiDepartement()->InitialiserArticle(&d);
        d.Ident = B->XiDepartement()->ProchainIdent();
        d.Code = ACode;
        d.Libelle = ALibelle;
        return B->XiDepartement()->CreerArticleSansControle(d);
    }
    uint32_t RegimeEleve(const String& ACourt, const String& ALong) {
        TypeRegimeEleve r;
        B->XiRegimeEleve()->InitialiserArticle(&r);
        r.Ident = B->XiRegimeEleve()->ProchainIdent();
        r.LibelleCourt = ACourt;
        r.LibelleLong = ALong;
        return B->XiRegimeEleve()->CreerArticleSansControle(r);
    }
    uint32_t Groupe(const String& ANomTlx, const String& ANomVarenta) {
        TypeGroupe g;
        B->XiGroupe()->InitialiserArticle(&g);
        g.Ident = B->XiGroupe()->ProchainIdent();
        g.NomTlx = ANomTlx;
        g.NomVarenta = ANomVarenta;
        return B->XiGroupe()->CreerArticleSansControle(g);
    }
    uint32_t GroupeGEP(const String& ANom) {
        TypeGroupeGEP g;
        B->XiGroupeGEP()->InitialiserArticle(&g);
        g.Ident = B->XiGroupeGEP()->ProchainIdent();
        g.Nom = ANom;
        return B->XiGroupeGEP()->CreerArticleSansControle(g);
    }
    uint32_t RegimeSortie(const String& ACode, const String& ADescription) {
        TypeRegimeSortie r;
        B->XiRegimeSortie()->InitialiserArticle(&r);
        r.Ident = B->XiRegimeSortie()->ProchainIdent();
        r.Code = ACode;
        r.Description = ADescription;
        return B->XiRegimeSortie()->CreerArticleSansControle(r);
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
};

TEST_F(RequetesVisuTextes, ReferenceListsGiveTheirTexts) {
    // Blanks and control characters around a civility's name do not reach a letter.
    EXPECT_EQ(B->RequetesVisuCivilite()->NomCivilite(Civilite(u" \tDr\u0085 ")), u"Dr");
    EXPECT_EQ(B->RequetesVisuCivilite()->NomCivilite(Civilite(u"  ")), u"");
    // Other names go out as they are stored.
    EXPECT_EQ(B->RequetesVisuPays()->NomPays(Pays(u" Côte d'Ivoire ")), u" Côte d'Ivoire ");
    EXPECT_EQ(B->RequetesVisuDepartement()->LibelleDepartement(Departement(u"974", u"La Réunion")), u"La Réunion");

    const uint32_t regime = RegimeEleve(u"DP4", u"Demi-pension 4 jours");
    EXPECT_EQ(B->RequetesVisuRegimes()->LibelleRegime(regime, true), u"Demi-pension 4 jours");
    EXPECT_EQ(B->RequetesVisuRegimes()->LibelleRegime(regime, false), u"DP4");
    const uint32_t sortie = RegimeSortie(u"L", u"Sortie libre");
    EXPECT_EQ(B->RequetesVisuRegimes()->CodeRegimeSortie(sortie), u"L");
    EXPECT_EQ(B->RequetesVisuRegimes()->DescriptionRegimeSortie(sortie), u"Sortie libre");

    // A group goes out under the name the marks side gives it.
    EXPECT_EQ(B->RequetesVisuGroupe()->NomGroupe(Groupe(u"G1 anglais", u"Anglais LV1")), u"Anglais LV1");
    EXPECT_EQ(B->RequetesVisuGroupeGEP()->NomGroupeGEP(GroupeGEP(u"3ALL")), u"3ALL");

    TypeEleveHistorique ancien{};
    ancien.Nom = u"Petit";
    ancien.Prenom = u"Anne Sophie";
    EXPECT_EQ(B->RequetesVisuEleveHistorique()->LibelleEleveHistorique(ancien, MNP_Nom_IPrenom), u"Petit A.");
}

// Every operation that takes an article number, for a number that never had an article, one
// whose article was deleted, and 0.
TEST_F(RequetesVisuTextes, ANumberWithoutArticleGivesTheEmptyText) {
    struct TypeOperation {
        const char* Nom;
        std::function<uint32_t()> Creer; // an article the operation reads
        std::function<bool(uint32_t)> Supprimer;
        std::function<String(uint32_t)> Texte;
    };
    const std::vector<TypeOperation> operations = {
        {"NomCivilite", [&] { return Civilite(u"Pr"); }, [&](uint32_t n) { return B->XiCivilite()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuCivilite()->NomCivilite(n); }},
        {"NomPays", [&] { return Pays(u"Italie"); }, [&](uint32_t n) { return B->XiPays()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuPays()->NomPays(n); }},
        {"LibelleDepartement", [&] { return Departement(u"2A", u"Corse-du-Sud"); },
         [&](uint32_t n) { return B->XiDepartement()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuDepartement()->LibelleDepartement(n); }},
        {"LibelleRegime", [&] { return RegimeEleve(u"IW", u"Interne du week-end"); },
         [&](uint32_t n) { return B->XiRegimeEleve()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuRegimes()->LibelleRegime(n, true); }},
        {"CodeRegimeSortie", [&] { return RegimeSortie(u"A", u"Autorisé"); },
         [&](uint32_t n) { return B->XiRegimeSortie()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuRegimes()->CodeRegimeSortie(n); }},
        {"DescriptionRegimeSortie", [&] { return RegimeSortie(u"B", u"Bloqué"); },
         [&](uint32_t n) { return B->XiRegimeSortie()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuRegimes()->DescriptionRegimeSortie(n); }},
        {"NomGroupe", [&] { return Groupe(u"G2", u"Latin"); }, [&](uint32_t n) { return B->XiGroupe()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuGroupe()->NomGroupe(n); }},
        {"NomGroupeGEP", [&] { return GroupeGEP(u"4GRE"); }, [&](uint32_t n) { return B->XiGroupeGEP()->Supprimer(n); },
         [&](uint32_t n) { return B->RequetesVisuGroupeGEP()->NomGroupeGEP(n); }},
    };
    for (const TypeOperation& op : operations) {
        SCOPED_TRACE(op.Nom);
        const uint32_t numero = op.Creer();
        ASSERT_NE(op.Texte(numero), u"");
        ASSERT_TRUE(op.Supprimer(numero));
        EXPECT_EQ(op.Texte(numero), u"");
        EXPECT_EQ(op.Texte(0), u"");
        EXPECT_EQ(op.Texte(numero + 1000), u"");
    }
}

// The display queries come after every other query object, in the order of their list, each
// one also kept in its own field.
TEST_F(RequetesVisuTextes, TheBaseHoldsEachDisplayQueryInListOrder) {
    std::vector<std::string> attendus;
    for (const TEntreeRequetes& e : SchemaRequetesVisuBrv())
        if (e.Creer) attendus.push_back(ToUtf8(e.Classe));
    for (const TEntreeRequetes& e : SchemaRequetesVisuTlx())
        if (e.Creer) attendus.push_back(ToUtf8(e.Classe));
    ASSERT_GE(size_t(B->NombreRequetes()), attendus.size());
    std::vector<std::string> obtenus;
    for (int32_t i = B->NombreRequetes() - int32_t(attendus.size()); i < B->NombreRequetes(); ++i)
        obtenus.push_back(ToUtf8(B->GetRequetesFromIndex(i)->ClassType()->Name));
    EXPECT_EQ(obtenus, attendus);

    const TRequetesXi* champs[] = {
        B->RequetesVisuAuthentifiant(),       B->RequetesVisuAuthentifiantMaitreDeStage(),
        B->RequetesVisuAuthentifiantResponsable(), B->RequetesVisuCivilite(),
        B->RequetesVisuDepartement(),         B->RequetesVisuDomaineProfessionnel(),
        B->RequetesVisuEleveHistorique(),     B->RequetesVisuLienParente(),
        B->RequetesVisuMetier(),              B->RequetesVisuPays(),
        B->RequetesVisuPersonnelHistorique(), B->RequetesVisuProfesseurHistorique(),
        B->RequetesVisuProfession(),          B->RequetesVisuProfils(),
        B->RequetesVisuRegimes(),             B->RequetesVisuSituation(),
        B->RequetesVisuVille(),
        B->RequetesVisuCoursPrevisionnel(),   B->RequetesVisuDossier(),
        B->RequetesVisuGroupe(),              B->RequetesVisuGroupeGEP(),
        B->RequetesVisuJour(),                B->RequetesVisuNiveau(),
        B->RequetesVisuOption(),              B->RequetesVisuPublicationSurInternet(),
        B->RequetesVisuQuestionnaire(),       B->RequetesVisuRencontre(),
    };
    std::set<const TRequetesXi*> enregistres;
    for (int32_t i = 0; i < B->NombreRequetes(); ++i) enregistres.insert(B->GetRequetesFromIndex(i));
    for (const TRequetesXi* r : champs) EXPECT_TRUE(r && enregistres.count(r)) << (r ? ToUtf8(r->ClassType()->Name) : "");
}

} // namespace
