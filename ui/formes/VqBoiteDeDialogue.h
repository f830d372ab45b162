#pragma once
// The dialog box of every question, warning and confirmation: a modal, rounded, frameless box
// with a title band, a client panel holding a content frame of the creator's class, and a row
// of standard buttons laid out from the right. It sizes itself to its frame, closes on a
// button, on Escape or on the band's close button, and answers the modal result of the button
// chosen (ShowModal), 0 when it closed otherwise before any was chosen.
//
// Each class's constructors build the box (CreateAvecParametres) once the object is whole, so
// that its own title band and skin handler are the ones used; the protected constructors that
// take TSansInitialisation leave that to a derived class.

#include "foundation/rtl/Set.h"
#include "ui/controls/ClassesFenetres.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqCustomArrondi.h"
#include "ui/controls/VqCustomPanelArrondi.h"
#include "ui/controls/VqPanelTitre.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>

class TVqbsSkinButton;

enum TVqBDBouton : uint8_t {
    VqBAucun,
    VqBYes,
    VqBYesToAll,
    VqBNo,
    VqBNoToAll,
    VqBCancel,
    VqBOK,
    VqBRetry,
    VqBFermer,
    VqBCreer,
    VqBInterrompre,
    VqBExporter
};
TLX_ENUM(TVqBDBouton, VqBAucun, VqBYes, VqBYesToAll, VqBNo, VqBNoToAll, VqBCancel, VqBOK, VqBRetry, VqBFermer,
         VqBCreer, VqBInterrompre, VqBExporter)
using TVqBDBoutons = TSet<TVqBDBouton>;

// The modal results.
inline constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrRetry = 4, mrYes = 6, mrNo = 7, mrNoToAll = 13,
                     mrYesToAll = 14;
int ModalResultParBouton(TVqBDBouton ATypeBouton);
// The caption of a standard button ("&Oui", "&Non"...); empty for VqBAucun.
QString CaptionBouton(TVqBDBouton ATypeBouton);

class TVqCustomBoiteDeDialogue : public QDialog,
                                 public TAvecSkinnable<TVqCustomSkinnable>,
                                 public TAvecArrondi,
                                 public TComposantFenetre {
    TLX_CLASS(TVqCustomBoiteDeDialogue, TComposantFenetre)
public:
    // CreateAvecParametres(AOwner, [], "", null, no picture, null).
    explicit TVqCustomBoiteDeDialogue(QWidget* AOwner = nullptr);
    TVqCustomBoiteDeDialogue(QWidget* AOwner, TVqBDBoutons ABoutons, const QString& ACaption, TClasseFenetre AClasseCadre,
                             const QImage& AImage, TVqbsSkinData* ASkinData);
    ~TVqCustomBoiteDeDialogue() override;

    // Shows the box; the base shows it modally (AAttendre ignored).
    virtual void Afficher(bool AAttendre);
    // The modal loop; the answer is the modal result of the button chosen.
    int ShowModal();
    // What closed the box last: 1 after the delay of a box that closes by itself, 2 after a
    // close, 0 while it is shown.
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int AValue);

    TVqBDBoutons Boutons() const { return FBoutons; }
    void SetBoutons(TVqBDBoutons ABoutons);
    bool BoutonActif(TVqBDBouton ATypeBouton) const;
    void SetBoutonActif(TVqBDBouton ATypeBouton, bool AValue);
    TNotifyEvent OnBoutonClick(TVqBDBouton ATypeBouton) const;
    void SetOnBoutonClick(TVqBDBouton ATypeBouton, TNotifyEvent AEvent);
    TVqBDBouton BoutonClique() const { return FBoutonClique; }
    // The button of a kind, null when it is not in the row.
    TVqbsSkinButton* Bouton(TVqBDBouton ATypeBouton) const { return FBoutonsCrees[ATypeBouton]; }
    // What Escape and the band's close button choose: Annuler, else Non pour tous, else Non,
    // else Fermer (whose modal result is 1).
    TVqBDBouton BoutonEchappement() const;

    TClasseFenetre ClassOfCadre() const;
    // Replaces the content frame; EInvalidCast for a class that is not a content frame (the
    // previous one is freed already).
    void SetClassOfCadre(TClasseFenetre AClasse);
    QWidget* Cadre() const { return FCadre; }
    TVqCustomPanelArrondi* PanelClient() const { return FPanelClient; }
    QWidget* RangeeBoutons() const { return FRangee; }

    // The size of the content area, between the band and the button row.
    int ClientHeight() const;
    int ClientWidth() const;
    void SetClientHeight(int AValue);
    void SetClientWidth(int AValue);
    // The content area takes the frame's size (300 x 100 without frame).
    void AjusterTailleAuCadre();

    QString Caption() const { return FPanelTitre ? FPanelTitre->Caption() : QString(); }
    void SetCaption(const QString& ACaption);
    QImage Image() const { return FPanelTitre ? FPanelTitre->Image() : QImage(); }
    void SetImage(const QImage& AImage);
    bool Aide() const { return FPanelTitre && FPanelTitre->BoutonAide(); }
    void SetAide(bool AValue);
    bool Configuration() const { return FPanelTitre && FPanelTitre->BoutonConfiguration(); }
    void SetConfiguration(bool AValue);
    bool BoutonFermerTitre() const { return FPanelTitre && FPanelTitre->BoutonFermer(); }
    void SetBoutonFermerTitre(bool AValue);
    TVqCustomPanelTitre* PanelTitre() const { return FPanelTitre; }
    bool TitreVisible() const { return FTitreVisible; }
    // Keeps the content height: the box is shorter or taller by the band.
    void SetTitreVisible(bool AVisible);
    TColor Color() const { return FColor; }
    void SetCouleurFond(TColor AColor);
    void SetCouleurTitre(TColor AColor);

    virtual TVqBoutonTitre* AjouterBoutonPersoTitre(int APosition, const QString& ANom);
    virtual void SupprimerBoutonPersoTitre(const QString& ANom);
    TVqBoutonTitre* BoutonPersonnelTitre(const QString& ANomBoutonPerso) const;
    // Focuses the button of that kind, else the row.
    void DonnerFocusBouton(TVqBDBouton ATypeBouton);
    // Placed again from the right, with 2 pixels between them without skin data.
    void PlacerBoutons();
    void RecalculerBoutons();

    TNotifyEvent OnBoutonAideTitreClick, OnBoutonFermerTitreClick, OnBoutonConfigutationTitreClick;
    // Set by an editor that embeds the box.
    bool NonEnregistre = false;

    // The nearest dialog box among AControle's parents, null when none.
    static TVqCustomBoiteDeDialogue* TrouverBoiteDeDialogue(QWidget* AControle);

protected:
    struct TSansInitialisation {};
    TVqCustomBoiteDeDialogue(QWidget* AOwner, TSansInitialisation);

    // Builds the box on this object (no new one): the form, then Initialiser.
    virtual void CreateAvecParametres(QWidget* AOwner, TVqBDBoutons ABoutons, const QString& ACaption,
                                      TClasseFenetre AClasseCadre, const QImage& AImage, TVqbsSkinData* ASkinData);
    virtual void Initialiser(TVqBDBoutons ABoutons, const QString& ACaption, TClasseFenetre AClasseCadre,
                             const QImage& AImage, TVqbsSkinData* ASkinData);
    virtual TVqCustomPanelTitre* CreerPanelTitre();
    // The settings every band of a box takes.
    void ConfigurerPanelTitre(TVqCustomPanelTitre* APanel);
    void CommencerDeplacement(QMouseEvent* AEvent);
    // The client panel's inner margin, around the frame while the panel has rounded corners.
    void SetBordurePanneau(int AValue);
    void Disposer();
    int MesureBoite(const char16_t* AClef) const;

    // Once every show handler has run: centred on its owner (ui/controls/FenetresProprietaires.h).
    bool event(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

    TColor FColor;
    TVqCustomPanelTitre* FPanelTitre = nullptr;

private:
    void CreerBoutons();
    void ClicBouton(TVqBDBouton ATypeBouton);
    void TitreFermer();
    int PartieTitre() const;
    int BordurePanneau() const;
    // The box sizes itself: laid out for the size it takes, it keeps that size as its least once
    // shown, so that a window manager's resize cannot cut its text or its buttons.
    void RedimensionnerBoite(int ALargeur, int AHauteur);
    void SetLargeurBoutons(int ALargeur);

    int FBorderWidth = 0;
    int FBordurePanneau = 0;
    bool FTitreVisible = true;
    TVqCustomPanelArrondi* FPanelClient = nullptr;
    QWidget* FCadre = nullptr;
    TVqBDBoutons FBoutons;
    QWidget* FRangee = nullptr;
    std::array<TVqbsSkinButton*, 12> FBoutonsCrees{};
    std::array<int, 12> FLargeurs{};
    std::array<bool, 12> FBoutonsActifs{};
    std::array<TNotifyEvent, 12> FClics{};
    TVqBDBouton FBoutonClique = VqBAucun;
    int FModalResult = 0;
    // The least width of the button row (0 without buttons).
    int FLargeurBoutons = 0;
    bool FDansClientHeight = false;
    bool FDansClientWidth = false;
    bool FInitialise = false;
    QRegion FRegion;
    bool FDeplacement = false;
    QPoint FOrigineDeplacement;
};

// Publishes the dialog's properties (the same class here).
class TVqBoiteDeDialogueGenerale : public TVqCustomBoiteDeDialogue {
    TLX_CLASS(TVqBoiteDeDialogueGenerale, TVqCustomBoiteDeDialogue)
public:
    explicit TVqBoiteDeDialogueGenerale(QWidget* AOwner = nullptr);
    TVqBoiteDeDialogueGenerale(QWidget* AOwner, TVqBDBoutons ABoutons, const QString& ACaption,
                               TClasseFenetre AClasseCadre, const QImage& AImage, TVqbsSkinData* ASkinData);

protected:
    TVqBoiteDeDialogueGenerale(QWidget* AOwner, TSansInitialisation);
};

// The skinned box: its band and colours from the skin; the band's active look follows the
// window's activation.
class TVqCustomSkinBoiteDeDialogue : public TVqBoiteDeDialogueGenerale {
    TLX_CLASS(TVqCustomSkinBoiteDeDialogue, TVqBoiteDeDialogueGenerale)
public:
    explicit TVqCustomSkinBoiteDeDialogue(QWidget* AOwner = nullptr);
    // CreateAvecParametres without picture.
    TVqCustomSkinBoiteDeDialogue(QWidget* AOwner, TVqBDBoutons ABoutons, const QString& ACaption,
                                 TClasseFenetre AClasseCadre, TVqbsSkinData* ASkinData);

protected:
    TVqCustomSkinBoiteDeDialogue(QWidget* AOwner, TSansInitialisation);
    void Initialiser(TVqBDBoutons ABoutons, const QString& ACaption, TClasseFenetre AClasseCadre, const QImage& AImage,
                     TVqbsSkinData* ASkinData) override;
    TVqCustomPanelTitre* CreerPanelTitre() override;
    bool event(QEvent* AEvent) override;

private:
    void AppliquerSkin(TVqbsSkinData* ASkinData);
};

class TVqSkinBoiteDeDialogue : public TVqCustomSkinBoiteDeDialogue {
    TLX_CLASS(TVqSkinBoiteDeDialogue, TVqCustomSkinBoiteDeDialogue)
public:
    explicit TVqSkinBoiteDeDialogue(QWidget* AOwner = nullptr);
    TVqSkinBoiteDeDialogue(QWidget* AOwner, TVqBDBoutons ABoutons, const QString& ACaption, TClasseFenetre AClasseCadre,
                           TVqbsSkinData* ASkinData);

protected:
    TVqSkinBoiteDeDialogue(QWidget* AOwner, TSansInitialisation);
};
