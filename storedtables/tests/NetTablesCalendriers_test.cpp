// The stored alternations, calendars and teacher constraint sets: layouts chosen by product and
// version, the older layouts read back, the five predefined alternations in exact bytes.

#include "data/persistence/ExceptionNet.h"
#include "storage/NetParametresBase.h"
#include "storedtables/tables/NetTableBrv_Alternance.h"
#include "storedtables/tables/NetTableBrv_Calendrier.h"
#include "storedtables/tables/NetTableBrv_ContraintesProfesseur.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TXiAlternance& AlternancesEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiAlternance();
}

// A week set as its 8 stored bytes: weeks 1 to 52, then the emptiness byte.
Octets& DomaineAnnee(Octets& O) {
    return O.U8(0xFE).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x1F).U8(0);
}

TEST(NetTablesCalendriers, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Alternance; // nil: not stored
        const TClassInfo* Calendrier;
        bool Contraintes;
    };
    const Cas cas[] = {
        {PVQ_TLX,
         {15, 9, 9, 9},
         &TNetAlternanceTlxAvant1600::ClassInfo,
         &TNetCalendrierBrvAvant2000::ClassInfo,
         false},
        {PVQ_TLX,
         {16, 0, 0, 0},
         &TNetAlternanceBrvAvant2000::ClassInfo,
         &TNetCalendrierBrvAvant2000::ClassInfo,
         true},
        {PVQ_TLX, {20, 0, 0, 0}, &TNetAlternance::ClassInfo, &TNetCalendrier::ClassInfo, true},
        {PVQ_BRIVEL, {19, 9, 0, 0}, nullptr, nullptr, false},
        {PVQ_BRIVEL, {20, 0, 0, 0}, &TNetAlternance::ClassInfo, &TNetCalendrier::ClassInfo, true},
        {PVQ_VARENTA, {11, 9, 0, 0}, nullptr, nullptr, false},
        {PVQ_VARENTA,
         {12, 0, 0, 0},
         &TNetAlternanceBrvAvant2000::ClassInfo,
         &TNetCalendrierBrvAvant2000::ClassInfo,
         true},
        {PVQ_CSTEST,
         {3, 0, 0, 0},
         &TNetAlternanceBrvAvant2000::ClassInfo,
         &TNetCalendrierBrvAvant2000::ClassInfo,
         true},
    };
    TCoupleBrvEssai c;
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* alternance = c.Net->GetNetTableParNom(u"ALTERNANCE");
        TNetXi* calendrier = c.Net->GetNetTableParNom(u"CALENDRIER");
        EXPECT_EQ(alternance ? alternance->ClassType() : nullptr, k.Alternance);
        EXPECT_EQ(calendrier ? calendrier->ClassType() : nullptr, k.Calendrier);
        EXPECT_EQ(c.Net->GetNetTableParNom(u"CONTRAINTESPROFESSEUR") != nullptr, k.Contraintes);
    }
}

// The oldest alternations have no origin: it comes from the code, in the country's words.
TEST(NetTablesCalendriers, TheOriginOfAnOldAlternationComesFromItsCode) {
    struct Cas {
        const char16_t* Code;
        uint32_t Numerateur;
        TypePaysDistribution Pays;
        TypeOrigineCreationAlternance Origine;
    };
    const Cas cas[] = {
        {u"q1", 19, FRANCE, OCA_Pre_Q1},          {u"A", 19, PAYSBAS, OCA_Pre_Q1},
        {u"A", 19, FRANCE, OCA_Utilisateur},      {u"S", 37, ITALIE, OCA_Pre_H},
        {u"QD2", 19, ITALIE, OCA_PreSiSem_S2},    {u"w1", 19, ANGLETERRE, OCA_PreSiSem_S1},
        {u"S1", 19, ANGLETERRE, OCA_Utilisateur}, {u"", 0, MAROC, OCA_Vide},
        {u"t23", 10, PAYSBAS, OCA_PreSiTrim_T23}, {u"F12", 0, FRANCE, OCA_Expl_Hebdo},
        {u"F12", 1, FRANCE, OCA_Utilisateur},     {u"12", 1, FRANCE, OCA_Expl_Hebdo},
        {u"12", 0, FRANCE, OCA_Utilisateur},      {u"F53", 0, FRANCE, OCA_Utilisateur},
        {u"F52", 0, FRANCE, OCA_Expl_Hebdo},      {u"Groupe", 3, FRANCE, OCA_Utilisateur},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(TNetAlternanceTlxAvant1600::OrigineDepuisCode(k.Code, k.Numerateur, k.Pays), k.Origine)
            << ToUtf8(k.Code) << " " << k.Numerateur << " " << int(k.Pays);
}

TEST(NetTablesCalendriers, OlderAlternationsAndCalendarsAreRead) {
    // This product before 16: no canaries, no origin; the distribution country's codes.
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
        auto alternance = [](uint32_t AIdent, std::string_view ACode, uint32_t ANumerateur,
                             uint8_t AFrequences) {
            Octets o;
            o.U32(AIdent);
            ChaineCourte(o, 3, ACode).U32(ANumerateur).U8(AFrequences);
            return TBytes(DomaineAnnee(o));
        };
        EXPECT_EQ(Arbre(LireSection(c, u"ALTERNANCE",
                                    Section({alternance(2, "a", 19, 0x02), alternance(3, "F7", 0, 0x01),
                                             alternance(4, "Bio", 5, 0x01)},
                                            false))
                            .get()),
                  u"nil");
        const TypeAlternance a =
            AlternancesEssai(c).GetArticleExistant(AlternancesEssai(c).NumeroDeIdent(2))->Contenu();
        EXPECT_EQ(a.Code, u"a");
        EXPECT_EQ(a.OrigineCreation, OCA_Pre_Q1); // "A" in the Netherlands
        EXPECT_EQ(a.Numerateur, 19u);
        EXPECT_TRUE(a.ChoixFrequence.Contains(QZ1));
        EXPECT_TRUE(a.DomaineAlternance.Contient(52));
        EXPECT_EQ(AlternancesEssai(c)
                      .GetArticleExistant(AlternancesEssai(c).NumeroDeIdent(3))
                      ->Contenu()
                      .OrigineCreation,
                  OCA_Expl_Hebdo);
        EXPECT_EQ(AlternancesEssai(c)
                      .GetArticleExistant(AlternancesEssai(c).NumeroDeIdent(4))
                      ->Contenu()
                      .OrigineCreation,
                  OCA_Utilisateur);
    }
    // Bases before 20: short strings, with the origin.
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        Octets alternance;
        alternance.U32(6).U8(OCA_PreSiTrim_T2);
        ChaineCourte(alternance, 3, "T2").U32(12).U8(0x01);
        DomaineAnnee(alternance);
        EXPECT_EQ(Arbre(LireSection(c, u"ALTERNANCE", Section({alternance}, true)).get()), u"nil");
        const TypeAlternance a =
            AlternancesEssai(c).GetArticleExistant(AlternancesEssai(c).NumeroDeIdent(6))->Contenu();
        EXPECT_EQ(a.Code, u"T2");
        EXPECT_EQ(a.OrigineCreation, OCA_PreSiTrim_T2);
        Octets calendrier;
        calendrier.U32(2);
        ChaineCourte(calendrier, 25, "Trimestres").U8(uint8_t(TypeModeleCalendrier::Trimestriel)).U32(1);
        EXPECT_EQ(Arbre(LireSection(c, u"CALENDRIER", Section({calendrier}, true)).get()), u"nil");
        TXiCalendrier& calendriers = *c.BaseXi->XiCalendrier();
        const TypeCalendrier lu = calendriers.GetArticleExistant(calendriers.NumeroDeIdent(2))->Contenu();
        EXPECT_EQ(lu.Libelle, u"Trimestres");
        EXPECT_EQ(lu.ModeleCalendrier, TypeModeleCalendrier::Trimestriel);
        EXPECT_EQ(lu.Rang, 1u);
    }
}

TEST(NetTablesCalendriers, BrokenSectionsFailTheRead) {
    Octets alternance15;
    alternance15.U32(2);
    ChaineCourte(alternance15, 3, "H").U32(37).U8(1);
    DomaineAnnee(alternance15);
    Octets calendrier19;
    calendrier19.U32(2);
    ChaineCourte(calendrier19, 25, "Semestres").U8(1).U32(1);
    Octets contraintes;
    contraintes.U32(1).U8(0);
    for (int i = 0; i < 11; ++i) contraintes.U32(uint32_t(i));
    contraintes.U8(0x1F);
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    auto tronque = [](const TBytes& A, size_t N) { return TBytes(A.begin(), A.end() - std::ptrdiff_t(N)); };
    const Cas cas[] = {
        {"alternation cut short",
         PVQ_TLX,
         {15, 0, 0, 0},
         u"ALTERNANCE",
         Section({tronque(alternance15, 1)}, false)},
        {"alternations counted beyond",
         PVQ_TLX,
         {15, 0, 0, 0},
         u"ALTERNANCE",
         Section({alternance15}, false, 3)},
        {"calendar cut in its label",
         PVQ_VARENTA,
         {19, 0, 0, 0},
         u"CALENDRIER",
         Section({tronque(calendrier19, 20)}, true)},
        {"calendars counted beyond",
         PVQ_VARENTA,
         {19, 0, 0, 0},
         u"CALENDRIER",
         Section({calendrier19}, true, 0x7FFFFFFF)},
        {"constraints cut short",
         PVQ_BRIVEL,
         {22, 0, 0, 0},
         u"CONTRAINTESPROFESSEUR",
         Section({tronque(contraintes, 1)}, true)},
        {"a broken canary",
         PVQ_BRIVEL,
         {22, 0, 0, 0},
         u"CONTRAINTESPROFESSEUR",
         Octets().U32(1).I32(1).U32(0x12345678).Bloc(contraintes)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

// A new base of 37 weeks: the five predefined alternations, in their order, every week and the
// fortnights counting (37 + 1) div 2 weeks.
TEST(NetTablesCalendriers, TheAlternationsOfANewBaseHaveTheirExactBytes) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("semaines.tlx");
    TCoupleBrvEssai a;
    a.Net->InitialiserBaseVide(
        TInitialiseurBase(nullptr,
                          [](void*, TNetBase* ANetBase) {
                              ParametresDeClasse<TParametresAnnee>(ANetBase->BaseXi())->SetNombreSemaines(37);
                          }),
        false);
    a.Net->CreerFichier(nom, {2}, nullptr);
    auto alternance = [](Octets& O, uint32_t AIdent, TypeOrigineCreationAlternance AOrigine,
                         std::string_view ACode, uint32_t ANumerateur, uint8_t AFrequences, bool AAnnee) {
        O.U32(0x69547241).U32(AIdent).U8(AOrigine).Chaine(ACode).U32(ANumerateur).U8(AFrequences);
        if (AAnnee)
            DomaineAnnee(O);
        else
            O.Zeros(8);
    };
    Octets contenu;
    contenu.U32(5).I32(5);
    alternance(contenu, 1, OCA_Vide, "", 0, 0x01, false);
    alternance(contenu, 2, OCA_Pre_H, "H", 37, 0x01, true);
    alternance(contenu, 3, OCA_Pre_Q, "Q", 19, 0x06, true);
    alternance(contenu, 4, OCA_Pre_Q1, "Q1", 19, 0x02, true);
    alternance(contenu, 5, OCA_Pre_Q2, "Q2", 19, 0x04, true);
    const TBytes attendu = Octets()
                               .Chaine("DATA")
                               .Chaine("ALTERNANCE")
                               .Chaine("TNetAlternance")
                               .I32(int32_t(contenu.B.size()))
                               .Bloc(contenu);
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"ALTERNANCE"), attendu);
    for (TypeOrigineCreationAlternance origine : TXiAlternance::OriginesInitiales)
        EXPECT_EQ(AlternancesEssai(a).IdentDeNumero(AlternancesEssai(a).NumeroAlternancePredefinie(origine)),
                  uint32_t(origine));
}

// A predefined alternation that cannot be made (a user's alternation holds its code) leaves
// that one unregistered; the others are made.
TEST(NetTablesCalendriers, ARefusedPredefinedAlternationLeavesTheOthers) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TXiAlternance& alternances = AlternancesEssai(c);
    alternances.Vider();
    TypeAlternance h;
    alternances.RemplirArticleDefaut(h);
    h.Code = u"H";
    alternances.CreerArticle(h);
    c.BaseXi->CreerArticlesInitiaux(ClassOf<TXiAlternance>(), false);
    EXPECT_EQ(alternances.NumeroAlternancePredefinie(OCA_Pre_H), 0u);
    EXPECT_NE(alternances.NumeroAlternancePredefinie(OCA_Pre_Q2), 0u);
    EXPECT_EQ(alternances.NombreArticles(), 5u);
}

} // namespace
