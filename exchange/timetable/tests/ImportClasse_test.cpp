// The class import run on a text file into a school base served by the data server: classes and
// parts found or created through the class services, a class's head count, level and main teachers.

#include "exchange/timetable/ImportClasse.h"
#include "exchange/framework/ChampsListes.h"
#include "exchange/timetable/ChampImportClasseTlx.h"
#include "exchange/timetable/ChampImportFamillesTlx.h"
#include "exchange/timetable/tests/ImportTlxEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"

#include <gtest/gtest.h>

class ImportClasse : public import_tlx_essai::TImportTlxEssai {
protected:
    // Columns: name, head count, level, main teachers, families.
    int32_t ImporterClasses(const std::string& ATexte) {
        return Importer<TImportClasse>(ATexte, u"Classes", [](TImportClasse& I) {
            return std::vector<TChampImport*>{I.FNom, I.FEffectif, I.FNiveau, I.FPrincipal, I.FFamille};
        });
    }
    TypeClasse LireClasse(const String& ANom) {
        TypeClasse c{};
        B.Base()->XiClasse()->TryLireArticle(B.Base()->XiClasse()->ChercherParNom(ANom), c);
        return c;
    }
    uint32_t Professeur(const String& ANom, const String& APrenom) {
        return B.Base()->XiProfesseur()->ChercherParNomEtPrenom(ANom, APrenom);
    }
};

TEST_F(ImportClasse, ClassesPartiesEtProfesseursPrincipaux) {
    TypeNiveau n{};
    B.Base()->XiNiveau()->RemplirArticleDefaut(n);
    n.Libelle = u"Quatrième";
    const uint32_t quatrieme = B.Base()->XiNiveau()->CreerArticle(n);
    // The placeholder teacher stands for nobody.
    TXiProfesseur* profs = B.Base()->XiProfesseur();
    if (!profs->NumeroProfesseurNonDesigne()) {
        TypeProfesseur p{};
        profs->RemplirArticleDefaut(p);
        p.Nom = u"- Non encore désigné -";
        profs->SetNumeroProfesseurNonDesigne(profs->CreerArticle(p));
    }
    TypeProfesseur nonDesigne{};
    profs->LireArticle(profs->NumeroProfesseurNonDesigne(), nonDesigne);
    // The partitions and parts the base held before each case.
    uint32_t partitions = 0, parties = 0;

    const struct Cas {
        const char* Nom;
        std::string Texte;
        int32_t Acceptees;
        std::function<void()> Verifier;
    } cas[] = {
        {"a class created with its head count", "6A\t28\t\t\t\r\n", 1,
         [&] {
             const TypeClasse c = LireClasse(u"6A");
             EXPECT_EQ(c.Effectif, 28u);
             EXPECT_TRUE(c.EstExtrait);
             EXPECT_EQ(RapportStocke(u"Classes")->GetNombrePourTypeLigne(tlrCreation), 1);
         }},
        {"head count and level changed, an unknown level ignored", "6A\t30\tQuatrième\t\t\r\n6A\t\tInconnu\t\t\r\n", 2,
         [&] {
             const TypeClasse c = LireClasse(u"6A");
             EXPECT_EQ(c.Effectif, 30u);
             EXPECT_EQ(c.NumeroNiveau, quatrieme);
             EXPECT_EQ(RapportStocke(u"Classes")->GetNombrePourTypeLigne(tlrModification), 1);
         }},
        {"a part made with its partition, its head count ignored", "<6A> <Langues> Allemand\t12\t\t\t\r\n", 1,
         [&] {
             const uint32_t classe = B.Base()->XiClasse()->ChercherParNom(u"6A");
             const uint32_t partition = B.Base()->XiPartition()->ChercherParNom(classe, u"Langues");
             ASSERT_NE(partition, 0u);
             const uint32_t partie = B.Base()->XiPartieDeClasse()->ChercherParNom(partition, u"Allemand");
             ASSERT_NE(partie, 0u);
             TypePartieDeClasse p{};
             B.Base()->XiPartieDeClasse()->LireArticle(partie, p);
             EXPECT_NE(p.Effectif, 12u);
             EXPECT_EQ(LireClasse(u"6A").Effectif, 30u);
         }},
        {"two main teachers, by slash and by words", "6B\t\t\tDUPONT/Jean,MARTIN Paul\t\r\n", 1,
         [&] {
             const TypeClasse c = LireClasse(u"6B");
             EXPECT_NE(c.NumeroProfPrincipal, 0u);
             EXPECT_EQ(c.NumeroProfPrincipal, Professeur(u"DUPONT", u"Jean"));
             EXPECT_NE(c.NumeroProfPrincipal2, 0u);
             EXPECT_EQ(c.NumeroProfPrincipal2, Professeur(u"MARTIN", u"Paul"));
         }},
        {"a part pasted with no-break spaces is the one stored",
         "<6A>\xC2\xA0<Langues>\xC2\xA0" "Allemand\t\t\t\t\r\n<6A> <Langues>\xC2\xA0" "Allemand\t\t\t\t\r\n", 2,
         [&] {
             EXPECT_EQ(B.Base()->XiPartition()->NombreArticles(), partitions);
             EXPECT_EQ(B.Base()->XiPartieDeClasse()->NombreArticles(), parties);
         }},
        {"a civility before a main teacher is no part of the name",
         "6C\t\t\tM. DUPONT,Mme MARTIN Paul\t\r\n6D\t\t\tMonsieur DUPONT Jean\t\r\n6E\t\t\tMlle LEROY / Anne\t\r\n", 3,
         [&] {
             EXPECT_EQ(LireClasse(u"6C").NumeroProfPrincipal, Professeur(u"DUPONT", u"Jean"));
             EXPECT_EQ(LireClasse(u"6C").NumeroProfPrincipal2, Professeur(u"MARTIN", u"Paul"));
             EXPECT_EQ(LireClasse(u"6D").NumeroProfPrincipal, Professeur(u"DUPONT", u"Jean"));
             EXPECT_NE(LireClasse(u"6E").NumeroProfPrincipal, 0u);
             EXPECT_EQ(LireClasse(u"6E").NumeroProfPrincipal, Professeur(u"LEROY", u"Anne"));
             for (const char16_t* civilite : {u"M.", u"Mme", u"Monsieur", u"Mlle"})
                 EXPECT_TRUE(B.Base()->XiProfesseur()->IndexNomPrenom->NumerosCorrespondants(
                     [&] { TypeProfesseur p{}; p.Nom = civilite; return p; }(), 1).empty()) << ToUtf8(civilite);
         }},
        {"the placeholder teacher clears nothing", "6B\t\t\t" + ToUtf8(nonDesigne.Nom) + "/\t\r\n", 1,
         [&] { EXPECT_EQ(LireClasse(u"6B").NumeroProfPrincipal, Professeur(u"DUPONT", u"Jean")); }},
        {"no name: refused", "\t25\t\t\t\r\n", 0, [&] { EXPECT_EQ(LireClasse(u"6A").Effectif, 30u); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        partitions = B.Base()->XiPartition()->NombreArticles();
        parties = B.Base()->XiPartieDeClasse()->NombreArticles();
        EXPECT_EQ(ImporterClasses(c.Texte), c.Acceptees);
        c.Verifier();
    }
}

TEST_F(ImportClasse, ChaqueEcritureEstUnCommitQueLAutreClientRecoit) {
    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    // A class created, its head count set, the report stored.
    EXPECT_EQ(ImporterClasses("5C\t24\t\t\t\r\n"), 1);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 3; }));
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    TypeClasse c{};
    ASSERT_TRUE(relue->BaseXi->XiClasse()->TryLireArticle(relue->BaseXi->XiClasse()->ChercherParNom(u"5C"), c));
    EXPECT_EQ(c.Effectif, 24u);
}
