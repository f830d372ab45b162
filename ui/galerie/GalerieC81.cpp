// The second gallery: the month calendar and the open date edit, the page control, group boxes
// with the image buttons and the caps-lock warning, and a list with a selection and a cell in
// edit, in the reference colour set and one other.

#include "ui/galerie/Galerie.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/EtatVerrMaj.h"
#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqGroupBox.h"
#include "ui/controls/VqLabelVerrMaj.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/controls/VqbsSkinMonthCalendar.h"
#include "ui/controls/VqbsSkinPageControl.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <memory>

// A namespace of its own: the folder's files are compiled together.
namespace c81 {

void Attendre() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Holidays and marked days of a school year, as its personalisation gives them.
class TAnneeScolaire : public IPersonnalisationCalendrier {
public:
    void Personnaliser(IGestionCalendrier& AGestion) override {
        AGestion.SetDateMin(EncodeDate(2024, 9, 2));
        AGestion.SetDateMax(EncodeDate(2025, 7, 4));
        AGestion.SetModeAffichageMois(MAM_TousEntreMinEtMax);
        AGestion.AjouterJourInterdit(Sun);
        AGestion.AjouterJourInterdit(Sat);
        AGestion.AjouterPeriodeInterdite(EncodeDate(2025, 2, 15), EncodeDate(2025, 3, 2));
    }
    void MarquerDates(TDatesMarquees& ADates, const TypeStyleDateMarquees& AStyle, TDateTime, TDateTime) override {
        TypeStyleDateMarquees conseil = AStyle;
        conseil.FontStyles = {fsBold};
        ADates[EncodeDate(2025, 3, 13)] = conseil;
        ADates[EncodeDate(2025, 3, 20)] = AStyle;
    }
    void AjusterAffichage(int& AWidth, int& AHeight, bool& AEncadrer, bool&) override {
        AWidth = 220;
        AHeight = 170;
        AEncadrer = true;
    }
};

bool RendreCalendriers(TVqbsSkinData& ASkin, const QString& ADossier, const QString& ASuffixe) {
    bool fait = true;
    {
        const std::unique_ptr<QWidget> possedee = FenetreGalerie(&ASkin);
        QWidget& fenetre = *possedee;
        fenetre.resize(470, 215);
        TitreGalerie(&fenetre, QStringLiteral("Calendrier : jours interdits, dates marquées"), 10, 8);
        auto* simple = new TVqbsSkinMonthCalendar(&fenetre);
        simple->move(10, 32);
        simple->SetDate(EncodeDate(2025, 3, 18));
        simple->SetJoursInterdits({Sun});
        simple->AjouterDateInterdite(EncodeDate(2025, 3, 12));
        simple->DatesMarquees()[EncodeDate(2025, 3, 25)] = {{fsBold}, 0x0000C0, 0x0000C0, 1};
        simple->resize(220, 170);
        auto* annee = new TVqbsSkinMonthCalendar(&fenetre);
        annee->move(240, 32);
        annee->SetDate(EncodeDate(2025, 3, 18));
        annee->SetPersonnalisation(std::make_shared<TAnneeScolaire>());
        fait &=
            EnregistrerFenetreGalerie(fenetre, ADossier + QStringLiteral("/calendrier-%1.png").arg(ASuffixe));
    }
    {
        // The date edit with its drop-down open under it.
        const std::unique_ptr<QWidget> possedee = FenetreGalerie(&ASkin);
        QWidget& fenetre = *possedee;
        fenetre.resize(330, 250);
        TitreGalerie(&fenetre, QStringLiteral("Saisie de date, calendrier ouvert"), 10, 8);
        auto* libelle = new QLabel(QStringLiteral("Date du conseil :"), &fenetre);
        libelle->move(10, 40);
        auto* edit = new TVqbsSkinDateEdit(&fenetre);
        edit->setGeometry(110, 36, 110, 20);
        edit->SetJoursInterdits({Sun});
        edit->SetDate(EncodeDate(2025, 3, 18));
        fenetre.show();
        // Placed and activated by the window manager before the calendar drops down over it.
        AttendreFenetresGalerie();
        edit->setFocus();
        edit->OuvrirCalendrier();
        TVqbsSkinPopupMonthCalendar* popup = edit->Calendrier();
        // Where it dropped down under the edit, kept in the window's coordinates: the window
        // manager may still move the window, and its changes of focus close the calendar.
        const QPoint decalage = popup->geometry().topLeft() - edit->mapToGlobal(QPoint(0, 0));
        Attendre();
        QImage image = ImageFenetreGalerie(fenetre);
        {
            QPainter p(&image);
            const QPoint ici = edit->mapTo(&fenetre, QPoint(0, 0)) + decalage;
            p.setClipRegion(popup->mask().isEmpty() ? QRegion(popup->rect()).translated(ici) : popup->mask().translated(ici));
            p.drawImage(ici, ImageFenetreGalerie(*popup));
        }
        edit->FermerCalendrier();
        fait &= EcrireImageGalerie(image, ADossier + QStringLiteral("/date-ouverte-%1.png").arg(ASuffixe));
    }
    return fait;
}

bool RendrePages(TVqbsSkinData& ASkin, const QString& AChemin) {
    const std::unique_ptr<QWidget> possedee = FenetreGalerie(&ASkin);
    QWidget& fenetre = *possedee;
    fenetre.resize(560, 230);
    TitreGalerie(&fenetre, QStringLiteral("Onglets : dessinés par la bibliothèque, défilants"), 10, 8);
    auto* pages = new TVqbsSkinPageControl(&fenetre);
    pages->setGeometry(10, 32, 260, 180);
    const char* noms[] = {"Général", "Cours", "Élèves", "Salles"};
    for (const char* nom : noms) {
        auto* feuille = new TVqbsSkinTabSheet;
        pages->addTab(feuille, QString::fromUtf8(nom));
    }
    pages->widget(3)->setEnabled(false);
    auto* page = pages->widget(1);
    auto* c1 = new TVqSkinCheckBox(page);
    c1->SetCaption(QStringLiteral("Cours placés seulement"));
    c1->SetChecked(true);
    c1->move(12, 12);
    auto* c2 = new TVqSkinCheckBox(page);
    c2->SetCaption(QStringLiteral("Avec les remplacements"));
    c2->move(12, 36);
    auto* champ = new TVqbsSkinEdit(page);
    champ->setText(QStringLiteral("Semaine 12"));
    champ->setGeometry(12, 64, 150, 20);
    pages->setCurrentIndex(1);

    auto* nombreuses = new TVqbsSkinPageControl(&fenetre);
    nombreuses->setGeometry(290, 32, 260, 180);
    for (const char* nom : {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"})
        nombreuses->addTab(new TVqbsSkinTabSheet, QString::fromUtf8(nom));
    auto* texte = new QLabel(QStringLiteral("Plus d'onglets que de place :\nles flèches les font défiler."),
                             nombreuses->widget(0));
    texte->move(12, 12);
    fenetre.show();
    Attendre();
    champ->setFocus();
    return EnregistrerFenetreGalerie(fenetre, AChemin);
}

bool RendreGroupes(TVqbsSkinData& ASkin, const QString& AChemin) {
    DefinirLecteurVerrMaj([] { return true; });
    const std::unique_ptr<QWidget> possedee = FenetreGalerie(&ASkin);
    QWidget& fenetre = *possedee;
    fenetre.resize(560, 282);
    TitreGalerie(&fenetre, QStringLiteral("Cadres de groupe : actif, inactif (et tout leur contenu)"), 10, 8);
    const auto groupe = [&](int AX, bool AActif) {
        auto* g = new TVqSkinGroupBox(&fenetre);
        g->SetCaption(AActif ? QStringLiteral("Connexion") : QStringLiteral("Connexion (désactivée)"));
        g->setGeometry(AX, 32, 260, 240);
        const QMargins m = g->contentsMargins();
        auto* l1 = new QLabel(QStringLiteral("Utilisateur"), g);
        l1->move(m.left(), m.top() + 4);
        auto* e1 = new TVqbsSkinEdit(g);
        e1->setText(QStringLiteral("administrateur"));
        e1->setGeometry(m.left() + 80, m.top(), 150, 20);
        auto* l2 = new QLabel(QStringLiteral("Mot de passe"), g);
        l2->move(m.left(), m.top() + 32);
        auto* e2 = new TVqbsSkinPasswordEdit(g);
        e2->setText(QStringLiteral("secret"));
        e2->setGeometry(m.left() + 80, m.top() + 28, 150, 20);
        // The warning under the password, above the options.
        auto* verr = new TVqLabelVerrMaj(g);
        verr->move(m.left() + 80, m.top() + 50);
        auto* interne = new TVqSkinGroupBox(g);
        interne->SetCaption(QStringLiteral("Options"));
        interne->setGeometry(m.left(), verr->geometry().bottom() + 4, 236, 74);
        const QMargins mi = interne->contentsMargins();
        auto* c = new TVqSkinCheckBox(interne);
        c->SetCaption(QStringLiteral("Se souvenir de moi"));
        c->SetChecked(true);
        c->move(mi.left(), mi.top());
        int x = mi.left();
        for (int i = 0; i < 3; ++i) {
            auto* b = new TVqFlatBoutonImage(interne);
            b->SetImageParNomRessource(i == 0 ? QStringLiteral("FlecheGauche") : i == 1 ? QStringLiteral("FlecheDroite")
                                                                                         : QStringLiteral("BoutonValider"));
            b->SetGroupIndex(1);
            if (i == 1) b->SetDown(true);
            b->move(x, mi.top() + 22);
            x += b->width() + 4;
        }
        auto* ok = new TVqbsSkinButton(g);
        ok->setText(QStringLiteral("&Valider"));
        ok->move(m.left(), interne->geometry().bottom() + 10);
        g->setEnabled(AActif);
    };
    groupe(10, true);
    groupe(290, false);
    const bool fait = EnregistrerFenetreGalerie(fenetre, AChemin);
    DefinirLecteurVerrMaj({});
    return fait;
}

// A list of teachers with two lines selected and a cell being edited.
bool RendreListe(TVqbsSkinData& ASkin, const QString& AChemin) {
    const std::unique_ptr<QWidget> possedee = FenetreGalerie(&ASkin);
    QWidget& fenetre = *possedee;
    fenetre.resize(520, 260);
    TitreGalerie(&fenetre, QStringLiteral("Liste : lignes sélectionnées, cellule en édition"), 10, 8);
    auto* liste = new TTlxStringList(&fenetre);
    liste->setGeometry(10, 32, 500, 216);
    const TJeuxCouleurs& jeu = ASkin.SkinJeuxCouleurs();
    liste->SetModeSkinne(true);
    liste->SetCouleurSelection(jeu.CouleurFoncee);
    liste->SetCouleurFond(clWhite);
    liste->SetCouleurLignes(jeu.CouleurClaire);
    liste->SetCouleurLignesFixes(jeu.CouleurMoyen2);
    liste->SetCouleurTexteFixe(clBlack);
    liste->SetCouleurTexteCreation(jeu.CouleurSombre);
    liste->SetFixedColor(jeu.CouleurLegere);
    liste->SetCreateColor(jeu.CouleurLight);
    liste->LibelleCreation = QStringLiteral("Créer");
    liste->LibelleCreationLong = QStringLiteral("Créer un professeur");
    struct Prof {
        const char* Nom;
        const char* Prenom;
        const char* Matiere;
        const char* Heures;
    };
    static const Prof profs[] = {
        {"BERTRAND", "Claire", "Mathématiques", "18"}, {"DUBOIS", "Marc", "Histoire-géographie", "17"},
        {"FONTAINE", "Élise", "Anglais", "18"},        {"GARNIER", "Paul", "Physique-chimie", "15"},
        {"LEROY", "Sophie", "Français", "18"},         {"MOREAU", "Karim", "EPS", "20"},
        {"PETIT", "Anne", "SVT", "16"},                {"ROUSSEAU", "Jean", "Technologie", "18"},
        {"VINCENT", "Léa", "Musique", "9"},
    };
    const auto colonne = [&](const char* ANom, const char* ATitre, int ALargeur, auto AChamp) {
        liste->AjouterColonneObj(
            QString::fromUtf8(ANom), ALargeur,
            [t = QString::fromUtf8(ATitre)](TTlxStringList* L, int, int, QRect& R, TListTlxDrawState) {
                TCanevasListe& c = *L->GetCanvasDessin();
                QFont gras = L->font();
                gras.setBold(true);
                c.Police = gras;
                DessinerTexteCellule(c, R, 3, 0, t, 3);
                c.Police = L->font();
            },
            {},
            [AChamp](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState) {
                DessinerTexteCellule(*L->GetCanvasDessin(), R, 3, 0, QString::fromUtf8(AChamp(profs[ARow - L->FixedRows()])), 3);
            },
            {});
    };
    colonne("Nom", "Nom", 120, [](const Prof& p) { return p.Nom; });
    colonne("Prenom", "Prénom", 100, [](const Prof& p) { return p.Prenom; });
    colonne("Matiere", "Matière", 180, [](const Prof& p) { return p.Matiere; });
    colonne("Heures", "Heures", 70, [](const Prof& p) { return p.Heures; });
    liste->SetFixedCols(0);
    liste->SetTlxOptions({AvecMultiSelec, AvecCreation, AvecModification});
    liste->SetRowCount(2 + 9);
    liste->SetFixedRows(2);
    liste->SetDefaultRowHeight(20);
    int n = 1;
    for (int w : {120, 100, 180, 70}) liste->SetLargeurColParNum(n++, w);
    const uint32_t selection[] = {1, 2};
    liste->DefinirLignesSelectionnees(selection);
    // The cell being edited: an edit field laid over it, as the in-place editors lay theirs.
    fenetre.show();
    Attendre();
    const QRect cellule = liste->RectangleCellule(2, 6);
    auto* edition = new TVqbsSkinEdit(liste->viewport());
    edition->setGeometry(cellule.adjusted(0, 0, 1, 1));
    edition->setText(QStringLiteral("Physique-chimie (labo)"));
    edition->show();
    edition->setFocus();
    if (!EnregistrerFenetreGalerie(fenetre, AChemin)) return false;
    // A column's title hint, in the balloon that shows while the right button is held on it.
    liste->SetShowTlxHint(true);
    liste->SetHintCelluleTitre(3, QStringLiteral("La matière que le professeur enseigne"));
    QWidget* vue = liste->viewport();
    const QPoint titre = liste->RectangleCellule(2, 0).center();
    const auto bouton = [&](QEvent::Type AType) {
        QMouseEvent evenement(AType, titre, vue->mapToGlobal(titre), Qt::RightButton,
                              AType == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, {});
        QApplication::sendEvent(vue, &evenement);
    };
    bouton(QEvent::MouseButtonPress);
    QString chemin = AChemin;
    chemin.replace(QStringLiteral(".png"), QStringLiteral("-bulle.png"));
    const bool fait = liste->FenetreFantome() && EcrireImageGalerie(CapturerFenetreGalerie(*liste->FenetreFantome()), chemin);
    bouton(QEvent::MouseButtonRelease);
    return fait;
}

} // namespace c81

bool RendreGalerieC81(const QString& ADossier) {
    using namespace c81;
    QDir().mkpath(ADossier);
    TVqbsSkinData skin;
    skin.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    bool fait = RendreCalendriers(skin, ADossier, QStringLiteral("olive"));
    fait &= RendrePages(skin, ADossier + QStringLiteral("/onglets.png"));
    fait &= RendreGroupes(skin, ADossier + QStringLiteral("/groupes.png"));
    fait &= RendreListe(skin, ADossier + QStringLiteral("/liste.png"));
    skin.SetSkinJeuxCouleurs(JeuCouleurs(14));
    fait &= RendreCalendriers(skin, ADossier, QStringLiteral("bleuet"));
    return fait;
}
