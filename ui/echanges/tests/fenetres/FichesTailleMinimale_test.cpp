// The forms of the main window's menus that lay their controls out for the size they give
// themselves, offscreen: a resize far below that size, as a window manager's (Alt and the right
// button under openbox) asks it, leaves each form whole, its buttons inside it.

#include "ui/bureau/CourrierAssistance.h"
#include "ui/bureau/FicheEnvoiCourrierAssistance.h"
#include "ui/bureau/FichePartieElevesEnCommun.h"
#include "ui/bureau/FicheTraceCalcul.h"
#include "ui/echanges/ChoixHeure.h"
#include "ui/echanges/FicSTSWEBAssistantExport.h"
#include "ui/echanges/FicSaisieEtablissement.h"
#include "ui/echanges/FicheCertificatSynchro.h"
#include "ui/echanges/FicheGestionProfilsMessagerie.h"
#include "ui/echanges/FicheParametresInternet.h"
#include "ui/echanges/FicheVisionneurSTS.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct TCasFiche {
    const char* Nom;
    std::function<std::unique_ptr<TVqCustomFormArrondie>()> Creer;
};

TEST(FichesTailleMinimale, AFormShrunkByTheWindowManagerKeepsTheSizeItGaveItself) {
    TCourrierAssistance courrier;
    const TCasFiche cas[] = {
        {"FicheParametresInternet", [] { return std::make_unique<TFicheParametresInternet>(); }},
        {"FicheGestionProfilsMessagerie", [] { return std::make_unique<TFicheGestionProfilsMessagerie>(); }},
        {"FicheSaisieEtablissement",
         [] {
             auto fiche = std::make_unique<TFicheSaisieEtablissement>();
             fiche->Preparer(nullptr, 0);
             return fiche;
         }},
        {"FicheVisionneurSTSWeb", [] { return std::make_unique<TFicheVisionneurSTSWeb>(); }},
        {"FicheSTSWEBAssistantExport", [] { return std::make_unique<TFicheSTSWEBAssistantExport>(); }},
        {"FicheCertificatSynchro", [] { return std::make_unique<TFicheCertificatSynchro>(); }},
        {"FicheChoixHeure", [] { return std::make_unique<TFicheChoixHeure>(QStringLiteral("Heure"), 8 * 60); }},
        {"FicheTraceCalcul", [] { return std::make_unique<TFicheTraceCalcul>(); }},
        {"FichePartieElevesEnCommun", [] { return std::make_unique<TFichePartieElevesEnCommun>(); }},
        {"FicheEnvoiCourrierAssistance",
         [&courrier] { return std::make_unique<TFicheEnvoiCourrierAssistance>(&courrier, 2); }},
    };
    for (const TCasFiche& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::unique_ptr<TVqCustomFormArrondie> fiche = c.Creer();
        fiche->show();
        QApplication::processEvents();
        const QSize donnee = fiche->size();
        ASSERT_GT(donnee.width(), 150);
        ASSERT_GT(donnee.height(), 100);
        fiche->resize(100, 100);
        QApplication::processEvents();
        EXPECT_EQ(fiche->size(), donnee);
        // Every button stays inside the form.
        for (const QPushButton* bouton : fiche->findChildren<QPushButton*>()) {
            if (!bouton->isVisible()) continue;
            const QRect place(bouton->mapTo(fiche.get(), QPoint(0, 0)), bouton->size());
            EXPECT_TRUE(fiche->rect().contains(place)) << bouton->objectName().toStdString();
        }
        fiche->hide();
    }
}

} // namespace
