// The driver of the staff-and-services exchange's windows (PiloteSTSEssai.h).

#include "ui/echanges/tests/PiloteSTSEssai.h"

#include "ui/bureau/FicheSelection.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/echanges/FicSaisieEtablissement.h"
#include "ui/echanges/FicheChoixImportSTS.h"
#include "ui/echanges/PatienceImport.h"
#include "ui/echanges/tests/FenetresEssai.h"

#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

TResultatPiloteSTS PiloterEtablissementSupplementaire(TBaseXiBrv* ABase, const std::string& ADocument,
                                                      const std::string& ANom, const std::string& ANumero,
                                                      const std::string& AType, bool ASansEnseignants) {
    TModeFenetresEssai mode;
    TUtilisateurEssai utilisateur;
    TResultatPiloteSTS r;
    TDialoguesSTSFenetres dialogues;
    dialogues.Fichier = FromUtf8(ADocument);
    dialogues.Patience().OnActualise = [&](TFichePatience* AFiche) {
        if (!AFiche->isVisible()) return;
        r.TextesPatience.insert(AFiche->Caption().toStdString());
        r.TextesPatience.insert(AFiche->Texte().toStdString());
    };
    utilisateur.Quand(QStringLiteral("FicheSaisieEtablissement"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheSaisieEtablissement*>(AFiche);
        r.Caption = fiche->Caption().toStdString();
        r.Titre = fiche->LabelTitre()->text().toStdString();
        r.NomInitial = fiche->EditNomEtab()->text().toStdString();
        // The name emptied and typed.
        Cliquer(fiche->EditNomEtab());
        fiche->EditNomEtab()->selectAll();
        QTest::keyClick(fiche->EditNomEtab(), Qt::Key_Delete);
        EXPECT_FALSE(fiche->BtnValider()->isEnabled()) << "neither name nor number";
        QTest::keyClicks(fiche->EditNomEtab(), QString::fromStdString(ANom));
        EXPECT_FALSE(fiche->BtnValider()->isEnabled()) << "a name without number";
        Cliquer(fiche->EditNumero());
        QTest::keyClicks(fiche->EditNumero(), QString::fromStdString(ANumero));
        r.Numero = fiche->EditNumero()->text().toStdString();
        EXPECT_TRUE(fiche->BtnValider()->isEnabled());
        // The kinds' window closed without a choice, then a kind chosen in it.
        const uint32_t avant = fiche->GenreEtablissement();
        utilisateur.Quand(QStringLiteral("FicheSelection"), [&](QWidget* ASelection) {
            auto* selection = static_cast<TFicheSelection*>(ASelection);
            r.TitreTypes = selection->Caption().toStdString();
            r.FermerTypes = selection->BoutonAnnuler()->text().toStdString();
            QTableWidget* liste = selection->ListeSelection();
            for (int l = 0; l < liste->rowCount(); ++l) r.Types.push_back(liste->item(l, 0)->text().toStdString());
            Cliquer(liste->viewport(), {}, liste->visualItemRect(liste->item(1, 0)).center());
            Cliquer(selection->BoutonAnnuler());
        });
        Cliquer(fiche->BtnTypeEtablissement());
        r.TypeGardeALaFermeture = fiche->GenreEtablissement() == avant;
        utilisateur.Quand(QStringLiteral("FicheSelection"), [&](QWidget* ASelection) {
            auto* selection = static_cast<TFicheSelection*>(ASelection);
            // The form below activated (as it is once it opened the selection): no leaving.
            QApplication::setActiveWindow(fiche);
            QApplication::processEvents();
            r.SelectionResteOuverte = selection->isVisible();
            QTableWidget* liste = selection->ListeSelection();
            for (int l = 0; l < liste->rowCount(); ++l)
                if (liste->item(l, 0)->text().toStdString() == AType)
                    Cliquer(liste->viewport(), {}, liste->visualItemRect(liste->item(l, 0)).center());
            Cliquer(selection->BoutonValider());
        });
        Cliquer(fiche->BtnTypeEtablissement());
        r.TypeAffiche = fiche->CBTypeEtablissement()->currentText().toStdString();
        Cliquer(fiche->BtnValider());
    });
    utilisateur.Quand(QStringLiteral("FicheChoixImportSTS"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheChoixImportSTS*>(AFiche);
        if (ASansEnseignants) Cliquer(fiche->Frame()->CheckEnseignant());
        r.Choix = fiche->Frame()->DonneesChoisies();
        Cliquer(fiche->BtnOK());
    });
    utilisateur.Quand(QStringLiteral("FicheRapportSTSWEB"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheRapportSTSWEB*>(AFiche);
        r.Rapport.push_back(fiche->LabelTitre()->text().toStdString());
        for (QLabel* l : fiche->Rubriques()) r.Rapport.push_back(l->text().toStdString());
        Cliquer(fiche->BtnFermer());
    });
    r.Importe = dialogues.Importer(ABase, IE_STSWEB, TG_ImporterBaseGEPSupplementaire);
    r.PatienceTerminee = dialogues.Patience().Fiche() == nullptr;
    r.Vues = utilisateur.Vues;
    for (const auto& [message, titre] : dialogues.Messages) r.Messages.push_back(ToUtf8(titre + u": " + message));
    return r;
}

bool PiloterEtablissementPrincipal(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const std::string& ANumero,
                                   std::string& ANomMontre) {
    TModeFenetresEssai mode;
    TUtilisateurEssai utilisateur;
    utilisateur.Quand(QStringLiteral("FicheSaisieEtablissement"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheSaisieEtablissement*>(AFiche);
        EXPECT_EQ(fiche->Caption(), QStringLiteral("Informations sur le 1er établissement"));
        ANomMontre = fiche->EditNomEtab()->text().toStdString();
        EXPECT_FALSE(fiche->BtnValider()->isEnabled()) << "no number yet";
        Cliquer(fiche->EditNumero());
        QTest::keyClicks(fiche->EditNumero(), QString::fromStdString(ANumero));
        Cliquer(fiche->BtnValider());
    });
    TDialoguesSTSFenetres dialogues;
    String nom, numero;
    uint32_t genre = 0;
    return dialogues.SaisirEtablissement(ABase, AEtablissementBase, u"Deuxième établissement", nom, numero, genre);
}
