// The stored council sessions: the record field by field and read back, the short label of
// this product's bases before 20 with a new session's flag, a missing marking period reported,
// the layouts per product and broken sections. Marking periods are referenced by ident: the
// reading base holds the period beforehand.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_SessionConseil.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// A couple read as a base of that product and version, holding one marking period: its ident.
uint32_t PeriodeSessionEssai(TCoupleBrvEssai& C, TypeProduitVeltrane AProduit, const TypeVersion& AVersion) {
    VersionEssai(C, AProduit, AVersion);
    TXiPeriodeNotation& periodes = *C.BaseXi->XiPeriodeNotation();
    TypePeriodeNotation periode;
    periodes.RemplirArticleDefaut(periode);
    periode.Libelle = u"Conseils T1";
    return periodes.IdentDeNumero(periodes.CreerArticle(periode));
}

Octets SessionCouranteEssai(uint32_t AIdent, std::string_view ALibelle, uint32_t APeriode, bool AProfs) {
    Octets o;
    o.U32(AIdent).Chaine(ALibelle).F64(46010.0).F64(46014.5);
    for (uint32_t v : {16u, 2u, 4u, 5u, 20u, 2u}) o.U32(v);
    o.U32(APeriode).U32(12).U8(AProfs ? 1 : 0);
    return o;
}

TEST(NetTablesSessionsConseil, TheCurrentRecordIsReadAndWrittenByteForByte) {
    TCoupleBrvEssai c;
    const uint32_t periode = PeriodeSessionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    const Octets o = SessionCouranteEssai(7, "Conseils du 1er trimestre", periode, false);
    EXPECT_EQ(Arbre(LireSection(c, u"SESSIONCONSEIL", Section({o}, true)).get()), u"nil");
    TXiSessionConseil& sessions = *c.BaseXi->XiSessionConseil();
    const uint32_t numero = sessions.NumeroDeIdent(7);
    const TypeSessionConseil lue = sessions.GetArticleExistant(numero)->Contenu();
    EXPECT_EQ(lue.Libelle, u"Conseils du 1er trimestre");
    EXPECT_EQ(double(lue.DateDebut), 46010.0);
    EXPECT_EQ(double(lue.DateFin), 46014.5);
    EXPECT_EQ(lue.PlaceRelativeATlx, 16u);
    EXPECT_EQ(lue.PlacesParSequence, 2u);
    EXPECT_EQ(lue.DureeParJour, 4u);
    EXPECT_EQ(lue.JoursDansSession, 5u);
    EXPECT_EQ(lue.PlacesDansSession, 20u);
    EXPECT_EQ(lue.DureeParDefaut, 2u);
    EXPECT_EQ(lue.NumeroPeriodeNotation, c.BaseXi->XiPeriodeNotation()->NumeroDeIdent(periode));
    EXPECT_EQ(lue.NbMaxConseils, 12u);
    EXPECT_FALSE(lue.ProfsObligatoiresSurAjoutConseil);

    auto& net = CoucheDe<TNetSessionConseil>(*c.Net->GetNetTableParNom(u"SESSIONCONSEIL"));
    TypeNetSessionConseil stocke;
    ComPtr<IResultat> erreur;
    net.ArticleVersStocke(lue, stocke, 1, numero, erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(stocke), TBytes(o));
}

// Before 20 this product stored a short label and no flag: the session keeps a new one's. A
// period that is not in the base is reported and left empty; the session is kept.
TEST(NetTablesSessionsConseil, OlderSessionsAndMissingPeriods) {
    TCoupleBrvEssai c;
    const uint32_t periode = PeriodeSessionEssai(c, PVQ_TLX, {19, 0, 0, 0});
    auto ancienne = [&](uint32_t AIdent, std::string_view ALibelle, uint32_t APeriode) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 20, ALibelle);
        o.F64(46010.0).F64(46012.0);
        for (uint32_t v : {16u, 2u, 4u, 3u, 12u, 2u}) o.U32(v);
        o.U32(APeriode).U32(0);
        return TBytes(o);
    };
    const ComPtr<IResultat> resultat = LireSection(
        c, u"SESSIONCONSEIL", Section({ancienne(3, "Conseils T1", periode), ancienne(4, "Sans periode", periode + 40)}, true));
    EXPECT_NE(resultat, nullptr);
    TXiSessionConseil& sessions = *c.BaseXi->XiSessionConseil();
    const TypeSessionConseil lue = sessions.GetArticleExistant(sessions.NumeroDeIdent(3))->Contenu();
    EXPECT_EQ(lue.Libelle, u"Conseils T1");
    EXPECT_EQ(lue.JoursDansSession, 3u);
    EXPECT_EQ(lue.NumeroPeriodeNotation, c.BaseXi->XiPeriodeNotation()->NumeroDeIdent(periode));
    EXPECT_TRUE(lue.ProfsObligatoiresSurAjoutConseil);
    const TypeSessionConseil sans = sessions.GetArticleExistant(sessions.NumeroDeIdent(4))->Contenu();
    EXPECT_EQ(sans.Libelle, u"Sans periode");
    EXPECT_EQ(sans.NumeroPeriodeNotation, 0u);
}

TEST(NetTablesSessionsConseil, FactoriesPickTheLayoutAndBrokenSectionsFail) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Classe;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, "TNetSessionConseilTlxAvantBrivel"},
        {PVQ_TLX, {19, 9, 0, 0}, "TNetSessionConseilTlxAvantBrivel"},
        {PVQ_TLX, {20, 0, 0, 0}, "TNetSessionConseil"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, "TNetSessionConseil"},
        {PVQ_VARENTA, {19, 0, 0, 0}, "-"},
        {PVQ_VARENTA, {21, 0, 0, 0}, "TNetSessionConseil"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"SESSIONCONSEIL"), k.Classe);
    }
    Octets courte;
    courte.U32(3);
    ChaineCourte(courte, 20, "T1").F64(46010.0);
    Octets longue;
    longue.U32(3).I32(0x7FFFFFF0).Texte("T1");
    struct Rupture {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const TBytes session = SessionCouranteEssai(7, "T1", 1, true);
    const Rupture ruptures[] = {
        {"cut short", PVQ_BRIVEL, {22, 0, 0, 0}, Section({TBytes(session.begin(), session.end() - 1)}, true)},
        {"label beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, Section({longue}, true)},
        {"negative count", PVQ_BRIVEL, {22, 0, 0, 0}, stockes_essai::SectionCompteEssai(-2, {session})},
        {"counted beyond", PVQ_BRIVEL, {22, 0, 0, 0}, Section({session}, true, 0x7FFFFFFF)},
        {"older session cut short", PVQ_TLX, {19, 0, 0, 0}, Section({courte}, true)},
    };
    for (const Rupture& k : ruptures) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, u"SESSIONCONSEIL", k.Contenu), EExceptionNet);
    }
}

} // namespace
