// The windows' side of the text import (PiloteImportTexteEssai.h).

#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/RapportDetaille.h"
#include "foundation/registry/Registre.h"
#include "foundation/rtl/Exceptions.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/importtexte/FicheNewImport.h"
#include "ui/echanges/importtexte/FicheRapportDetaille.h"
#include "ui/echanges/importtexte/FrameImportSelectionChamps.h"
#include "ui/echanges/importtexte/ViewImportBaseTlx.h"
#include "ui/echanges/tests/FenetresEssai.h"
#include "ui/echanges/tests/PiloteImportTexteEssai.h"
#include "ui/formes/VqEcranPatience.h"

#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

namespace {

class TUtilisateurImport : public QObject {
public:
    TUtilisateurImport(const TReponsesImportTexte& AReponses, TResultatPiloteImportTexte& AResultat)
        : FReponses(AReponses), R(AResultat) {
        qApp->installEventFilter(this);
    }
    ~TUtilisateurImport() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() != QEvent::Show) return QObject::eventFilter(AObjet, AEvent);
        auto* w = qobject_cast<QWidget*>(AObjet);
        if (!w || !w->isWindow()) return QObject::eventFilter(AObjet, AEvent);
        QPointer<QWidget> garde = w;
        if (auto* d = qobject_cast<QFileDialog*>(w)) {
            R.Vues.push_back(d->objectName().toStdString());
            const std::string fichier = FReponses.Fichier;
            PlusTard(garde, [fichier](QWidget* W) {
                auto* dialogue = static_cast<QFileDialog*>(W);
                auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (fichier.empty() || !nom) return dialogue->reject();
                nom->setText(QString::fromStdString(fichier));
                QTest::keyClick(nom, Qt::Key_Return);
            });
        } else if (auto* f = dynamic_cast<TFicheNewImport*>(w)) {
            R.Vues.push_back(f->objectName().toStdString());
            for (int i = 0; i < f->CBChoixDonnees->count(); ++i) R.Types.push_back(f->CBChoixDonnees->itemText(i).toStdString());
            R.ImporterActifAvant = f->BtnImporter->isEnabled();
            const TReponsesImportTexte reponses = FReponses;
            TResultatPiloteImportTexte* r = &R;
            PlusTard(garde, [reponses, r](QWidget* W) {
                auto* fiche = static_cast<TFicheNewImport*>(W);
                if (!reponses.Type.empty())
                    fiche->CBChoixDonnees->setCurrentIndex(fiche->CBChoixDonnees->findText(QString::fromStdString(reponses.Type)));
                TViewImportExportTable* table = fiche->Catalogue()->ViewTable();
                for (const auto& [colonne, champ] : reponses.Colonnes) {
                    const int c = colonne;
                    fiche->Selection()->MenuColonne(c);
                    fiche->Selection()->ChoisirChamp(c, table->GetPositionChampParNom(FromUtf8(champ)));
                }
                if (fiche->Selection() == fiche->SelectionPlanning()) {
                    TFrameImportSelectionPlanning* planning = fiche->SelectionPlanning();
                    auto sources = [&] {
                        std::vector<std::string> s;
                        for (int c = 0; c < planning->NombreColonnes(); ++c)
                            s.push_back(planning->ColonneSource(c).toStdString());
                        r->ColonnesSource.push_back(s);
                    };
                    for (int c = 0; c < planning->NombreColonnes(); ++c)
                        r->Jours.push_back(planning->Jour(c).toStdString());
                    sources();
                    QHeaderView* titres = planning->AffListe->horizontalHeader();
                    {
                        const QImage image = titres->grab().toImage();
                        const int h = titres->height();
                        r->TitreDebutJour = image.pixelColor(titres->sectionViewportPosition(2), h * 3 / 4).rgb() & 0xFFFFFF;
                        const QColor fond = titres->palette().color(QPalette::Button);
                        const int x = titres->sectionViewportPosition(0) + titres->sectionSize(0) - 25;
                        for (int dy = 0; dy < 6; ++dy)
                            for (int dx = 0; dx < 10; ++dx)
                                r->MarqueTitreChamp = r->MarqueTitreChamp || image.pixelColor(x + dx, h / 2 + 4 + dy) != fond;
                        const QImage cellules = planning->AffListe->viewport()->grab().toImage();
                        r->CelluleDebutJour =
                            cellules.pixelColor(planning->AffListe->columnViewportPosition(2), 3).rgb() & 0xFFFFFF;
                    }
                    for (const auto& [colonne, jour] : reponses.DoubleClics) {
                        planning->AffListe->scrollTo(planning->AffListe->model()->index(0, colonne));
                        const int x =
                            titres->sectionViewportPosition(colonne) + titres->sectionSize(colonne) / 2;
                        const int y = jour ? titres->height() / 4 : titres->height() * 3 / 4;
                        QTest::mouseDClick(titres->viewport(), Qt::LeftButton, {}, QPoint(x, y));
                        sources();
                    }
                }
                for (int c = 0; c < fiche->Selection()->NombreColonnes(); ++c)
                    r->Titres.push_back(fiche->Selection()->Titre(c).toStdString());
                r->ImporterActifApres = fiche->BtnImporter->isEnabled();
                Cliquer(r->ImporterActifApres ? fiche->BtnImporter : fiche->BtnFermer);
            });
        } else if (dynamic_cast<TFichePatience*>(w)) {
            R.Vues.push_back("patience");
        } else if (auto* n = dynamic_cast<TFicheTlxVoirRapport*>(w)) {
            R.Vues.push_back(n->objectName().toStdString());
            R.Notice = n->LblLigne2->text().toStdString();
            const bool voir = FReponses.VoirRapport && !FVu;
            FVu = FVu || voir;
            TResultatPiloteImportTexte* r = &R;
            PlusTard(garde, [voir, r](QWidget* W) {
                auto* notice = static_cast<TFicheTlxVoirRapport*>(W);
                TVqbsSkinButton* bouton = notice->BtnVoirLeRapport;
                r->BoutonRapportEntier =
                    bouton->width() >= QFontMetrics(bouton->font()).horizontalAdvance(bouton->text()) + 8;
                if (voir) Cliquer(notice->BtnVoirLeRapport);
                Cliquer(notice->BtnFermer);
            });
        } else if (auto* rd = dynamic_cast<TFicheRapportDetaille*>(w)) {
            R.Vues.push_back(rd->objectName().toStdString());
            TResultatPiloteImportTexte* r = &R;
            PlusTard(garde, [r](QWidget* W) {
                auto* fiche = static_cast<TFicheRapportDetaille*>(W);
                // What the window shows: the file's label and name, or the other text.
                r->SourceRapport = fiche->NomFichier->isHidden()
                                       ? fiche->LblAutreTexte->text().toStdString()
                                       : fiche->LblNomFichier->text().toStdString() + " " +
                                             fiche->NomFichier->text().toStdString();
                r->ChoixTypesRapport = !fiche->PanelChoixTable->isHidden();
                TFrameRapportDetailleTlx* frame = fiche->Frame;
                for (int i = 0; i < frame->PageControl->count(); ++i)
                    r->Onglets.push_back(frame->PageControl->tabText(i).toStdString());
                for (size_t i = 0; i < frame->Genres.size(); ++i)
                    if (frame->Genres[i] == tlrRefus) {
                        QString titre, texte;
                        frame->ExpliquerCellule(int(i), 0, 0, &titre, &texte);
                        r->TitreExplication = titre.toStdString();
                        r->TexteExplication = texte.toStdString();
                    }
                Cliquer(fiche->BtnFermer);
            });
        } else if (auto* boite = dynamic_cast<TVqCustomBoiteDeDialogue*>(w)) {
            R.Vues.push_back("boîte: " + boite->Caption().toStdString());
            PlusTard(garde, [](QWidget* B) { QTest::keyClick(B, Qt::Key_Escape); });
        }
        return QObject::eventFilter(AObjet, AEvent);
    }

private:
    template <class F>
    static void PlusTard(QPointer<QWidget> AGarde, F AAction) {
        QTimer::singleShot(0, AGarde, [AGarde, AAction] {
            if (!AGarde || !AGarde->isVisible()) return;
            AGarde->activateWindow();
            QApplication::setActiveWindow(AGarde);
            AAction(AGarde);
        });
    }

    TReponsesImportTexte FReponses;
    TResultatPiloteImportTexte& R;
    bool FVu = false;
};

} // namespace

TResultatPiloteImportTexte PiloterImportTexte(const TReponsesImportTexte& AReponses) {
    TResultatPiloteImportTexte r;
    // The window's placement goes to a settings store of the test's own.
    QTemporaryDir registre;
    DefinirDossierRegistre(STexte(registre.path()));
    struct TRetour {
        ~TRetour() { DefinirDossierRegistre(u""); }
    } retour;
    TModeFenetresEssai fenetres;
    TUtilisateurImport utilisateur(AReponses, r);
    if (AReponses.PressePapier) QApplication::clipboard()->setText(QString::fromStdString(AReponses.Texte));
    r.Montree = ImporterDonneesTexte(AReponses.PressePapier);
    return r;
}

TRapportsStockesVus ParcourirRapportsStockes(TBaseXiBrv* ABase, const std::vector<std::string>& ATypes) {
    TRapportsStockesVus r;
    TModeFenetresEssai fenetres;
    TFicheRapportDetaille fiche(ABase);
    fiche.MagasinPlacements = nullptr;
    fiche.show();
    r.Choix = fiche.PanelChoixTable->isVisible();
    for (int i = 0; i < fiche.CBChoixDonnees->count(); ++i) r.Types.push_back(fiche.CBChoixDonnees->itemText(i).toStdString());
    r.TypeInitial = fiche.CBChoixDonnees->currentText().toStdString();
    auto vu = [&] {
        TRapportStockeVu v;
        v.Titre = fiche.Caption().toStdString();
        v.Source = fiche.NomFichier->isHidden() ? fiche.LblAutreTexte->text().toStdString()
                                                : fiche.LblNomFichier->text().toStdString() + " " +
                                                      fiche.NomFichier->text().toStdString();
        if (fiche.Frame->PageControl->isVisible())
            for (int i = 0; i < fiche.Frame->PageControl->count(); ++i)
                v.Onglets.push_back(fiche.Frame->PageControl->tabText(i).toStdString());
        r.Rapports.push_back(v);
    };
    vu();
    for (const std::string& type : ATypes) {
        fiche.CBChoixDonnees->setCurrentIndex(fiche.CBChoixDonnees->findText(QString::fromStdString(type)));
        vu();
    }
    return r;
}
