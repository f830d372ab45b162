// The third gallery: the wait screen in the middle of a run (gauge, trace, interrupt), an hour
// typed in place over a list's cell and the skinned list with its bars, counters and sort
// cursors, in two colour sets of the skin manager's skin 1.

#include "ui/galerie/Galerie.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/formes/VqEcranPatience.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <memory>

namespace {

bool RendrePatience(TVqbsSkinData* ASkin, const QString& AChemin) {
    std::unique_ptr<TFichePatience> fiche(CreerFichePatience(ASkin, QStringLiteral("Import des élèves"),
                                                             QStringLiteral("Lecture du fichier des élèves..."), true,
                                                             true, true, false));
    uint32_t maintenant = 0;
    fiche->Horloge = [&maintenant] { return maintenant; };
    fiche->ProgressionMax = 10;
    fiche->show();
    const char* etapes[] = {"Lecture des divisions", "Lecture des options", "Lecture des élèves de 6e",
                            "Lecture des élèves de 5e", "Lecture des élèves de 4e", "Lecture des élèves de 3e"};
    for (const char* etape : etapes) {
        maintenant += 1000;
        fiche->SetProgression(fiche->Progression() + 1);
        fiche->AjouterTrace(QString::fromUtf8(etape) + QStringLiteral(" : terminé\r\n"));
    }
    const bool fait = EcrireImageGalerie(CapturerFenetreGalerie(*fiche), AChemin);
    fiche->hide();
    return fait;
}

// The hour being changed: 10:05 becomes 10:15 as the user types.
void TaperHeureGalerie(QWidget* AChamp) {
    auto* champ = dynamic_cast<QLineEdit*>(AChamp);
    if (!champ) return;
    champ->setCursorPosition(3);
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QApplication::sendEvent(champ, &touche);
}

// A list of classes with an hour being typed in place over one of its cells.
bool RendreSaisieEnPlace(TVqbsSkinData* ASkin, const QString& AChemin) {
    const std::unique_ptr<QWidget> possedee = FenetreGalerie(ASkin);
    QWidget& fenetre = *possedee;
    fenetre.resize(400, 180);
    auto* liste = new TTlxStringList(&fenetre);
    liste->setGeometry(10, 10, 380, 160);
    const TJeuxCouleurs& jeu = ASkin->SkinJeuxCouleurs();
    liste->SetModeSkinne(true);
    liste->SetCouleurSelection(jeu.CouleurFoncee);
    liste->SetCouleurFond(clWhite);
    liste->SetCouleurLignes(jeu.CouleurClaire);
    liste->SetCouleurLignesFixes(jeu.CouleurMoyen2);
    liste->SetCouleurTexteFixe(clBlack);
    liste->SetFixedColor(jeu.CouleurLegere);
    static const char* const lignes[][3] = {{"6e A", "08:00", "28"}, {"6e B", "08:55", "27"}, {"5e A", "10:05", "30"},
                                            {"5e B", "11:00", "29"}, {"4e A", "13:30", "26"}};
    const auto colonne = [&](const char* ATitre, int ALargeur, int AIndice) {
        liste->AjouterColonneObj(
            QString::fromUtf8(ATitre), ALargeur,
            [t = QString::fromUtf8(ATitre)](TTlxStringList* L, int, int, QRect& R, TListTlxDrawState) {
                TCanevasListe& c = *L->GetCanvasDessin();
                c.FillRect(R);
                DessinerTexteFormate(c, R, t, DT_CENTER | DT_VCENTER);
            },
            {},
            [AIndice](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState) {
                TCanevasListe& c = *L->GetCanvasDessin();
                c.FillRect(R);
                DessinerTexteFormate(c, R.adjusted(3, 0, -3, 0), QString::fromUtf8(lignes[ARow - L->FixedRows()][AIndice]),
                                     (AIndice == 0 ? DT_LEFT : DT_CENTER) | DT_VCENTER);
            },
            {});
    };
    colonne("Classe", 140, 0);
    colonne("Début", 120, 1);
    colonne("Effectif", 110, 2);
    liste->SetFixedCols(0);
    liste->SetRowCount(1 + 5);
    liste->SetFixedRows(1);
    liste->SetDefaultRowHeight(22);
    int n = 1;
    for (int w : {140, 120, 110}) liste->SetLargeurColParNum(n++, w);
    fenetre.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    bool fait = false;
    // Captured while the entry runs, then cancelled.
    QTimer::singleShot(0, &fenetre, [&] {
        if (QWidget* champ = QApplication::focusWidget()) TaperHeureGalerie(champ);
        fait = EcrireImageGalerie(CapturerFenetreGalerie(fenetre), AChemin);
        TerminerSaisieDynamique(true);
    });
    TypeToucheDeValidation finale = tvAucune;
    TDateTime heure(10.0 / 24 + 5.0 / 1440);
    QString texte;
    const QRect cellule = liste->RectangleCellule(1, 3);
    SaisieHeure(liste->viewport(), cellule.adjusted(1, 1, 0, 0), u':', false, false, ToucheValidationTabulation, finale, heure,
                texte);
    return fait;
}


// A skinned list of pupils: buttons, counters, two sort keys, two lines selected, scrolled.
bool RendreListeSkinnee(TVqbsSkinData* ASkin, const QString& AChemin) {
    const std::unique_ptr<QWidget> possedee = FenetreGalerie(ASkin);
    QWidget& fenetre = *possedee;
    fenetre.resize(460, 260);
    auto* liste = new TVqSkinListe(&fenetre);
    liste->setGeometry(10, 10, 440, 240);
    static const char* const noms[] = {"Arnaud", "Bertin", "Carrel", "Dumas", "Esnault", "Fabre", "Garnier", "Hamon"};
    static const char* const prenoms[] = {"Léa", "Hugo", "Inès", "Jules", "Manon", "Nathan", "Chloé", "Louis"};
    const auto texte = [](int AColonne, int ALigne) {
        switch (AColonne) {
        case 0: return QString::fromUtf8(noms[(ALigne - 1) % 8]) + QStringLiteral(" %1").arg(ALigne);
        case 1: return QString::fromUtf8(prenoms[(ALigne * 3) % 8]);
        case 2: return QStringLiteral("%1e %2").arg(6 - ALigne % 4).arg(QChar(u'A' + ALigne % 3));
        default: return QStringLiteral("%1").arg(10 + ALigne % 7);
        }
    };
    int indice = 0;
    for (const char* titre : {"Nom", "Prénom", "Classe", "Âge"}) {
        const QString t = QString::fromUtf8(titre);
        liste->AjouterColonne(
            t, indice == 0 ? 130 : 90,
            [t](TTlxStringList* L, int, int, QRect& R, TListTlxDrawState) {
                TCanevasListe& c = *L->GetCanvasDessin();
                c.FillRect(R);
                DessinerTexteFormate(c, R, t, DT_CENTER | DT_VCENTER);
            },
            {},
            [indice, texte](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState) {
                TCanevasListe& c = *L->GetCanvasDessin();
                c.FillRect(R);
                DessinerTexteFormate(c, R.adjusted(3, 0, -3, 0), texte(indice, ARow - L->FixedRows() + 1),
                                     (indice == 0 ? DT_LEFT : DT_CENTER) | DT_VCENTER);
            },
            {});
        ++indice;
    }
    liste->Liste()->SetFixedCols(0);
    liste->SetAvecBoutonCle(true);
    liste->SetAvecBoutonCrayon(true);
    liste->SetAvecBoutonPoubelle(true);
    liste->SetAvecBoutonStat(true);
    liste->SetNombreNiveaux(3);
    liste->SetAvecBoutonSansCumul(true);
    liste->SetNombreTris(2);
    liste->SetLibelleParNumTri(1, QStringLiteral("1"));
    liste->SetLibelleParNumTri(2, QStringLiteral("2"));
    liste->SetNomColParNumTri(1, QStringLiteral("Nom"));
    liste->SetNomColParNumTri(2, QStringLiteral("Classe"));
    liste->DefinirNombreLignes(1000, 0, 3);
    liste->AjouterLigneSelectionnee(5);
    liste->AjouterLigneSelectionnee(6);
    liste->LibelleExtraction().SetWidth(44);
    liste->LibelleSelection().SetWidth(26);
    fenetre.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    return EcrireImageGalerie(CapturerFenetreGalerie(fenetre), AChemin);
}

} // namespace

bool RendreGalerieC83(const QString& ADossier) {
    QDir().mkpath(ADossier);
    ComPtr<TGestionSkinOutils> gestion = TGestionSkin::Creer<TGestionSkinOutils>();
    bool fait = true;
    for (const char* jeu : {"Souris", "Bleuet"}) {
        TJeuxCouleurs couleurs;
        gestion->ChercherJeuCouleurs(QString::fromLatin1(jeu).toStdU16String(), couleurs);
        gestion->SetJeuCouleurs(1, couleurs);
        TVqbsSkinData* skin = gestion->GetSkinDataParDefaut();
        const QString nom = QString::fromLatin1(jeu).toLower();
        fait &= RendrePatience(skin, ADossier + QStringLiteral("/patience-%1.png").arg(nom));
        fait &= RendreSaisieEnPlace(skin, ADossier + QStringLiteral("/saisie-%1.png").arg(nom));
        fait &= RendreListeSkinnee(skin, ADossier + QStringLiteral("/liste-%1.png").arg(nom));
    }
    return fait;
}
