// The stored links of teachers (subjects, levels, poles, incompatible pairs, the national record,
// substitutions) and of sub-items at levels: first versions and layouts by product, each layout
// byte for byte, a round trip through a real file by ident, the national number of older bases
// and records cut short.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_RelationsProfesseur.h"
#include "storedtables/tables/NetTableBrv_RelationsSousItem.h"
#include "storedtables/tests/BasesCompetencesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

constexpr const char16_t* cTablesLiensProfesseursEssai[] = {
    u"RELATIONPROFMATIERE",        u"RELATIONPROFNIVEAU",
    u"RELATIONPROFPOLEDISCIPLINAIRE", u"RELATIONPROFSINCOMPATIBLES",
    u"RELATIONPROFESSEURPROFESSEURGEP", u"RELATIONREMPLACANTMATIERE",
    u"RELATIONSOUSITEMNIVEAU",     u"RELATIONSOUSITEMNIVEAUPERSONNEL",
    u"RELATIONSOUSITEMNIVEAUPROFESSEUR"};

TEST(NetTablesLiensProfesseurs, FactoriesPickTheLayoutAndFirstVersionOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        // In the order of cTablesLiensProfesseursEssai, without the "TNet" prefix; "-" when not stored.
        std::vector<const char*> Classes;
    };
    const Cas cas[] = {
        {PVQ_TLX,
         {15, 0, 0, 0},
         {"RelationProfMatiere", "RelationProfNiveau", "RelationProfPoleDisciplinaire", "RelationProfsIncompatibles",
          "RelationProfesseurProfesseurGEPTlxAvantBrivel", "RelationRemplacantMatiere", "-", "-", "-"}},
        {PVQ_TLX,
         {20, 0, 0, 0},
         {"RelationProfMatiere", "RelationProfNiveau", "RelationProfPoleDisciplinaire", "RelationProfsIncompatibles",
          "RelationProfesseurProfesseurGEP", "RelationRemplacantMatiere", "-", "-", "-"}},
        {PVQ_VARENTA, {19, 9, 0, 0}, {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
        {PVQ_BRIVEL,
         {21, 9, 0, 0},
         {"RelationProfMatiere", "RelationProfNiveau", "RelationProfPoleDisciplinaire", "RelationProfsIncompatibles",
          "RelationProfesseurProfesseurGEP", "RelationRemplacantMatiere", "-", "RelationSousItemNiveauPersonnel",
          "RelationSousItemNiveauProfesseur"}},
        {PVQ_VARENTA,
         {22, 0, 0, 0},
         {"RelationProfMatiere", "RelationProfNiveau", "RelationProfPoleDisciplinaire", "RelationProfsIncompatibles",
          "RelationProfesseurProfesseurGEP", "RelationRemplacantMatiere", "RelationSousItemNiveau",
          "RelationSousItemNiveauPersonnel", "RelationSousItemNiveauProfesseur"}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        for (size_t i = 0; i < std::size(cTablesLiensProfesseursEssai); ++i) {
            TNetXi* net = c.Net->GetNetTableParNom(cTablesLiensProfesseursEssai[i]);
            EXPECT_EQ(net ? ToUtf8(net->ClassName()) : std::string("-"),
                      std::string(k.Classes[i]) == "-" ? std::string("-") : "TNet" + std::string(k.Classes[i]))
                << ToUtf8(cTablesLiensProfesseursEssai[i]);
        }
    }
}

// Each layout as the record serialiser lays it out: idents, the signed values of levels as their
// two's complement, booleans in one byte, the text behind its length.
TEST(NetTablesLiensProfesseurs, EveryLayoutHasItsExactBytes) {
    using stockes_essai::OctetsEnregistrement;
    struct Cas {
        const char* Nom;
        TBytes Obtenu;
        TBytes Attendu;
    };
    const Cas cas[] = {
        {"subject", OctetsEnregistrement(TypeNetRelationProfMatiere{1, 2, 3, true, false}),
         Octets().U32(1).U32(2).U32(3).U8(1).U8(0)},
        {"level", OctetsEnregistrement(TypeNetRelationProfNiveau{1, 2, 3, uint32_t(-2), 0x80000000u, true}),
         Octets().U32(1).U32(2).U32(3).U32(0xFFFFFFFE).U32(0x80000000u).U8(1)},
        {"pole", OctetsEnregistrement(TypeNetRelationProfPoleDisciplinaire{1, 2, 3}), Octets().U32(1).U32(2).U32(3)},
        {"pair", OctetsEnregistrement(TypeNetRelationProfsIncompatibles{4, 5, 6}), Octets().U32(4).U32(5).U32(6)},
        {"national record", OctetsEnregistrement(TypeNetRelationProfesseurProfesseurGEP{1, 2, 3, u"0123456789A"}),
         Octets().U32(1).U32(2).U32(3).Chaine("0123456789A")},
        {"national record before 20",
         OctetsEnregistrement(TypeNetRelationProfesseurProfesseurGEPTlxAvantBrivel{1, 2, 3, u"AB"}),
         ChaineCourte(Octets().U32(1).U32(2).U32(3), 10, "AB")},
        {"substitute", OctetsEnregistrement(TypeNetRelationRemplacantMatiere{7, 8, 9}), Octets().U32(7).U32(8).U32(9)},
        {"sub-item at a level", OctetsEnregistrement(TypeNetRelationSousItemNiveau{1, 2, 3}),
         Octets().U32(1).U32(2).U32(3)},
        {"staff of a sub-item", OctetsEnregistrement(TypeNetRelationSousItemNiveauPersonnel{1, 2, 3, 0}),
         Octets().U32(1).U32(2).U32(3).U32(0)},
        {"teacher of a sub-item", OctetsEnregistrement(TypeNetRelationSousItemNiveauProfesseur{1, 2, 3, 4}),
         Octets().U32(1).U32(2).U32(3).U32(4)},
    };
    for (const Cas& k : cas) EXPECT_EQ(k.Obtenu, k.Attendu) << k.Nom;
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationProfMatiere{}).size(), 14u);
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationProfNiveau{}).size(), 21u);
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationProfesseurProfesseurGEPTlxAvantBrivel{}).size(), 34u);
}

template <class T>
T LigneLiensProfesseurs(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

// One base holding a row of every link, with the competences its sub-item levels name.
void RemplirLiensProfesseursEssai(TBaseXiBrvEssai& A) {
    competences_essai::RemplirCompetencesEssai(A);
    competences_essai::RemplirLiensProfesseursEssai(A);
}

// Every field read back by ident; written again, every section keeps its bytes.
TEST(NetTablesLiensProfesseurs, TheLinksRoundTripThroughAFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("liens-profs.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    RemplirLiensProfesseursEssai(A);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    // The row of table B holding what ANumero is in table A; 0 stays 0, a missing row fails.
    auto dansB = [](TXiClientServeur_* ATableA, TXiClientServeur_* ATableB, uint32_t ANumero) {
        if (ANumero == 0) return 0u;
        const uint32_t numero = ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
        EXPECT_NE(numero, 0u);
        return numero;
    };
    auto unique = [](auto* ATable) {
        EXPECT_EQ(ATable->NombreArticles(), 1u);
        return ATable->GetArticleExistant(*ATable->begin())->Contenu();
    };
    auto* profsA = A.XiProfesseur();
    auto* profsB = B.XiProfesseur();
    {
        const auto avant = unique(A.XiRelationProfMatiere());
        const auto r = LigneLiensProfesseurs(*B.XiRelationProfMatiere(), avant.Ident);
        EXPECT_EQ(r.NumeroProf, dansB(profsA, profsB, avant.NumeroProf));
        EXPECT_EQ(r.NumeroMatiere, dansB(A.XiMatiere(), B.XiMatiere(), avant.NumeroMatiere));
        EXPECT_EQ(std::tie(r.MatierePrincipale, r.CreationManuelle),
                  std::tie(avant.MatierePrincipale, avant.CreationManuelle));
    }
    {
        const auto avant = unique(A.XiRelationProfNiveau());
        const auto r = LigneLiensProfesseurs(*B.XiRelationProfNiveau(), avant.Ident);
        EXPECT_EQ(r.NumeroProf, dansB(profsA, profsB, avant.NumeroProf));
        EXPECT_EQ(r.NumeroNiveau, dansB(A.XiNiveau(), B.XiNiveau(), avant.NumeroNiveau));
        EXPECT_EQ(r.Ordre, -3);
        EXPECT_EQ(r.NombreMaxClasses, 4);
        EXPECT_TRUE(r.CreationManuelle);
    }
    {
        const auto avant = unique(A.XiRelationProfPoleDisciplinaire());
        const auto r = LigneLiensProfesseurs(*B.XiRelationProfPoleDisciplinaire(), avant.Ident);
        EXPECT_EQ(r.NumeroProf, dansB(profsA, profsB, avant.NumeroProf));
        EXPECT_EQ(r.NumeroPole, dansB(A.XiPoleDisciplinaire(), B.XiPoleDisciplinaire(), avant.NumeroPole));
    }
    {
        const auto avant = unique(A.XiRelationProfsIncompatibles());
        const auto r = LigneLiensProfesseurs(*B.XiRelationProfsIncompatibles(), avant.Ident);
        EXPECT_EQ(r.NumeroProf1, dansB(profsA, profsB, avant.NumeroProf1));
        EXPECT_EQ(r.NumeroProf2, dansB(profsA, profsB, avant.NumeroProf2));
        EXPECT_NE(r.NumeroProf1, r.NumeroProf2);
    }
    {
        const auto avant = unique(A.XiRelationProfesseurProfesseurGEP());
        const auto r = LigneLiensProfesseurs(*B.XiRelationProfesseurProfesseurGEP(), avant.Ident);
        EXPECT_EQ(r.NumeroProfesseur, dansB(profsA, profsB, avant.NumeroProfesseur));
        EXPECT_EQ(r.NumeroProfesseurGEP,
                  dansB(A.XiProfesseurGEP(), B.XiProfesseurGEP(), avant.NumeroProfesseurGEP));
        EXPECT_EQ(r.NumeroIndividuGEP, u"0001234");
    }
    {
        const auto avant = unique(A.XiRelationRemplacantMatiere());
        const auto r = LigneLiensProfesseurs(*B.XiRelationRemplacantMatiere(), avant.Ident);
        EXPECT_EQ(r.NumeroRemplacant, dansB(profsA, profsB, avant.NumeroRemplacant));
        EXPECT_EQ(r.NumeroMatiere, dansB(A.XiMatiere(), B.XiMatiere(), avant.NumeroMatiere));
    }
    {
        const auto avant = unique(A.XiRelationSousItemNiveau());
        const auto r = LigneLiensProfesseurs(*B.XiRelationSousItemNiveau(), avant.Ident);
        EXPECT_EQ(r.NumeroNiveau, dansB(A.XiNiveau(), B.XiNiveau(), avant.NumeroNiveau));
        EXPECT_EQ(r.NumeroSousItem, dansB(A.XiCompetence(), B.XiCompetence(), avant.NumeroSousItem));
    }
    {
        const auto avant = unique(A.XiRelationSousItemNiveauPersonnel());
        const auto r = LigneLiensProfesseurs(*B.XiRelationSousItemNiveauPersonnel(), avant.Ident);
        EXPECT_EQ(r.NumeroPersonnel, dansB(A.XiPersonnel(), B.XiPersonnel(), avant.NumeroPersonnel));
        EXPECT_EQ(r.NumeroRelationSousItemNiveau,
                  dansB(A.XiRelationSousItemNiveau(), B.XiRelationSousItemNiveau(), avant.NumeroRelationSousItemNiveau));
        EXPECT_EQ(r.NumeroClasse, dansB(A.XiClasse(), B.XiClasse(), avant.NumeroClasse));
        EXPECT_NE(r.NumeroClasse, 0u);
    }
    {
        const auto avant = unique(A.XiRelationSousItemNiveauProfesseur());
        const auto r = LigneLiensProfesseurs(*B.XiRelationSousItemNiveauProfesseur(), avant.Ident);
        EXPECT_EQ(r.NumeroProfesseur, dansB(profsA, profsB, avant.NumeroProfesseur));
        EXPECT_EQ(r.NumeroRelationSousItemNiveau,
                  dansB(A.XiRelationSousItemNiveau(), B.XiRelationSousItemNiveau(), avant.NumeroRelationSousItemNiveau));
        EXPECT_EQ(r.NumeroClasse, 0u);
    }

    // The level link as it lies in the file: its negative rank as two's complement.
    const auto niveau = unique(A.XiRelationProfNiveau());
    const TBytes section = TSqueletteEssai(premier).Element(u"RELATIONPROFNIVEAU");
    Octets article;
    article.U32(0x69547241).U32(niveau.Ident).U32(profsA->IdentDeNumero(niveau.NumeroProf));
    article.U32(A.XiNiveau()->IdentDeNumero(niveau.NumeroNiveau)).U32(0xFFFFFFFD).U32(4).U8(1);
    const TBytes attendu = article;
    ASSERT_GE(section.size(), attendu.size());
    EXPECT_EQ(TBytes(section.end() - std::ptrdiff_t(attendu.size()), section.end()), attendu);

    b.Enregistrer();
    const TSqueletteEssai avant(premier), apres(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : cTablesLiensProfesseursEssai) {
        SCOPED_TRACE(ToUtf8(table));
        EXPECT_FALSE(avant.Element(table).empty());
        EXPECT_EQ(apres.Element(table), avant.Element(table));
    }
}

// The timetabling product before 20 keeps the national number in a short string of 10: ten
// characters read whole; a damaged length is reported, the link still read.
TEST(NetTablesLiensProfesseurs, OlderNationalNumbersReadWhole) {
    struct Cas {
        const char* Nom;
        int32_t Longueur;
        const char16_t* Numero;
        bool Erreur;
    };
    const Cas cas[] = {
        {"ten characters", -1, u"0123456789", false},
        {"a length beyond the capacity", 11, u"0123456789", true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {19, 5, 0, 0});
        Octets lien;
        ChaineCourte(lien.U32(5).U32(0).U32(0), 10, "0123456789", k.Longueur);
        const String erreurs = Arbre(LireSection(c, u"RELATIONPROFESSEURPROFESSEURGEP", Section({lien}, true)).get());
        // The teacher and the national record are required: ident 0 is reported.
        EXPECT_NE(erreurs.find(u"IDENT = 0"), String::npos) << ToUtf8(erreurs);
        TXiRelationProfesseurProfesseurGEP& liens = *c.BaseXi->XiRelationProfesseurProfesseurGEP();
        const uint32_t numero = liens.NumeroDeIdent(5);
        ASSERT_NE(numero, 0u);
        EXPECT_EQ(liens.GetArticleExistant(numero)->Contenu().NumeroIndividuGEP, k.Numero);
    }
}

// A record cut short fails the read of its section, whatever the table.
TEST(NetTablesLiensProfesseurs, RecordsCutShortFailTheRead) {
    using stockes_essai::OctetsEnregistrement;
    auto tronque = [](const TBytes& A) { return TBytes(A.begin(), A.end() - 1); };
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Article;
    };
    const Cas cas[] = {
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONPROFMATIERE",
         OctetsEnregistrement(TypeNetRelationProfMatiere{1, 2, 3, true, true})},
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONPROFNIVEAU",
         OctetsEnregistrement(TypeNetRelationProfNiveau{1, 2, 3, 4, 5, true})},
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONPROFESSEURPROFESSEURGEP",
         OctetsEnregistrement(TypeNetRelationProfesseurProfesseurGEP{1, 2, 3, u"X"})},
        {PVQ_TLX, {19, 0, 0, 0}, u"RELATIONPROFESSEURPROFESSEURGEP",
         OctetsEnregistrement(TypeNetRelationProfesseurProfesseurGEPTlxAvantBrivel{1, 2, 3, u"X"})},
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONREMPLACANTMATIERE",
         OctetsEnregistrement(TypeNetRelationRemplacantMatiere{1, 2, 3})},
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONSOUSITEMNIVEAU",
         OctetsEnregistrement(TypeNetRelationSousItemNiveau{1, 2, 3})},
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONSOUSITEMNIVEAUPROFESSEUR",
         OctetsEnregistrement(TypeNetRelationSousItemNiveauProfesseur{1, 2, 3, 4})},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Table));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, Section({tronque(k.Article)}, true)), EExceptionNet);
    }
}

} // namespace
