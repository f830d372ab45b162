// The fifth gallery: the teachers' standard availability grid, the week-set editor in three
// modes and with its cells' marks, value field, button and lock areas, a check tree, the
// fixed-point and duration fields, a selection list with ticks and its grouping menu, and the
// selection window with its third button, in the reference colour set.

#include "ui/galerie/Galerie.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/SaisieDuree.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqGrille.h"
#include "ui/controls/VqSkinEditeurDomaine.h"
#include "ui/controls/VqSkinTreeControl.h"
#include "ui/controls/VqListeSelec.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/formes/VqSelec.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <memory>
#include <utility>

// A namespace of its own: the folder's files are compiled together.
namespace c85 {

// Days as columns, half-hours from 8:00 as rows, the hours written on the row lines; the
// owner's availability drawn in each cell.
bool RendreDisponibilites(TVqbsSkinData& ASkin, const QString& AChemin) {
    const std::unique_ptr<QWidget> possedee = FenetreGalerie(&ASkin);
    QWidget& fenetre = *possedee;
    fenetre.resize(520, 400);
    TitreGalerie(&fenetre, QStringLiteral("Disponibilités standard du professeur"), 12, 8);
    auto* grille = new TVqCustomGrille(&fenetre);
    grille->setGeometry(12, 32, 496, 356);
    grille->SetEpaisseurTitreLignes(48);
    grille->SetEpaisseurTitreColonnes(24);
    grille->SetColCount(6);
    grille->SetRowCount(20);
    grille->SetVisibleCol(6);
    grille->SetVisibleRow(16);
    grille->SetCellulesParLigne(2);
    grille->SetVertCadreAdjust(caBarre);
    grille->SetHorzCadreAdjust(caCenter);
    grille->SetSeparateurTitreColonne(sp_Onglet);
    grille->SetGrilleOption(go_ColSelection);
    grille->SetTitreColonnes({QStringLiteral("Lundi"), QStringLiteral("Mardi"), QStringLiteral("Mercredi"), QStringLiteral("Jeudi"),
                              QStringLiteral("Vendredi"), QStringLiteral("Samedi")});
    QStringList heures;
    for (int i = 0; i <= 20; ++i) heures << (i % 2 == 0 ? QStringLiteral("%1h00").arg(8 + i / 2) : QString());
    grille->SetTitreLignes(heures);
    // Unavailable: Wednesday and Saturday afternoons, Monday's first hour; lunch not advised.
    grille->OnDrawCell = [](TCustomGrille* G, int c, int r, const QRect& R) {
        const bool indisponible = ((c == 2 || c == 5) && r >= 8) || (c == 0 && r < 2);
        const bool deconseille = r == 8 || r == 9;
        const QColor couleur = indisponible ? QColor(200, 60, 60) : deconseille ? QColor(240, 200, 90) : QColor(120, 190, 110);
        G->Canvas()->fillRect(R, couleur); // over the line after it, which the grid draws next
    };
    grille->SetColonneSelectionnee(4);
    return EnregistrerFenetreGalerie(fenetre, AChemin);
}

TypeDomaine Plage(int a, int b) {
    TypeDomaine d;
    d.AjouterIntervalle(uint32_t(a), uint32_t(b));
    return d;
}

// The week-set editor in the export dialog's setting, in the periods mode and in the months
// mode.
bool RendreEditeurs(TVqbsSkinData& ASkin, const QString& AChemin) {
    const std::unique_ptr<QWidget> possedee = FenetreGalerie(&ASkin);
    QWidget& fenetre = *possedee;
    fenetre.resize(760, 330);
    auto editeur = [&](int AY, const QString& ATitre, TypeModeEditionCustomDomaine AMode) {
        TitreGalerie(&fenetre, ATitre, 12, AY);
        auto* e = new TVqSkinCustomDomaine(&fenetre);
        e->setGeometry(12, AY + 22, 736, AMode == mePeriode ? 70 : 64);
        e->SetPremierJour(EncodeDate(2025, 9, 1));
        e->SetModeEdition(AMode);
        return e;
    };
    auto* domaine = editeur(8, QStringLiteral("Semaines exportées (fréquences)"), meDomaine);
    domaine->SetLibelle(QStringLiteral("Semaines"));
    domaine->SetAfficherTotal(true);
    domaine->SetInfosMois(true);
    domaine->AvecCouleursParametrables = true;
    // With the form's colours the cells write their calendar week.
    domaine->SemainesCalendaires = true;
    domaine->SetOptions({Ocd_Nombres, Ocd_Rect3d});
    domaine->SetCouleurSelection(0x58A0F0);
    domaine->DomaineModifiable = Plage(1, 44);
    // Frequencies 1 and 2 alternate; chosen weeks in their colour, the others darker.
    domaine->SurCouleurCelluleActive = [](QWidget*, int w) { return TColor(w % 2 ? 0xE0A040 : 0x40B0E0); };
    domaine->SurCouleurCelluleInerte = [domaine](QWidget*, int w) {
        if (!domaine->DomaineModifiable.Contient(uint32_t(w))) return TColor(0xC0C0C0);
        return TColor(w % 2 ? 0x5C4219 : 0x19485C);
    };
    domaine->SetDomaine(Plage(1, 7) + Plage(9, 15) + Plage(18, 24) + Plage(27, 33));

    auto* periodes = editeur(112, QStringLiteral("Périodes de l'année"), mePeriode);
    periodes->SetLibelle(QStringLiteral("Trimestres"));
    periodes->SetInfosMois(true);
    periodes->SetDebutsPeriodes(Plage(15, 15) + Plage(28, 28));
    periodes->SurAccederNomPeriode = [](TVqSkinCustomDomaine* AEditeur, int32_t ASemaine) {
        return QStringLiteral("Trimestre %1").arg(AEditeur->RangPeriode(ASemaine));
    };

    auto* mois = editeur(214, QStringLiteral("Mois choisis"), meMois);
    mois->SetLibelle(QStringLiteral("Mois"));
    mois->SetAfficherTotal(true);
    mois->SetCouleurSelection(0x58A0F0);
    mois->MoisSelectionnes = uint16_t((1u << 2) | (1u << 3) | (1u << 6));
    return EnregistrerFenetreGalerie(fenetre, AChemin);
}

// The marks a caller may put on the weeks, the label typed in place, the value field and the
// button and lock areas; the form's colours with notes and calendar weeks; a character per week.
bool RendreMarques(TVqbsSkinData& ASkin, const QString& AChemin) {
    const std::unique_ptr<QWidget> possedee = FenetreGalerie(&ASkin);
    QWidget& fenetre = *possedee;
    fenetre.resize(760, 300);
    auto editeur = [&](int AY, const QString& ATitre, int AHauteur) {
        TitreGalerie(&fenetre, ATitre, 12, AY);
        auto* e = new TVqSkinCustomDomaine(&fenetre);
        e->setGeometry(12, AY + 22, 736, AHauteur);
        e->SetPremierJour(EncodeDate(2025, 9, 1));
        return e;
    };
    auto* marques = editeur(8, QStringLiteral("Marques, valeur, bouton et verrou"), 64);
    marques->SetLibelle(QStringLiteral("Semaines"));
    marques->SetLeftDomaine(120);
    marques->SetAfficherTotal(true);
    marques->SetEditionValeur(true);
    marques->SetValeur(12);
    marques->SetInfosMois(true);
    marques->SetOptions({Ocd_Nombres, Ocd_Rect3d});
    marques->SetCouleurSelection(0x58A0F0);
    marques->DomaineModifiable = Plage(1, 48);
    marques->SetDomaine(Plage(1, 6) + Plage(9, 14) + Plage(26, 30) + Plage(32, 35));
    marques->DomaineMarqueA = Plage(3, 3);
    marques->DomaineFeries = Plage(8, 8) + Plage(16, 17);
    marques->DomaineMarqueS = Plage(20, 20);
    marques->DomaineCroixRouge = Plage(22, 22);
    marques->DomaineCroixBleue = Plage(23, 23);
    marques->DomaineCoche = Plage(28, 29);
    marques->DomaineNumerote = Plage(32, 35);
    marques->DomaineVerrou = Plage(10, 11) + Plage(40, 40);
    marques->DomaineHachure = Plage(43, 45);
    marques->DomaineSuggere = Plage(47, 47);
    marques->DomaineFond = Plage(50, 51);
    marques->CouleurFond = 0xD0E8F0;
    marques->SurAvantTexteBouton = [](TVqSkinCustomDomaine* E) { E->TexteBouton = QStringLiteral("Périodes"); };
    marques->SetSurBouton([](TVqSkinCustomDomaine*) {});
    marques->SetSurVerrou([](TVqSkinCustomDomaine*) {});

    auto* textes = editeur(104, QStringLiteral("Un caractère par semaine, libellé modifiable"), 40);
    textes->SetLibelle(QStringLiteral("Alternance"));
    textes->SetLibelleEditable(true);
    textes->SetOptions({Ocd_Textes, Ocd_Rect3d});
    textes->TexteDomaine = QStringLiteral("ABABABAB-ABABABAB--ABABABABABAB-ABABABABAB-ABABABABAB");
    textes->SetCouleurSelection(0x90D090);
    TypeDomaine a;
    for (int w = 1; w <= 52; w += 2) a.AjouterSemaine(uint32_t(w));
    textes->SetDomaine(a);

    auto* notes = editeur(170, QStringLiteral("Couleurs du formulaire, notes et semaines calendaires"), 64);
    notes->SetLibelle(QStringLiteral("Export"));
    notes->SetInfosMois(true);
    notes->AvecCouleursParametrables = true;
    notes->SemainesCalendaires = true;
    notes->SetOptions({Ocd_Nombres, Ocd_Rect3d});
    notes->DomaineModifiable = Plage(1, 44);
    notes->SurCouleurCelluleActive = [](QWidget*, int w) { return TColor(w % 2 ? 0xE0A040 : 0x40B0E0); };
    notes->SurCouleurCelluleInerte = [notes](QWidget*, int w) {
        if (!notes->DomaineModifiable.Contient(uint32_t(w))) return TColor(0xC0C0C0);
        return TColor(w % 2 ? 0x5C4219 : 0x19485C);
    };
    notes->SetDomaine(Plage(1, 15) + Plage(18, 33));
    notes->DomaineMemo = Plage(5, 5) + Plage(21, 21);
    notes->DomaineMemoBlanc = Plage(16, 16);
    return EnregistrerFenetreGalerie(fenetre, AChemin);
}

// The items an exported event may show: plain boxes ordered among themselves, their details
// linked boxes or radio buttons; one item unticked greys its details.
bool RendreArbre(TVqbsSkinData& ASkin, const QString& AChemin) {
    const std::unique_ptr<QWidget> possedee = FenetreGalerie(&ASkin);
    QWidget& fenetre = *possedee;
    fenetre.resize(360, 330);
    TitreGalerie(&fenetre, QStringLiteral("Contenu des événements exportés"), 12, 8);
    auto* arbre = new TVqSkinTreeControl(&fenetre);
    arbre->setGeometry(12, 32, 336, 286);
    arbre->SetAvecChoixReduction(true);
    arbre->SetAvecGlisserDeplacer(true);
    static TOrdresNodeTreeControl ordres(4);
    for (int i = 0; i < 4; ++i) ordres.SetElement(i, i);
    auto* matiere = arbre->AjouterNoeud(nullptr, cCaseCocher, true, QStringLiteral("Matière"), 1, &ordres, 0);
    arbre->AjouterNoeud(matiere, cRadioBouton, true, QStringLiteral("Libellé long"), 11);
    arbre->AjouterNoeud(matiere, cRadioBouton, false, QStringLiteral("Code"), 12);
    auto* prof = arbre->AjouterNoeud(nullptr, cCaseCocher, true, QStringLiteral("Professeurs"), 2, &ordres, 1);
    arbre->AjouterNoeud(prof, cCaseCocherLier, true, QStringLiteral("Nom"), 21);
    arbre->AjouterNoeud(prof, cCaseCocherLier, false, QStringLiteral("Prénom"), 22);
    arbre->AjouterNoeud(prof, cCaseCocherLier, true, QStringLiteral("Civilité"), 23);
    auto* classes = arbre->AjouterNoeud(nullptr, cCaseCocher, false, QStringLiteral("Classes"), 3, &ordres, 2);
    arbre->AjouterNoeud(classes, cCaseCocherLier, true, QStringLiteral("Nom"), 31);
    arbre->AjouterNoeud(classes, cCaseCocherLier, false, QStringLiteral("Groupes"), 32);
    auto* salle = arbre->AjouterNoeud(nullptr, cCaseCocherPropager, true, QStringLiteral("Salle"), 4, &ordres, 3);
    arbre->AjouterNoeud(salle, cCaseCocherPropager, true, QStringLiteral("Nom"), 41);
    arbre->AjouterNoeud(salle, cCaseCocherPropager, false, QStringLiteral("Site"), 42);
    arbre->Modele().RafraichirValidite(classes);
    arbre->Selectionner(prof);
    return EnregistrerFenetreGalerie(fenetre, AChemin);
}

// The fixed-point field and the duration field in both text modes.
bool RendreChamps(TVqbsSkinData& ASkin, const QString& AChemin) {
    const std::unique_ptr<QWidget> possedee = FenetreGalerie(&ASkin);
    QWidget& fenetre = *possedee;
    fenetre.resize(360, 150);
    auto ligne = [&](int AY, const QString& ATexte, QLineEdit* AChamp) {
        auto* l = new QLabel(ATexte, &fenetre);
        l->move(12, AY + 4);
        AChamp->setParent(&fenetre);
        AChamp->setGeometry(220, AY, 120, 24);
    };
    auto* coefficient = new TTlxEdit;
    coefficient->SetValue(12.5);
    ligne(12, QStringLiteral("Coefficient"), coefficient);
    auto* duree = new TChampsSaisieDuree(nullptr, false, false, 0, 6000);
    duree->SetValeurSaisie(90);
    ligne(48, QStringLiteral("Durée (heures et minutes)"), duree);
    auto* centiemes = new TChampsSaisieDuree(nullptr, true, true, -2400, 2400);
    centiemes->SetValeurSaisie(-150);
    ligne(84, QStringLiteral("Décalage (heures et centièmes)"), centiemes);
    return EnregistrerFenetreGalerie(fenetre, AChemin);
}


// Subjects to tick: some ticked by default, one partly (grey).
class TContenuMatieres : public TContenuSelec {
public:
    std::vector<QString> Noms{QStringLiteral("Allemand"), QStringLiteral("Anglais"), QStringLiteral("Espagnol"),
                              QStringLiteral("Français"), QStringLiteral("Histoire-géographie"), QStringLiteral("Mathématiques"),
                              QStringLiteral("Physique-chimie"), QStringLiteral("SVT")};
    bool Accepter(TListeSelec*, const TypeEnsembleInteger&, const TypeEnsembleInteger&) override { return true; }
    int Charger(TListeSelec*, TypeEnsembleInteger&, TypeEnsembleInteger&, int32_t& N, bool) override {
        N = int32_t(Noms.size());
        return 0;
    }
    uint8_t EtatParDefaut(TListeSelec*, int32_t E) override { return E == 3 || E == 5 ? cCoche : E == 1 ? cGris : cNonCoche; }
    uint8_t EtatGlobal(TListeSelec*) override { return cGris; }
    void Texte(TListeSelec*, int32_t, int32_t E, bool&, QString& T) override { T = Noms[size_t(E)]; }
    void TexteEntete(TListeSelec*, int32_t, QString& T) override { T = QStringLiteral("Matière"); }
};

// The window's third button: creates nothing in the gallery.
struct TActionNouveau : TypeActionCustom {
    int Lancer(const QRect&) override { return 0; }
};

// A selection list with ticks beside the selection window popped up by a control.
bool RendreSelection(TVqbsSkinData& ASkin, const QString& AChemin) {
    const std::unique_ptr<QWidget> possedee = FenetreGalerie(&ASkin);
    QWidget& fenetre = *possedee;
    fenetre.resize(580, 320);
    TitreGalerie(&fenetre, QStringLiteral("Liste à cocher"), 12, 8);
    TContenuMatieres matieres;
    auto* liste = new TListeSelec(&fenetre, nullptr);
    liste->DefinirChoixTri({QStringLiteral("Pôle"), QStringLiteral("Niveau")}, 0, {});
    liste->DefinirLignesFixes({1.0});
    liste->DefinirColonnes({0}, {180});
    liste->Ouvrir(&matieres, OptionsListeSelec{olsCases, olsSansTraitsVerticaux});
    liste->move(12, 30);
    liste->BasculerElement(6, 0);
    TitreGalerie(&fenetre, QStringLiteral("Fenêtre de choix"), 270, 8);
    auto* bouton = new QLabel(QStringLiteral("Remplaçant..."), &fenetre);
    bouton->setGeometry(270, 30, 110, 20);
    fenetre.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    TContenuMatieres choix;
    choix.Noms = {QStringLiteral("Bernard Marc"), QStringLiteral("Carré Anne"), QStringLiteral("Durand Paul"),
                  QStringLiteral("Lefèvre Julie"), QStringLiteral("Petit Louis")};
    auto* selec = new TVqSelec(&fenetre, QStringLiteral("Remplacement"), &ASkin, QRect());
    selec->setWindowFlags(Qt::Widget);
    static TActionNouveau nouveau;
    selec->DefinirActionCustom(QStringLiteral("Nouveau"), &nouveau);
    selec->Liste()->DefinirColonnes({0}, {200});
    selec->Liste()->SetNombreLignesVisibles(5);
    selec->Executer(&choix, ModesSelec{msNonBloquant, msResteOuvert}, OptionsListeSelec{olsSansTraitsVerticaux});
    selec->move(270, 56);
    selec->Liste()->SetSelection(TypeEnsembleInteger{});
    // "du" typed in the window: the list finds its line.
    for (const auto& [cle, texte] : {std::pair{Qt::Key_D, "d"}, std::pair{Qt::Key_U, "u"}}) {
        QKeyEvent touche(QEvent::KeyPress, cle, Qt::NoModifier, QString::fromLatin1(texte));
        QApplication::sendEvent(selec, &touche);
    }
    const bool fait = EnregistrerFenetreGalerie(fenetre, AChemin);
    selec->Terminer(2);
    return fait;
}

} // namespace c85

bool RendreGalerieC85(const QString& ADossier) {
    using namespace c85;
    QDir().mkpath(ADossier);
    TVqbsSkinData skin;
    skin.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    bool fait = RendreDisponibilites(skin, ADossier + QStringLiteral("/disponibilites.png"));
    fait &= RendreEditeurs(skin, ADossier + QStringLiteral("/semaines.png"));
    fait &= RendreMarques(skin, ADossier + QStringLiteral("/marques.png"));
    fait &= RendreArbre(skin, ADossier + QStringLiteral("/arbre.png"));
    fait &= RendreChamps(skin, ADossier + QStringLiteral("/champs.png"));
    fait &= RendreSelection(skin, ADossier + QStringLiteral("/selection.png"));
    return fait;
}
