#pragma once
// The rows of tabs that show one level of the display tree. TVqControleCollectionAffichage
// shows any collection (the work groups) as tabs with a rounded side, opens a menu of a tab's
// children when the pointer rests on it, and activates a tab's object on click.
// TVqControleOngletsEtAffichages shows the tabs of one work group: the current tab is widened
// and followed by one picture button per visible display, so that a display is one click
// away, over two coloured bands. Tabs are painted child widgets that know their object.

#include "foundation/text/TypesAffichage.h"
#include "ui/affichage/ObjetsAffichage.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QTimer;
class TVqControleCollectionAffichage;
class TVqControleOngletsEtAffichages;
class TVqFlatBoutonImage;
class TVqPopupMenu;

inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;

class TGraphicTab : public QWidget {
public:
    TGraphicTab(TVqControleCollectionAffichage* AControle, TObjetAffichage* AObjet);
    ~TGraphicTab() override;

    TObjetAffichage* ObjetAffichage() const { return FObjetAffichage; }
    TVqControleCollectionAffichage* Controle() const { return FControle; }
    QString Texte;
    bool Enfonce = false;
    bool Survole = false;

    // The drop-down menu of the object's visible children, opened under the tab.
    virtual void CreerMenu();
    TVqPopupMenu* Menu() const { return FMenu; }
    virtual bool DansZoneMenu(QPoint) const { return false; }
    virtual void Cliquer();
    virtual QRegion CreerRegion() const;
    virtual TColor CouleurSurvol() const;
    virtual QPoint PositionTexte() const;
    // Where the menu opens, in screen coordinates.
    virtual QPoint PositionMenu() const;
    // The width of the tab in that caption mode (0: Libelle, 1: LibelleSecondaire).
    virtual int Largeur(int AMode) const;
    virtual bool ContientPoint(QPoint APoint, bool AEnCoordonneesClient) const;
    // The rectangle, in screen coordinates, where a pointer keeps the hover going.
    virtual QRect ZoneSurvol() const;
    // The caption of that mode.
    QString TexteDuMode(int AMode) const;
    // The pointer entered or left (also called by the hover timer).
    void Entrer();
    void Quitter();

protected:
    void paintEvent(QPaintEvent*) override;
    virtual void Dessiner(class QPainter& APainter);
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

    int LargeurTexte(const QString& ATexte) const;

private:
    void RemplirMenu(QWidget* AMenu, TObjetAffichage* AObjet);

    TVqControleCollectionAffichage* FControle;
    TObjetAffichage* FObjetAffichage;
    QPointer<TVqPopupMenu> FMenu;
};

// A tab of a work group's tab row.
class TGraphicOnglet : public TGraphicTab {
public:
    using TGraphicTab::TGraphicTab;
    QRegion CreerRegion() const override;
    QPoint PositionTexte() const override;
    QPoint PositionMenu() const override;
    int Largeur(int AMode) const override;
    bool ContientPoint(QPoint APoint, bool AEnCoordonneesClient) const override;
    bool DansZoneMenu(QPoint APoint) const override;
    QRect ZoneSurvol() const override;
    int NombreAffichagesVisibles() const;
    bool EstCourantActif() const;

protected:
    void Dessiner(QPainter& APainter) override;
};

// The one hover timer of the program: follows the tab under the pointer, opens its menu after
// 1.5 s of rest (at once when a menu closed less than 1.5 s ago), closes a menu the pointer
// left. Ticks every 100 ms; tests call Tic and give the pointer and the clock.
class TUTabTimer {
public:
    static TUTabTimer& Instance();
    static constexpr int Delai = 1500;
    static constexpr int Intervalle = 100;

    void Demarrer(TGraphicTab* AOnglet);
    void Arreter();
    void Tic();
    TGraphicTab* Onglet() const { return FOnglet; }
    void MenuFerme();

    std::function<QPoint()> PositionPointeur;
    std::function<int64_t()> Maintenant; // milliseconds
    // While the program is not the active one, the ticks do nothing.
    std::function<bool()> ApplicationActive;

private:
    TUTabTimer();
    QTimer* FTimer = nullptr;
    QPointer<TGraphicTab> FOnglet;
    int FEcoule = 0;
    int64_t FDerniereFermeture = -1000000;
};

class TVqControleCollectionAffichage : public QWidget {
public:
    explicit TVqControleCollectionAffichage(QWidget* AParent = nullptr);
    ~TVqControleCollectionAffichage() override;

    TColor CouleurNonSelectionne = clSilver;
    std::function<void(TVqControleCollectionAffichage*, TObjetAffichage*, bool& AActiver)> OnQueryPageActivate;
    std::function<void(TVqControleCollectionAffichage*, TObjetAffichage*)> OnPageActivate;
    std::function<void(TVqControleCollectionAffichage*, TObjetAffichage*)> OnPageEnter;
    std::function<void(TVqControleCollectionAffichage*, TObjetAffichage*)> OnPageLeave;
    TAlignment Alignement = taLeftJustify;
    int Chevauchement = 5;
    int RayonCourbure = 13;
    int MargeTexte = 10;
    bool CocheSurMenuObjetCourant = false;

    int HauteurOnglet() const { return FHauteurOnglet; }
    virtual void SetHauteurOnglet(int AValeur);

    void Associer(TCollectionAffichage* ACollection);
    TCollectionAffichage* Collection() const { return FCollection; }
    TGraphicTab* ActiverAdresse(const String& AAdresse, bool AFromUserInterface);
    TGraphicTab* GetGraphicsObjetAffichage(const TObjetAffichage* AObjet) const;
    const std::vector<TGraphicTab*>& GraphicTabs() const { return FOnglets; }
    void Redessiner();
    virtual void Reconstruire(bool AConserver);
    void DisposerOnglets();
    // Enables the control: each tab exactly when its object is active; disabling clears the
    // collection's current member.
    void SetActif(bool AActif);
    int ModeLibelle() const { return FModeLibelle; }

    QFont PoliceSelection;
    QFont PoliceDesactivee;
    QFont PoliceSurvol;
    TColor CouleurPolice = clBlack;
    TColor CouleurPoliceSelection = clBlack;
    TColor CouleurPoliceDesactivee = clGray;
    TColor CouleurPoliceSurvol = clWhite;

    virtual bool DemanderActivation(TGraphicTab* AOnglet);
    virtual void OngletActive(TGraphicTab* AOnglet, bool AImmediat);
    virtual void OrdonnerOnglets();
    // The fill of the control (the parent's colour when unset).
    TColor Couleur = -1;

protected:
    virtual void ViderOnglets();
    virtual void PlacerComplements() {}
    virtual void InitialiserCouleursPolices();
    virtual TGraphicTab* CreerOnglet(TObjetAffichage* AObjet);
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

    std::vector<TGraphicTab*> FOnglets;
    int FHauteurOnglet = 20;

private:
    void ActiverOnglets();
    TCollectionAffichage* FCollection = nullptr;
    int FModeLibelle = 0;
};

class TVqControleOngletsEtAffichages : public TVqControleCollectionAffichage {
public:
    explicit TVqControleOngletsEtAffichages(QWidget* AParent = nullptr);
    ~TVqControleOngletsEtAffichages() override;

    void Associer(TOnglets* AOnglets);
    TOnglets* Onglets() const { return static_cast<TOnglets*>(Collection()); }
    TGroupeDeTravail* GroupeDeTravail() const { return FGroupeDeTravail; }
    const std::vector<TVqFlatBoutonImage*>& Boutons() const { return FBoutons; }
    TVqFlatBoutonImage* BoutonSurvole() const { return FBoutonSurvole; }
    TVqFlatBoutonImage* BoutonEnfonce() const;
    bool BoutonsMasques = false;
    std::function<void(TVqControleCollectionAffichage*, TObjetAffichage*)> OnAffichageActivate;

    void SetHauteurOnglet(int AValeur) override;
    void Reconstruire(bool AConserver) override;
    bool DemanderActivation(TGraphicTab* AOnglet) override;
    void OngletActive(TGraphicTab* AOnglet, bool AImmediat) override;
    void OrdonnerOnglets() override;
    // Set while buttons are placed: page activations are refused meanwhile.
    static bool PlacementEnCours;

protected:
    void ViderOnglets() override;
    void PlacerComplements() override;
    void InitialiserCouleursPolices() override;
    TGraphicTab* CreerOnglet(TObjetAffichage* AObjet) override;
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void ReconstruireBoutons();
    void PlacerBoutons();
    void CliquerBouton(TVqFlatBoutonImage* ABouton);
    TGraphicTab* OngletCourant() const;

    TGroupeDeTravail* FGroupeDeTravail = nullptr;
    std::vector<TVqFlatBoutonImage*> FBoutons;
    TVqFlatBoutonImage* FBoutonSurvole = nullptr;
};

// The display's picture strip (its Image), or a plain one drawn in the group's colours when
// it has none or it cannot be read.
QImage BandeImagesAffichage(const TAffichage* AAffichage);
