// The stored forecast structures of levels and of forecast classes: a round trip by ident, the
// discipline without name of older bases, the layouts per product and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_StructuresPrev.h"
#include "storedtables/tests/BasesPrevisionnelEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TEST(NetTablesStructuresPrev, StructuresRoundTripByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("structures.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const previsionnel_essai::TypeStructuresPrevEssai r = previsionnel_essai::RemplirStructuresPrevEssai(A);
    const uint32_t lettres = r.Lettres, francais = r.Francais, tp = r.TP;
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    b.Lire(copie); // weightings are not stored here: the structure's is reported
    TBaseXiBrvEssai& B = *b.BaseXi;
    const uint32_t lettresB = B.XiDiscipline()->NumeroDeIdent(A.XiDiscipline()->IdentDeNumero(lettres));
    ASSERT_NE(lettresB, 0u);
    EXPECT_NE(lettresB, lettres);
    ASSERT_EQ(B.XiStructurePRV()->NombreArticles(), 1u);
    const TypeStructurePRV lue = B.XiStructurePRV()->GetArticleExistant(*B.XiStructurePRV()->begin())->Contenu();
    EXPECT_EQ(lue.NumeroNiveau, ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND));
    EXPECT_EQ(lue.NumeroMatiere, B.XiMatiere()->NumeroDeIdent(A.XiMatiere()->IdentDeNumero(francais)));
    EXPECT_EQ(lue.NumeroSousMatiere, B.XiMatiere()->NumeroDeIdent(A.XiMatiere()->IdentDeNumero(tp)));
    EXPECT_EQ(lue.NumeroDiscipline, lettresB);
    EXPECT_EQ(double(lue.DureeMEF), 4.5);
    EXPECT_EQ(lue.EffectifReel, 130u);
    EXPECT_EQ(lue.NombreClasses, 4u);
    EXPECT_EQ(lue.NombreGroupes, 2u);
    EXPECT_EQ(lue.GenreDuree, gdpReduite);
    EXPECT_EQ(lue.Modalite, Facultative);
    ASSERT_EQ(B.XiStructureClassePrev()->NombreArticles(), 1u);
    const TypeStructureClassePrev lueClasse =
        B.XiStructureClassePrev()->GetArticleExistant(*B.XiStructureClassePrev()->begin())->Contenu();
    EXPECT_EQ(lueClasse.NumeroDiscipline, lettresB);
    EXPECT_EQ(lueClasse.Effectif, -1);
    EXPECT_EQ(lueClasse.GenreDuree, gdpDedoublee);
    EXPECT_EQ(lueClasse.NombreStructures, 2u);
    b.Enregistrer();
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(copie)).Element(u"STRUCTURECLASSEPREV"),
              TSqueletteEssai(premier).Element(u"STRUCTURECLASSEPREV"));
}

TEST(NetTablesStructuresPrev, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Prv;    // "-": not stored
        const char* Classe; // "-": not stored
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, "TNetStructurePRVTlxAvant1600", "TNetStructureClassePrevTlxAvant1600"},
        {PVQ_TLX, {16, 0, 0, 0}, "TNetStructurePRV", "TNetStructureClassePrev"},
        {PVQ_VARENTA, {12, 0, 0, 0}, "-", "TNetStructureClassePrev"},
        {PVQ_VARENTA, {11, 0, 0, 0}, "-", "-"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetStructurePRV", "TNetStructureClassePrev"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-", "-"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        auto classe = [&](const char16_t* ANom) {
            TNetXi* net = c.Net->GetNetTableParNom(ANom);
            return net ? ToUtf8(net->ClassName()) : std::string("-");
        };
        EXPECT_EQ(classe(u"STRUCTUREPRV"), k.Prv);
        EXPECT_EQ(classe(u"STRUCTURECLASSEPREV"), k.Classe);
    }
}

// Before 16 the discipline without name is none of a structure's; from 16 it is kept.
TEST(NetTablesStructuresPrev, TheNamelessDisciplineOfOlderBasesIsNotKept) {
    struct Cas {
        TypeVersion Version;
        bool Gardee;
    };
    for (const Cas& k : {Cas{{15, 0, 0, 0}, false}, Cas{{16, 0, 0, 0}, true}}) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        TypeDiscipline sansNom{0, u"", 0, u""};
        const uint32_t numero = c.BaseXi->XiDiscipline()->CreerArticle(sansNom);
        const uint32_t ident = c.BaseXi->XiDiscipline()->IdentDeNumero(numero);
        const bool canaris = !(k.Version < TypeVersion{16, 0, 0, 0});
        Octets classe;
        classe.U32(3).U32(ident).I32(25).U8(0).U32(1);
        LireSection(c, u"STRUCTURECLASSEPREV", Section({classe}, canaris));
        TXiStructureClassePrev& structures = *c.BaseXi->XiStructureClassePrev();
        EXPECT_EQ(structures.GetArticleExistant(structures.NumeroDeIdent(3))->Contenu().NumeroDiscipline,
                  k.Gardee ? numero : 0u);
        Octets prv;
        prv.U32(4).U32(0).U32(0).U32(0).U32(ident).U32(0).F64(2).U32(30).U32(1).U32(0).U8(0).U8(0);
        LireSection(c, u"STRUCTUREPRV", Section({prv}, canaris)); // no subject nor weighting: reported
        TXiStructurePRV& prvs = *c.BaseXi->XiStructurePRV();
        const TypeStructurePRV lue = prvs.GetArticleExistant(prvs.NumeroDeIdent(4))->Contenu();
        EXPECT_EQ(lue.NumeroDiscipline, k.Gardee ? numero : 0u);
        EXPECT_EQ(lue.EffectifReel, 30u);
    }
}

TEST(NetTablesStructuresPrev, BrokenStructureSectionsFailTheRead) {
    Octets classe;
    classe.U32(3).U32(0).I32(25).U8(0).U32(1);
    Octets prv;
    prv.U32(4).U32(0).U32(0).U32(0).U32(0).U32(0).F64(2).U32(30).U32(1).U32(0).U8(0).U8(0);
    auto tronque = [](const Octets& O, size_t N) { return TBytes(O.B.begin(), O.B.end() - ptrdiff_t(N)); };
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"class structure cut short before 16", {15, 0, 0, 0}, u"STRUCTURECLASSEPREV", Section({tronque(classe, 1)}, false)},
        {"level structure cut short before 16", {15, 0, 0, 0}, u"STRUCTUREPRV", Section({tronque(prv, 1)}, false)},
        {"structures counted beyond before 16", {15, 0, 0, 0}, u"STRUCTUREPRV", Section({prv}, false, 0x7FFFFFFF)},
        {"level structure cut short", {22, 0, 0, 0}, u"STRUCTUREPRV", Section({tronque(prv, 9)}, true)},
        {"negative count", {22, 0, 0, 0}, u"STRUCTURECLASSEPREV", TBytes(Octets().U32(100).I32(-1))},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

} // namespace
