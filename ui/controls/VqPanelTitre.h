#pragma once
// The title band of the rounded forms, dialog boxes and frames: a coloured (optionally
// gradient) band with a picture at the left, a caption that wraps (the band grows to hold it)
// or ends with an ellipsis when a word cannot be cut, and small picture buttons laid out from
// the right (close, full screen, maximise or restore, configuration, help, pin, contact, photo,
// assistant, the course switch, then custom buttons). It lays itself out again after every
// change of size, caption or buttons, shows balloons for its buttons itself, and can move its
// window when pressed elsewhere than on a button. The skinned bands take colours, fonts and
// button pictures from the skin data.

#include "foundation/text/TypesAffichage.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqCustomPanelArrondi.h"
#include "ui/controls/VqHint.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QTimer;

using TNotifyEvent = std::function<void(QWidget* ASender)>;

// The title band's picture button: a strip of six frames side by side (normal, disabled,
// pressed, down, hot, down and hot), one shown for its state. Buttons of one parent with the
// same group number act as speed buttons: one stays down (or none with AllowAllUp).
class TVqBoutonTitre : public QWidget {
public:
    explicit TVqBoutonTitre(QWidget* AParent = nullptr);

    // The strip; the button takes the size of one frame.
    void SetImage(const QImage& AStrip);
    const QImage& Image() const { return FStrip; }
    bool Down() const { return FDown; }
    // Only a grouped button goes down; putting one down releases the others of its group.
    void SetDown(bool AValue);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int AValue) { FGroupIndex = AValue; }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool AValue);
    // The text of the button's balloon (the band shows it).
    QString Hint;
    std::function<void()> OnClick;

    // The frame shown: 1 disabled; down: 5 hot, else 3; 2 pressed; 4 hot; else 0.
    int Etat() const;
    bool EstSurvole() const { return FSurvol; }
    // The click: a grouped button goes down (or up with AllowAllUp), then OnClick.
    void Clic();

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;

private:
    void PrevenirGroupe();

    QImage FStrip;
    bool FDown = false;
    bool FPresse = false;
    bool FSurvol = false;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
};

// The caption of a band: painted word-wrapped, the last word that does not fit cut with an
// ellipsis.
class TEllipsisLabel : public QWidget {
public:
    explicit TEllipsisLabel(QWidget* AParent = nullptr);

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool AValue) { FWordWrap = AValue; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment AValue);
    // The caption's width on one line.
    int LargeurTexte() const;
    // The caption's height at that width: its wrapped lines with word wrap, one line without.
    int HauteurPour(int ALargeur) const;
    // The lines as painted in the label's size, the last one cut with "…" when the caption
    // does not fit.
    QStringList LignesAffichees() const;

    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnDblClick;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
    QString FCaption;
    bool FWordWrap = true;
    TAlignment FAlignment = taLeftJustify;
};

enum TVerticalAlignment : uint8_t { taAlignTop, taAlignBottom, taVerticalCenter };

class TVqCustomPanelTitre : public TVqCustomPanelArrondi {
public:
    // The standard buttons, in their order from the right.
    enum TBoutonStandard : uint8_t {
        bsFermer,
        bsPleinEcran,
        bsMaximiser,
        bsRestaurer, // in the maximise button's place
        bsConfiguration,
        bsAide,
        bsPunaise,
        bsContact,
        bsPhoto,
        bsAssistant,
        bsBasculeCours,
        bsNombre
    };

    explicit TVqCustomPanelTitre(QWidget* AOwner = nullptr);
    ~TVqCustomPanelTitre() override;

    const QImage& Image() const { return FImage; }
    // An empty picture removes the picture control.
    void SetImage(const QImage& AImage);
    TColor ImageTransparentColor() const { return FImageTransparentColor; }
    void SetImageTransparentColor(TColor AColor);

    bool BoutonFermer() const { return Bouton(bsFermer); }
    void SetBoutonFermer(bool AValue) { SetBoutonStandard(bsFermer, AValue); }
    // True while both the maximise and the restore buttons exist.
    bool BoutonMaximiser() const { return Bouton(bsMaximiser) && Bouton(bsRestaurer); }
    void SetBoutonMaximiser(bool AValue);
    bool BoutonAide() const { return Bouton(bsAide); }
    void SetBoutonAide(bool AValue) { SetBoutonStandard(bsAide, AValue); }
    bool BoutonConfiguration() const { return Bouton(bsConfiguration); }
    void SetBoutonConfiguration(bool AValue) { SetBoutonStandard(bsConfiguration, AValue); }
    bool BoutonPleinEcran() const { return Bouton(bsPleinEcran); }
    void SetBoutonPleinEcran(bool AValue) { SetBoutonStandard(bsPleinEcran, AValue); }
    bool BoutonContact() const { return Bouton(bsContact); }
    void SetBoutonContact(bool AValue) { SetBoutonStandard(bsContact, AValue); }
    bool BoutonPhoto() const { return Bouton(bsPhoto); }
    void SetBoutonPhoto(bool AValue) { SetBoutonStandard(bsPhoto, AValue); }
    bool BoutonAssistant() const { return Bouton(bsAssistant); }
    void SetBoutonAssistant(bool AValue) { SetBoutonStandard(bsAssistant, AValue); }
    bool BoutonPunaise() const { return Bouton(bsPunaise); }
    void SetBoutonPunaise(bool AValue) { SetBoutonStandard(bsPunaise, AValue); }
    bool BasculeCours() const { return Bouton(bsBasculeCours); }
    void SetBasculeCours(bool AValue) { SetBoutonStandard(bsBasculeCours, AValue); }
    bool AfficherCoursSelection() const { return FAfficherCoursSelection; }
    void SetAfficherCoursSelection(bool AValue);
    // The standard button, null while it is off.
    TVqBoutonTitre* BoutonStandard(TBoutonStandard ABouton) const { return FBoutons[ABouton]; }
    bool BoutonConfigurationEnabled() const;
    void SetBoutonConfigurationEnabled(bool AValue);

    // Shows the maximise button and hides the restore one when True, the reverse when False.
    void SetEtatMaximise(bool AMaximise);

    const QString& IdentifiantAide() const { return FIdentifiantAide; }
    // Also gives the help button the title of the help message of that identifier (none here:
    // the help-message service comes with the administration window).
    void SetIdentifiantAide(const QString& AIdentifiant);
    const QString& HintBoutonAide() const { return FHintBoutonAide; }
    void SetHintBoutonAide(const QString& AHint);

    QString Caption() const;
    void SetCaption(const QString& ACaption);
    TEllipsisLabel* Libelle() const { return FLibelle; }
    bool VertAutoSize() const { return FVertAutoSize; }
    void SetVertAutoSize(bool AValue);
    TAlignment Alignment() const;
    void SetAlignment(TAlignment AValue);
    TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
    void SetVerticalAlignment(TVerticalAlignment AValue);
    bool Degrade() const { return FDegrade; }
    void SetDegrade(bool AValue);
    TColor CouleurDebutDegrade() const { return FCouleurDebutDegrade; }
    void SetCouleurDebutDegrade(TColor AColor);
    TColor CouleurFinDegrade() const { return FCouleurFinDegrade; }
    void SetCouleurFinDegrade(TColor AColor);
    TColor Color() const { return FColor; }
    void SetColor(TColor AColor);
    TColor CouleurTexte() const;
    void SetCouleurTexte(TColor AColor);
    void* Information = nullptr; // any object of the owner's, not owned

    // Creates a custom button under ANom at APosition (appended when negative or beyond the
    // count) and lays the band out; the caller gives it its picture, balloon and click.
    TVqBoutonTitre* AjouterBoutonPersonnel(int APosition, const QString& ANom);
    void SupprimerBoutonPersonnel(const QString& ANom);
    TVqBoutonTitre* BoutonPersonnel(const QString& ANom) const;

    // The picture button, label or picture at that point of the band (disabled ones not
    // counted), or null.
    QWidget* ControleEnPosition(int X, int Y) const;
    // The hover tracking of a mouse move over the band: true when a title button is concerned
    // (the title must be painted again).
    bool GererSurvol(int X, int Y);
    TVqHintProprietes& HintProprietes() { return FHintProprietes; }
    // The balloon shown for a button, null when none.
    TVqHint* Bulle() const { return FBulle.data(); }

    // Whether a press elsewhere than on a button moves the band's window.
    bool DeplacerFenetre = false;

    TNotifyEvent OnFermerClick, OnMaximiserClick, OnAideClick, OnConfigurationClick, OnPleinEcranClick, OnPhotoClick,
        OnAssistantClick, OnPunaiseClick, OnContactClick, OnBasculeCoursClick;
    std::function<void(TVqCustomPanelTitre* ASender, int AAncienneHauteur, int ANouvelleHauteur)> SurHauteurChange;
    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnDblClick;

    // Lays the band out again (buttons from the right, picture, caption, height).
    void Disposer();

protected:
    // The picture loaders of the buttons (nothing while the button is off).
    virtual void ChargerImageAide();
    virtual void ChargerImageAssistant();
    virtual void ChargerImageFermer();
    virtual void ChargerImageConfiguration();
    virtual void ChargerImagePleinEcran();
    virtual void ChargerImagePhoto();
    virtual void ChargerImagePunaise();
    virtual void ChargerImageContact();
    // The maximise and restore buttons' pictures.
    virtual void ChargerImagesMaximiser();
    // The plain band's picture of a button: the program's picture of that name.
    void ChargerImageRessource(TBoutonStandard ABouton, const QString& ANom);

    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

    static const QString& NomImage(TBoutonStandard ABouton);
    bool Bouton(TBoutonStandard ABouton) const { return FBoutons[ABouton] != nullptr; }
    void SetBoutonStandard(TBoutonStandard ABouton, bool AValue);
    TVqBoutonTitre* CreerBouton();
    void Clic(TBoutonStandard ABouton);

    TColor FColor;

private:
    QRegion FRegionArrondi;
    void ChargerImageBouton(TBoutonStandard ABouton);
    void CommencerDeplacement(QMouseEvent* AEvent);
    void MontrerBulle();
    void LibererBulle();

    QImage FImage;
    QLabel* FImageControle = nullptr;
    TColor FImageTransparentColor;
    TEllipsisLabel* FLibelle;
    std::array<TVqBoutonTitre*, bsNombre> FBoutons{};
    std::vector<std::pair<QString, TVqBoutonTitre*>> FBoutonsPersonnels;
    bool FAfficherCoursSelection = true;
    QString FIdentifiantAide;
    QString FHintBoutonAide;
    bool FVertAutoSize = true;
    TVerticalAlignment FVerticalAlignment = taAlignTop;
    bool FDegrade = true;
    TColor FCouleurDebutDegrade;
    TColor FCouleurFinDegrade;
    bool FEnDisposition = false;
    QPointer<QWidget> FSurvol;
    QPointer<QWidget> FSurvolPrecedent;
    TVqHintProprietes FHintProprietes;
    QPointer<TVqHint> FBulle;
    QTimer* FMinuterieMontrer;
    QTimer* FMinuterieCacher;
    bool FDeplacement = false;
    QPoint FOrigineDeplacement;
};

class TVqPanelTitre : public TVqCustomPanelTitre {
public:
    using TVqCustomPanelTitre::TVqCustomPanelTitre;
};

// The band with a skin holder: the buttons take the pictures registered in the skin data
// under their names, kept when the skin has none.
class TVqSkinCustomPanelTitre : public TVqCustomPanelTitre, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TVqSkinCustomPanelTitre(QWidget* AOwner = nullptr);
    virtual void AppliquerSkin(TVqbsSkinData* ASkinData);

protected:
    void ChargerImageAide() override;
    void ChargerImageAssistant() override;
    void ChargerImageFermer() override;
    void ChargerImageConfiguration() override;
    void ChargerImagePleinEcran() override;
    void ChargerImagePhoto() override;
    void ChargerImagePunaise() override;
    void ChargerImageContact() override;
    void ChargerImagesMaximiser() override;
    void paintEvent(QPaintEvent* AEvent) override;
    // The skin's font at that number on the band, with its colour (unless AGarderCouleur).
    void PrendrePolice(TVqbsSkinData* ASkinData, uint8_t ANumero);

private:
    void ChargerImageSkin(TBoutonStandard ABouton);
};

enum EnumTypeTitre : uint8_t { TT_Principal, TT_Secondaire };

// A window's main or secondary title band.
class TVqSkinPanelTitre : public TVqSkinCustomPanelTitre {
public:
    using TVqSkinCustomPanelTitre::TVqSkinCustomPanelTitre;
    EnumTypeTitre TypeTitre() const { return FTypeTitre; }
    void SetTypeTitre(EnumTypeTitre AValue);
    void AppliquerSkin(TVqbsSkinData* ASkinData) override;

private:
    EnumTypeTitre FTypeTitre = TT_Principal;
};

// A dialog's title band: the dark shade while its window is active, the middle one otherwise.
class TVqSkinPanelTitreDlg : public TVqSkinCustomPanelTitre {
public:
    explicit TVqSkinPanelTitreDlg(QWidget* AOwner = nullptr);
    bool Active() const { return FActive; }
    void SetActive(bool AValue);
    void AppliquerSkin(TVqbsSkinData* ASkinData) override;

private:
    bool FActive = true;
};
