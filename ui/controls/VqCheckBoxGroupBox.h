#pragma once
// The group box whose title is a check box: the box sits in the frame's title line, carries
// the group box's caption, and its clicks reach the owner (OnCBClick); the title line is tall
// enough for the square when the text is lower than it. The skinned one takes its colours and
// font from the skin.

#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqGroupBox.h"

class TCaseTitreGroupBox;

class TVqCustomCheckBoxGroupBox : public TVqCustomGroupBox {
public:
    explicit TVqCustomCheckBoxGroupBox(QWidget* AParent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& ACaption);
    bool CBChecked() const;
    // Fires the check box's click.
    void SetCBChecked(bool AValue);
    void SetCheckedSansClic(bool AValue);
    TCheckBoxState CBState() const;
    void SetCBState(TCheckBoxState AValue);
    bool CBAllowGrayed() const;
    void SetCBAllowGrayed(bool AValue);
    void SetCouleurCoche(TColor AColor);
    void SetCouleurSurvol(TColor AColor);
    // Enables the check box only.
    void SetCBEnabled(bool AValue);
    int HauteurCarre() const;
    int Tag() const { return FTag; }
    void SetTag(int AValue);
    TVqCustomCheckBox* CaseACocher() const;
    std::function<void()> OnCBClick;

protected:
    void changeEvent(QEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    // The title line: the text's height, or the square's when it is higher.
    void PlacerCase();

private:
    TCaseTitreGroupBox* FCase;
    QString FCaption; // whole, the box showing it cut when the frame is narrower
    bool FBulleCaption = false; // the box's hint is the cut caption's
    int FTag = 0;
};

class TVqSkinCheckBoxGroupBox : public TVqCustomCheckBoxGroupBox, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TVqSkinCheckBoxGroupBox(QWidget* AParent = nullptr);

protected:
    bool event(QEvent* AEvent) override;

private:
    void AppliquerSkin(TVqbsSkinData* ASkin);
};
