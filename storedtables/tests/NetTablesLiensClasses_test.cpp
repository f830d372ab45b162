// The stored links of classes to simulations and study codes, the disciplines of forecast
// structure positions and the memos on courses: written by idents and read back, the layouts and
// first versions by product, the older layouts, and broken sections.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "storedtables/tables/NetTableBrv_LibelleCours.h"
#include "storedtables/tables/NetTableBrv_RelationsClasses.h"
#include "storedtables/tests/BasesFamillesCoursEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

using familles_essai::MEFFamille;
using familles_essai::StructureFamille;

TEST(NetTablesLiensClasses, FactoriesPickTheLayoutAndFirstVersion) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Simulation;
        const char* MEF;
        const char* Discipline;
        const char* Memo;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, "-", "TNetRelationClasseMEF", "TNetRelationDisciplineStructurePRVTlxAvant1600",
         "TNetMemoCours"},
        {PVQ_TLX, {19, 9, 0, 0}, "-", "TNetRelationClasseMEF", "TNetRelationDisciplineStructurePRV", "TNetMemoCours"},
        {PVQ_TLX, {20, 0, 0, 0}, "TNetRelationClasseSimulation", "TNetRelationClasseMEF",
         "TNetRelationDisciplineStructurePRV", "TNetMemoCours"},
        {PVQ_VARENTA, {11, 0, 0, 0}, "TNetRelationClasseSimulation", "TNetRelationClasseMEFVRTAvant12_0_0", "-",
         "TNetMemoCours"},
        {PVQ_VARENTA, {12, 0, 0, 0}, "TNetRelationClasseSimulation", "TNetRelationClasseMEF", "-", "TNetMemoCours"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetRelationClasseSimulation", "TNetRelationClasseMEF",
         "TNetRelationDisciplineStructurePRV", "TNetMemoCours"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-", "-", "-", "-"},
        {PVQ_BRIVEL, {21, 0, 0, 0}, "TNetRelationClasseSimulation", "TNetRelationClasseMEF",
         "TNetRelationDisciplineStructurePRV", "-"},
        {PVQ_BRIVEL, {22, 0, 0, 0}, "TNetRelationClasseSimulation", "TNetRelationClasseMEF",
         "TNetRelationDisciplineStructurePRV", "TNetMemoCours"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"RELATIONCLASSESIMULATION"), k.Simulation);
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"RELATIONCLASSEMEF"), k.MEF);
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"RELATIONDISCIPLINESTRUCTUREPRV"), k.Discipline);
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"MEMOCOURS"), k.Memo);
    }
}

// Rows deleted first so that numbers and idents differ; the links are written with the idents
// of what they name (exact bytes for the class's study code) and read back into a base whose
// rows have the same idents; a memo without course is written with ident 0 and reported.
TEST(NetTablesLiensClasses, LinksAreWrittenByIdentAndReadBack) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("classes.tlx");
    uint32_t identClasse = 0, identMEF = 0, identSimulation = 0, identStructure = 0, identDiscipline = 0,
             identCours = 0;
    auto remplir = [](TBaseXiBrvEssai& B) {
        B.XiClasse()->Supprimer(liens_essai::ClasseLiens(B, u"X"));
        const uint32_t classe = liens_essai::ClasseLiens(B, u"3A");
        B.XiMEF()->Supprimer(MEFFamille(B, u"X"));
        const uint32_t mef = MEFFamille(B, u"1001");
        TypeSimulation simulation{0, u"Essai", 0};
        const uint32_t essai = B.XiSimulation()->CreerArticle(simulation);
        B.XiStructurePRV()->Supprimer(StructureFamille(B));
        const uint32_t structure = StructureFamille(B);
        TypeDiscipline d{0, u"LETT", 0, u"Lettres"};
        const uint32_t discipline = B.XiDiscipline()->CreerArticle(d);
        B.XiCours()->Supprimer(familles_essai::CoursFamille(B, CoursSimple));
        const uint32_t cours = familles_essai::CoursFamille(B, CoursSimple);
        return std::array<uint32_t, 6>{classe, mef, essai, structure, discipline, cours};
    };
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const auto [classe, mef, essai, structure, discipline, cours] = remplir(A);
    identClasse = A.XiClasse()->IdentDeNumero(classe);
    identMEF = A.XiMEF()->IdentDeNumero(mef);
    identSimulation = A.XiSimulation()->IdentDeNumero(essai);
    identStructure = A.XiStructurePRV()->IdentDeNumero(structure);
    identDiscipline = A.XiDiscipline()->IdentDeNumero(discipline);
    identCours = A.XiCours()->IdentDeNumero(cours);
    TypeRelationClasseMEF classeMEF{0, classe, mef};
    ASSERT_NE(A.XiRelationClasseMEF()->CreerArticle(classeMEF), 0u);
    TypeRelationClasseSimulation classeSimulation{0, essai, classe};
    ASSERT_NE(A.XiRelationClasseSimulation()->CreerArticle(classeSimulation), 0u);
    TypeRelationDisciplineStructurePRV avec{0, structure, 2, discipline, GS_Groupe};
    TypeRelationDisciplineStructurePRV sans{0, structure, 1, 0, GS_Classe};
    ASSERT_NE(A.XiRelationDisciplineStructurePRV()->CreerArticle(avec), 0u);
    ASSERT_NE(A.XiRelationDisciplineStructurePRV()->CreerArticle(sans), 0u);
    TypeMemoCours memo;
    A.XiMemoCours()->InitialiserArticle(&memo);
    memo.Libelle = u"Salle é";
    memo.NumeroCours = cours;
    memo.Domaine.AjouterIntervalle(2, 5);
    ASSERT_NE(A.XiMemoCours()->CreerArticle(memo), 0u);
    a.Enregistrer();

    const TBytes octets = LireFichierCatalogueEssai(nom);
    const TSqueletteEssai fichier(octets);
    Octets donnees;
    donnees.U32(classeMEF.Ident).I32(1).U32(0x69547241).U32(classeMEF.Ident).U32(identClasse).U32(identMEF);
    EXPECT_EQ(fichier.Element(u"RELATIONCLASSEMEF"), TBytes(Octets()
                                                                .Chaine("DATA")
                                                                .Chaine("RELATIONCLASSEMEF")
                                                                .Chaine("TNetRelationClasseMEF")
                                                                .I32(int32_t(donnees.B.size()))
                                                                .Bloc(donnees)));

    // A copy, the first base still holding its file.
    const String copie = dossier.Nom("classes-copie.tlx");
    EcrireFichierCatalogueEssai(copie, octets);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    const uint32_t classeB = B.XiClasse()->NumeroDeIdent(identClasse);
    const uint32_t structureB = B.XiStructurePRV()->NumeroDeIdent(identStructure);
    ASSERT_NE(classeB, 0u);
    const TypeRelationClasseMEF lueMEF = B.XiRelationClasseMEF()->GetArticleExistant(
        B.XiRelationClasseMEF()->NumeroDeIdent(classeMEF.Ident))->Contenu();
    EXPECT_EQ(lueMEF.NumeroClasse, classeB);
    EXPECT_EQ(lueMEF.NumeroMEF, B.XiMEF()->NumeroDeIdent(identMEF));
    const TypeRelationClasseSimulation lueSimulation = B.XiRelationClasseSimulation()->GetArticleExistant(
        B.XiRelationClasseSimulation()->NumeroDeIdent(classeSimulation.Ident))->Contenu();
    EXPECT_EQ(lueSimulation.NumeroClasse, classeB);
    EXPECT_EQ(lueSimulation.NumeroSimulation, B.XiSimulation()->NumeroDeIdent(identSimulation));
    for (const TypeRelationDisciplineStructurePRV& attendu : {avec, sans}) {
        const TypeRelationDisciplineStructurePRV lue = B.XiRelationDisciplineStructurePRV()->GetArticleExistant(
            B.XiRelationDisciplineStructurePRV()->NumeroDeIdent(attendu.Ident))->Contenu();
        EXPECT_EQ(lue.NumeroStructure, structureB);
        EXPECT_EQ(lue.IndiceStructure, attendu.IndiceStructure);
        EXPECT_EQ(lue.GenreStructure, attendu.GenreStructure);
        EXPECT_EQ(lue.NumeroDiscipline,
                  attendu.NumeroDiscipline ? B.XiDiscipline()->NumeroDeIdent(identDiscipline) : 0u);
    }
    const TypeMemoCours lueMemo =
        B.XiMemoCours()->GetArticleExistant(B.XiMemoCours()->NumeroDeIdent(memo.Ident))->Contenu();
    EXPECT_EQ(lueMemo.Libelle, memo.Libelle);
    EXPECT_EQ(lueMemo.NumeroCours, B.XiCours()->NumeroDeIdent(identCours));
    EXPECT_TRUE(lueMemo.Domaine == memo.Domaine);

    // A memo read without course is kept without error; written, it is reported with ident 0.
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    Octets sansCours;
    sansCours.U32(5).Chaine("Libre").U32(0).U8(0x02).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0);
    EXPECT_EQ(Arbre(LireSection(c, u"MEMOCOURS", Section({sansCours}, true)).get()), u"nil");
    const uint32_t libre = c.BaseXi->XiMemoCours()->NumeroDeIdent(5);
    ASSERT_NE(libre, 0u);
    EXPECT_EQ(c.BaseXi->XiMemoCours()->GetArticleExistant(libre)->Contenu().NumeroCours, 0u);
    auto* net = CoucheDe<TNetMemoCours>(c.Net->GetNetTableParNom(u"MEMOCOURS"));
    ASSERT_NE(net, nullptr);
    TypeNetMemoCours stocke{};
    stocke.IdentCours = 77;
    ComPtr<IResultat> ecriture;
    net->ArticleVersStocke(c.BaseXi->XiMemoCours()->GetArticleExistant(libre)->Contenu(), stocke, 1, libre, ecriture);
    EXPECT_NE(Arbre(ecriture.get()), u"nil");
    EXPECT_EQ(stocke.IdentCours, 0u);
    EXPECT_EQ(stocke.Libelle, u"Libre");
}

// The older layouts: the nameless discipline of early forecast structures counts as none; the
// marks product's study codes before 12 go through the translation left by their reader.
TEST(NetTablesLiensClasses, OlderLayoutsAreRead) {
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        const uint32_t structure = StructureFamille(B);
        TypeDiscipline nommee{0, u"LETT", 0, u"Lettres"}, vide{0, u"", 0, u""};
        const uint32_t lettres = B.XiDiscipline()->CreerArticle(nommee);
        const uint32_t sansNom = B.XiDiscipline()->CreerArticle(vide);
        const uint32_t identStructure = B.XiStructurePRV()->IdentDeNumero(structure);
        auto lien = [&](uint32_t AIdent, uint32_t AIndice, uint32_t ADiscipline) {
            Octets o;
            o.U32(AIdent).U32(identStructure).U32(AIndice).U32(ADiscipline).U32(77).U8(GS_Groupe);
            return TBytes(o);
        };
        EXPECT_EQ(Arbre(LireSection(c, u"RELATIONDISCIPLINESTRUCTUREPRV",
                                    Section({lien(1, 0, B.XiDiscipline()->IdentDeNumero(lettres)),
                                             lien(2, 1, B.XiDiscipline()->IdentDeNumero(sansNom)), lien(3, 2, 0)},
                                            false))
                            .get()),
                  u"nil");
        const struct {
            uint32_t Ident;
            uint32_t Discipline;
        } attendus[] = {{1, lettres}, {2, 0}, {3, 0}};
        for (const auto& k : attendus) {
            SCOPED_TRACE(k.Ident);
            const TypeRelationDisciplineStructurePRV lue = B.XiRelationDisciplineStructurePRV()->GetArticleExistant(
                B.XiRelationDisciplineStructurePRV()->NumeroDeIdent(k.Ident))->Contenu();
            EXPECT_EQ(lue.NumeroStructure, structure);
            EXPECT_EQ(lue.NumeroDiscipline, k.Discipline);
            EXPECT_EQ(lue.GenreStructure, GS_Groupe);
        }
    }
    {
        TCoupleBrvEssai c;
        c.Net->InitialiserBaseVide({}, false);
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        const uint32_t classe = liens_essai::ClasseLiens(B, u"3A");
        const uint32_t mef = MEFFamille(B, u"1001");
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        dictionnaire->AjouterTranslateurCardinal(u"MEFVrtAvant12_GestionClePrimaire");
        dictionnaire->AjouterTranslation(u"MEFVrtAvant12_GestionClePrimaire", 40, B.XiMEF()->IdentDeNumero(mef));
        Octets traduit, inconnu;
        traduit.U32(1).U32(B.XiClasse()->IdentDeNumero(classe)).U32(40);
        inconnu.U32(2).U32(B.XiClasse()->IdentDeNumero(classe)).U32(41);
        const String arbre =
            Arbre(LireSection(c, u"RELATIONCLASSEMEF", Section({traduit, inconnu}, true)).get());
        EXPECT_NE(arbre, u"nil");
        const TypeRelationClasseMEF lue =
            B.XiRelationClasseMEF()->GetArticleExistant(B.XiRelationClasseMEF()->NumeroDeIdent(1))->Contenu();
        EXPECT_EQ(lue.NumeroClasse, classe);
        EXPECT_EQ(lue.NumeroMEF, mef);
    }
}

// Records cut short, counts beyond the records and strings beyond the bytes fail the read;
// nothing is made beyond the records the bytes hold.
TEST(NetTablesLiensClasses, BrokenSectionsFailTheRead) {
    Octets trois;
    trois.U32(1).U32(1).U32(1);
    Octets discipline;
    discipline.U32(1).U32(1).U32(0).U32(0).U8(0);
    Octets ancienneDiscipline;
    ancienneDiscipline.U32(1).U32(1).U32(0).U32(0).U32(0).U8(0);
    Octets memoGeant;
    memoGeant.U32(1).I32(0x7FFFFFF0).Texte("A");
    auto coupe = [](const Octets& O, size_t AMoins) { return TBytes(O.B.begin(), O.B.end() - std::ptrdiff_t(AMoins)); };
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"simulation cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONCLASSESIMULATION", Section({coupe(trois, 1)}, true)},
        {"simulation counted beyond", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONCLASSESIMULATION",
         Section({trois}, true, 0x7FFFFFFF)},
        {"study code cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONCLASSEMEF", Section({coupe(trois, 2)}, true)},
        {"marks study code cut short", PVQ_VARENTA, {11, 0, 0, 0}, u"RELATIONCLASSEMEF",
         Section({coupe(trois, 3)}, true)},
        {"marks study code counted beyond", PVQ_VARENTA, {11, 0, 0, 0}, u"RELATIONCLASSEMEF",
         Section({trois}, true, 5000000)},
        {"discipline cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONDISCIPLINESTRUCTUREPRV",
         Section({coupe(discipline, 1)}, true)},
        {"early discipline cut short", PVQ_TLX, {15, 0, 0, 0}, u"RELATIONDISCIPLINESTRUCTUREPRV",
         Section({coupe(ancienneDiscipline, 1)}, false)},
        {"early discipline counted beyond", PVQ_TLX, {15, 0, 0, 0}, u"RELATIONDISCIPLINESTRUCTUREPRV",
         Section({ancienneDiscipline}, false, 0x7FFFFFFF)},
        {"memo string beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, u"MEMOCOURS", Section({memoGeant}, true)},
        {"memo cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"MEMOCOURS", Section({coupe(memoGeant, 1)}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        String erreurs;
        try {
            erreurs = Arbre(LireSection(c, k.Table, k.Contenu).get());
        } catch (const Exception&) {
            erreurs = u"exception";
        }
        EXPECT_NE(erreurs, u"nil");
        EXPECT_LE(c.Net->GetNetTableParNom(k.Table)->NombreArticles(), 1);
    }
}

} // namespace
