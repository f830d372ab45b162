#pragma once
// The selection window: a small rounded window holding one selection list and the buttons
// "Annuler" and "Valider". It pops up beside the control that asked for it, stays inside the
// screen's work area, follows the list's size, sends the keys typed anywhere in it to the
// list's search, and ends validated (1), cancelled (2) or aborted (3: nothing to show, or the
// application leaving).

#include "ui/controls/VqListeSelec.h"
#include "ui/formes/VqFormArrondie.h"

#include <QRect>

class TBoucleModale;
class TVqbsSkinButton;
class TVqbsSkinData;

enum TModeSelec : uint8_t { msModal, msResteOuvert, msNonBloquant, msLibererContenu, msRedimensionnable };
TLX_ENUM(TModeSelec, msModal, msResteOuvert, msNonBloquant, msLibererContenu, msRedimensionnable)
using ModesSelec = TSet<TModeSelec>;

// Where the window goes beside the reference rectangle (screen coordinates) inside the work
// area: right of and under it, else moved left or up, else beside its left or top edge; the
// height shrinks (to 20 at least) when the top would leave the area.
QRect PlacerPresDeReference(const QRect& AReference, const QSize& ATaille, const QRect& AZone);

// What the window's custom button runs: 1 reloads the list keeping its selection, 2 reloads it
// anew, anything else leaves it.
class TypeActionCustom {
public:
    virtual ~TypeActionCustom() = default;
    virtual int Lancer(const QRect& ARect) = 0;
};

// Where an extra control stands beside the list.
enum TPositionControleSelec : uint8_t { pcsDessus = 1, pcsDessous = 2, pcsGauche = 3, pcsDroite = 4 };

class TVqSelec : public TVqSkinFormArrondie, public IContainerListeSelec {
public:
    TVqSelec(QWidget* AOwner, const QString& ACaption, TVqbsSkinData* ASkinData, const QRect& AReference);
    ~TVqSelec() override;

    TListeSelec* Liste() const { return FListe; }
    TVqbsSkinButton* BoutonValider() const { return FBoutonValider; }
    TVqbsSkinButton* BoutonFermer() const { return FBoutonFermer; }
    TVqbsSkinButton* BoutonCustom() const { return FBoutonCustom; }
    // The third button, shown with its caption, runs the action (not owned); null hides it.
    void DefinirActionCustom(const QString& ACaption, TypeActionCustom* AAction);
    // A control laid beside the list in a space of its own (its width or height, by the
    // position); the window gives it back to no parent when destroyed unless it owns it.
    void DefinirControleSupplementaire(QWidget* AControle, TPositionControleSelec APosition, int ALargeur, int AHauteur,
                                       bool APosseder = false);
    QWidget* ControleSupplementaire() const { return FControle; }
    // The user's resizing: the list takes the asked size when its columns fit, the window
    // follows the list; otherwise the window keeps its size.
    void SelecCanResize(QSize ATaille);
    int Resultat() const { return FResultat; }

    int Executer(TContenuSelec* AContenu, ModesSelec AModes, OptionsListeSelec AOptions);
    int Afficher();
    void Terminer(int AResultat);

    void ListeModifiee(TListeSelec* AListe) override;
    void ListeValidee(TListeSelec* AListe, int ACode) override;
    void ElementNotifie(TListeSelec*, int, int32_t) override {}
    void Occupee(TListeSelec* AListe, bool AOccupee) override;
    void RedimensionnerListe(TListeSelec* AListe, int ALargeur, int AHauteur) override;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void AjusterTaille();
    void Placer();
    void AjusterAEcran();
    void LancerCustom();
    int LargeurMinimale() const;

    TListeSelec* FListe;
    QWidget* FPanelPrincipal;
    QWidget* FPanelBoutons;
    TVqbsSkinButton* FBoutonFermer;
    TVqbsSkinButton* FBoutonValider;
    TVqbsSkinButton* FBoutonCustom;
    TypeActionCustom* FAction = nullptr;
    QWidget* FControle = nullptr;
    TPositionControleSelec FPositionControle = pcsDessus;
    int FLargeurSup = 0, FHauteurSup = 0;
    bool FPossedeControle = false;
    // Off while the window lays itself out: a resize then is its own.
    bool FControleTaille = false;
    QRect FReference;
    ModesSelec FModes;
    TContenuSelec* FContenu = nullptr;
    int FResultat = 0;
    bool FOuverte = false;
    bool FEnvoiTouche = false;
    TBoucleModale* FBoucle = nullptr;
    bool FFermeture = false;
};
