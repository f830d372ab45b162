// The stored sequences of the day, time slots of absence entry and sequence displays of the grid:
// today's bytes, a round trip through a real file by ident, the layouts per product and version,
// the older short-string layouts (the slots' origin derived from their code), the predefined
// slots of an empty table, broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_Sequences.h"
#include "storedtables/tests/BasesReferencesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

template <class T>
T LigneSequences(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

// Two rows alike in every field (compared as the record serialiser writes them).
template <class T>
TBytes ChampsSequences(const T& ALigne) {
    return stockes_essai::OctetsEnregistrement(ALigne);
}

std::string ClasseSequences(TCoupleBrvEssai& C, const char16_t* ATable) {
    TNetXi* net = C.Net->GetNetTableParNom(ATable);
    return net ? ToUtf8(net->ClassName()) : std::string("-");
}

TEST(NetTablesSequences, CurrentRecordsHaveTheirExactBytes) {
    using stockes_essai::OctetsEnregistrement;
    const TypeNetSequenceAbsence absence{7,        OCSA_Expl_S2, u"S2",  TDateTime(0.625), TDateTime(0.6875),
                                         u"15H00", u"16H00",     SeqSoir};
    EXPECT_EQ(
        OctetsEnregistrement(absence),
        TBytes(
            Octets().U32(7).U8(8).Chaine("S2").F64(0.625).F64(0.6875).Chaine("15H00").Chaine("16H00").U8(2)));
    const TypeNetSequence sequence{3, u"AM", 4, 2};
    EXPECT_EQ(OctetsEnregistrement(sequence), TBytes(Octets().U32(3).Chaine("AM").U32(4).U32(2)));
    TypeNetSequenceGrille grille{5, u"Matin", {}};
    grille.AffichageSequence[PourEcran] = false;
    grille.AffichageSequence[PourImpression] = true;
    EXPECT_EQ(OctetsEnregistrement(grille), TBytes(Octets().U32(5).Chaine("Matin").U8(0).U8(1)));
}

TEST(NetTablesSequences, RowsRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("sequences.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const references_essai::TypeSequencesEssai lignes = references_essai::RemplirSequencesEssai(A);
    const uint32_t iMatin = lignes.Matin, iGrille = lignes.Grille, iNuit = lignes.Nuit, iS3 = lignes.S3;
    TypeSequenceAbsence nuit = lignes.LigneNuit;
    a.Enregistrer();
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    EXPECT_EQ(ChampsSequences(LigneSequences(*B.XiSequence(), iMatin)),
              ChampsSequences(TypeSequencePlaces{iMatin, u"AM", 2, 3}));
    const TypeSequenceGrille g = LigneSequences(*B.XiSequenceGrille(), iGrille);
    EXPECT_EQ(g.Nom, u"Après-midi");
    EXPECT_FALSE(g.AffichageSequence[PourEcran]);
    EXPECT_TRUE(g.AffichageSequence[PourImpression]);
    nuit.Ident = iNuit;
    EXPECT_EQ(ChampsSequences(LigneSequences(*B.XiSequenceAbsence(), iNuit)), ChampsSequences(nuit));
    const TypeSequenceAbsence s3 = LigneSequences(*B.XiSequenceAbsence(), iS3);
    EXPECT_EQ(s3.OrigineCreation, OCSA_Expl_S3);
    EXPECT_EQ(s3.ChaineHeureDebut, u"16H00");
    EXPECT_EQ(s3.GenreSequence, SeqSoir);
    // A table read with rows receives no predefined slot besides them.
    EXPECT_EQ(B.XiSequenceAbsence()->NombreArticles(), 11u);
}

TEST(NetTablesSequences, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Sequence;
        const char* Grille;
        const char* Absence;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, "-", "-", "-"},
        {PVQ_TLX, {17, 0, 0, 0}, "TNetSequenceBrvAvant20_0_0", "TNetSequenceGrille", "-"},
        {PVQ_TLX, {20, 0, 0, 0}, "TNetSequence", "TNetSequenceGrille", "TNetSequenceAbsence"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-", "-", "-"},
        {PVQ_BRIVEL, {22, 0, 0, 0}, "TNetSequence", "TNetSequenceGrille", "TNetSequenceAbsence"},
        {PVQ_VARENTA,
         {9, 0, 0, 0},
         "TNetSequenceBrvAvant20_0_0",
         "TNetSequenceGrilleBrvAvant2000",
         "TNetSequenceAbsenceVRTAvantBrivel"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetSequence", "TNetSequenceGrille", "TNetSequenceAbsence"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(ClasseSequences(c, u"SEQUENCE"), k.Sequence);
        EXPECT_EQ(ClasseSequences(c, u"SEQUENCEGRILLE"), k.Grille);
        EXPECT_EQ(ClasseSequences(c, u"SEQUENCEABSENCE"), k.Absence);
    }
}

// Older layouts hold short strings; the slots of the marks product had no origin and take the
// one of their code, trimmed and in any case.
TEST(NetTablesSequences, OlderLayoutsReadTheirShortStringsAndBrokenRecordsFail) {
    auto slot = [](uint32_t AIdent, const char* ACode, uint8_t AGenre) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 2, ACode);
        o.F64(0.5).F64(0.5416666666666666);
        ChaineCourte(o, 5, "12H00");
        ChaineCourte(o, 5, "13H00");
        o.U8(AGenre);
        return o;
    };
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {15, 0, 0, 0});
    EXPECT_EQ(Arbre(LireSection(c, u"SEQUENCEABSENCE",
                                Section({slot(1, "m5", 0), slot(2, " S", 2), slot(3, "R1", 1)}, true))
                        .get()),
              u"nil");
    TXiSequenceAbsence& slots = *c.BaseXi->XiSequenceAbsence();
    const TypeSequenceAbsence m5 = LigneSequences(slots, 1);
    EXPECT_EQ(m5.CodeSequence, u"m5");
    EXPECT_EQ(m5.OrigineCreation, OCSA_Expl_M5);
    EXPECT_EQ(m5.ChaineHeureDebut, u"12H00");
    EXPECT_EQ(m5.ChaineHeureFin, u"13H00");
    EXPECT_EQ(m5.HeureDebutSequence, TDateTime(0.5));
    EXPECT_EQ(LigneSequences(slots, 2).OrigineCreation, OCSA_Utilisateur);
    const TypeSequenceAbsence r1 = LigneSequences(slots, 3);
    EXPECT_EQ(r1.OrigineCreation, OCSA_Utilisateur);
    EXPECT_EQ(r1.GenreSequence, SeqRepas);

    Octets sequence;
    sequence.U32(4);
    ChaineCourte(sequence, 2, "PM");
    sequence.U32(5).U32(3);
    Octets grille;
    grille.U32(6);
    ChaineCourte(grille, 3, "Mat");
    grille.U8(1).U8(0);
    EXPECT_EQ(Arbre(LireSection(c, u"SEQUENCE", Section({sequence}, true)).get()), u"nil");
    EXPECT_EQ(Arbre(LireSection(c, u"SEQUENCEGRILLE", Section({grille}, true)).get()), u"nil");
    EXPECT_EQ(ChampsSequences(LigneSequences(*c.BaseXi->XiSequence(), 4)),
              ChampsSequences(TypeSequencePlaces{4, u"PM", 5, 3}));
    const TypeSequenceGrille g = LigneSequences(*c.BaseXi->XiSequenceGrille(), 6);
    EXPECT_EQ(g.Nom, u"Mat");
    EXPECT_TRUE(g.AffichageSequence[PourEcran]);
    EXPECT_FALSE(g.AffichageSequence[PourImpression]);

    struct Coupe {
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
    };
    const Coupe coupes[] = {
        {u"SEQUENCEABSENCE", PVQ_VARENTA, {15, 0, 0, 0}, slot(1, "M1", 0)},
        {u"SEQUENCE", PVQ_VARENTA, {15, 0, 0, 0}, sequence},
        {u"SEQUENCEGRILLE", PVQ_VARENTA, {15, 0, 0, 0}, grille},
        {u"SEQUENCEABSENCE",
         PVQ_BRIVEL,
         {22, 0, 0, 0},
         Octets().U32(1).U8(1).Chaine("M1").F64(0).F64(0).Chaine("08H00").Chaine("09H00").U8(0)},
        {u"SEQUENCE", PVQ_BRIVEL, {22, 0, 0, 0}, Octets().U32(1).Chaine("AM").U32(0).U32(1)},
        {u"SEQUENCEGRILLE", PVQ_BRIVEL, {22, 0, 0, 0}, Octets().U32(1).Chaine("A").U8(1).U8(1)},
    };
    for (const Coupe& k : coupes) {
        SCOPED_TRACE(ToUtf8(k.Table) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai d;
        VersionEssai(d, k.Produit, k.Version);
        EXPECT_THROW(LireSection(d, k.Table, Section({TBytes(k.Article.begin(), k.Article.end() - 1)}, true)),
                     EExceptionNet);
    }
}

TEST(NetTablesSequences, OnlyAnEmptyTableReceivesTheTenPredefinedSlots) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai a;
    a.Creer(dossier.Nom("predefinies.tlx"));
    TBaseXiBrvEssai& A = *a.BaseXi;
    TXiSequenceAbsence& slots = *A.XiSequenceAbsence();
    ASSERT_EQ(slots.NombreArticles(), 10u);
    const char16_t* codes[] = {u"M1", u"M2", u"M3", u"M4", u"M5", u"S0", u"S1", u"S2", u"S3", u"S4"};
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(ToUtf8(codes[i]));
        const uint32_t numero = slots.SequenceDeCode(codes[i]);
        ASSERT_NE(numero, 0u);
        const TypeSequenceAbsence s = slots.GetArticleExistant(numero)->Contenu();
        EXPECT_EQ(s.OrigineCreation, TypeOrigineCreationSequenceAbsence(i + 1));
        EXPECT_EQ(s.GenreSequence, i < 5 ? SeqMatin : SeqSoir);
    }
    EXPECT_EQ(slots.GetArticleExistant(slots.SequenceDeCode(u"M1"))->Contenu().ChaineHeureFin, u"09H00");

    slots.Vider();
    TypeSequenceAbsence seul;
    slots.RemplirArticleDefaut(seul);
    seul.CodeSequence = u"X";
    slots.CreerArticle(seul);
    A.CreerArticlesInitiaux(ClassOf<TXiSequenceAbsence>(), false);
    EXPECT_EQ(slots.NombreArticles(), 1u);
    slots.Vider();
    A.CreerArticlesInitiaux(ClassOf<TXiSequenceAbsence>(), false);
    EXPECT_EQ(slots.NombreArticles(), 10u);
}

} // namespace
