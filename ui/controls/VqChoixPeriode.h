#pragma once
// The period chooser: the school year's weeks as a strip of week cells cut into the periods of
// one calendar (TVqChoixPeriode, a row) or of up to two (TVqChoixPeriodes, rows under a title).
// A click on a period makes it the selection (a week domain) that the owner filters on; the
// periods outside the selection are greyed, those made only of closed weeks hatched. The owner
// names and colours the periods and hears of the selection through events.

#include "foundation/calendar/Domaine.h"
#include "foundation/graphics/VqConstantes.h"
#include "foundation/rtl/DateTime.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqCustomPanelArrondi.h"

#include <QWidget>

#include <functional>
#include <vector>

class TPanneauLibellePeriode;
class TCustomPanelPeriode;
class TBandeMoisPeriode;
class TVqChoixPeriode;

// The marker of a period: its row and its first week. Markers live in a hidden panel of the
// row, in the order of their first weeks.
class TCurseurPeriode : public QWidget {
public:
    TCurseurPeriode(TVqChoixPeriode* ALigne, QWidget* APanneau);
    TVqChoixPeriode* Ligne() const { return FLigne; }
    int Semaine() const { return FSemaine; }
    // Ignored outside the row's weeks.
    void SetSemaine(int ASemaine);

private:
    TVqChoixPeriode* FLigne;
    int FSemaine = 1;
};

// Weeks 1 to 52.
TypeDomaine DomainePlein();

// The default period colours, by period number modulo 10 ($BBGGRR).
TColor CouleurPeriodeParDefaut(int ANumeroPeriode);

class TVqChoixPeriode : public QWidget, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    enum TEtatPeriode { epNormal, epSelectionnee, epNonSelectionnee };

    explicit TVqChoixPeriode(QWidget* AParent = nullptr);
    ~TVqChoixPeriode() override;

    int NombreSemaines() const { return FNombreSemaines; }
    void SetNombreSemaines(int AValeur);
    const TypeDomaine& MaskDomaine() const { return FMaskDomaine; }
    void SetMaskDomaine(const TypeDomaine& ADomaine);
    const TypeDomaine& DomaineCloture() const { return FDomaineCloture; }
    void SetDomaineCloture(const TypeDomaine& ADomaine);
    const TypeDomaine& DebutsPeriodes() const { return FDebutsPeriodes; }
    // Markers at week 1 and at each week of the domain (within the row's weeks).
    void SetDebutsPeriodes(const TypeDomaine& ADomaine);
    void ReinitialiserPeriodes() { SetDebutsPeriodes(TypeDomaine{}); }
    // Adds a boundary after each interval of the domain (before it when it ends the row); whether
    // the last interval examined lay within the row.
    bool DecouperPeriodes(TypeDomaine ADomaine);

    int NombrePeriodes() const { return int(FCurseurs.size()); }
    // The marker of period N (from 1); null outside.
    TCurseurPeriode* GetPeriode(int N) const;
    // Period N (from 1); empty outside.
    TypeDomaine DomainePeriode(int N) const;
    // The period that holds the week (the last when several); empty outside the row.
    TypeDomaine DomaineDeLaSemaine(int ASemaine) const;
    TEtatPeriode EtatPeriode(int N) const;
    bool PeriodeHachuree(int N) const;
    TColor CouleurPeriode(int N) const;
    QString NomPeriode(int N) const;
    // The size in points of the periods' names, one for the whole row: the largest from 8 to
    // 20 at which every name fits its period (8 when one never does).
    int TailleNomsPeriodes() const;
    // The rectangle of period N (from 1) in the week panel.
    QRect RectanglePeriode(int N) const;

    int LargeurCellule() const;
    // The week under x in the week panel: capped at the row's last, 1 below the first.
    int SemaineSousSouris(int AX) const;

    QString Libelle() const { return FLibelle; }
    void SetLibelle(const QString& ALibelle);
    // The label's width: -1 one eighth of the row, 0 no label.
    int LeftDomaine() const { return FLeftDomaine; }
    void SetLeftDomaine(int AValeur);
    int LargeurBordure() const { return FLargeurBordure; }
    void SetLargeurBordure(int AValeur);
    bool Selectionne() const { return FSelectionne; }
    void SetSelectionne(bool AValeur);
    TColor CouleurSelection() const { return FCouleurSelection; }
    void SetCouleurSelection(TColor ACouleur);
    TColor CouleurNonSelection() const { return FCouleurNonSelection; }
    void SetCouleurNonSelection(TColor ACouleur);
    bool CellHint() const { return FCellHint; }
    void SetCellHint(bool AValeur) { FCellHint = AValeur; }
    int NumeroCalendrier = 0;

    // The first day of week 1 (today by default) and the last day of the last week: either
    // follows the other and the number of weeks.
    TDateTime PremierJour() const { return FPremierJour; }
    void SetPremierJour(TDateTime AJour);
    TDateTime DernierJour() const { return FDernierJour; }
    // Sets the number of weeks to the whole weeks from the first day to it.
    void SetDernierJour(TDateTime AJour);
    // In the short date format; an empty text is today (first day) or the row's weeks (last).
    String PremierJourTexte() const { return DateToStr(FPremierJour); }
    void SetPremierJourTexte(const String& ATexte);
    String DernierJourTexte() const { return DateToStr(FDernierJour); }
    void SetDernierJourTexte(const String& ATexte);

    // The month band over (InfosMoisDessus) or under the week cells.
    bool InfosMois() const { return FInfosMois; }
    void SetInfosMois(bool AValeur);
    bool InfosMoisDessus() const { return FInfosMoisDessus; }
    void SetInfosMoisDessus(bool AValeur);
    QFont FontInfosMois() const;
    void SetFontInfosMois(const QFont& AFont);
    void SetFontLibelle(const QFont& AFont);
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment AAlignement);

    QWidget* PanneauLibelle() const;
    QWidget* PanneauSemaines() const;
    QWidget* BandeMois() const;
    void DisposerCalendrier();

    std::function<QString(TVqChoixPeriode*, const TypeDomaine&)> SurAccederInfoFantome;
    std::function<void(TVqChoixPeriode*, const TypeDomaine&)> SurCelluleMouseMove;
    std::function<TColor(TVqChoixPeriode*, const TypeDomaine&)> SurAccederCouleurPeriode;
    std::function<QString(TVqChoixPeriode*, const TypeDomaine&)> SurAccederNomPeriode;
    std::function<void(TVqChoixPeriode*, TypeDomaine&)> SurSelectionPeriode;

    // What a click does (also reached by the mouse on the panels).
    void CliquerSemaine(int ASemaine);
    void CliquerLibelle();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    friend class TCustomPanelPeriode;
    friend class TBandeMoisPeriode;
    void AppliquerCouleurs();
    int FNombreSemaines = 52;
    TDateTime FPremierJour;
    TDateTime FDernierJour;
    bool FInfosMois = false;
    bool FInfosMoisDessus = false;
    TypeDomaine FMaskDomaine = DomainePlein();
    TypeDomaine FDomaineCloture;
    TypeDomaine FDebutsPeriodes;
    QWidget* FPanneauCurseurs;
    std::vector<TCurseurPeriode*> FCurseurs;
    void AjouterCurseur(int ASemaine);
    QString FLibelle;
    int FLeftDomaine = -1;
    int FLargeurBordure = 4;
    bool FSelectionne = false;
    bool FCellHint = false;
    TColor FCouleurSelection;
    TColor FCouleurNonSelection = 0x99FFFF;
    TJeuxCouleurs FJeu;
    TPanneauLibellePeriode* FPanneauLibelle;
    TCustomPanelPeriode* FPanneauSemaines;
    TBandeMoisPeriode* FBandeMois;
};

class TVqChoixPeriodes : public TVqCustomPanelArrondi, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TVqChoixPeriodes(QWidget* AParent = nullptr);

    int NombreCalendrier() const { return FNombreCalendrier; }
    // 0 to 2 (more is capped at 2).
    void SetNombreCalendrier(int N);
    TVqChoixPeriode* Calendrier(int I) const;
    TypeDomaine GetMaskDomaine(int I) const;
    void SetMaskDomaine(int I, const TypeDomaine& ADomaine);
    TypeDomaine GetDomaineCloture(int I) const;
    void SetDomaineCloture(int I, const TypeDomaine& ADomaine);
    bool DecouperCalendrier(int I, const TypeDomaine& ADomaine);
    void ReinitialiserCalendrier(int I);
    bool TexteTientDansDomaine(const QString& ATexte, const TypeDomaine& ADomaine) const;
    bool Selectionne() const { return FSelectionne; }
    void SetSelectionne(bool AValeur);
    void SetNombreSemaines(int AValeur);
    int NombreSemaines() const { return FCalendriers[0]->NombreSemaines(); }
    TDateTime PremierJour() const { return FCalendriers[0]->PremierJour(); }
    void SetPremierJour(TDateTime AJour);
    TDateTime DernierJour() const { return FCalendriers[0]->DernierJour(); }
    void SetDernierJour(TDateTime AJour);
    void SetFontLibelle(const QFont& AFont);
    TColor CouleurNonSelection() const { return FCouleurNonSelection; }
    void SetCouleurNonSelection(TColor ACouleur);
    void SetCouleurSelection(TColor ACouleur);
    void SetLibelle(const QString& ALibelle);
    QString Libelle() const { return FLibelle; }
    void SetLeftDomaine(int AValeur);
    QWidget* PanneauLibelle() const;
    void DisposerCalendriers();
    void CliquerLibelle();
    uint32_t RangCalendrier = 0;

    std::function<QString(TVqChoixPeriodes*, int, const TypeDomaine&)> SurAccederInfoFantome;
    // Relayed from the rows' hover (the empty domain when the pointer leaves the cells).
    std::function<void(TVqChoixPeriodes*, int, const TypeDomaine&)> SurCelluleMouseMove;
    std::function<TColor(TVqChoixPeriodes*, int, const TypeDomaine&)> SurAccederCouleurPeriode;
    std::function<QString(TVqChoixPeriodes*, int, const TypeDomaine&)> SurAccederNomPeriode;
    // ASender: the chooser, or its label panel when the label unselects everything (calendar 0).
    std::function<void(QObject*, int, TypeDomaine&)> SurSelectionPeriode;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    void AppliquerSkin(TVqbsSkinData* ASkin);
    int FNombreCalendrier = 0;
    bool FSelectionne = false;
    QString FLibelle;
    int FLeftDomaine = -1;
    int FLargeurBordure = 4;
    TColor FCouleurSelection;
    TColor FCouleurNonSelection = 0x99FFFF;
    TVqChoixPeriode* FCalendriers[2];
    TPanneauLibellePeriode* FPanneauLibelle;
};
