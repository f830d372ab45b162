// The wait windows: shown with their text while the procedure runs and gone after it, also
// when it raises; the values of a progress window, counted up or down; an interruptible one
// sees its button between two steps, at most every 250 ms; the endless gauge's row re-enters
// from the left; the simple wait window.

#include "ui/shell/FenetresAttente.h"

#include "foundation/rtl/Exceptions.h"
#include "ui/controls/GraphicPanel.h"
#include "ui/controls/VqGaugeInfinie.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/formes/VqEcranPatience.h"
#include "ui/shell/Patienter.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace fenetres_attente_essai {

std::vector<TFichePatience*> EcransVisibles() {
    std::vector<TFichePatience*> ecrans;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = dynamic_cast<TFichePatience*>(w); e && e->isVisible()) ecrans.push_back(e);
    return ecrans;
}

TVqGaugeInfinie* JaugeInfinie(QWidget* AFenetre) {
    for (QWidget* w : AFenetre->findChildren<QWidget*>())
        if (auto* j = dynamic_cast<TVqGaugeInfinie*>(w)) return j;
    return nullptr;
}

TEST(FenetresAttente, ShownWhileTheProcedureRuns) {
    QString vu;
    PatienterSkinne(u"Vérification de la base ...", [&] {
        const std::vector<TFichePatience*> ecrans = EcransVisibles();
        ASSERT_EQ(ecrans.size(), 1u);
        vu = ecrans[0]->Texte();
        TVqGaugeInfinie* jauge = JaugeInfinie(ecrans[0]);
        ASSERT_TRUE(jauge);
        EXPECT_TRUE(jauge->isVisible() && jauge->EnMarche()) << "an endless gauge, running";
        EXPECT_FALSE(ecrans[0]->ProgressBar()->isVisible());
    });
    EXPECT_EQ(vu, QStringLiteral("Vérification de la base ..."));
    EXPECT_TRUE(EcransVisibles().empty());
    EXPECT_THROW(PatienterSkinne(u"Fusion ...", [] { throw EAbort(u"arrêt"); }), EAbort);
    EXPECT_TRUE(EcransVisibles().empty());

    // The simple window: its text on the band, gone after the procedure, also when it raises.
    const auto simples = [] {
        std::vector<TPatienter*> fenetres;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = dynamic_cast<TPatienter*>(w); p && p->isVisible()) fenetres.push_back(p);
        return fenetres;
    };
    const QString longue = QStringLiteral("Chargement de la base « Collège Jean Moulin » de l'année 2026-2027 ...");
    PatienterSimple(longue.toStdU16String(), [&] {
        const std::vector<TPatienter*> fenetres = simples();
        ASSERT_EQ(fenetres.size(), 1u);
        vu = fenetres[0]->Texte()->Caption;
        EXPECT_GT(fenetres[0]->width(), 172) << "widened to hold a long text";
    });
    EXPECT_EQ(vu, longue);
    EXPECT_THROW(PatienterSimple(u"Patientez", [] { throw EAbort(u"arrêt"); }), EAbort);
    EXPECT_TRUE(simples().empty());
}

TEST(FenetresAttente, TheEndlessGaugeStopsAndReentersFromTheLeft) {
    ComPtr<TVqSkinPatience> p(new TVqSkinPatience(QStringLiteral("Import"), OP_JaugeInfinie));
    TVqGaugeInfinie* jauge = p->JaugeInfinie();
    EXPECT_FALSE(jauge->EnMarche()) << "stopped until shown";
    p->Afficher();
    ASSERT_TRUE(jauge->EnMarche());
    const int depart = 2 - jauge->NbImage() * (jauge->LargeurCarre() + 2);
    EXPECT_EQ(jauge->Position(), depart);
    EXPECT_EQ(jauge->LargeurCarre(), jauge->height() - 4);
    int pas = 0;
    while (jauge->Position() >= depart + 1 || pas == 0) {
        jauge->DessinerEtape();
        ++pas;
        ASSERT_LT(pas, 10000);
    }
    EXPECT_EQ(jauge->Position(), depart) << "after a full pass";
    EXPECT_EQ(pas, jauge->width() - 2 - depart);
    jauge->DessinerEtape();
    // Switching to a value gauge stops it; stopped, the row waits at 2.
    p->SetOptions(OP_Pourcentage);
    EXPECT_FALSE(jauge->EnMarche());
    EXPECT_EQ(jauge->Position(), 2);
    EXPECT_TRUE(p->Jauge()->isVisible());
    p->Masquer();
}

TEST(FenetresAttente, ValuesCountUpOrDown) {
    struct {
        TypeOptionsPatience Options;
        std::vector<uint32_t> Pas;
        uint32_t Valeur;
        const char* Texte;
    } cas[] = {
        {OP_TexteProgression, {30, 50, 40}, 100, "100"},
        {OP_TexteProgression | OP_TexteRestant, {30}, 30, "70"},
        {OP_Decompte | OP_TexteProgression, {30, 90}, 0, "0"},
        {OP_Decompte | OP_TexteProgression | OP_TexteRestant, {30}, 70, "70"},
    };
    for (const auto& c : cas) {
        ComPtr<TVqSkinPatience> p(new TVqSkinPatience(QStringLiteral("Import"), c.Options));
        uint32_t maintenant = 1000;
        p->Horloge = [&] { return maintenant; };
        for (uint32_t pas : c.Pas) {
            p->Avancer(pas);
            maintenant += 300;
        }
        EXPECT_EQ(p->Valeur(), c.Valeur) << int(c.Options);
        EXPECT_EQ(p->TexteProgression(), QString::fromLatin1(c.Texte)) << int(c.Options);
    }
    // Bounds: the minimum resets the value when counting up; the percentage follows the range.
    ComPtr<TVqSkinPatience> p(new TVqSkinPatience(QStringLiteral("Export"), OP_Pourcentage));
    p->SetValeurMax(200);
    p->SetValeurMin(100);
    EXPECT_EQ(p->Valeur(), 100u);
    p->SetValeur(150);
    p->SetValeur(200);
    EXPECT_EQ(p->Fiche()->ProgressBar()->value(), 100);
    EXPECT_EQ(p->Fiche()->PanelPourcent()->Caption(), QStringLiteral("100%"));
}

TEST(FenetresAttente, AnInterruptibleWindowSeesItsButtonBetweenSteps) {
    ComPtr<TVqSkinPatience> p(new TVqSkinPatience(QStringLiteral("Transfert"), OP_Interruptible | OP_Pourcentage));
    EXPECT_TRUE(p->ResterActiveDurantAttente());
    uint32_t maintenant = 1000;
    p->Horloge = [&] { return maintenant; };
    p->Afficher();
    ASSERT_TRUE(p->Fiche()->isVisible());
    p->Avancer(10u);
    EXPECT_EQ(p->Fiche()->ProgressBar()->value(), 10);
    // Within 250 ms of that refresh nothing is redrawn.
    maintenant += 100;
    p->Avancer(10u);
    EXPECT_EQ(p->Fiche()->ProgressBar()->value(), 10);
    p->Fiche()->InterrompreClick();
    EXPECT_TRUE(p->Interrompu());
    maintenant += 300;
    p->Avancer(10u);
    EXPECT_EQ(p->Fiche()->ProgressBar()->value(), 30);

    // As the headless operations drive it.
    ComPtr<IProgression> i = CreerPatience(u"Sauvegarde");
    i->Demarrer();
    i->SetMaximum(4);
    i->Avancer(4);
    EXPECT_EQ(EcransVisibles().size(), 2u);
    i->Arreter();
    p->Masquer();
    EXPECT_TRUE(EcransVisibles().empty());
    // Shown at once when asked, hidden and let go by LibererPatience.
    ComPtr<IProgression> montree = CreerPatience(u"Sauvegarde", OP_JaugeInfinie | OP_InfoProgression, true);
    EXPECT_EQ(EcransVisibles().size(), 1u);
    LibererPatience(montree);
    EXPECT_FALSE(montree);
    EXPECT_TRUE(EcransVisibles().empty());
}

} // namespace fenetres_attente_essai
