// The rights display of a group, offscreen: every right of every category, ticked or unticked
// through its own control, changes exactly what the catalogue says in the stored record.

#include "ui/administration/FrameDroitsFonctionnels.h"

#include "ui/controls/VqCheckBoxGroupBox.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqSkinPanel.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "users/CategorieDroitsFonctionnels.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The groups frame over a stored 80-byte form.
struct TPiloteEssai : IPiloteDroitsGroupe {
    TypeGenreAutorisation Niveau = GA_Modif;
    String Nom = u"Vie scolaire";
    TBytes Stocke;
    bool LectureSeule = false;
    bool Refuser = false; // the services refuse
    TypeGenreAutorisation GetAutorisations() override { return Niveau; }
    String GetNomGroupe() override { return Nom; }
    TBytes GetDroitsTlx() override { return Stocke; }
    bool AppliquerDroitsTlx(const TBytes& ADroitsTlx) override {
        if (LectureSeule || Refuser) return false;
        Stocke = ADroitsTlx;
        return true;
    }
    bool EstEnLectureSeule() override { return LectureSeule; }
};

TBytes Defauts(TypeGenreAutorisation ANiveau) {
    TypeDroitsFonctionnelsTlx d;
    d.RemplirParDefaut(ANiveau);
    TBytes b;
    d.VersFormatMemoire(ANiveau, b);
    return b;
}

void Cliquer(TVqSkinCheckBox* ACase) {
    QTest::mouseClick(ACase, Qt::LeftButton, {}, QPoint(6, ACase->height() / 2));
}

} // namespace

TEST(FrameDroitsFonctionnels, EachRightThroughItsControlChangesExactlyItsBits) {
    for (const TypeGenreAutorisation niveau : {GA_Admin, GA_Modif, GA_Consult}) {
        TPiloteEssai pilote;
        pilote.Niveau = niveau;
        pilote.Stocke = Defauts(niveau);
        TFrameDroitsFonctionnels frame(nullptr, &pilote);
        frame.resize(700, 500);
        frame.show();
        frame.Afficher();
        const TypeListeCategoriesAutorisations categories = frame.Gestion().ListeCategories();
        ASSERT_GT(categories.Count(), 0);
        for (int ligne = 1; ligne <= categories.Count(); ++ligne) {
            frame.SelectionnerCategorie(ligne);
            TCategorieDroitsFonctionnels* c = frame.Gestion().Categorie();
            ASSERT_TRUE(c);
            QStringList noms;
            // The library's controls carry no meta-object of their own: found by their names.
            for (QWidget* w : frame.PanelDroits()->findChildren<QWidget*>())
                if (w->objectName().startsWith(QStringLiteral("SB")) && dynamic_cast<TVqSkinCheckBox*>(w)) noms << w->objectName();
            for (const QString& nom : noms) {
                const String code = nom.mid(2).toStdU16String();
                SCOPED_TRACE(ToUtf8(c->GetLibelleCategorie() + u" / " + code));
                for (int fois = 0; fois < 2; ++fois) {
                    auto* cb = dynamic_cast<TVqSkinCheckBox*>(frame.PanelDroits()->findChild<QWidget*>(nom));
                    if (!cb || !cb->isEnabled()) break;
                    // What the catalogue writes for this right, on the stored record.
                    TypeDroitsFonctionnelsTlx attendu;
                    ASSERT_TRUE(attendu.DepuisFormatMemoire(niveau, pilote.Stocke));
                    const bool valeur = !cb->Checked();
                    c->MettreAJourDroit(code, valeur, attendu);
                    TBytes octets;
                    attendu.VersFormatMemoire(niveau, octets);
                    Cliquer(cb);
                    EXPECT_EQ(pilote.Stocke, octets) << (valeur ? "ticked" : "unticked");
                }
            }
            // Week counts: a number typed is written as the catalogue's week rule says.
            for (QWidget* w : frame.PanelDroits()->findChildren<QWidget*>()) {
                auto* se = dynamic_cast<TVqbsSkinNumericEdit*>(w);
                if (!se || !w->objectName().startsWith(QStringLiteral("SE")) || !se->isEnabled()) continue;
                const String code = se->objectName().mid(2).toStdU16String();
                SCOPED_TRACE(ToUtf8(code));
                TypeDroitsFonctionnelsTlx attendu;
                ASSERT_TRUE(attendu.DepuisFormatMemoire(niveau, pilote.Stocke));
                c->MettreAJourDroit(code, int64_t(7), attendu);
                TBytes octets;
                attendu.VersFormatMemoire(niveau, octets);
                se->setFocus();
                se->selectAll();
                QTest::keyClicks(se, QStringLiteral("7"));
                QTest::keyClick(se, Qt::Key_Return);
                EXPECT_EQ(pilote.Stocke, octets);
                break; // the others follow the same path
            }
        }
    }
}

TEST(FrameDroitsFonctionnels, ARestrictedGroupHasNoCategoryAndAReadOnlyFrameChangesNothing) {
    TPiloteEssai pilote;
    pilote.Niveau = GA_ModifRestreinte;
    pilote.Stocke = Defauts(GA_Modif);
    TFrameDroitsFonctionnels frame(nullptr, &pilote);
    frame.resize(700, 500);
    frame.show();
    frame.Afficher();
    EXPECT_EQ(frame.Gestion().ListeCategories().Count(), 0);
    EXPECT_EQ(frame.ListeCategories()->NombreLignes(), 0);

    // The same group keeps its category row; another group starts again at the first.
    pilote.Niveau = GA_Modif;
    frame.Afficher();
    frame.SelectionnerCategorie(3);
    frame.Afficher();
    EXPECT_EQ(frame.LigneCategorie(), 3);
    pilote.Nom = u"Direction";
    frame.Afficher();
    EXPECT_EQ(frame.LigneCategorie(), 1);

    pilote.LectureSeule = true;
    frame.Afficher();
    const TBytes avant = pilote.Stocke;
    TVqSkinCheckBox* cb = nullptr;
    for (QWidget* w : frame.PanelDroits()->findChildren<QWidget*>())
        if (!cb && w->objectName().startsWith(QStringLiteral("SB"))) cb = dynamic_cast<TVqSkinCheckBox*>(w);
    ASSERT_TRUE(cb);
    const QString nom = cb->objectName();
    EXPECT_FALSE(cb->isEnabled() && frame.PanelDroits()->isEnabled());
    const bool coche = cb->Checked();
    cb->SetCheckedSansClic(!coche);
    frame.SurChangementDroit(cb);
    QApplication::processEvents();
    EXPECT_EQ(pilote.Stocke, avant);
    cb = dynamic_cast<TVqSkinCheckBox*>(frame.PanelDroits()->findChild<QWidget*>(nom));
    ASSERT_TRUE(cb);
    EXPECT_EQ(cb->Checked(), coche) << "redisplayed from the stored rights";

    // Clicked, and refused by the services: the frame reloads once the click is over.
    pilote.LectureSeule = false;
    pilote.Refuser = true;
    frame.Afficher();
    cb = dynamic_cast<TVqSkinCheckBox*>(frame.PanelDroits()->findChild<QWidget*>(nom));
    ASSERT_TRUE(cb && cb->isEnabled());
    Cliquer(cb);
    QApplication::processEvents();
    EXPECT_EQ(pilote.Stocke, avant);
    cb = dynamic_cast<TVqSkinCheckBox*>(frame.PanelDroits()->findChild<QWidget*>(nom));
    ASSERT_TRUE(cb);
    EXPECT_EQ(cb->Checked(), coche);
}

TEST(FrameDroitsFonctionnels, CategoryRowsOffTheSelectionAreMarkedForAUserWhoMayNotModify) {
    TPiloteEssai pilote;
    pilote.Stocke = Defauts(GA_Modif);
    TFrameDroitsFonctionnels frame(nullptr, &pilote);
    frame.resize(700, 500);
    frame.show();
    frame.Afficher();
    QWidget* liste = frame.ListeCategories()->Liste();
    const int y = 19 + 19 + 19 / 2; // the title, the selected first row, then the second row
    const QColor avant = liste->grab().toImage().pixelColor(150, y);
    frame.SetMarquageNonModifiables(true);
    EXPECT_EQ(liste->grab().toImage().pixelColor(150, y), QColor(Qt::lightGray));
    EXPECT_NE(avant, QColor(Qt::lightGray));
}

TEST(FrameDroitsFonctionnels, TronquerTexteKeepsWhatFitsAndEndsTheRestWithDots) {
    QLabel label;
    const QFontMetrics mesure(label.font());
    String texte = u"Gestion des professeurs";
    int largeur = 0;
    EXPECT_FALSE(TronquerTexte(&label, 1000, texte, largeur));
    EXPECT_EQ(texte, u"Gestion des professeurs");
    EXPECT_EQ(largeur, mesure.horizontalAdvance(QStringLiteral("Gestion des professeurs")));

    const int limite = mesure.horizontalAdvance(QStringLiteral("Gestion des"));
    EXPECT_TRUE(TronquerTexte(&label, limite, texte, largeur));
    EXPECT_EQ(texte, u"Gestion ...");
    EXPECT_EQ(largeur, mesure.horizontalAdvance(QStringLiteral("Gestion ...")));
}
