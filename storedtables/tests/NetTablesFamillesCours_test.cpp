// The stored course families: their place in the catalogue, the link written by idents, the
// child course that each link read, replayed or changed live moves under its father, and broken
// sections.

#include "data/persistence/ExceptionNet.h"
#include "data/xi/TransactionBase.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "storedtables/catalogue/NetBaseBrv.h"
#include "storedtables/tables/NetTableBrv_RelationCours.h"
#include "storedtables/tests/BasesFamillesCoursEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

using familles_essai::CoursFamille;

uint32_t PereCoursFamilleEssai(TBaseXiBrvEssai& B, uint32_t ACours) {
    return B.XiCours()->GetArticleExistant(ACours)->Contenu().NumeroCoursPere;
}

TEST(NetTablesFamillesCours, CoursesComeBeforeTheirFamiliesAndTheFamiliesBeforeTheViolations) {
    std::vector<std::string> ordre;
    for (const auto& fabrique : TNetBaseBrv::CatalogueTables())
        if (fabrique.Instancier) ordre.push_back(ToUtf8(fabrique.NomStocke));
    auto rang = [&](const char* ANom) { return std::find(ordre.begin(), ordre.end(), ANom) - ordre.begin(); };
    ASSERT_LT(rang("RELATIONVIOLATIONCOURS"), std::ptrdiff_t(ordre.size()));
    EXPECT_LT(rang("COURS"), rang("RELATIONCOURS"));
    EXPECT_LT(rang("RELATIONCOURS"), rang("RELATIONVIOLATIONCOURS"));
    // Every base of every product stores the families.
    for (auto [produit, version] : {std::pair{PVQ_TLX, TypeVersion({15, 0, 0, 0})},
                                    std::pair{PVQ_VARENTA, TypeVersion({8, 0, 0, 0})},
                                    std::pair{PVQ_BRIVEL, TypeVersion({22, 0, 0, 0})}})
        EXPECT_EQ(ClasseLueEssai(produit, version, u"RELATIONCOURS"), "TNetRelationCours");
}

// A link is written with its courses' idents; read back, the child has its father and a simple
// course its own number; a change journalled since the save moves the child again, and a link
// deleted live leaves the child's father as it was.
TEST(NetTablesFamillesCours, ALinkIsWrittenByIdentAndMovesItsChildWhenReadOrReplayed) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("familles.tlx");
    uint32_t identPere = 0, identAutrePere = 0, identFils = 0, identSimple = 0;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TBaseXiBrvEssai& A = *a.BaseXi;
        // A course deleted first, so that numbers and idents differ.
        A.XiCours()->Supprimer(CoursFamille(A, CoursSimple));
        const uint32_t pere = CoursFamille(A, CoursPere);
        const uint32_t autrePere = CoursFamille(A, CoursPere);
        const uint32_t fils = CoursFamille(A, CoursFils);
        const uint32_t simple = CoursFamille(A, CoursSimple);
        identPere = A.XiCours()->IdentDeNumero(pere);
        identAutrePere = A.XiCours()->IdentDeNumero(autrePere);
        identFils = A.XiCours()->IdentDeNumero(fils);
        identSimple = A.XiCours()->IdentDeNumero(simple);
        TypeRelationCours lien{0, pere, fils};
        const uint32_t numeroLien = A.XiRelationCours()->CreerArticle(lien);
        ASSERT_NE(numeroLien, 0u);
        EXPECT_EQ(PereCoursFamilleEssai(A, fils), pere); // a live creation
        a.Enregistrer();

        const TSqueletteEssai fichier(LireFichierCatalogueEssai(nom));
        Octets donnees;
        donnees.U32(1).I32(1).U32(0x69547241).U32(lien.Ident).U32(identPere).U32(identFils);
        EXPECT_EQ(fichier.Element(u"RELATIONCOURS"), TBytes(Octets()
                                                                .Chaine("DATA")
                                                                .Chaine("RELATIONCOURS")
                                                                .Chaine("TNetRelationCours")
                                                                .I32(int32_t(donnees.B.size()))
                                                                .Bloc(donnees)));

        // Journalled after the save: the child moves to the other father.
        ComPtr<ITransactionBase> t;
        A.DebuterTransaction(false, t);
        lien.NumeroCoursPere = autrePere;
        ASSERT_TRUE(A.XiRelationCours()->ModifierArticle(numeroLien, lien));
        t->Valider();
        EXPECT_EQ(PereCoursFamilleEssai(A, fils), autrePere);
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    const uint32_t fils = B.XiCours()->NumeroDeIdent(identFils);
    const uint32_t autrePere = B.XiCours()->NumeroDeIdent(identAutrePere);
    ASSERT_NE(fils, 0u);
    EXPECT_EQ(PereCoursFamilleEssai(B, fils), autrePere);
    EXPECT_EQ(PereCoursFamilleEssai(B, B.XiCours()->NumeroDeIdent(identSimple)), B.XiCours()->NumeroDeIdent(identSimple));
    EXPECT_EQ(PereCoursFamilleEssai(B, autrePere), autrePere);
    EXPECT_EQ(B.XiRelationCours()->PereDeCours(fils), autrePere);

    ComPtr<ITransactionBase> t;
    B.DebuterTransaction(false, t);
    ASSERT_TRUE(B.XiRelationCours()->Supprimer(B.XiRelationCours()->LienDeCoursFils(fils)));
    t->Valider();
    EXPECT_EQ(PereCoursFamilleEssai(B, fils), autrePere);
}

// A link read from a section moves its child, even one whose father no course has (then 0); a
// link whose child no course has changes nothing and is reported.
TEST(NetTablesFamillesCours, ReadingALinkRepairsItsChildCourse) {
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    InitialiserArticlesEssai(B);
    const uint32_t pere = CoursFamille(B, CoursPere);
    const uint32_t fils = CoursFamille(B, CoursFils);
    const uint32_t orphelin = CoursFamille(B, CoursFils);
    TypeCours ligne = B.XiCours()->GetArticleExistant(fils)->Contenu();
    ligne.NumeroCoursPere = fils;
    B.XiCours()->ModifierArticleSansControle(fils, ligne);
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    c.Net->SetJournalActif(false);
    c.Net->SetCommandesActives(false);
    const uint32_t id = B.XiCours()->IdentDeNumero(pere), idFils = B.XiCours()->IdentDeNumero(fils);
    const uint32_t idOrphelin = B.XiCours()->IdentDeNumero(orphelin);
    Octets a, b, d;
    a.U32(1).U32(id).U32(idFils);
    b.U32(2).U32(9999).U32(idOrphelin);
    d.U32(3).U32(id).U32(9998);
    const String arbre = Arbre(LireSection(c, u"RELATIONCOURS", Section({a, b, d}, true)).get());
    EXPECT_NE(arbre, u"nil");
    EXPECT_EQ(PereCoursFamilleEssai(B, fils), pere);
    EXPECT_EQ(PereCoursFamilleEssai(B, orphelin), 0u);
    EXPECT_EQ(B.XiRelationCours()->NombreArticles(), 3u);
}

// A base holding each of these tables is written, read back and written again byte for byte.
TEST(NetTablesFamillesCours, AFilledBaseIsWrittenAgainByteForByte) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("familles-remplie.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        familles_essai::RemplirFamillesCoursEssai(*a.BaseXi);
        a.Enregistrer();
    }
    const TBytes octets = LireFichierCatalogueEssai(nom);
    const TSqueletteEssai premier(octets);
    const String copie = dossier.Nom("familles-copie.tlx");
    EcrireFichierCatalogueEssai(copie, octets);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    const std::vector<TXiClientServeur_*> tables{b.BaseXi->XiRelationCours(), b.BaseXi->XiMemoCours(),
                                                 b.BaseXi->XiRelationClasseMEF(),
                                                 b.BaseXi->XiRelationClasseSimulation()};
    for (TXiClientServeur_* table : tables) EXPECT_EQ(table->NombreArticles(), 1u);
    EXPECT_EQ(b.BaseXi->XiRelationDisciplineStructurePRV()->NombreArticles(), 2u);
    b.Enregistrer();
    const TSqueletteEssai second(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : cSectionsTablesEssai)
        EXPECT_EQ(second.Element(table), premier.Element(table)) << ToUtf8(table);
}

// The older bases of the fuzz seeds, section by section, by the layout their product and version
// choose.
TEST(NetTablesFamillesCours, OlderBasesReadTheirSections) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesFamillesCoursAnciennes()) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]), uint8_t(base.Version[2]),
                                  uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& s : base.Sections) {
            SCOPED_TRACE(s.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(FromUtf8(s.Nom));
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), s.Classe);
            LireSection(c, FromUtf8(s.Nom), s.Contenu);
            EXPECT_EQ(net->Table()->NombreArticles(), 1u);
        }
    }
}

// Broken sections fail the read; nothing is made beyond the records the bytes hold.
TEST(NetTablesFamillesCours, BrokenSectionsFailTheRead) {
    Octets lien;
    lien.U32(1).U32(1).U32(2);
    const TBytes coupe(lien.B.begin(), lien.B.end() - 1);
    const struct {
        const char* Nom;
        TBytes Contenu;
        bool Echec;
    } cas[] = {
        {"record cut short", Section({coupe}, true), true},
        {"count beyond the records", Section({lien}, true, 0x7FFFFFFF), true},
        {"canary missing", Section({lien}, false), true},
        {"negative count", Section({lien}, true, -5), false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
        String erreurs;
        try {
            erreurs = Arbre(LireSection(c, u"RELATIONCOURS", k.Contenu).get());
        } catch (const Exception&) {
            erreurs = u"exception";
        }
        if (k.Echec) {
            EXPECT_NE(erreurs, u"nil");
        }
        EXPECT_LE(c.BaseXi->XiRelationCours()->NombreArticles(), 1u);
    }
}

} // namespace
