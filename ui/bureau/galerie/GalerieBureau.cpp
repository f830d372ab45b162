// The desktop windows' gallery ("c97"): the resource selection grouped by a family's rubrics
// with one rubric open and a class chosen, and over the caller's lines with "Nouveau", with and
// without the right asked; the establishment kinds' list edition; the review of the parts with
// pupils in common; the search of the base files; the number of recent bases the menus show; the
// mail to the support service (a base chosen, and the loaded base's copy); the calculation's
// traces; the configuration mode's window; the program's cursors. Its own program, since these
// windows stand on a school base that the window module does not hold.
//
//   tlx_galerie_bureau c97 <folder> [font]

#include "ui/bureau/FicheListeEdition.h"
#include "ui/bureau/FichePartieElevesEnCommun.h"
#include "ui/bureau/RechercheFichiers.h"
#include "ui/bureau/MenuDernieresBasesOuvertes.h"
#include "ui/bureau/CourrierAssistance.h"
#include "ui/bureau/FicheTraceCalcul.h"
#include "ui/bureau/FicheConfigAdminWindows.h"
#include "ui/controls/CurseursTlx.h"

#include <QGridLayout>
#include <QLabel>
#include "engine/foundations/UtilitaireTraceCalcul.h"

#include <QListWidget>
#include "ui/bureau/FicheEnvoiCourrierAssistance.h"

#include <QPlainTextEdit>
#include "ui/bureau/FicheSelection.h"
#include "ui/bureau/galerie/BaseGalerieBureau.h"
#include "ui/galerie/Galerie.h"
#include "ui/controls/VqbsSkinEdits.h"

#include "engine/pupils/PartiesElevesEnCommun.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>

namespace {

// The selection window drawn while it shows, after APreparer.
bool RendreSelection(const QString& ADossier, const char* ANom, const std::function<void(TFicheSelection&)>& APreparer,
                     int ALignes) {
    bool ok = false;
    TFicheSelection* f = FicheSelection();
    QTimer::singleShot(0, [&] {
        APreparer(*f);
        ok = EcrireFenetreGalerie(*f, ADossier, ANom);
        f->Annuler();
    });
    f->AfficherSelection(QRect(40, 40, 10, 10), ALignes);
    return ok;
}

bool Rendre(const QString& ADossier) {
    bool ok = true;
    const std::unique_ptr<TBaseGalerieBureau> base = CreerBaseGalerieBureau();
    TFicheSelection* f = FicheSelection();
    f->SetCaption(QStringLiteral("Classes Tlx"));
    f->ReInitialiserSelection(base->Base(), msCorrespondanceClasses, 0, false, false, false, 0, 0);
    ok &= RendreSelection(ADossier, "selection-classes", [](TFicheSelection& F) { F.ListeSelection()->selectRow(2); }, 0);
    f->ReInitialiserSelection(base->Base(), msCorrespondanceClasses, 0, false, false, false, 0, 0);
    ok &= RendreSelection(ADossier, "selection-classes-par-rubrique", [](TFicheSelection& F) {
        F.FrameTri()->MenuTriClick(1);
        F.CliquerLigne(2);
        F.ListeSelection()->selectRow(3);
    }, 0);
    const QStringList genres = {QStringLiteral("CFA"), QStringLiteral("COLLEGE"), QStringLiteral("ECOLE PRIMAIRE"),
                                QStringLiteral("LYCEE"), QStringLiteral("LYCEE AGRICOLE"),
                                QStringLiteral("LYCEE PROFESSIONNEL")};
    f->SetCaption(QStringLiteral("Types d'établissement"));
    f->ReInitialiserSelection(base->Base(), msListeAppelant, 15, false, false, true, 0, 0);
    f->TexteCelluleAppelant = [genres](int ARow, int) { return genres.value(ARow - 1); };
    ok &= RendreSelection(ADossier, "selection-types-etablissement",
                          [](TFicheSelection& F) { F.ListeSelection()->selectRow(3); }, int(genres.size()));
    // The same without the right asked (an option no one is logged to hold): nothing to choose.
    f->ReInitialiserSelection(base->Base(), msListeAppelant, 15, false, false, true, 0, 25);
    ok &= RendreSelection(ADossier, "selection-sans-droit", [](TFicheSelection& F) { F.ListeSelection()->selectRow(1); },
                          int(genres.size()));
    LibererFicheSelection();
    // The establishment kinds edited, a line selected.
    QTimer::singleShot(0, [&] {
        TFicheListeEdition* l = FicheListeEditionOuverte();
        if (!l) return;
        l->SelectionnerLigne(3);
        ok &= EcrireFenetreGalerie(*l, ADossier, "edition-types-etablissement");
        l->Fermer(2);
    });
    EditerEtSelectionnerGenreEtablissement(base->Base(), QPoint(40, 40));
    {
        // The review of the parts with pupils in common, its second pair selected.
        base->PreparerPartiesEnCommun();
        TFichePartieElevesEnCommun fiche;
        fiche.InitialiserAffichageListeDePartiesEleveEnCommun();
        fiche.SelectionnerPremierePaire();
        fiche.show();
        fiche.ListeDeParties()->selectRow(2);
        fiche.SelectionnerPaire(3);
        ok &= EcrireFenetreGalerie(fiche, ADossier, "parties-eleves-en-commun");
        fiche.hide();
        LibererTablesElevesEnCommun();
    }
    {
        // The search over a small tree: the bases, copies and archives of a school.
        QTemporaryDir dossier;
        const QString racine = dossier.path() + QStringLiteral("/Etablissement");
        for (const auto& [chemin, taille] : std::vector<std::pair<const char*, size_t>>{
                 {"2026/Lycee Jean Moulin.tlx", 68000}, {"2026/Lycee Jean Moulin.Bak", 67000},
                 {"2025/Lycee Jean Moulin 2025.tlx", 64000}, {"Sauvegardes/auto_0901.Tmp", 66000},
                 {"Archives/Lycee Jean Moulin_2025-06-30.Arch", 60000}, {"Essais/base vide.tlx", 900}}) {
            QDir().mkpath(QFileInfo(racine + QLatin1Char('/') + QString::fromUtf8(chemin)).path());
            std::ofstream((racine + QLatin1Char('/') + QString::fromUtf8(chemin)).toStdString()) << std::string(taille, 'x');
        }
        TRechercheFichiers fiche;
        fiche.ChoisirRacine(racine);
        fiche.ComboRech()->setEditText(QStringLiteral("*.Tlx (les bases TLX)"));
        fiche.show();
        fiche.RechercherClick();
        fiche.ListeRechercheColumnClick(1);
        fiche.SelectionnerLigne(1);
        ok &= EcrireFenetreGalerie(fiche, ADossier, "recherche-fichiers");
    }
    {
        TFicheNombreBases fiche(3, 10);
        fiche.show();
        fiche.Choisir(5);
        ok &= EcrireFenetreGalerie(fiche, ADossier, "nombre-bases-rouvrir");
    }
    {
        TCourrierAssistance courrier;
        courrier.InformationClient.NumeroClient = u"C-4711";
        courrier.NomEtablissement = u"Lycée Jean Moulin";
        courrier.NomExpediteur = u"M. Durand (proviseur adjoint)";
        courrier.SetTelephone(u"0123456789");
        courrier.EMailContact = u"assistance@example.org";
        courrier.NomBase = u"/srv/tlx/Lycee Jean Moulin.tlx";
        courrier.Description = {u"Depuis la mise à jour, le placement automatique s'arrête au même cours de",
                                u"physique en 2nde B, sans message. La base est jointe."};
        TFicheEnvoiCourrierAssistance fiche(&courrier, 2);
        fiche.show();
        ok &= EcrireFenetreGalerie(fiche, ADossier, "courrier-assistance");
        // The loaded base's copy, made before the form: its name alone, not to be changed.
        QTemporaryDir copies;
        courrier.NomBase = FromUtf8((copies.path() + QStringLiteral("/Lycee Jean Moulin.tlx")).toStdString());
        std::ofstream(ToUtf8(courrier.NomBase)) << "base";
        TFicheEnvoiCourrierAssistance enMemoire(&courrier, 3);
        enMemoire.show();
        ok &= EcrireFenetreGalerie(enMemoire, ADossier, "courrier-assistance-base-en-memoire");
        // Without a customer reference: none named beside the sender.
        courrier.InformationClient.NumeroClient.clear();
        TFicheEnvoiCourrierAssistance sansReference(&courrier, 3);
        sansReference.show();
        ok &= EcrireFenetreGalerie(sansReference, ADossier, "courrier-assistance-sans-reference");
    }
    {
        // The trace window on a file, the violations and an evaluation chosen, a course condition.
        QTemporaryDir dossier;
        OptionsLibrairies.trace.actif = true;
        TFicheTraceCalcul fiche(dossier.path());
        fiche.CocherTrace(tcPoserViolation2, true);
        fiche.CocherTrace(tcEvaluationUrgence, true);
        fiche.SelectionnerTrace(tcPoserViolation);
        fiche.Memo(ctcTestCours)->setPlainText(QStringLiteral("12\n14"));
        fiche.show();
        ok &= EcrireFenetreGalerie(fiche, ADossier, "traces-calcul");
        fiche.hide();
        LibererTracesCalcul();
        OptionsLibrairies.trace.actif = false;
    }
    {
        // The configuration mode's window: its folder put right, the first tab.
        QTemporaryDir dossier;
        TypeParamConfigAdminWindows p;
        p.Affichages = 3;
        p.DossierConfig = FromUtf8((dossier.path() + QStringLiteral("/config")).toStdString());
        TFicheConfigAdminWindowsSkinnee fiche;
        fiche.SetCaption(QStringLiteral("Configuration du serveur Tlx"));
        fiche.Frame()->SetParametres(p);
        fiche.show();
        ok &= EcrireFenetreGalerie(fiche, ADossier, "configuration-admin");
    }
    {
        // The program's cursors by number, on a light sheet.
        InstallerEcranCurseursQt();
        QWidget planche;
        planche.setAutoFillBackground(true);
        QPalette p = planche.palette();
        p.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xEC));
        planche.setPalette(p);
        auto* grille = new QGridLayout(&planche);
        for (int n = 1; n <= 36; ++n) {
            auto* image = new QLabel(&planche);
            image->setPixmap(CurseurTlx(n).pixmap());
            auto* numero = new QLabel(QString::number(n), &planche);
            grille->addWidget(numero, ((n - 1) / 9) * 2 + 1, (n - 1) % 9, Qt::AlignHCenter);
            grille->addWidget(image, ((n - 1) / 9) * 2, (n - 1) % 9, Qt::AlignHCenter);
        }
        planche.show();
        ok &= EcrireFenetreGalerie(planche, ADossier, "curseurs");
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    return ProgrammeGalerie(argc, argv, {"c97"},
                            [](const QString&, const QString& ADossier) { return Rendre(ADossier); });
}
