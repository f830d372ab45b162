#pragma once
// The wait screen of a long operation run on the main thread: a message line, an optional
// gauge with its percentage, an optional trace, and a button that interrupts the operation or,
// once the end is announced, closes the screen. The operation calls the screen between its
// steps; each refresh of the gauge lets the pending events through once, and while the screen
// shows it is application-modal, so only its own button takes the user's input: a click on
// interrupt is seen by the operation at its next step (Interrompu()).

#include "ui/formes/VqFormArrondie.h"

#include <cstdint>
#include <functional>

class TVqbsSkinButton;
class TVqbsSkinGauge;
class TVqbsSkinPanel;
class TVqbsSkinScrollBar;
class TVqbsSkinData;
class TVqSkinMemo;

class TFichePatience : public TVqSkinFormArrondie {
    TLX_CLASS(TFichePatience, TVqSkinFormArrondie)
public:
    explicit TFichePatience(QWidget* AOwner = nullptr);

    void SetTexte(const QString& AValeur);
    QString Texte() const;
    // Clamped to 0..ProgressionMax, the gauge then set to its percentage; nothing when
    // ProgressionMax is 0. Callers advance by giving Progression() + 1.
    void SetProgression(int AValeur);
    int Progression() const { return FProgression; }
    int ProgressionMax = 100;
    // Refreshes the gauge and lets the pending events through once, only when the refresh
    // interval is not 0, more than the interval passed since the last refresh and the value
    // differs from the gauge's.
    void SetPourcentage(int AValeur);
    // Raw text after the trace (callers add the line breaks), or before it when TraceEnTete.
    void AjouterTrace(const QString& ATexte);
    // Announces the end (the button now closes the screen, "Fin de traitement" in the trace)
    // and waits until the user closes the screen or it is hidden.
    void FinTraitement();

    bool Interrompu() const { return FInterrompu; }
    bool Termine() const { return FTermine; }
    bool TraceEnTete = false;
    // Milliseconds between two refreshes of the gauge (0: never refreshed).
    int IntervalleRafraichissement = 500;
    // The 32-bit millisecond tick the refreshes are timed on; tests replace it.
    std::function<uint32_t()> Horloge;

    // The button's reaction: interrupts, or closes the screen once the end is announced.
    void InterrompreClick();

    TVqbsSkinPanel* PanelTexte() const { return FPanelTexte; }
    TVqbsSkinPanel* PanelPourcent() const { return FPanelPourcent; }
    QWidget* PanelGauge() const { return FPanelGauge; }
    QWidget* PanelTrace() const { return FPanelTrace; }
    QWidget* PanelBouton() const { return FPanelBouton; }
    TVqbsSkinGauge* ProgressBar() const { return FProgressBar; }
    TVqbsSkinButton* BtnInterrompre() const { return FBtnInterrompre; }
    TVqSkinMemo* Memo1() const { return FMemo; }
    TVqbsSkinScrollBar* ScrollBar() const { return FScrollBar; }

    // The client size the screen takes for its message line and the panels shown.
    QSize TailleClientAjustee() const;
    void AjusterTaille();

protected:
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    friend TFichePatience* CreerFichePatience(TVqbsSkinData*, const QString&, const QString&, bool, bool, bool, bool);
    void Disposer();

    QWidget* FPanelPere;
    TVqbsSkinPanel* FPanelTexte;
    QWidget* FPanelBouton;
    TVqbsSkinButton* FBtnInterrompre;
    QWidget* FPanelGauge;
    TVqbsSkinPanel* FPanelPourcent;
    TVqbsSkinGauge* FProgressBar;
    QWidget* FPanelTrace;
    TVqSkinMemo* FMemo;
    TVqbsSkinScrollBar* FScrollBar;
    bool FInterrompu = false;
    bool FTermine = false;
    int FProgression = 0;
    uint32_t FDernierRafraichissement = 0;
};

// The screen, hidden, owned by the caller (no parent): its skin data, its title, its message
// line; the gauge shown with AAvecJauge, the button enabled with AInterruptible (else captioned
// "&Fermer", enabled only at the end), the button panel shown with either AAvecTrace or
// AInterruptible, the trace shown with AAvecTrace.
TFichePatience* CreerFichePatience(TVqbsSkinData* ASkinData, const QString& ATitre, const QString& ATexte,
                                   bool AAvecJauge, bool AInterruptible, bool AAvecTrace, bool ATraceEnTete);
