#pragma once
// The push button of the library's dialogs and forms. It paints the skin's button pictures for
// its normal, hot, pressed and disabled states with a glyph strip and a caption, and behaves
// like a dialog button: the default button answers Return and the cancel button Escape, a
// click gives the dialog its modal result, "&" marks the accelerator. It can act as a toggle
// in a group of buttons, size itself to its caption under the library's graphic charter, and
// keep a row of buttons packed side by side (alignment groups), also when one is hidden.

#include "foundation/text/TypesAffichage.h"
#include "ui/controls/Skinnable.h"

#include <QImage>
#include <QPushButton>

#include <functional>

enum TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TVqbsSkinButton : public QPushButton, public TAvecSkinnable<TVqBSCustomSkinnable> {
public:
    explicit TVqbsSkinButton(QWidget* AParent = nullptr);
    ~TVqbsSkinButton() override;

    // The caption; the width follows it under the charter.
    void setText(const QString& ACaption);
    void SetCaption(const QString& ACaption) { setText(ACaption); }

    bool UseSkinSize() const { return FUseSkinSize; }
    void SetUseSkinSize(bool AValue) { FUseSkinSize = AValue; }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool AValue) { FAllowAllUp = AValue; }
    bool CanFocused() const { return FCanFocused; }
    void SetCanFocused(bool AValue);
    bool Down() const { return FDown; }
    void SetDown(bool AValue);
    int GroupIndex() const { return FGroupIndex; }
    // A group turns CanFocused off.
    void SetGroupIndex(int AValue);
    const QImage& Glyph() const { return FGlyph; }
    void SetGlyph(const QImage& AGlyph);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int AValue);
    int Margin() const { return FMargin; }
    // Below -1 is refused.
    void SetMargin(int AValue);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int AValue);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout AValue);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool AValue);
    bool Default() const { return FDefault; }
    void SetDefault(bool AValue);
    // Whether Return clicks the button now (the focused button, else the default one).
    bool EstDefautCourant() const { return FDefautCourant; }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int AValue) { FModalResult = AValue; }
    bool CharteGraphique() const { return FCharteGraphique; }
    void SetCharteGraphique(bool AValue);
    TAlignment GroupeAlignement() const { return FGroupeAlignement; }
    // Given to every other member of the alignment group.
    void SetGroupeAlignement(TAlignment AValue);
    int GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
    void SetGroupeAlignementIndex(int AValue);

    std::function<void()> OnClick;

    // The click: the dialog's modal result, then OnClick (and the clicked signal).
    virtual void ExecuterClic();
    // The glyph frame (1 to 4) for the current state.
    int EtatGlyphe() const;
    // Packs the alignment group against this button.
    void AlignerGroupe();
    // The font the caption is drawn in: the skin's button font, unless the button keeps its own.
    QFont PoliceCaption() const;
    // The caption, with a glyph beside it, is wider than the room the skin's picture leaves for
    // it, or taller than the button.
    bool CaptionCoupee() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void keyReleaseEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    class TMembresGroupe;
    void AjusterLargeurCharte();
    void ChargerObjetSkin();
    void SuivreFenetre();
    bool PeutPrendreFocus() const;
    // Closes the gap a hidden member leaves, or opens room for one shown, against the group's
    // edge on its side.
    void ReempaqueterGroupe();

    bool FUseSkinSize = true;
    bool FAllowAllUp = false;
    bool FCanFocused = true;
    bool FDown = false;
    int FGroupIndex = 0;
    QImage FGlyph;
    int FNumGlyphs = 1;
    int FMargin = -1;
    int FSpacing = 4;
    TButtonLayout FLayout = blGlyphLeft;
    bool FCancel = false;
    bool FDefault = false;
    int FModalResult = 0;
    bool FCharteGraphique = true;
    TAlignment FGroupeAlignement = taRightJustify;
    int FGroupeAlignementIndex = -1;

    bool FDefautCourant = false;
    bool FSurvol = false;
    bool FAppui = false;
    bool FAppuiSurBoutonBaisse = false;
    bool FObjetCharge = false;
    bool FCacheExplicite = false; // hidden by a call, not with its window
    QObject* FFenetreSuivie = nullptr;
    QMetaObject::Connection FSuiviFocus;
};
