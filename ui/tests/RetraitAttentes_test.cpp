// The wait windows step aside while a question is up: a box shown modally while one shows hides
// it until the box goes, and the operation it follows is not interrupted for that.

#include "ui/controls/VqbsSkinData.h"
#include "ui/formes/RetraitAttentes.h"
#include "ui/formes/VqEcranPatience.h"
#include "ui/shell/Patienter.h"
#include "ui/tests/UiEssai.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A modal box shown now, ACeQuiSeVoit run while it shows, then closed.
void Question(const std::function<void()>& ACeQuiSeVoit, Qt::WindowModality AModalite = Qt::ApplicationModal) {
    QDialog boite;
    boite.setWindowModality(AModalite);
    QTimer::singleShot(0, &boite, [&] {
        ACeQuiSeVoit();
        boite.accept();
    });
    if (AModalite == Qt::NonModal) {
        boite.show();
        QApplication::processEvents();
        boite.hide();
        return;
    }
    boite.exec();
}

struct RetraitAttentes : testing::Test {
    RetraitAttentes() { Skin.ChargerPeau(CheminPeauStandard); }
    TVqbsSkinData Skin;
};

} // namespace

TEST_F(RetraitAttentes, AWaitScreenStepsAsideWhileAQuestionShowsAndComesBackUninterrupted) {
    std::unique_ptr<TFichePatience> fiche(
        CreerFichePatience(&Skin, QStringLiteral("Veuillez patienter."), QStringLiteral("Traitement en cours ..."),
                           true, true, false, false));
    fiche->show();
    bool vueDurantQuestion = true, enRetrait = false;
    Question([&] {
        vueDurantQuestion = fiche->isVisible();
        enRetrait = FenetreAttenteEnRetrait(fiche.get());
    });
    EXPECT_FALSE(vueDurantQuestion) << "nothing over the question";
    EXPECT_TRUE(enRetrait);
    EXPECT_TRUE(fiche->isVisible()) << "back once the question goes";
    EXPECT_FALSE(FenetreAttenteEnRetrait(fiche.get()));
    EXPECT_FALSE(fiche->Interrompu()) << "its operation goes on";
    // A window that asks nothing (not modal) leaves it where it is.
    Question([&] { vueDurantQuestion = fiche->isVisible(); }, Qt::NonModal);
    EXPECT_TRUE(vueDurantQuestion);
    // Hidden by its own operation, it is interrupted as before, and no question brings it back.
    fiche->hide();
    EXPECT_TRUE(fiche->Interrompu());
    Question([] {});
    EXPECT_FALSE(fiche->isVisible());
}

TEST_F(RetraitAttentes, TheSimpleWaitWindowAndNestedQuestionsToo) {
    TPatienter patienter(QStringLiteral("Sauvegarde en cours"));
    patienter.show();
    bool vueDurantQuestion = true, vueEntreQuestions = true;
    Question([&] {
        // A second question over the first: the window comes back only once both are gone.
        Question([] {});
        vueEntreQuestions = patienter.isVisible();
        vueDurantQuestion = patienter.isVisible();
    });
    EXPECT_FALSE(vueEntreQuestions);
    EXPECT_FALSE(vueDurantQuestion);
    EXPECT_TRUE(patienter.isVisible());
    patienter.hide();
}
