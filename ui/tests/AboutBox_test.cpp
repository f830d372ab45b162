// The "A propos" box about a base: the lines its modes show, the comment it sends back when
// validated (and only then), the open base told of a changed comment when the box hides, and
// the check box that decides whether the save as shows the box first.

#include "ui/controls/VqbsSkinButton.h"
#include "ui/principale/AboutBox.h"
#include "foundation/product/TypesProduit.h"
#include "foundation/product/PaysDistribution.h"
#include "ui/principale/ContactVeltrane.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A base face over a file of the size given, its comment and service calls noted.
struct TBaseAProposEssai {
    QTemporaryDir Dossier;
    QString Fichier;
    QStringList Envoyes;
    int Notifications = 0;
    bool Refuser = false;

    explicit TBaseAProposEssai(qint64 ATaille = 10) {
        Fichier = Dossier.filePath(QStringLiteral("College.tlx"));
        QFile f(Fichier);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(ATaille, 'x'));
    }
    TDonneesAProposBase Donnees(const QString& ACommentaire = QStringLiteral("Base de l'année")) {
        TDonneesAProposBase d;
        d.Fichier = Fichier;
        d.Version = QStringLiteral("22.0.1.11");
        d.Commentaire = ACommentaire;
        d.ModifierCommentaire = [this](const QString& ACommentaire) {
            Envoyes << ACommentaire;
            if (Refuser) throw std::runtime_error("refusé");
        };
        d.NotifierModification = [this] { ++Notifications; };
        return d;
    }
};

QString TexteLabel(QWidget* ABoite, const char* ANom) {
    auto* label = ABoite->findChild<QLabel*>(QLatin1String(ANom));
    return label ? label->text() : QStringLiteral("<absent>");
}

void Fermer(QPointer<TAboutBox>& ABoite) {
    if (ABoite) ABoite->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(AboutBoxBase, TheModesShowTheVersionAndTheFileDetailsAsTheyShould) {
    const struct {
        int Mode;
        qint64 Taille;
        const char* TexteTaille; // null: no size line
    } cas[] = {{1, 1023, "1023"}, {1, 1024, "2 Ko"}, {1, 185000, "181 Ko"}, {2, 185000, nullptr}};
    for (const auto& c : cas) {
        TBaseAProposEssai base(c.Taille);
        QPointer<TAboutBox> boite = TAboutBox::MontrerBase(nullptr, base.Donnees(), c.Mode);
        EXPECT_EQ(TexteLabel(boite, "Label3"), QStringLiteral("Version de la base :"));
        EXPECT_EQ(TexteLabel(boite, "Label10"), QStringLiteral("22.0.1.11"));
        EXPECT_EQ(boite->MemoApropos()->toPlainText(), QStringLiteral("Base de l'année"));
        const QString nom = boite->NomDeLaBase()->text().remove(QChar(0x200B));
        if (c.TexteTaille) {
            EXPECT_EQ(nom, base.Fichier);
            EXPECT_EQ(TexteLabel(boite, "Label13"), QString::fromUtf8(c.TexteTaille)) << c.Taille;
            EXPECT_FALSE(TexteLabel(boite, "Label11").isEmpty());
        } else {
            EXPECT_EQ(nom, QStringLiteral("College.tlx")) << "mode 2: the name without its folder";
            EXPECT_EQ(TexteLabel(boite, "Label11"), QStringLiteral("<absent>"));
            EXPECT_EQ(TexteLabel(boite, "Label13"), QStringLiteral("<absent>"));
        }
        Fermer(boite);
    }
}

TEST(AboutBoxBase, OkSendsTheCommentAndAChangedOneIsNotifiedWhenTheBoxHides) {
    AfficherAProposAvantEnregistrerSous = false;
    {
        // Validated with a new comment: sent, then the base told.
        TBaseAProposEssai base;
        QPointer<TAboutBox> boite = TAboutBox::MontrerBase(nullptr, base.Donnees());
        EXPECT_EQ(CommentaireInitial, QStringLiteral("Base de l'année"));
        boite->MemoApropos()->setPlainText(QStringLiteral("Semestre 2"));
        boite->BtnOk()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(boite);
        EXPECT_EQ(base.Envoyes, QStringList{QStringLiteral("Semestre 2")});
        EXPECT_EQ(base.Notifications, 1);
    }
    {
        // Validated unchanged: sent as it is, nothing notified.
        TBaseAProposEssai base;
        QPointer<TAboutBox> boite = TAboutBox::MontrerBase(nullptr, base.Donnees());
        boite->BtnOk()->click();
        EXPECT_EQ(base.Envoyes, QStringList{QStringLiteral("Base de l'année")});
        EXPECT_EQ(base.Notifications, 0);
        Fermer(boite);
    }
    {
        // Closed by the title bar's button: nothing sent.
        TBaseAProposEssai base;
        QPointer<TAboutBox> boite = TAboutBox::MontrerBase(nullptr, base.Donnees());
        Fermer(boite);
        EXPECT_TRUE(base.Envoyes.isEmpty());
    }
    {
        // A refusing base: the box closes all the same.
        TBaseAProposEssai base;
        base.Refuser = true;
        QPointer<TAboutBox> boite = TAboutBox::MontrerBase(nullptr, base.Donnees());
        boite->MemoApropos()->setPlainText(QStringLiteral("Refusé"));
        boite->BtnOk()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(boite);
        EXPECT_EQ(base.Envoyes.size(), 1);
    }
}

TEST(AboutBoxBase, TheCommentKeepsAtMost255Characters) {
    TBaseAProposEssai base;
    QPointer<TAboutBox> boite = TAboutBox::MontrerBase(nullptr, base.Donnees(QString(300, QLatin1Char('a'))));
    EXPECT_EQ(boite->MemoApropos()->toPlainText().size(), 255) << "a longer stored comment is cut";
    boite->MemoApropos()->setPlainText(QString(250, QLatin1Char('b')));
    boite->MemoApropos()->setFocus();
    boite->MemoApropos()->moveCursor(QTextCursor::End);
    QTest::keyClicks(boite->MemoApropos(), QStringLiteral("cdefghij"));
    EXPECT_EQ(boite->MemoApropos()->toPlainText(), QString(250, QLatin1Char('b')) + QStringLiteral("cdefg"));
    boite->BtnOk()->click();
    ASSERT_EQ(base.Envoyes.size(), 1);
    EXPECT_EQ(base.Envoyes.front().size(), 255);
    Fermer(boite);
}

TEST(AboutBoxBase, TheCheckBoxDecidesWhetherTheSaveAsShowsTheBoxFirst) {
    AfficherAProposAvantEnregistrerSous = false;
    TBaseAProposEssai base;
    QPointer<TAboutBox> boite = TAboutBox::MontrerBase(nullptr, base.Donnees());
    ASSERT_TRUE(boite->CheckBoxAfficherAPropos()->isChecked()) << "hidden before a save as at start";
    EXPECT_EQ(boite->CheckBoxAfficherAPropos()->text(),
              QStringLiteral("Masquer cette fenêtre lors d'un \"Enregistrer sous\""));
    boite->CheckBoxAfficherAPropos()->click();
    EXPECT_FALSE(AfficherAProposAvantEnregistrerSous) << "taken when validated only";
    boite->BtnOk()->click();
    EXPECT_TRUE(AfficherAProposAvantEnregistrerSous);
    Fermer(boite);

    // The next box shows the choice made; ticked again and validated, the save as goes straight on.
    boite = TAboutBox::MontrerBase(nullptr, base.Donnees());
    EXPECT_FALSE(boite->CheckBoxAfficherAPropos()->isChecked());
    boite->CheckBoxAfficherAPropos()->click();
    boite->BtnOk()->click();
    EXPECT_FALSE(AfficherAProposAvantEnregistrerSous);
    Fermer(boite);
}

TEST(AboutBoxBase, TheModalFaceWaitsUntilClosedAndNeedsASource) {
    DefinirDonneesAProposBase({});
    TAboutBox::MontrerBaseModale(nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no source: no box";

    TBaseAProposEssai base;
    DefinirDonneesAProposBase([&base] { return base.Donnees(); });
    bool vue = false;
    QTimer::singleShot(0, [&vue] {
        auto* boite = dynamic_cast<TAboutBox*>(QApplication::activeModalWidget());
        vue = boite && boite->ModeAPropos() == 1;
        if (boite) boite->BtnOk()->click();
    });
    TAboutBox::MontrerBaseModale(nullptr);
    DefinirDonneesAProposBase({});
    EXPECT_TRUE(vue);
    EXPECT_EQ(base.Envoyes.size(), 1) << "back once the box is closed";
}

TEST(AboutBoxProduit, TheProductFaceShowsTheMakersContactAndItsAddressOpensAMail) {
    QStringList ouverts;
    const auto ouvrir = OuvrirLienAPropos;
    OuvrirLienAPropos = [&](const QString& ALien) { ouverts << ALien; };
    QPointer<TAboutBox> boite = TAboutBox::Montrer(nullptr);
    EXPECT_EQ(boite->Caption(), QStringLiteral("A propos"));
    EXPECT_EQ(TexteLabel(boite, "Commentaires"), QStringLiteral("Pour toute information, veuillez contacter :"));
    EXPECT_EQ(TexteLabel(boite, "Societe"), QStringLiteral("VELTRANE"));
    EXPECT_EQ(TexteLabel(boite, "LabelMail"), QStringLiteral("E-mail :"));
    EXPECT_EQ(TexteLabel(boite, "LabelEMail"), QStringLiteral("assistance@veltrane.fr"));
    // A line without a value is not shown, nor its caption.
    for (const char* absent : {"LabelAdresse1", "LabelAdresse2", "LabelTelephone", "LabelFax", "LabelSiteWeb"})
        EXPECT_EQ(TexteLabel(boite, absent), QStringLiteral("<absent>")) << absent;
    EXPECT_FALSE(boite->findChild<QWidget*>(QStringLiteral("PanelProposBase")));
    QTest::mouseClick(boite->findChild<QLabel*>(QStringLiteral("LabelEMail")), Qt::LeftButton);
    EXPECT_EQ(ouverts, QStringList{QStringLiteral("mailto:assistance@veltrane.fr")});
    OuvrirLienAPropos = ouvrir;
    Fermer(boite);
}

// The contact by distribution country: the head office, its Italian office or a distributor;
// a country without one leaves the record empty.
TEST(AboutBoxProduit, TheContactIsTheDistributionCountrys) {
    struct {
        TypePaysDistribution Pays;
        const char16_t* Nom;
        const char16_t* Adresse2;
        const char16_t* Tlx;
        const char16_t* Stelvar;
    } cas[] = {
        {FRANCE, SNomVeltrane, u"", SAdresseAssistance, SAdresseAssistance},
        {SUISSE, SNomVeltrane, u"Suisse", SAdresseAssistance, SAdresseAssistance},
        {MAROC, SNomVeltrane, u"Maroc", SAdresseAssistance, SAdresseAssistance},
        {ITALIE, SNomVeltraneItalie, u"", u"", u""},
        {BELGIQUE, SNomDistributeurBelgique, u"", u"", SAdresseAssistance},
        {PAYSBAS, SNomDistributeurPaysBas, u"", u"", SAdresseAssistance},
        {TypePaysDistribution(40), u"", u"", u"", u""},
    };
    for (const auto& c : cas) {
        DefinirPaysDistributionContact([&c] { return c.Pays; });
        TypeInfosVeltrane infos;
        infos.Fax = QStringLiteral("reste d'avant");
        RemplirInfosVeltrane(infos);
        EXPECT_EQ(infos.Nom, QString::fromUtf16(c.Nom)) << int(c.Pays);
        EXPECT_EQ(infos.Adresse2, QString::fromUtf16(c.Adresse2)) << int(c.Pays);
        EXPECT_EQ(infos.AdresseMailSAV[PVQ_TLX], QString::fromUtf16(c.Tlx)) << int(c.Pays);
        EXPECT_EQ(infos.AdresseMailSAV[PVQ_STV], QString::fromUtf16(c.Stelvar)) << int(c.Pays);
        EXPECT_TRUE(infos.Fax.isEmpty() && infos.AdresseMailSAV[PVQ_BRIVEL].isEmpty()) << int(c.Pays);
    }
    DefinirPaysDistributionContact({});
}
