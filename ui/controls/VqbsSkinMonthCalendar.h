#pragma once
// The library's month calendar and date edit. The calendar shows one month as six weeks under a
// rounded title band that holds a month chooser and a year chooser; it adds to a plain month
// grid the days that cannot be chosen (a minimum and a maximum date, week days, a set of
// dates), a month chooser listing every month between the two bounds, marked dates with their
// own styles, and a personalisation object (the school year's) that configures it through
// IGestionCalendrier. The date edit offers the same rules; its drop-down is the calendar shown
// as a pop-up that never takes the focus from the edit.

#include "foundation/collections/EnsembleDe.h"
#include "foundation/graphics/VqConstantes.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Guid.h"
#include "foundation/rtl/Set.h"
#include "ui/controls/ControleSkinne.h"
#include "ui/controls/VqCustomArrondi.h"

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class TVqPanelArrondi;
class TVqbsSkinComboBox;
class TVqbsSkinSpinEdit;
class TVqbsSkinPopupMonthCalendar;

enum TbsDaysOfWeek : uint8_t { Sun, Mon, Tue, Wed, Thu, Fri, Sat };
TLX_ENUM(TbsDaysOfWeek, Sun, Mon, Tue, Wed, Thu, Fri, Sat)
using TbsDaysOfWeeks = TSet<TbsDaysOfWeek>;

enum TypeModeAffichageMois : uint8_t { MAM_AnneeCivile, MAM_TousEntreMinEtMax };

// How one marked date is drawn.
struct TypeStyleDateMarquees {
    TFontStyles FontStyles;
    TColor FontCouleur = 0;
    TColor CouleurBordure = 0;
    uint16_t LargeurBordure = 0;
};
using TDatesMarquees = std::map<double, TypeStyleDateMarquees>; // by whole day

// How a day's cell shows: its text, its frame (a marked, allowed day) and the mark of the
// selected day behind it.
struct TStyleCellule {
    enum TypeFond : uint8_t { Aucun, AnneauPlein, Carre };
    TColor Texte = 0;
    TFontStyles Styles;
    bool StyleHerite = false; // the selected day keeps the style of the cell drawn before it
    bool Cadre = false;
    TColor CouleurCadre = 0;
    uint16_t LargeurCadre = 0;
    TypeFond Fond = Aucun;
    bool Interdite = false;
};

// An entry of the month chooser: the first day of a month.
struct TypeInfosMois {
    TDateTime Mois;
};

// What configures a calendar or a date edit without knowing which of the two it is.
class IGestionCalendrier {
public:
    static constexpr TGUID IID = TGUID::Parse("{8ED1C7BE-EA83-47CD-B60F-952B7C235967}");
    virtual void AjouterDateInterdite(TDateTime ADate) = 0;
    // Every whole day from Trunc(ADebut) to AFin.
    virtual void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) = 0;
    virtual void AjouterDatesInterdites(std::span<const TDateTime> ADates) = 0;
    // Empties the forbidden dates, then adds these.
    virtual void DefinirDatesInterdites(std::span<const TDateTime> ADates) = 0;
    virtual void SetDateMin(TDate ADate) = 0;
    virtual void SetDateMax(TDate ADate) = 0;
    virtual void SetModeAffichageMois(TypeModeAffichageMois AMode) = 0;
    virtual void AjouterJourInterdit(TbsDaysOfWeek AJour) = 0;

protected:
    ~IGestionCalendrier() = default;
};

// Implemented by the code that knows the school year.
class IPersonnalisationCalendrier {
public:
    static constexpr TGUID IID = TGUID::Parse("{1FA92DA2-BDFF-4448-9CE2-A1A3DE819E3C}");
    virtual ~IPersonnalisationCalendrier() = default;
    virtual void Personnaliser(IGestionCalendrier& AGestion) = 0;
    // Fills ADates (given empty) for the days APremiere to ADerniere.
    virtual void MarquerDates(TDatesMarquees& ADates, const TypeStyleDateMarquees& AStyleParDefaut,
                              TDateTime APremiere, TDateTime ADerniere) = 0;
    virtual void AjusterAffichage(int& AWidth, int& AHeight, bool& AEncadrerCases, bool& AGriserJoursPasses) = 0;
};
using TPersonnalisationCalendrier = std::shared_ptr<IPersonnalisationCalendrier>;

class TVqbsSkinMonthCalendar : public QWidget, public IGestionCalendrier, public TAvecSkinnable<TVqBSCustomSkinnable> {
public:
    explicit TVqbsSkinMonthCalendar(QWidget* AOwner = nullptr);
    ~TVqbsSkinMonthCalendar() override;

    TDate Date() const { return FDate; }
    // Clamped into [DateMin, DateMax]; refreshes the choosers; with a personalisation, the
    // marked dates of the six weeks shown are asked again.
    void SetDate(TDate AValue);
    bool TodayDefault() const { return FTodayDefault; }
    void SetTodayDefault(bool AValue) { FTodayDefault = AValue; }
    TbsDaysOfWeek FirstDayOfWeek() const { return FFirstDayOfWeek; }
    void SetFirstDayOfWeek(TbsDaysOfWeek AValue);
    bool BoldDays() const { return FBoldDays; }
    void SetBoldDays(bool AValue);
    TbsDaysOfWeeks JoursInterdits() const { return FJoursInterdits; }
    void SetJoursInterdits(TbsDaysOfWeeks AValue);
    TDate DateMin() const { return FDateMin; }
    void SetDateMinValeur(TDate AValue);
    TDate DateMax() const { return FDateMax; }
    void SetDateMaxValeur(TDate AValue);
    TypeModeAffichageMois ModeAffichageMois() const { return FModeAffichageMois; }
    void SetModeAffichageMoisValeur(TypeModeAffichageMois AValue);
    bool EncadrerCases() const { return FEncadrerCases; }
    void SetEncadrerCases(bool AValue);
    bool GriserJoursPasses() const { return FGriserJoursPasses; }
    void SetGriserJoursPasses(bool AValue);
    const TypeEnsembleDateTime& DatesInterdites() const { return FDatesInterdites; }
    TDatesMarquees& DatesMarquees() { return FDatesMarquees; }
    const std::vector<TypeInfosMois>& Mois() const { return FMois; }

    // The forbidden-day rule: before the minimum, after the maximum, a forbidden week day, or
    // one of the forbidden dates.
    bool EstDateInterdite(TDateTime ADate) const;
    // Keeps the reference; configures the calendar through it and lets it adjust the size
    // and the two flags.
    void SetPersonnalisation(TPersonnalisationCalendrier APersonnalisation);
    // The date of the grid's first cell for the month shown.
    TDateTime PremiereCellule() const;
    // How the cell of that day shows (the month shown is the date's).
    TStyleCellule StyleCellule(TDateTime ADate) const;
    // The centre of the cell of the grid showing that day (laid out as the last paint), or
    // (-1, -1) when the day is not shown.
    QPoint CentreCellule(TDateTime ADate);
    // The date of the cell under a point of the widget, 0 when none.
    TDateTime DateALaPosition(const QPoint& APoint);
    // The month in full-range mode (both bounds set and MAM_TousEntreMinEtMax).
    bool ModeTousLesMois() const;

    TVqbsSkinComboBox* ChoixMois() const { return FChoixMois; }
    TVqbsSkinSpinEdit* ChoixAnnee() const { return FChoixAnnee; }
    TVqPanelArrondi* Bandeau() const { return FBandeau; }
    const TJeuxCouleurs& Couleurs() const { return FCouleurs; }

    // A day was clicked (the date already set).
    std::function<void(TVqbsSkinMonthCalendar*)> OnNumberClick;
    // The date changed through the choosers.
    std::function<void(TVqbsSkinMonthCalendar*)> OnClick;

    // IGestionCalendrier
    void AjouterDateInterdite(TDateTime ADate) override;
    void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override;
    void AjouterDatesInterdites(std::span<const TDateTime> ADates) override;
    void DefinirDatesInterdites(std::span<const TDateTime> ADates) override;
    void SetDateMin(TDate ADate) override { SetDateMinValeur(ADate); }
    void SetDateMax(TDate ADate) override { SetDateMaxValeur(ADate); }
    void SetModeAffichageMois(TypeModeAffichageMois AMode) override { SetModeAffichageMoisValeur(AMode); }
    void AjouterJourInterdit(TbsDaysOfWeek AJour) override { FJoursInterdits.Include(AJour); }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    virtual void AppliquerSkin(TVqbsSkinData* ASkin);
    // The grid's rectangle: the widget inside its frame.
    QRect ZoneGrille() const;

private:
    void DisposerBandeau();
    bool ConstruireListeMois(TDate ADate);
    void RafraichirChoix();
    void MoisChoisi();
    void AnneeSaisie();
    void DecalerDate(int AAnnees, int AMois);
    void DessinerGrille(QPainter& ACanvas);
    void CalculerDisposition(const QFontMetrics& AMesure);

    TDate FDate;
    bool FTodayDefault = true;
    TbsDaysOfWeek FFirstDayOfWeek = Mon;
    bool FBoldDays = false;
    TbsDaysOfWeeks FJoursInterdits;
    TDate FDateMin = 0;
    TDate FDateMax = 0;
    TypeModeAffichageMois FModeAffichageMois = MAM_AnneeCivile;
    TVqPanelArrondi* FBandeau;
    TVqbsSkinComboBox* FChoixMois;
    TVqbsSkinSpinEdit* FChoixAnnee;
    TJeuxCouleurs FCouleurs;
    // Computed by each paint, read by the hit test.
    int FYLigne = 0;
    int FLargeurCellule = 0;
    int FHauteurLigne = 0;
    bool FDispositionCalculee = false;
    TypeEnsembleDateTime FDatesInterdites;
    TDatesMarquees FDatesMarquees;
    std::vector<TypeInfosMois> FMois;
    bool FEncadrerCases = false;
    bool FGriserJoursPasses = false;
    TPersonnalisationCalendrier FPersonnalisation;
    bool FRafraichissement = false;
};

// The date edit's drop-down: the calendar as a frameless pop-up with rounded corners and a
// one-pixel frame in the set's dark shade. It never takes the focus (keys typed while it is
// open go to the edit) and hides itself when the activation leaves the application's windows
// while the mouse is outside it.
class TVqbsSkinPopupMonthCalendar : public TVqbsSkinMonthCalendar, public TAvecArrondi {
public:
    explicit TVqbsSkinPopupMonthCalendar(QWidget* AOwner = nullptr);
    ~TVqbsSkinPopupMonthCalendar() override;

    // Shown under (or above) the rectangle, kept on its screen; the focus stays where it is.
    void Ouvrir(const QRect& AGlobalAncre);
    // The activation left a window: hides the pop-up unless the mouse is over it.
    void ActivationQuittee();

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void AppliquerSkin(TVqbsSkinData* ASkin) override;

private:
    QRegion FRegion;
    bool FFiltre = false;
};

class TVqbsSkinDateEdit : public TControleSkinne<QLineEdit>, public IGestionCalendrier {
public:
    explicit TVqbsSkinDateEdit(QWidget* AParent = nullptr);
    ~TVqbsSkinDateEdit() override;

    // 0 while the text is not a date.
    TDate Date() const;
    void SetDate(TDate ADate);
    // As SetDate without OnChange (re-attached even when the base raises).
    void SetDateSansEvenement(TDateTime ADate);
    TbsDaysOfWeeks JoursInterdits() const { return FJoursInterdits; }
    void SetJoursInterdits(TbsDaysOfWeeks AValue);
    TDate MinDate() const { return FMinDate; }
    void SetMinDate(TDate AValue);
    TDate MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDate AValue);
    void SetPersonnalisation(TPersonnalisationCalendrier APersonnalisation);
    // The calendar's rule with the edit's own bounds and week days, the drop-down's dates.
    bool EstDateInterdite(TDateTime ADate) const;
    // Whether a text (as it would read after a key) may stand in the field.
    bool EstTexteAcceptable(const QString& ATexte) const;

    TVqbsSkinPopupMonthCalendar* Calendrier() const { return FCalendrier; }
    void OuvrirCalendrier();
    void FermerCalendrier();
    void SetBoutonCalendrierVisible(bool AVisible) { FBouton->setVisible(AVisible); }
    bool CalendrierOuvert() const;

    std::function<void(TVqbsSkinDateEdit*)> OnChange;

    // IGestionCalendrier: forwarded to the drop-down.
    void AjouterDateInterdite(TDateTime ADate) override;
    void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override;
    void AjouterDatesInterdites(std::span<const TDateTime> ADates) override;
    void DefinirDatesInterdites(std::span<const TDateTime> ADates) override;
    void SetDateMin(TDate ADate) override { SetMinDate(ADate); }
    void SetDateMax(TDate ADate) override { SetMaxDate(ADate); }
    void SetModeAffichageMois(TypeModeAffichageMois AMode) override;
    void AjouterJourInterdit(TbsDaysOfWeek AJour) override;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    TbsDaysOfWeeks FJoursInterdits;
    TDate FMinDate = 0;
    TDate FMaxDate = 0;
    TPersonnalisationCalendrier FPersonnalisation;
    TVqbsSkinPopupMonthCalendar* FCalendrier; // owned through its Qt parent
    QWidget* FBouton;
    bool FSansEvenement = false;
};
