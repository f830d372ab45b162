#include "ui/controls/VqCheckBoxGroupBox.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqbsSkinData.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

// The check box of the title: its square's height read from it. A double click toggles it once:
// its first press and release did, the second press is not one.
class TCaseTitreGroupBox : public TVqCustomCheckBox {
public:
    using TVqCustomCheckBox::TVqCustomCheckBox;
    int HauteurCarre() const { return FHauteurBoite; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override { AEvent->accept(); }
};

TVqCustomCheckBoxGroupBox::TVqCustomCheckBoxGroupBox(QWidget* AParent) : TVqCustomGroupBox(AParent) {
    TVqCustomGroupBox::SetCaption(QString());
    FCase = new TCaseTitreGroupBox(this);
    FCase->setFocusPolicy(Qt::NoFocus);
    FCase->SetTransparent(false);
    FCase->SetParentColor(true);
    FCase->setFont(font());
    FCase->OnClick = [this] {
        if (OnCBClick) OnCBClick();
    };
    PlacerCase();
}

TVqCustomCheckBox* TVqCustomCheckBoxGroupBox::CaseACocher() const { return FCase; }
QString TVqCustomCheckBoxGroupBox::Caption() const { return FCaption; }

void TVqCustomCheckBoxGroupBox::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    FCase->SetCaption(ACaption);
    PlacerCase();
    update();
}

bool TVqCustomCheckBoxGroupBox::CBChecked() const { return FCase->Checked(); }
void TVqCustomCheckBoxGroupBox::SetCBChecked(bool AValue) { FCase->SetChecked(AValue); }
void TVqCustomCheckBoxGroupBox::SetCheckedSansClic(bool AValue) { FCase->SetCheckedSansClic(AValue); }
TCheckBoxState TVqCustomCheckBoxGroupBox::CBState() const { return FCase->State(); }
void TVqCustomCheckBoxGroupBox::SetCBState(TCheckBoxState AValue) { FCase->SetState(AValue); }
bool TVqCustomCheckBoxGroupBox::CBAllowGrayed() const { return FCase->AllowGrayed(); }
void TVqCustomCheckBoxGroupBox::SetCBAllowGrayed(bool AValue) { FCase->SetAllowGrayed(AValue); }
void TVqCustomCheckBoxGroupBox::SetCouleurCoche(TColor AColor) { FCase->SetCouleurCoche(AColor); }
void TVqCustomCheckBoxGroupBox::SetCouleurSurvol(TColor AColor) { FCase->SetCouleurEnfoncement(AColor); }
void TVqCustomCheckBoxGroupBox::SetCBEnabled(bool AValue) { FCase->setEnabled(AValue); }
int TVqCustomCheckBoxGroupBox::HauteurCarre() const { return FCase->HauteurCarre(); }

void TVqCustomCheckBoxGroupBox::SetTag(int AValue) {
    FTag = AValue;
    FCase->setProperty("Tag", AValue);
}

void TVqCustomCheckBoxGroupBox::PlacerCase() {
    const int texte = QFontMetrics(font()).height();
    const int carre = HauteurCarre();
    const int titre = std::max(texte, carre);
    // The client area starts below a title line tall enough for the square.
    setContentsMargins(BorderWidth(), BorderWidth() + titre, BorderWidth(), BorderWidth());
    FCase->setFont(font());
    // The box's own size for its caption (as it sizes itself), within the frame; a caption
    // longer than the frame is cut with an ellipsis, whole in the box's hint.
    const QFontMetrics mesures(FCase->font());
    const QString entier = TVqEcrireTexte::SansMnemonique(FCaption);
    const int voulue = mesures.horizontalAdvance(entier) + carre + 16;
    const int largeur = std::min(voulue, std::max(0, width() - 2 * BorderWidth() - 8));
    const QString affiche = voulue <= largeur ? FCaption
                                              : TVqEcrireTexte::DoublerEperluette(mesures.elidedText(
                                                    entier, Qt::ElideRight, std::max(0, largeur - carre - 16)));
    if (affiche != FCase->Caption()) FCase->SetCaption(affiche);
    // The hint is the whole caption's only while it is cut: a hint of the owner's stays.
    if (voulue > largeur) FCase->setToolTip(entier);
    else if (FBulleCaption) FCase->setToolTip(QString());
    FBulleCaption = voulue > largeur;
    const int hauteur = std::max(titre, mesures.height() + 4);
    if (layoutDirection() == Qt::RightToLeft)
        FCase->setGeometry(width() - largeur - BorderWidth() - 4, 0, largeur, hauteur);
    else
        FCase->setGeometry(BorderWidth() + 4, 0, largeur, hauteur);
    FCase->raise();
}

void TVqCustomCheckBoxGroupBox::changeEvent(QEvent* AEvent) {
    TVqCustomGroupBox::changeEvent(AEvent);
    if (AEvent->type() == QEvent::FontChange || AEvent->type() == QEvent::LayoutDirectionChange) PlacerCase();
}

void TVqCustomCheckBoxGroupBox::resizeEvent(QResizeEvent* AEvent) {
    TVqCustomGroupBox::resizeEvent(AEvent);
    PlacerCase();
}

// --- TVqSkinCheckBoxGroupBox

TVqSkinCheckBoxGroupBox::TVqSkinCheckBoxGroupBox(QWidget* AParent)
    : TVqCustomCheckBoxGroupBox(AParent), TAvecSkinnable(this) {
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

void TVqSkinCheckBoxGroupBox::AppliquerSkin(TVqbsSkinData* ASkin) {
    if (!ASkin) return;
    const TJeuxCouleurs& jeu = ASkin->SkinJeuxCouleurs();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, VersQColor(jeu.CouleurLight));
    setPalette(palette);
    SetCouleurCoche(jeu.CouleurFoncee);
    SetCouleurSurvol(jeu.CouleurMoyen1);
    FArrondi.GetCouleurBordure().SetCouleur(true, jeu.CouleurMoyen1);
    ASkin->DonnerPolice(*this, 0, false);
    update();
}

bool TVqSkinCheckBoxGroupBox::event(QEvent* AEvent) {
    const bool fait = TVqCustomCheckBoxGroupBox::event(AEvent);
    if ((AEvent->type() == QEvent::ParentChange && parentWidget()) || AEvent->type() == QEvent::Show ||
        AEvent->type() == QEvent::Paint)
        FVqSkinInformations.InitSiNecessaire();
    return fait;
}
