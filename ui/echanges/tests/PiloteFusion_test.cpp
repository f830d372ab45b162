// The windows' side of the merge from the menu (PiloteFusionEssai.h).

#include "ui/echanges/tests/PiloteFusionEssai.h"

#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/echanges/fusion/FenetresFusion.h"
#include "ui/echanges/fusion/FicheChoixOptionsFusion.h"
#include "ui/echanges/fusion/FicheRapportFusion.h"
#include "ui/echanges/tests/FenetresEssai.h"
#include "ui/formes/VqEcranPatience.h"
#include "ui/administration/FicParametresGrille.h"
#include "ui/principale/FenetrePrincipale.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>

namespace {

class TUtilisateurFusion : public QObject {
public:
    TUtilisateurFusion(const TReponsesFusion& AReponses, TResultatPiloteFusion& AResultat)
        : FReponses(AReponses), R(AResultat) {
        qApp->installEventFilter(this);
    }
    ~TUtilisateurFusion() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() != QEvent::Show) return QObject::eventFilter(AObjet, AEvent);
        auto* w = qobject_cast<QWidget*>(AObjet);
        if (!w || !w->isWindow()) return QObject::eventFilter(AObjet, AEvent);
        if (auto* p = dynamic_cast<TFichePatience*>(w)) {
            R.TextesPatience.insert(p->Texte().toStdString());
            return QObject::eventFilter(AObjet, AEvent);
        }
        QPointer<QWidget> garde = w;
        if (auto* boite = dynamic_cast<TVqCustomBoiteDeDialogue*>(w)) {
            R.Vues.push_back("boîte: " + boite->Caption().toStdString());
            for (QLabel* l : boite->findChildren<QLabel*>())
                if (!l->text().isEmpty()) R.Messages.push_back(l->text().toStdString());
            Plus_tard(garde, [](QWidget* B) { QTest::keyClick(B, Qt::Key_Escape); });
        } else if (auto* d = qobject_cast<QFileDialog*>(w)) {
            R.Vues.push_back(d->objectName().toStdString());
            R.DossierDialogue = d->directory().absolutePath().toStdString();
            R.FiltreDialogue = d->nameFilters().join(u';').toStdString();
            const std::string fichier = FReponses.Fichier;
            Plus_tard(garde, [fichier](QWidget* W) {
                auto* dialogue = static_cast<QFileDialog*>(W);
                if (fichier.empty()) return dialogue->reject();
                // Typed in the name field and validated, as the user does.
                auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!nom) return dialogue->reject();
                nom->setText(QString::fromStdString(fichier));
                QTest::keyClick(nom, Qt::Key_Return);
            });
        } else if (auto* f = dynamic_cast<TFicheChoixOptionsFusion*>(w)) {
            R.Vues.push_back(f->objectName().toStdString());
            for (TVqSkinCheckBox* c : f->ListeSessionsRencontres) R.RencontresProposees.push_back(c->Caption().toStdString());
            R.FusionnerAvantCoche = f->BtnFusionner->isEnabled();
            R.AjouterCours = f->CBAjouterCours->Caption().toStdString();
            const TReponsesFusion reponses = FReponses;
            Plus_tard(garde, [reponses](QWidget* W) {
                auto* fiche = static_cast<TFicheChoixOptionsFusion*>(W);
                if (reponses.AnnulerOptions) return Cliquer(fiche->BtnAnnuler);
                if (reponses.AjouterCours && fiche->CBAjouterCours->isVisible()) Cliquer(fiche->CBAjouterCours);
                for (size_t i : reponses.Rencontres)
                    if (i < fiche->ListeSessionsRencontres.size()) Cliquer(fiche->ListeSessionsRencontres[i]);
                Cliquer(fiche->BtnFusionner);
            });
        } else if (dynamic_cast<TFicheParametresGrille*>(w)) {
            R.Vues.push_back("FicheParametresGrille");
            const bool annuler = FReponses.AnnulerOptions;
            Plus_tard(garde, [annuler](QWidget* W) {
                auto* fiche = static_cast<TFicheParametresGrille*>(W);
                if (annuler)
                    fiche->CancelBtnClick();
                else
                    fiche->OKBtnClick();
            });
        } else if (auto* rapport = dynamic_cast<TFicheRapportFusion*>(w)) {
            R.Vues.push_back(rapport->objectName().toStdString());
            for (QWidget* fenetre : QApplication::topLevelWidgets())
                if (dynamic_cast<TFichePatience*>(fenetre) && fenetre->isVisible()) R.PatienceAuRapport = true;
            if (!rapport->ListeDonneesNonFusionnees->isHidden())
                R.DonneesNonFusionnees = rapport->ListeDonneesNonFusionnees->toPlainText().toStdString();
            for (QWidget* m : rapport->PanelsModifications)
                if (!m->isHidden()) R.Modifications.push_back(static_cast<QLabel*>(m)->text().toStdString());
            for (int l = 1; l < rapport->NombreLignes(); ++l) {
                std::string ligne;
                for (int c = 0; c < rapport->NombreColonnes(); ++c)
                    ligne += (c ? "|" : "") + rapport->Cellule(l, c)->text().trimmed().toStdString();
                R.LignesRapport.push_back(ligne);
                QLabel* apres = rapport->Cellule(l, rapport->NombreColonnes() - 1);
                if (apres->palette().color(QPalette::WindowText) == QColor(Qt::red))
                    R.LignesRouges.push_back(rapport->Cellule(l, 0)->text().trimmed().toStdString());
            }
            Plus_tard(garde, [](QWidget* W) { Cliquer(static_cast<TFicheRapportFusion*>(W)->BtnFermer); });
        }
        return QObject::eventFilter(AObjet, AEvent);
    }

private:
    template <class F>
    static void Plus_tard(QPointer<QWidget> AGarde, F AAction) {
        QTimer::singleShot(0, AGarde, [AGarde, AAction] {
            if (!AGarde || !AGarde->isVisible()) return;
            AGarde->activateWindow();
            QApplication::setActiveWindow(AGarde);
            AAction(AGarde);
        });
    }

    TReponsesFusion FReponses;
    TResultatPiloteFusion& R;
};

// The server under the test's main window, which counts the closings and writes of its open base.
struct TServeurFermeturesEssai : IAdministrationServeur {
    bool BaseChargee() override { return true; }
    String NomFichierBase() override { return {}; }
    bool EnService() override { return false; }
    bool Modifiee() override { return false; }
    bool Archive() override { return false; }
    bool ModeExclusif() override { return false; }
    bool ServiceInstalle() override { return false; }
    bool ServicesInstalles() override { return false; }
    bool Administrateur() override { return true; }
    void DemarrerBaseAuLancement() override {}
    void BasculerMiseEnService() override {}
    bool ArreterServeur() override { return true; }
    TypeEcritureBase EcrireBase() override { return ++Ecritures, TypeEcritureBase{}; }
    TypeEcritureBase EcrireBaseSous(const String&) override { return ++Ecritures, TypeEcritureBase{}; }
    TypeEcritureBase EcrireCopieBase(const String&) override { return {}; }
    void FermerBase() override { ++Fermetures; }
    bool OuvrirBase(const String&) override { return false; }
    bool CreerBase(const String&) override { return false; }
    void Quitter() override {}
    int Fermetures = 0, Ecritures = 0;
};
struct TFenetrePrincipaleEssai : TFenetrePrincipale {
    using TFenetrePrincipale::TFenetrePrincipale;
    void ActualiserTitre() override {}
    void ExecuterTraitementsDifferes() override {}
    void ActualiserAffichage() override {}
    void ActualiserPanneaux() override {}
    bool Enregistrer(QObject*) override { return true; }
    bool OuvrirBase(const QString&, bool, bool, TypeOptionsOuvertureBase) override { return false; }
};
} // namespace

TResultatPiloteFusion PiloterFusion(const TReponsesFusion& AReponses) {
    TResultatPiloteFusion r;
    TModeFenetresEssai fenetres;
    TUtilisateurFusion utilisateur(AReponses, r);
    r.Lancee = LancerFusionDeBase();
    return r;
}

TResultatPiloteFusion PiloterConversion(const TReponsesFusion& AReponses) {
    TResultatPiloteFusion r;
    TModeFenetresEssai fenetres;
    TUtilisateurFusion utilisateur(AReponses, r);
    TServeurFermeturesEssai serveur;
    std::optional<TFenetrePrincipaleEssai> fenetre;
    if (AReponses.FenetrePrincipale) fenetre.emplace(&serveur);
    r.Lancee = LancerConversionDeBase();
    r.FermeturesBase = serveur.Fermetures;
    r.EcrituresBase = serveur.Ecritures;
    return r;
}
