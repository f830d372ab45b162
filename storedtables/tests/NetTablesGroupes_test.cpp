// The stored groups of pupils: the empty group, a round trip through a real file by ident, the
// names older bases give their groups, and broken older sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_Groupe.h"
#include "storedtables/tables/NetTableBrv_RelationGroupeDivisionGEP.h"
#include "storedtables/tests/BasesComplementairesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Niveau.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TypeGroupe GroupeDIdent(TXiGroupe& AGroupes, uint32_t AIdent) {
    const uint32_t numero = AGroupes.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Groupe absent");
    return AGroupes.GetArticleExistant(numero)->Contenu();
}

// A new base holds its empty group; read again it finds it; a base only looking makes none.
TEST(NetTablesGroupes, EveryBaseHasItsEmptyGroupAndALookingBaseMakesNone) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("groupes.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TXiGroupe& groupes = *a.BaseXi->XiGroupe();
        EXPECT_EQ(groupes.NombreArticles(), 1u);
        ASSERT_NE(groupes.NumeroGroupeVide(), 0u);
        EXPECT_EQ(groupes.GetArticleExistant(groupes.NumeroGroupeVide())->Contenu().OrigineCreation, OCGr_Vide);
    }
    {
        TCoupleBrvEssai b;
        EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
        EXPECT_EQ(b.BaseXi->XiGroupe()->NombreArticles(), 1u);
        EXPECT_NE(b.BaseXi->XiGroupe()->NumeroGroupeVide(), 0u);
    }
    TCoupleBrvEssai c;
    c.Lire(nom);
    c.BaseXi->XiGroupe()->Vider();
    c.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(c.BaseXi->XiGroupe()->NombreArticles(), 0u);
    EXPECT_EQ(c.BaseXi->XiGroupe()->NumeroGroupeVide(), 0u);
}

// A group naming a level, a contract and an administration group, read back after renumbering
// by their idents; a second save writes the same bytes.
TEST(NetTablesGroupes, AGroupRoundTripsThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("groupes.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    TypeContrat contrat;
    A.XiContrat()->RemplirArticleDefaut(contrat);
    contrat.Code = u"APP";
    const uint32_t efface = A.XiContrat()->CreerArticle(contrat);
    contrat.Code = u"ALT";
    const uint32_t alternance = A.XiContrat()->CreerArticle(contrat);
    A.XiContrat()->Supprimer(efface);
    TypeGroupeGEP gep{0, u"G1", 12, true, u"", A.XiEtablissementBase()->NumeroEtablissementPrincipal(), alternance};
    const uint32_t groupeGEP = A.XiGroupeGEP()->CreerArticle(gep);
    const uint32_t niveau = ChercherParOrigine(A.XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    TypeGroupe groupe;
    A.XiGroupe()->RemplirArticleDefaut(groupe);
    groupe.NomTlx = u"Latin 2nde";
    groupe.NomVarenta = u"LAT2";
    groupe.CreeDansTlx = true;
    groupe.Effectif = 14;
    groupe.CreeParRepartition = true;
    groupe.NumeroNiveau = niveau;
    groupe.NumeroContrat = alternance;
    groupe.GenreNotation = TypeGenreNotation(2);
    groupe.NumeroGroupeGEP = groupeGEP;
    groupe.NomGroupeGEP = u"G1";
    groupe.MAJAutoDepuisTlx = true;
    const uint32_t latin = A.XiGroupe()->CreerArticle(groupe);
    const uint32_t ident = A.XiGroupe()->IdentDeNumero(latin);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    const TypeGroupe lu = GroupeDIdent(*B.XiGroupe(), ident);
    EXPECT_EQ(lu.NomTlx, u"Latin 2nde");
    EXPECT_EQ(lu.NomVarenta, u"LAT2");
    EXPECT_TRUE(lu.CreeDansTlx && lu.CreeParRepartition && lu.MAJAutoDepuisTlx);
    EXPECT_EQ(lu.Effectif, 14u);
    EXPECT_EQ(lu.GenreNotation, TypeGenreNotation(2));
    EXPECT_EQ(lu.NomGroupeGEP, u"G1");
    EXPECT_EQ(lu.NumeroNiveau, ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND));
    EXPECT_EQ(lu.NumeroContrat, B.XiContrat()->NumeroDeIdent(A.XiContrat()->IdentDeNumero(alternance)));
    EXPECT_NE(lu.NumeroContrat, alternance);
    EXPECT_EQ(lu.NumeroGroupeGEP, B.XiGroupeGEP()->NumeroDeIdent(A.XiGroupeGEP()->IdentDeNumero(groupeGEP)));
    EXPECT_NE(lu.NumeroGroupeGEP, 0u);

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    EXPECT_EQ(s1.Element(u"GROUPE"), s2.Element(u"GROUPE"));
}

TEST(NetTablesGroupes, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, &TNetGroupeTlxAvantBrivel::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, &TNetGroupeTlxAvantBrivel::ClassInfo},
        {PVQ_TLX, {20, 0, 0, 0}, &TNetGroupeAvant21::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, &TNetGroupeVRTAvant12_0_0::ClassInfo},
        {PVQ_VARENTA, {15, 0, 0, 0}, &TNetGroupeVRTAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {20, 0, 0, 0}, &TNetGroupeAvant21::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {PVQ_BRIVEL, {20, 5, 0, 0}, &TNetGroupeAvant21::ClassInfo},
        {PVQ_BRIVEL, {21, 0, 0, 0}, &TNetGroupe::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"GROUPE"), k.Classe ? ToUtf8(k.Classe->Name) : "-");
    }
}

Octets GroupeTlx19(uint32_t AIdent, std::string_view ANom, std::string_view ANomVarenta) {
    Octets o;
    o.U32(AIdent);
    ChaineCourte(o, 16, ANom);
    o.U32(7).U8(1).U32(0).U32(0);
    ChaineCourte(o, 16, "SC");
    o.U32(0);
    ChaineCourte(o, 16, ANomVarenta);
    return o;
}

Octets GroupeVRT15(uint32_t AIdent, std::string_view ANom, std::string_view ANomSconet) {
    Octets o;
    o.U32(AIdent);
    ChaineCourte(o, 16, ANom);
    ChaineCourte(o, 8, ANomSconet);
    o.U8(2);
    return o;
}

// Groups of this product before 20 get a marks name from their own, free among the groups read;
// groups of the marks product before 20 get timetable names made unique by leading "_".
TEST(NetTablesGroupes, OlderGroupsGetTheirTwoNames) {
    struct Attendu {
        uint32_t Ident;
        const char16_t* NomTlx;
        const char16_t* NomVarenta;
        TypeOrigineCreationGroupe Origine;
    };
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        std::vector<TBytes> Articles;
        bool Canaris;
        std::vector<Attendu> Attendus;
    };
    Octets vrt11;
    vrt11.U32(9);
    ChaineCourte(vrt11, 16, "Anglais");
    vrt11.U8(1);
    const Cas cas[] = {
        {"timetable names, marks name blank or taken",
         PVQ_TLX,
         {19, 0, 0, 0},
         {GroupeTlx19(1, "Latin", "  "), GroupeTlx19(2, "Grec", "LAT"), GroupeTlx19(3, "Latin B", "Latin"),
          GroupeTlx19(4, "", "")},
         true,
         {{1, u"Latin", u"Latin", OCGr_Utilisateur},
          {2, u"Grec", u"LAT", OCGr_Utilisateur},
          {3, u"Latin B", u"_Latin", OCGr_Utilisateur},
          {4, u"", u"", OCGr_Vide}}},
        {"three marks groups of one name",
         PVQ_VARENTA,
         {15, 0, 0, 0},
         {GroupeVRT15(1, "Opt", "S1"), GroupeVRT15(2, "Opt", ""), GroupeVRT15(3, "Opt", "")},
         true,
         {{1, u"Opt", u"Opt", OCGr_Utilisateur}, {2, u"_Opt", u"_Opt", OCGr_Utilisateur},
          {3, u"__Opt", u"__Opt", OCGr_Utilisateur}}},
        {"marks group before 12", PVQ_VARENTA, {11, 0, 0, 0}, {vrt11}, true, {{9, u"Anglais", u"Anglais", OCGr_Utilisateur}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(Arbre(LireSection(c, u"GROUPE", Section(k.Articles, k.Canaris)).get()), u"nil");
        TXiGroupe& groupes = *c.BaseXi->XiGroupe();
        for (const Attendu& e : k.Attendus) {
            SCOPED_TRACE(e.Ident);
            const TypeGroupe g = GroupeDIdent(groupes, e.Ident);
            EXPECT_EQ(g.NomTlx, e.NomTlx);
            EXPECT_EQ(g.NomVarenta, e.NomVarenta);
            EXPECT_EQ(g.OrigineCreation, e.Origine);
            EXPECT_EQ(g.CreeDansTlx, k.Produit == PVQ_TLX);
            EXPECT_FALSE(g.MAJAutoDepuisTlx);
            EXPECT_TRUE(g.Visible);
        }
    }
    // What the marks product's groups keep of their record.
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {15, 0, 0, 0});
    LireSection(c, u"GROUPE", Section({GroupeVRT15(5, "Esp", "ESP1")}, true));
    const TypeGroupe g = GroupeDIdent(*c.BaseXi->XiGroupe(), 5);
    EXPECT_EQ(g.NomGroupeGEP, u"ESP1");
    EXPECT_EQ(g.GenreNotation, TypeGenreNotation(2));
    EXPECT_EQ(g.Effectif, 0u);
}

// Records cut short, counts beyond the articles, string lengths beyond the bytes or negative:
// every reader fails the read, without reading or allocating past the section.
TEST(NetTablesGroupes, BrokenGroupSectionsFailTheRead) {
    auto tronque = [](const Octets& O, size_t N) { return TBytes(O.B.begin(), O.B.end() - ptrdiff_t(N)); };
    Octets courant;
    courant.U32(1).U8(0).I32(0x7FFFFFF0).Texte("Latin");
    Octets negatif;
    negatif.U32(1).U8(0).Chaine("Latin").I32(-3).Texte("L");
    Octets avant21;
    avant21.U32(1).U8(0).Chaine("A").Chaine("B").U8(0).U32(0).U8(0).U32(0).U32(0).U8(0).U32(0).I32(1000000);
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"timetable group cut short", PVQ_TLX, {19, 0, 0, 0}, Section({tronque(GroupeTlx19(1, "A", ""), 2)}, true)},
        {"timetable groups counted beyond", PVQ_TLX, {19, 0, 0, 0}, Section({GroupeTlx19(1, "A", "")}, true, 0x7FFFFFFF)},
        {"timetable group before 16 without canary cut", PVQ_TLX, {15, 0, 0, 0}, Section({tronque(GroupeTlx19(1, "A", ""), 40)}, false)},
        {"marks group cut short", PVQ_VARENTA, {15, 0, 0, 0}, Section({tronque(GroupeVRT15(1, "A", ""), 1)}, true)},
        {"marks groups counted beyond", PVQ_VARENTA, {11, 0, 0, 0}, Section({}, true, 1000000)},
        {"name beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, Section({courant}, true)},
        {"negative name length", PVQ_BRIVEL, {22, 0, 0, 0}, Section({negatif}, true)},
        {"administration name beyond the bytes", PVQ_BRIVEL, {20, 0, 0, 0}, Section({avant21}, true)},
        {"negative count", PVQ_BRIVEL, {22, 0, 0, 0}, TBytes(Octets().U32(100).I32(-2))},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, u"GROUPE", k.Contenu), EExceptionNet);
    }
}

// The administration's links of groups and class parts to divisions: the first end is read in
// the table its kind names, both ends by ident after renumbering; a link cut short fails.
TEST(NetTablesGroupes, AdministrationGroupLinksRoundTripByTheirKind) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("liens.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const complementaires_essai::TypeGroupesDivisionsGEPEssai r =
        complementaires_essai::RemplirGroupesDivisionsGEPEssai(A);
    const uint32_t d2b = r.Division, partie = r.Partie, latin = r.Groupe;
    const uint32_t identPartie = A.XiRelationGroupeDivisionGEP()->IdentDeNumero(r.LienPartie);
    const uint32_t identGroupe = A.XiRelationGroupeDivisionGEP()->IdentDeNumero(r.LienGroupe);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto divisionB = [&](uint32_t N) { return B.XiDivisionGEP()->NumeroDeIdent(A.XiDivisionGEP()->IdentDeNumero(N)); };
    TXiRelationGroupeDivisionGEP& liens = *B.XiRelationGroupeDivisionGEP();
    const TypeRelationGroupeDivisionGEP lu1 = liens.GetArticleExistant(liens.NumeroDeIdent(identPartie))->Contenu();
    EXPECT_EQ(lu1.GenreRelationRessourceGEP, tgr_ClassePartie);
    EXPECT_EQ(lu1.NumeroGroupe, divisionB(d2b));
    EXPECT_NE(lu1.NumeroGroupe, d2b);
    EXPECT_EQ(lu1.NumeroDivision, divisionB(partie));
    const TypeRelationGroupeDivisionGEP lu2 = liens.GetArticleExistant(liens.NumeroDeIdent(identGroupe))->Contenu();
    EXPECT_EQ(lu2.GenreRelationRessourceGEP, tgr_GroupeComposante);
    EXPECT_EQ(lu2.NumeroGroupe, B.XiGroupeGEP()->NumeroDeIdent(A.XiGroupeGEP()->IdentDeNumero(latin)));
    EXPECT_EQ(lu2.NumeroDivision, divisionB(d2b));
    b.Enregistrer();
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(copie)).Element(u"RELATIONGROUPEDIVISIONGEP"),
              TSqueletteEssai(premier).Element(u"RELATIONGROUPEDIVISIONGEP"));

    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {20, 0, 0, 0});
    EXPECT_THROW(LireSection(c, u"RELATIONGROUPEDIVISIONGEP", Section({TBytes{1, 0, 0, 0, 1, 2, 0}}, true)),
                 EExceptionNet);
}

} // namespace
