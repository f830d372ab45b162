// The wait windows: shown with their text while the procedure runs and gone after it, also
// when it raises; the values of a progress window, counted up or down; an interruptible one
// sees its button between two steps, at most every 250 ms.

#include "ui/shell/FenetresAttente.h"

#include "foundation/rtl/Exceptions.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/formes/VqEcranPatience.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace fenetres_attente_essai {

std::vector<TFichePatience*> EcransVisibles() {
    std::vector<TFichePatience*> ecrans;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = dynamic_cast<TFichePatience*>(w); e && e->isVisible()) ecrans.push_back(e);
    return ecrans;
}

TEST(FenetresAttente, ShownWhileTheProcedureRuns) {
    QString vu;
    PatienceFenetre(u"Vérification de la base ...", [&] {
        const std::vector<TFichePatience*> ecrans = EcransVisibles();
        ASSERT_EQ(ecrans.size(), 1u);
        vu = ecrans[0]->Texte();
        EXPECT_TRUE(ecrans[0]->ProgressBar()->maximum() == 0) << "an endless gauge";
    });
    EXPECT_EQ(vu, QStringLiteral("Vérification de la base ..."));
    EXPECT_TRUE(EcransVisibles().empty());
    EXPECT_THROW(PatienceFenetre(u"Fusion ...", [] { throw EAbort(u"arrêt"); }), EAbort);
    EXPECT_TRUE(EcransVisibles().empty());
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
    ComPtr<IProgression> i = CreerPatienceFenetre(u"Sauvegarde");
    i->Demarrer();
    i->SetMaximum(4);
    i->Avancer(4);
    EXPECT_EQ(EcransVisibles().size(), 2u);
    i->Arreter();
    p->Masquer();
    EXPECT_TRUE(EcransVisibles().empty());
}

} // namespace fenetres_attente_essai
