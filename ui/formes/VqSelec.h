#pragma once
// The selection window: a small rounded window holding one selection list and the buttons
// "Annuler" and "Valider". It pops up beside the control that asked for it, stays inside the
// screen's work area, follows the list's size, sends the keys typed anywhere in it to the
// list's search, and ends validated (1), cancelled (2) or aborted (3: nothing to show, or the
// application leaving).

#include "ui/controls/VqListeSelec.h"
#include "ui/formes/VqFormArrondie.h"

#include <QRect>

class QEventLoop;
class TVqbsSkinButton;
class TVqbsSkinData;

enum TModeSelec : uint8_t { msModal, msResteOuvert, msNonBloquant, msLibererContenu, msRedimensionnable };
TLX_ENUM(TModeSelec, msModal, msResteOuvert, msNonBloquant, msLibererContenu, msRedimensionnable)
using ModesSelec = TSet<TModeSelec>;

// Where the window goes beside the reference rectangle (screen coordinates) inside the work
// area: right of and under it, else moved left or up, else beside its left or top edge; the
// height shrinks (to 20 at least) when the top would leave the area.
QRect PlacerPresDeReference(const QRect& AReference, const QSize& ATaille, const QRect& AZone);

class TVqSelec : public TVqSkinFormArrondie, public IContainerListeSelec {
public:
    TVqSelec(QWidget* AOwner, const QString& ACaption, TVqbsSkinData* ASkinData, const QRect& AReference);
    ~TVqSelec() override;

    TListeSelec* Liste() const { return FListe; }
    TVqbsSkinButton* BoutonValider() const { return FBoutonValider; }
    TVqbsSkinButton* BoutonFermer() const { return FBoutonFermer; }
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
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void AjusterTaille();
    void Placer();
    void AjusterAEcran();

    TListeSelec* FListe;
    QWidget* FPanelPrincipal;
    QWidget* FPanelBoutons;
    TVqbsSkinButton* FBoutonFermer;
    TVqbsSkinButton* FBoutonValider;
    QRect FReference;
    ModesSelec FModes;
    TContenuSelec* FContenu = nullptr;
    int FResultat = 0;
    bool FOuverte = false;
    bool FEnvoiTouche = false;
    QEventLoop* FBoucle = nullptr;
    bool FFermeture = false;
};
