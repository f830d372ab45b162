// The history of a base: the sentences of its operations, the dates and the applications of
// its hints, and the frame that lists the log newest first.

#include "tables/remaining/TableBrv_InformationBase.h"
#include "ui/administration/FrameInformationBase.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqSkinPanel.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

std::string U8(const String& ATexte) {
    return ToUtf8(ATexte);
}

TypeInfoBaseVersion Version(uint32_t AMajeure) {
    TypeInfoBaseVersion v{};
    v.NomApplication = String(u"TLX");
    v.NoVersion = AMajeure;
    v.NoSousVersion = 0;
    v.NoRelease = 1;
    v.NoSousRelease = 2;
    return v;
}

uint32_t Ajouter(TXiInformationBase& ATable, double ADate, TypeInfoBaseOperation AOperation,
                 const String& ATitre = {}) {
    TypeInformationBase r{};
    ATable.RemplirArticleDefaut(r);
    r.Date = TDateTime(ADate);
    r.Operation = AOperation;
    r.ApplicationInfo.Modifier([&](TypeInfoBaseApplication& AApplication) { AApplication.TitreApplication = ATitre; });
    return ATable.CreerArticle(r);
}

} // namespace

TEST(InformationBaseTextes, TheSentenceOfAnOperation) {
    const String echec = textes_information_base::SEchec;
    // A failed conversion: the prefix, the text, the version it started from, the complement.
    const String conversion = TexteOperation(IBO_Conversion, IBR_Echec, u"disque plein", Version(5));
    EXPECT_EQ(U8(conversion.substr(0, echec.size() + 22)), U8(echec + u"Conversion de la base "));
    EXPECT_NE(conversion.find(u"5"), String::npos);
    EXPECT_EQ(U8(conversion.substr(conversion.size() - 13)), " disque plein");
    struct Cas {
        TypeInfoBaseOperation Operation;
        TypeInfoBaseResultatOperation Resultat;
        const char16_t* Complement;
        uint32_t Majeure;
        const char16_t* Attendu;
    } cas[] = {
        // No version number: nothing appended, even for a conversion.
        {IBO_Conversion, IBR_Ok, u"", 0, u"Conversion de la base"},
        // The version only for a creation from an older base or a conversion.
        {IBO_Fusion, IBR_Ok, u"", 5, u"Fusion de base"},
        {IBO_ImportAutreBase, IBR_Ok, u"2025", 0,
         u"Récupération de données à partir d'une base de l'année  2025"},
        {IBO_OptimisationPermanence, IBR_Echec, u"", 0,
         u" Echec de l'opération :Optimisation des permanences"},
        {IBO_ImportSCOMajEtNouveauxEtAppartenance, IBR_Ok, u"", 0,
         u"Mise à jour, récupération des élèves et de leur appartenance aux groupes depuis SIECLE"},
        // A value outside the list leaves the space.
        {TypeInfoBaseOperation(200), IBR_Ok, u"", 0, u" "},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(U8(TexteOperation(c.Operation, c.Resultat, c.Complement, Version(c.Majeure))),
                  U8(c.Attendu))
            << int(c.Operation);
    const String ancienne = TexteOperation(IBO_CreationDepuisAncienneBase, IBR_Ok, u"", Version(4));
    EXPECT_GT(ancienne.size(), String(u"Création de la base à partir d'une ancienne base ").size());
}

TEST(InformationBaseTextes, DatesAndApplications) {
    EXPECT_EQ(U8(TexteDate(TDateTime(0))), "");
    EXPECT_EQ(U8(TexteDate(TDateTime(-3))), "");
    // 5 November 2001, 14:30.
    EXPECT_EQ(U8(TexteDate(TDateTime(37200 + 14.5 / 24))), "05/11/2001 14:30");
    TypeInfoBaseApplication application{};
    EXPECT_EQ(U8(TexteApplication(application)), "");
    application.TitreApplication = String(u"TLX 2026");
    EXPECT_EQ(U8(TexteApplication(application)), "Effectué avec TLX 2026");
}

TEST(FrameBrvInformationBase, ListsTheLogNewestFirstWithItsHintsAndWidensItsSentences) {
    TXiInformationBase vide;
    TFrameBrvInformationBase sansLignes(nullptr, QStringLiteral("Opérations effectuées sur la base"), &vide);
    EXPECT_EQ(sansLignes.ListeOperations()->NombreLignes(), 0);
    EXPECT_FALSE(sansLignes.ListeOperationsSurAutoriserHint(1, QStringLiteral("2")));
    EXPECT_TRUE(sansLignes.ListeOperationsSurAccederHint(1, QStringLiteral("2")).isEmpty());

    TXiInformationBase table;
    Ajouter(table, 100, IBO_Creation, u"TLX 2026");
    Ajouter(table, 300, IBO_ImportTLXAuto);
    Ajouter(table, 200, IBO_Fusion, u"TLX 2026");
    TFrameBrvInformationBase frame(nullptr, QStringLiteral("Opérations effectuées sur la base"), &table);
    EXPECT_EQ(frame.LabelTitreHistorique()->text(), QStringLiteral("Opérations effectuées sur la base"));
    EXPECT_TRUE(frame.LabelTitreHistorique()->font().bold());
    ASSERT_EQ(frame.ListeOperations()->NombreLignes(), 3);
    // Line 1 the newest: the automatic import, made by no named application.
    EXPECT_FALSE(frame.ListeOperationsSurAutoriserHint(1, QStringLiteral("1")));
    EXPECT_TRUE(frame.ListeOperationsSurAutoriserHint(1, QStringLiteral("Image")));
    EXPECT_TRUE(frame.ListeOperationsSurAutoriserHint(1, QStringLiteral("2")));
    EXPECT_EQ(frame.ListeOperationsSurAccederHint(1, QStringLiteral("Image")),
              QStringLiteral("Opération automatique"));
    EXPECT_EQ(frame.ListeOperationsSurAccederHint(1, QStringLiteral("2")),
              QStringLiteral("Récupération automatique des données depuis TLX"));
    EXPECT_TRUE(frame.ListeOperationsSurAutoriserHint(2, QStringLiteral("1")));
    EXPECT_EQ(frame.ListeOperationsSurAccederHint(2, QStringLiteral("1")),
              QStringLiteral("Effectué avec TLX 2026"));
    EXPECT_EQ(frame.ListeOperationsSurAccederHint(2, QStringLiteral("Image")),
              QStringLiteral("Opération manuelle"));
    EXPECT_EQ(frame.ListeOperationsSurAccederHint(3, QStringLiteral("2")),
              QStringLiteral("Création de la base vide"));
    EXPECT_FALSE(frame.ListeOperationsSurAutoriserHint(4, QStringLiteral("2")));

    // The sentence column takes the spare width, never less than 200.
    const int32_t phrase = frame.ListeOperations()->GetNumColParNom(QStringLiteral("2"));
    frame.show();
    frame.resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(frame.ListeOperations()->GetLargeurColParNum(phrase), 200);
    frame.resize(900, 300);
    QApplication::processEvents();
    EXPECT_GT(frame.ListeOperations()->GetLargeurColParNum(phrase), 600);
    EXPECT_EQ(frame.ListeOperations()->width(), frame.PanelHistorique()->width());
    EXPECT_EQ(frame.PanelHistorique()->x(), 5);
}
