#include "ui/controls/VqbsSkinControles.h"

#include "foundation/graphics/BitmapChangeColor.h"
#include "ui/controls/CouleursQt.h"

#include <QPainter>

namespace {

int HauteurSkin(const char16_t* AObjet) {
    return TVqbsSkinData::Standard().Objet(QString::fromUtf16(AObjet)).Entier(QStringLiteral("hauteur"));
}

} // namespace

TVqbsSkinScrollBar::TVqbsSkinScrollBar(Qt::Orientation AOrientation, QWidget* AParent)
    : TControleSkinne(u"scrollbar", 0, AOrientation, AParent) {}

TVqbsSkinGauge::TVqbsSkinGauge(QWidget* AParent) : TControleSkinne(u"gauge", 0, AParent) {
    FVqCouleur = FCouleurDominante =
        DepuisQColor(TVqbsSkinData::Standard().Objet(QStringLiteral("gauge")).Couleur(QStringLiteral("couleur")));
    resize(width(), HauteurSkin(u"gauge"));
}

void TVqbsSkinGauge::SkinObjetChange() {
    TControleSkinne::SkinObjetChange();
    TVqbsSkinData* skin = FVqSkinInformations.GetVqSkinData();
    const TObjetSkin* objet = ObjetSkinControle();
    if (!skin || !objet || !FImage.isNull()) return;
    const QImage* image = skin->ImageSkin(objet->NomImage());
    if (!image) return;
    // The gauge's own copy: the skin's picture, shared by every gauge, is never recoloured here.
    FImage = image->copy();
    QImage progression = FImage.copy(objet->Rect(QStringLiteral("progression")));
    FCouleurDominante = CouleurDominante(progression);
    if (FVqCouleur != FCouleurDominante && skin->PeauChargee()) Recolorer(FCouleurDominante, FVqCouleur);
}

void TVqbsSkinGauge::Recolorer(TColor ADe, TColor AVers) {
    // A grey picture (the skin in a grey set) is recoloured too: the bar takes the colour asked
    // for whatever the skin's set.
    TBitmapChangeColor changeur;
    changeur.FIgnoreGris = !TUtilitairesCouleur::EstUnNiveauDeGris(ADe);
    changeur.AjouterCouleursEnCorrespondance(ADe, AVers);
    ChangerImage(changeur, FImage);
}

void TVqbsSkinGauge::SetVqCouleur(TColor ACouleur) {
    if (ACouleur == FVqCouleur) return;
    TVqbsSkinData* skin = FVqSkinInformations.GetVqSkinData();
    if (skin && skin->PeauChargee() && !FImage.isNull()) Recolorer(FVqCouleur, ACouleur);
    FVqCouleur = ACouleur;
    update();
}

TVqbsSkinPanel::TVqbsSkinPanel(QWidget* AParent) : TControleSkinne(u"panel", 0, AParent) {
    resize(width(), HauteurSkin(u"panel"));
}

void TVqbsSkinPanel::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    update();
}

void TVqbsSkinPanel::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    TVqbsSkinData& skin = TOutilSkinnable::SkinPourDessin(this);
    if (const TObjetSkin* objet = skin.ObjetSkin(FNomObjet))
        if (const QImage* image = skin.ImageSkin(objet->NomImage()))
            DessinerEtire(peintre, rect(), *image, objet->Rect(QStringLiteral("normal")),
                          objet->Marges(QStringLiteral("marges")));
    if (!FCaption.isEmpty()) peintre.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, FCaption);
}

TVqbsSkinPanelEdit::TVqbsSkinPanelEdit(QWidget* AParent) : TVqbsSkinPanel(AParent) {
    QFont police = TVqbsSkinData::Standard().Objet(QStringLiteral("charte")).Police(QStringLiteral("police"));
    police.setBold(true);
    setFont(police);
}

QRect TVqbsSkinPanelEdit::GetRectEdition() { return QRect(2, 1, width() - 4, height() - 2); }

TVqbsSkinListView::TVqbsSkinListView(QWidget* AParent) : TControleSkinne(u"listview", -1, AParent) {
    setVerticalScrollBar(new TVqbsSkinScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new TVqbsSkinScrollBar(Qt::Horizontal, this));
    ColorerSelection(this, TVqbsSkinData::ParDefaut());
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { ColorerSelection(this, *ASkin); });
}

void ColorerSelection(QWidget* AVue, const TVqbsSkinData& ASkin) {
    QPalette p = AVue->palette();
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive})
        p.setColor(groupe, QPalette::Highlight, VersQColor(ASkin.SkinJeuxCouleurs().CouleurFoncee));
    p.setColor(QPalette::Disabled, QPalette::Highlight, VersQColor(ASkin.SkinJeuxCouleurs().CouleurMoyen1));
    AVue->setPalette(p);
}

TVqbsSkinSlider::TVqbsSkinSlider(Qt::Orientation AOrientation, QWidget* AParent)
    : TControleSkinne(u"slider", -1, AOrientation, AParent) {
    resize(width(), HauteurSkin(u"slider"));
    // When skin data arrives the slider's background takes the set's lightest shade.
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) {
        QPalette p = palette();
        p.setColor(QPalette::Window, VersQColor(ASkin->SkinJeuxCouleurs().CouleurLight));
        setPalette(p);
        setAutoFillBackground(true);
    });
}
