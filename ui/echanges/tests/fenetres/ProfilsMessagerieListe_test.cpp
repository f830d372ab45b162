// The profiles form's list as a user types in it: a name typed on the creation line makes a new
// profile, selected, its server part in the frame; a name taken is refused with the message.

#include "ui/echanges/FicheGestionProfilsMessagerie.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/echanges/FicheParametresInternet.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

std::vector<String> g_messagesListe;
int32_t NoterMessageListe(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messagesListe.push_back(AMessage);
    return 1;
}

// Types the text into the in-place entry once it has opened, then Enter.
void TaperPuisEntree(const QString& ATexte) {
    QTimer::singleShot(0, [ATexte] {
        QWidget* saisie = QApplication::focusWidget();
        ASSERT_NE(saisie, nullptr);
        QTest::keyClicks(saisie, ATexte);
        QTest::keyClick(saisie, Qt::Key_Return);
    });
}

TEST(ProfilsMessagerieListe, ANameTypedOnTheCreationLineMakesAProfile) {
    g_messagesListe.clear();
    ComPtr<IGestionMessageSimple> notes(new TGestionMessageSimpleCallback(NoterMessageListe, false, nullptr));
    ComPtr<TPileGestionMessageSimple> pile(new TPileGestionMessageSimple(notes.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    {
        TFicheGestionProfilsMessagerie fiche;
        TypeProfilMessagerie lycee;
        lycee.Identifiant = u"{L}";
        lycee.Nom = u"Lycée";
        lycee.Parametres = ParametresSmtpParDefaut();
        fiche.RemplirProfils({lycee});
        fiche.show();
        QApplication::setActiveWindow(&fiche);
        TTlxStringList* liste = fiche.ListeProfils->Liste();
        const QPoint creation = liste->RectangleCellule(0, liste->FixedRows() - 1).center();

        TaperPuisEntree(QStringLiteral("Rectorat"));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, creation);
        ASSERT_EQ(fiche.Affichage().Nombre(), 2u);
        EXPECT_EQ(fiche.Affichage().LireProfilAffiche(2)->Profil.Nom, u"Rectorat");
        EXPECT_EQ(fiche.Affichage().LireProfilAffiche(2)->Statut, SMP_Cree);
        EXPECT_EQ(fiche.LigneSelectionnee(), 2u);
        EXPECT_TRUE(fiche.Frame()->isVisibleTo(&fiche));
        EXPECT_EQ(fiche.NombreLignesListe(), 2);

        TaperPuisEntree(QStringLiteral("LYCÉE"));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, creation);
        EXPECT_EQ(fiche.Affichage().Nombre(), 2u);
        EXPECT_EQ(g_messagesListe, std::vector<String>{SProfilMessagerieDejaExistant});
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

} // namespace
