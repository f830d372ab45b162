#pragma once
// The rounded form on which the windows stand: a top-level window without the system's frame,
// its shape a rounded rectangle (the corners left out of its mask, its background translucent)
// framed in a border colour, with a title band that moves the window and carries its buttons
// (help, close, maximise or restore, full screen, pin, configuration, custom ones). The client
// area lies under the band, inside the frame (Client()); Escape closes the form (unless it is
// told not to: a window whose closing ends more than itself), the edges
// resize it when Resizeable is on, and a form larger than its screen's work area is scaled
// down when shown. The skinned form takes its colours and band from its skin data.

#include "foundation/text/TypesAffichage.h"
#include "ui/controls/ClassesFenetres.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqCustomArrondi.h"
#include "ui/controls/VqPanelTitre.h"

#include <QWidget>

#include <functional>

class QKeyEvent;

class TVqCustomFormArrondie : public QWidget, public TAvecArrondi, public TComposantFenetre {
    TLX_CLASS(TVqCustomFormArrondie, TComposantFenetre)
public:
    explicit TVqCustomFormArrondie(QWidget* AOwner = nullptr);

    // Where the form's controls go: under the title band, inside the frame.
    QWidget* Client() const { return FClient; }
    int ClientWidth() const;
    int ClientHeight() const;
    // The form grows or shrinks around its client area.
    void SetClientWidth(int AValue);
    void SetClientHeight(int AValue);

    bool AvecTitre() const { return FAvecTitre; }
    // Keeps the client height: the window is lower or higher by the title band.
    void SetAvecTitre(bool AValue);
    bool Resizeable() const { return FResizeable; }
    void SetResizeable(bool AValue);
    // The least size a window manager's resize (under openbox, Alt and the right button) leaves
    // a form laid out for a size, which it would otherwise cut, its buttons with the rest: none
    // but the skin's (Libre); its size as shown and as it sizes itself later (Taille); its
    // client's layout's least size with the frame round it, each control whole (Disposition).
    enum class TTailleMinimale { Libre, Taille, Disposition };
    void SetTailleMinimale(TTailleMinimale AValue);
    // Whether Escape closes the form (by default it does).
    bool FermetureParEchap() const { return FFermetureParEchap; }
    void SetFermetureParEchap(bool AValue) { FFermetureParEchap = AValue; }
    int BorderWidth() const { return FBorderWidth; }
    // At least the border's width and three tenths of the radius.
    void SetBorderWidth(int AValue);
    TColor Color() const { return FColor; }
    void SetColor(TColor AColor);
    TVqCustomPanelTitre* PanelTitre() const { return FPanelTitre; }
    const QString& IdentifiantAide() const { return FIdentifiantAide; }
    void SetIdentifiantAide(const QString& AIdentifiant);

    // The edges under a point of the form (its own coordinates) when Resizeable: the
    // bottom-right grip, then 8-pixel bands at the bottom, right, top and left, in this order.
    Qt::Edges ZoneRedimensionnement(const QPoint& APoint) const;
    // The band's custom buttons.
    virtual TVqBoutonTitre* AjouterBoutonPersoTitre(int APosition, const QString& ANom);
    virtual void SupprimerBoutonPersoTitre(const QString& ANom);
    TVqBoutonTitre* GetBoutonPersoTitre(const QString& ANomBoutonPerso) const;

    TNotifyEvent OnBoutonAideTitreClick, OnBoutonMaximiserTitreClick, OnBoutonFermerTitreClick,
        OnBoutonConfigutationTitreClick, OnBoutonPleinEcranTitreClick, OnBoutonPunaiseTitreClick;
    // Replaces the form's own key handling (Escape closes) when set.
    std::function<void(QKeyEvent*)> OnKeyDown;

    // The title buttons' reactions.
    void BoutonAideClic();
    void BoutonFermerClic();
    void BoutonMaximiserClic();
    void BoutonConfigurationClic();
    void BoutonPleinEcranClic();
    void BoutonPunaiseClic();
    // The form scaled by ANumerateur / ADenominateur with its controls and their fonts.
    void ChangeScale(int ANumerateur, int ADenominateur);

protected:
    // For a class whose constructor gives the form its own band (RemplacerPanelTitre): the
    // defaults make none, which it would only replace.
    struct TBandeDeLaDerivee {};
    TVqCustomFormArrondie(QWidget* AOwner, TBandeDeLaDerivee);
    // The defaults; each class's constructor runs its own.
    virtual void InitialiserFiche();
    virtual TVqCustomPanelTitre* CreerPanelTitre();
    // The band's settings, given to the panel the constructors make.
    void ConfigurerPanelTitre(TVqCustomPanelTitre* APanel);
    void RemplacerPanelTitre(TVqCustomPanelTitre* APanel);
    // Places the band and the client area.
    void Disposer();

    // Once every show handler has run: centred on its owner (ui/controls/FenetresProprietaires.h).
    bool event(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

    TColor FColor;

private:
    TVqCustomFormArrondie(QWidget* AOwner, bool ABandeDeLaDerivee);
    int HauteurPartieTitre() const;
    // Resized by the form itself: its least size follows its own sizing.
    void Redimensionner(int ALargeur, int AHauteur);
    void AppliquerTailleMinimale();

    TVqCustomPanelTitre* FPanelTitre = nullptr;
    bool FBandeDeLaDerivee = false;
    QWidget* FClient;
    bool FAvecTitre = true;
    bool FResizeable = false;
    bool FFermetureParEchap = true;
    TTailleMinimale FTailleMinimale = TTailleMinimale::Libre;
    // The least size the form had before it followed FTailleMinimale.
    QSize FMinimumPropre;
    int FBorderWidth = 0;
    QString FIdentifiantAide;
    QRegion FRegion;
    Qt::Edges FRedimensionnement;
    QPoint FOrigineRedimensionnement;
    QRect FGeometrieRedimensionnement;
};

class TVqSkinFormArrondie : public TVqCustomFormArrondie, public TAvecSkinnable<TVqCustomSkinnable> {
    TLX_CLASS(TVqSkinFormArrondie, TVqCustomFormArrondie)
public:
    explicit TVqSkinFormArrondie(QWidget* AOwner = nullptr);

    QString Caption() const { return PanelTitre()->Caption(); }
    void SetCaption(const QString& ACaption);
    bool Aide() const { return PanelTitre()->BoutonAide(); }
    void SetAide(bool AValue) { PanelTitre()->SetBoutonAide(AValue); }
    bool Configuration() const { return PanelTitre()->BoutonConfiguration(); }
    void SetConfiguration(bool AValue) { PanelTitre()->SetBoutonConfiguration(AValue); }
    bool Fermer() const { return PanelTitre()->BoutonFermer(); }
    void SetFermer(bool AValue) { PanelTitre()->SetBoutonFermer(AValue); }
    bool Maximiser() const { return PanelTitre()->BoutonMaximiser(); }
    void SetMaximiser(bool AValue) { PanelTitre()->SetBoutonMaximiser(AValue); }
    bool PleinEcran() const { return PanelTitre()->BoutonPleinEcran(); }
    void SetPleinEcran(bool AValue) { PanelTitre()->SetBoutonPleinEcran(AValue); }
    // The pin: the window stays on top while it is down.
    bool Punaise() const { return PanelTitre()->BoutonPunaise(); }
    void SetPunaise(bool AValue) { PanelTitre()->SetBoutonPunaise(AValue); }
    // True while a double click on the band acts as its maximise button.
    bool DblClickTitreMaximiser() const { return bool(PanelTitre()->OnDblClick); }
    void SetDblClickTitreMaximiser(bool AValue);
    QImage Image() const { return PanelTitre()->Image(); }
    void SetImage(const QImage& AImage) { PanelTitre()->SetImage(AImage); }

    // After the form took the colours of new skin data, with the skin data.
    std::function<void(TVqbsSkinData* ASender)> OnPostInitSkinData;

protected:
    TVqCustomPanelTitre* CreerPanelTitre() override;
    bool event(QEvent* AEvent) override;

private:
    void AppliquerSkin(TVqbsSkinData* ASkinData);
};
