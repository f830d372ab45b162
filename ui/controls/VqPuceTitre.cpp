#include "ui/controls/VqPuceTitre.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/ObjetSkin.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqbsSkinData.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

TVqCustomPuceTitre::TVqCustomPuceTitre(QWidget* AParent)
    : QWidget(AParent), FCouleurTrait(JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1) {
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    setFont(police);
    resize(200, 17);
}

void TVqCustomPuceTitre::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    AjusterHauteur();
    update();
}

void TVqCustomPuceTitre::SetVertAutoSize(bool AValeur) {
    FVertAutoSize = AValeur;
    AjusterHauteur();
}

void TVqCustomPuceTitre::SetCouleurTrait(TColor ACouleur) {
    FCouleurTrait = ACouleur;
    update();
}

void TVqCustomPuceTitre::SetLargeurTrait(int ALargeur) {
    FLargeurTrait = ALargeur;
    update();
}

void TVqCustomPuceTitre::SetPicture(const QImage& AImage) {
    FPicture = AImage;
    AjusterHauteur();
    update();
}

void TVqCustomPuceTitre::SetSecondeImage(const QImage& AImage) {
    FSecondeImage = AImage;
    AjusterHauteur();
    update();
}

void TVqCustomPuceTitre::SetColor(TColor ACouleur) {
    FColor = ACouleur;
    update();
}

void TVqCustomPuceTitre::SetTransparent(bool AValeur) {
    FTransparent = AValeur;
    update();
}

int TVqCustomPuceTitre::LargeurPuce() const { return FPicture.width(); }
int TVqCustomPuceTitre::HauteurPuce() const { return FPicture.height(); }
QImage TVqCustomPuceTitre::GraphiquePuce() const { return FPicture; }

void TVqCustomPuceTitre::AjusterHauteur() {
    if (!FVertAutoSize) return;
    const int t = QFontMetrics(font()).height();
    const int h = std::max({HauteurPuce(), t, FSecondeImage.isNull() ? 0 : FSecondeImage.height()}) + 3;
    if (h != height()) resize(width(), h);
}

TVqCustomPuceTitre::TDisposition TVqCustomPuceTitre::Disposer() const {
    const QFontMetrics mesures(font());
    const int t = mesures.height();
    const int w = mesures.horizontalAdvance(FCaption);
    const int H = height(), W = width();
    const int y = H - t / 2;
    const int lp = LargeurPuce(), hp = HauteurPuce();
    const bool seconde = !FSecondeImage.isNull();
    TDisposition d;
    if (!DroiteAGauche()) {
        d.Puce = QRect(QPoint(0, y - hp / 2), QPoint(lp + 6, y + hp / 2));
        d.Texte = QRect(d.Puce.right(), H - t, w, t);
        if (seconde)
            d.SecondeImage = QRect(d.Texte.left() + w + 4, y - FSecondeImage.height() / 2, FSecondeImage.width(),
                                   FSecondeImage.height());
        const int debut = (seconde ? d.SecondeImage.left() + d.SecondeImage.width() : d.Texte.left() + w) + 2;
        d.Trait = QRect(debut, H - FLargeurTrait - 3, std::max(0, W - debut), FLargeurTrait);
    } else {
        d.Puce = QRect(QPoint(W - lp - 6, y - hp / 2), QPoint(W - 1, y + hp / 2));
        const int finTexte = d.Puce.left();
        const int debutTexte = std::max(0, finTexte - w);
        d.Texte = QRect(debutTexte, H - t, finTexte - debutTexte, t);
        if (seconde) {
            const int fin = std::max(0, debutTexte - 4);
            const int debut = std::max(0, fin - FSecondeImage.width());
            d.SecondeImage = QRect(debut, y - FSecondeImage.height() / 2, fin - debut, FSecondeImage.height());
            d.Trait = QRect(0, H - FLargeurTrait - 3, std::max(0, d.SecondeImage.left() - 2), FLargeurTrait);
        } else {
            d.Trait = QRect(0, H - FLargeurTrait - 3, std::max(0, debutTexte - 5), FLargeurTrait + 3);
        }
    }
    return d;
}

void TVqCustomPuceTitre::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0) return;
    QPainter p(this);
    if (FTransparent)
        TVqDessinerObjet::DoTrans(p, this);
    else
        p.fillRect(rect(), VersQColor(FColor));
    const TDisposition d = Disposer();
    const QImage puce = GraphiquePuce();
    if (!puce.isNull()) p.drawImage(d.Puce.topLeft(), puce);
    if (!FSecondeImage.isNull()) p.drawImage(d.SecondeImage.topLeft(), FSecondeImage);
    p.fillRect(d.Trait, VersQColor(FCouleurTrait));
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(d.Texte, Qt::TextSingleLine | Qt::AlignBottom | (DroiteAGauche() ? Qt::AlignRight : Qt::AlignLeft),
               FCaption);
}

// --- TVqSkinPuceTitre

TVqSkinPuceTitre::TVqSkinPuceTitre(QWidget* AParent) : TVqCustomPuceTitre(AParent), TAvecSkinnable(this) {
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    FPicture = GraphiquePuce();
    AjusterHauteur();
}

int TVqSkinPuceTitre::LargeurPuce() const { return FImageElement.isNull() ? 8 : FImageElement.width(); }
int TVqSkinPuceTitre::HauteurPuce() const { return FImageElement.isNull() ? 8 : FImageElement.height(); }

QImage TVqSkinPuceTitre::GraphiquePuce() const {
    if (!FImageElement.isNull()) return FImageElement;
    // Without the skin's element: a filled circle on a transparent ground.
    QImage rond(8, 8, QImage::Format_ARGB32_Premultiplied);
    rond.fill(Qt::transparent);
    QPainter p(&rond);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(VersQColor(JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1));
    p.drawEllipse(QRectF(0, 0, 8, 8));
    return rond;
}

void TVqSkinPuceTitre::AppliquerSkin(TVqbsSkinData* ASkin) {
    if (!ASkin) return;
    FImageElement = QImage();
    if (const TObjetSkin* element = ASkin->ObjetSkin(QStringLiteral("puce")))
        if (element->Existe(QStringLiteral("source")))
            if (const QImage* image = ASkin->ImageSkin(element->NomImage())) {
                const QRect source = element->Rect(QStringLiteral("source"));
                if (!source.isEmpty()) FImageElement = image->copy(source);
            }
    FPicture = GraphiquePuce();
    const TJeuxCouleurs& jeu = ASkin->SkinJeuxCouleurs();
    FColor = jeu.CouleurLight;
    FCouleurTrait = jeu.CouleurMoyen1;
    if (FVqSkinInformations.GetUseSkinFont()) ASkin->DonnerPolice(*this, 1, false);
    AjusterHauteur();
    update();
}

bool TVqSkinPuceTitre::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::Show || AEvent->type() == QEvent::Paint) FVqSkinInformations.InitSiNecessaire();
    return TVqCustomPuceTitre::event(AEvent);
}
