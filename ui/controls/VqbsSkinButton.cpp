#include "ui/controls/VqbsSkinButton.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqStyleSkin.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const TObjetSkin& ObjetBoutonStandard() { return TVqbsSkinData::Standard().Objet(QStringLiteral("button")); }
const TObjetSkin& CharteBouton() { return TVqbsSkinData::Standard().Objet(QStringLiteral("charte")); }

// The rectangle of the picture's part ASource once the picture is stretched to ACible:
// its distances to the picture's edges are kept.
QRect Etirer(const QRect& ADansImage, const QSize& AImage, const QRect& ACible) {
    return QRect(ACible.left() + ADansImage.left(), ACible.top() + ADansImage.top(),
                 ACible.width() - (AImage.width() - ADansImage.width()),
                 ACible.height() - (AImage.height() - ADansImage.height()));
}

} // namespace

// The members of a button's alignment group: the buttons of its parent with its index.
class TVqbsSkinButton::TMembresGroupe {
public:
    static std::vector<TVqbsSkinButton*> De(TVqbsSkinButton& ABouton, bool AVisiblesSeulement) {
        std::vector<TVqbsSkinButton*> membres;
        if (!ABouton.parentWidget()) return {&ABouton};
        for (QWidget* w : ABouton.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (auto* b = dynamic_cast<TVqbsSkinButton*>(w);
                b && b->FGroupeAlignementIndex == ABouton.FGroupeAlignementIndex && (!AVisiblesSeulement || !b->isHidden()))
                membres.push_back(b);
        std::stable_sort(membres.begin(), membres.end(),
                         [](TVqbsSkinButton* a, TVqbsSkinButton* b) { return a->x() < b->x(); });
        return membres;
    }
};

TVqbsSkinButton::TVqbsSkinButton(QWidget* AParent)
    : QPushButton(AParent), TAvecSkinnable(this, [this] {
          FObjetCharge = false;
          ChargerObjetSkin();
      }) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setFont(CharteBouton().Police(QStringLiteral("police")));
    resize(ObjetBoutonStandard().Entier(QStringLiteral("largeur")), ObjetBoutonStandard().Entier(QStringLiteral("hauteur")));
    TVqStyleSkin::Appliquer(this);
    FSuiviFocus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* AMaintenant) {
        if (AMaintenant && AMaintenant->window() != window()) return;
        const bool avant = FDefautCourant;
        if (AMaintenant == this)
            FDefautCourant = true;
        else if (dynamic_cast<TVqbsSkinButton*>(AMaintenant))
            FDefautCourant = false;
        else
            FDefautCourant = FDefault;
        if (avant != FDefautCourant) update();
    });
}

TVqbsSkinButton::~TVqbsSkinButton() {
    // The focus leaving the button as it goes must not reach this part of it, already destroyed.
    disconnect(FSuiviFocus);
    if (FFenetreSuivie) FFenetreSuivie->removeEventFilter(this);
}

void TVqbsSkinButton::setText(const QString& ACaption) {
    QPushButton::setText(ACaption);
    AjusterLargeurCharte();
    update();
}

void TVqbsSkinButton::SetCanFocused(bool AValue) {
    FCanFocused = AValue;
    setFocusPolicy(AValue ? Qt::StrongFocus : Qt::NoFocus);
}

void TVqbsSkinButton::SetDown(bool AValue) {
    FDown = AValue;
    update();
    if (!AValue || FGroupIndex == 0 || FAllowAllUp || !parentWidget()) return;
    for (QWidget* w : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* b = dynamic_cast<TVqbsSkinButton*>(w); b && b != this && b->FGroupIndex == FGroupIndex && b->FDown)
            b->SetDown(false);
}

void TVqbsSkinButton::SetGroupIndex(int AValue) {
    FGroupIndex = AValue;
    if (AValue != 0) SetCanFocused(false);
}

void TVqbsSkinButton::SetGlyph(const QImage& AGlyph) {
    FGlyph = AGlyph.copy();
    AjusterLargeurCharte();
    update();
}

void TVqbsSkinButton::SetNumGlyphs(int AValue) {
    FNumGlyphs = std::clamp(AValue, 1, 4);
    AjusterLargeurCharte();
    update();
}

void TVqbsSkinButton::SetMargin(int AValue) {
    if (AValue < -1 || AValue == FMargin) return;
    FMargin = AValue;
    update();
}

void TVqbsSkinButton::SetSpacing(int AValue) {
    if (AValue == FSpacing) return;
    FSpacing = AValue;
    update();
}

void TVqbsSkinButton::SetLayout(TButtonLayout AValue) {
    if (AValue == FLayout) return;
    FLayout = AValue;
    AjusterLargeurCharte();
    update();
}

void TVqbsSkinButton::SetCancel(bool AValue) {
    FCancel = AValue;
    SuivreFenetre();
}

void TVqbsSkinButton::SetDefault(bool AValue) {
    FDefault = AValue;
    QWidget* focus = QApplication::focusWidget();
    FDefautCourant = focus == this || (!dynamic_cast<TVqbsSkinButton*>(focus) && AValue);
    SuivreFenetre();
    update();
}

void TVqbsSkinButton::SetCharteGraphique(bool AValue) {
    FCharteGraphique = AValue;
    AjusterLargeurCharte();
}

void TVqbsSkinButton::SetGroupeAlignement(TAlignment AValue) {
    FGroupeAlignement = AValue;
    if (FGroupeAlignementIndex == -1) return;
    for (TVqbsSkinButton* b : TMembresGroupe::De(*this, false)) b->FGroupeAlignement = AValue;
}

void TVqbsSkinButton::SetGroupeAlignementIndex(int AValue) {
    FGroupeAlignementIndex = AValue;
    if (AValue != -1) AlignerGroupe();
}

bool TVqbsSkinButton::PeutPrendreFocus() const {
    return isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus;
}

void TVqbsSkinButton::SuivreFenetre() {
    QWidget* fenetre = window();
    if (fenetre == this || fenetre == FFenetreSuivie) return;
    if (FFenetreSuivie) FFenetreSuivie->removeEventFilter(this);
    FFenetreSuivie = fenetre;
    fenetre->installEventFilter(this);
}

void TVqbsSkinButton::ExecuterClic() {
    if (FCanFocused && FModalResult != 0)
        if (auto* dialogue = qobject_cast<QDialog*>(window())) dialogue->done(FModalResult);
    if (OnClick) OnClick();
    emit clicked(FDown);
}

int TVqbsSkinButton::EtatGlyphe() const {
    const bool enfonce = FDown && FSurvol;
    if (enfonce && FNumGlyphs >= 3) return 3;
    if (FSurvol && FNumGlyphs >= 4) return 4;
    if (isEnabled() || FNumGlyphs == 1) return 1;
    return 2;
}

QFont TVqbsSkinButton::PoliceCaption() const {
    auto* bouton = const_cast<TVqbsSkinButton*>(this);
    const TObjetSkin* objet = TOutilSkinnable::SkinPourDessin(bouton).ObjetSkin(QStringLiteral("button"));
    return objet && bouton->GetUseSkinFont() && objet->Existe(QStringLiteral("police")) ? objet->Police(QStringLiteral("police"))
                                                                                      : font();
}

bool TVqbsSkinButton::CaptionCoupee() const {
    if (text().isEmpty()) return false;
    const QFontMetrics mesure(PoliceCaption());
    const int gw = FGlyph.isNull() ? 0 : FGlyph.width() / std::max(1, FNumGlyphs), gh = FGlyph.isNull() ? 0 : FGlyph.height();
    const bool cote = FLayout == blGlyphLeft || FLayout == blGlyphRight;
    const int w = mesure.horizontalAdvance(TVqEcrireTexte::SansMnemonique(text())) + (cote && gw ? gw + FSpacing : 0);
    const int h = mesure.height() + (!cote && gh ? gh + FSpacing : 0);
    // The room between the picture's edges, as paintEvent draws the caption in it.
    const TObjetSkin* objet = TOutilSkinnable::SkinPourDessin(const_cast<TVqbsSkinButton*>(this)).ObjetSkin(QStringLiteral("button"));
    const QRect place = objet && objet->Existe(QStringLiteral("texte"))
                            ? Etirer(objet->Rect(QStringLiteral("texte")), objet->Rect(QStringLiteral("normal")).size(), rect())
                            : rect();
    return w > place.width() || h > height();
}

void TVqbsSkinButton::AjusterLargeurCharte() {
    if (!FCharteGraphique) return;
    const TObjetSkin& charte = CharteBouton();
    const QString texte = text();
    int w = TVqRetaillageObjet::LargeurTexteSelonPolice(PoliceCaption(), TVqEcrireTexte::SansMnemonique(texte)) +
            (texte.size() < charte.Entier(QStringLiteral("boutonLongueurLongue"))
                 ? charte.Entier(QStringLiteral("boutonMarge"))
                 : charte.Entier(QStringLiteral("boutonMargeLongue")));
    // A glyph beside the caption takes its room too.
    if (!FGlyph.isNull() && (FLayout == blGlyphLeft || FLayout == blGlyphRight))
        w += FGlyph.width() / FNumGlyphs + FSpacing;
    const int minimum = charte.Entier(QStringLiteral("boutonLargeurMin"));
    if (w < minimum) w = minimum;
    // A fixed or bounded width wins: a button that cannot take the width must not move for it either.
    w = std::clamp(w, minimumWidth(), std::max(minimumWidth(), maximumWidth()));
    if (w == width()) return;
    const int ancienne = width();
    if (FGroupeAlignement == taRightJustify)
        setGeometry(x() + ancienne - w, y(), w, height());
    else
        resize(w, height());
    if (FGroupeAlignementIndex != -1) AlignerGroupe();
}

void TVqbsSkinButton::AlignerGroupe() {
    std::vector<TVqbsSkinButton*> membres = TMembresGroupe::De(*this, true);
    if (FGroupeAlignement == taLeftJustify) {
        for (size_t i = 1; i < membres.size(); ++i)
            if (membres[i] == this || membres[i]->x() >= x())
                membres[i]->move(membres[i - 1]->x() + membres[i - 1]->width(), membres[i]->y());
        return;
    }
    // Packed to the right: ordered and compared by their right edges, which the charter keeps, so
    // that a button grown past its left neighbour is still packed on its right.
    const auto droite = [](const TVqbsSkinButton* b) { return b->x() + b->width(); };
    std::stable_sort(membres.begin(), membres.end(),
                     [&](TVqbsSkinButton* a, TVqbsSkinButton* b) { return droite(a) < droite(b); });
    for (size_t i = membres.size(); i-- > 1;)
        if (membres[i - 1] == this || droite(membres[i - 1]) <= droite(this))
            membres[i - 1]->move(membres[i]->x() - membres[i - 1]->width(), membres[i - 1]->y());
}

void TVqbsSkinButton::ReempaqueterGroupe() {
    const std::vector<TVqbsSkinButton*> tous = TMembresGroupe::De(*this, false);
    const std::vector<TVqbsSkinButton*> visibles = TMembresGroupe::De(*this, true);
    if (tous.empty() || visibles.empty()) return;
    if (FGroupeAlignement == taLeftJustify) {
        int bord = tous.front()->x();
        for (TVqbsSkinButton* b : tous) bord = std::min(bord, b->x());
        for (TVqbsSkinButton* b : visibles) {
            b->move(bord, b->y());
            bord += b->width();
        }
    } else {
        int bord = 0;
        for (TVqbsSkinButton* b : tous) bord = std::max(bord, b->x() + b->width());
        for (auto it = visibles.rbegin(); it != visibles.rend(); ++it) {
            bord -= (*it)->width();
            (*it)->move(bord, (*it)->y());
        }
    }
}

void TVqbsSkinButton::ChargerObjetSkin() {
    TVqbsSkinData* skin = GetVqSkinData();
    const TObjetSkin* objet = skin ? skin->ObjetSkin(QStringLiteral("button")) : nullptr;
    if (!objet || FObjetCharge) return;
    FObjetCharge = true;
    if (objet->Existe(QStringLiteral("police")) && GetUseSkinFont()) {
        const QFont police = objet->Police(QStringLiteral("police"));
        if (police != font()) setFont(police);
    }
    // A picture that cannot be stretched imposes its size.
    if (FUseSkinSize && !objet->Existe(QStringLiteral("marges")))
        resize(objet->Rect(QStringLiteral("normal")).size());
}

void TVqbsSkinButton::paintEvent(QPaintEvent* AEvent) {
    TVqbsSkinData& skin = TOutilSkinnable::SkinPourDessin(this);
    const TObjetSkin* objet = skin.ObjetSkin(QStringLiteral("button"));
    const QImage* image = objet ? skin.ImageSkin(objet->NomImage()) : nullptr;
    if (!objet || !image) {
        QPushButton::paintEvent(AEvent);
        return;
    }
    QPainter p(this);
    const bool focus = hasFocus() && FCanFocused;
    const bool enfonce = FDown && (FGroupIndex != 0 || FSurvol || (focus && !FAppui));
    const bool actif = isEnabled();
    const char16_t* etat = u"normal";
    int marge = 1;
    if (!actif && objet->Existe(QStringLiteral("inactif"))) {
        etat = u"inactif";
    } else if (enfonce) {
        etat = u"enfonce", marge = 5;
    } else if (FSurvol) {
        etat = u"active", marge = 3;
    }
    const QRect source = objet->Rect(QString::fromUtf16(etat));
    DessinerEtire(p, rect(), *image, source, objet->Marges(QStringLiteral("marges")));
    QFont police = PoliceCaption();
    QColor couleur = objet->Couleur(QStringLiteral("couleurNormal"));
    if (!actif) {
        couleur = VersQColor(skin.SkinJeuxCouleurs().CouleurMoyen1);
    } else if (enfonce && FSurvol) {
        couleur = objet->Couleur(QStringLiteral("couleurEnfonce"));
        police.setBold(true);
    } else if (FSurvol) {
        couleur = objet->Couleur(QStringLiteral("couleurActive"));
        police.setBold(true);
    } else if (enfonce) {
        couleur = objet->Couleur(QStringLiteral("couleurEnfonce"));
    }
    p.setFont(police);
    p.setPen(couleur);
    const QRect texte = Etirer(objet->Rect(QStringLiteral("texte")), source.size(), rect());
    DessinerGlyphEtTexte(p, texte, FMargin, enfonce && FSurvol, EtatGlyphe(), FNumGlyphs, FGlyph, text(), FLayout,
                         FSpacing);
    if (focus) {
        const QRect cadre = texte.adjusted(-marge + 1, -marge + 1, marge - 1, marge - 1).adjusted(0, 0, -1, 0);
        DessinerCadrePointille(p, cadre.adjusted(0, 0, -1, -1), DepuisQColor(objet->Couleur(QStringLiteral("focus"))),
                               false);
    }
}

void TVqbsSkinButton::keyPressEvent(QKeyEvent* AEvent) {
    if (!FCanFocused) {
        QWidget::keyPressEvent(AEvent);
        return;
    }
    switch (AEvent->key()) {
    case Qt::Key_Space:
        if (!AEvent->isAutoRepeat()) SetDown(true);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: ExecuterClic(); break;
    default: QWidget::keyPressEvent(AEvent); return;
    }
    AEvent->accept();
}

void TVqbsSkinButton::keyReleaseEvent(QKeyEvent* AEvent) {
    if (FCanFocused && AEvent->key() == Qt::Key_Space && !AEvent->isAutoRepeat()) {
        SetDown(false);
        ExecuterClic();
        AEvent->accept();
        return;
    }
    QWidget::keyReleaseEvent(AEvent);
}

void TVqbsSkinButton::mousePressEvent(QMouseEvent* AEvent) {
    if (AEvent->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(AEvent);
        return;
    }
    if (FCanFocused && !hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        // A field that keeps the focus (its value refused) keeps the click from acting. A window
        // that the window system has not activated yet gives no focus at all: the click acts.
        if (!hasFocus() && isActiveWindow()) return;
    }
    FAppui = true;
    if (!FDown) {
        FSurvol = true;
        SetDown(true);
        if (FGroupIndex != 0) ExecuterClic();
    } else if (FGroupIndex != 0) {
        FAppuiSurBoutonBaisse = true;
    }
}

void TVqbsSkinButton::mouseDoubleClickEvent(QMouseEvent* AEvent) { mousePressEvent(AEvent); }

void TVqbsSkinButton::mouseReleaseEvent(QMouseEvent* AEvent) {
    if (AEvent->button() != Qt::LeftButton || !FAppui) return;
    FAppui = false;
    const bool dedans = rect().contains(AEvent->position().toPoint());
    if (FGroupIndex == 0) {
        SetDown(false);
        if (dedans) ExecuterClic();
    } else if (FDown && FAllowAllUp && FAppuiSurBoutonBaisse && dedans) {
        SetDown(false);
        ExecuterClic();
    }
    FAppuiSurBoutonBaisse = false;
}

void TVqbsSkinButton::mouseMoveEvent(QMouseEvent*) {}

void TVqbsSkinButton::enterEvent(QEnterEvent*) {
    FSurvol = true;
    if (!(FGroupIndex != 0 && FDown)) update();
}

void TVqbsSkinButton::leaveEvent(QEvent*) {
    FSurvol = false;
    if (!(FGroupIndex != 0 && FDown)) update();
}

void TVqbsSkinButton::focusInEvent(QFocusEvent* AEvent) {
    QWidget::focusInEvent(AEvent);
    if (FCanFocused) update();
}

void TVqbsSkinButton::focusOutEvent(QFocusEvent* AEvent) {
    QWidget::focusOutEvent(AEvent);
    if (!FCanFocused) return;
    if (FGroupIndex == 0 && FDown) SetDown(false);
    update();
}

void TVqbsSkinButton::changeEvent(QEvent* AEvent) {
    QPushButton::changeEvent(AEvent);
    if (AEvent->type() == QEvent::EnabledChange) {
        FSurvol = false;
        update();
    } else if (AEvent->type() == QEvent::FontChange) {
        AjusterLargeurCharte();
    }
}

void TVqbsSkinButton::showEvent(QShowEvent* AEvent) {
    FVqSkinInformations.InitSiNecessaire();
    SuivreFenetre();
    if (FDefault) SetDefault(true);
    QPushButton::showEvent(AEvent);
    if (FGroupeAlignementIndex != -1 && FCacheExplicite) {
        FCacheExplicite = false;
        ReempaqueterGroupe();
    }
}

void TVqbsSkinButton::hideEvent(QHideEvent* AEvent) {
    QPushButton::hideEvent(AEvent);
    if (FGroupeAlignementIndex != -1 && isHidden()) {
        FCacheExplicite = true;
        ReempaqueterGroupe();
    }
}

bool TVqbsSkinButton::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::Shortcut) {
        if (FCanFocused && PeutPrendreFocus()) {
            setFocus(Qt::ShortcutFocusReason);
            ExecuterClic();
            return true;
        }
        return false;
    }
    if (AEvent->type() == QEvent::ParentChange) SuivreFenetre();
    return QPushButton::event(AEvent);
}

bool TVqbsSkinButton::eventFilter(QObject* AObjet, QEvent* AEvent) {
    // A key the button has the focus for reaches its own handler, which takes it: one that comes
    // up to the window while it has the focus was meant for the field that gave it the focus as
    // it handled the key (an edit that closes on Enter), and is not the button's.
    if (AObjet == FFenetreSuivie && AEvent->type() == QEvent::KeyPress && QApplication::focusWidget() != this) {
        auto* touche = static_cast<QKeyEvent*>(AEvent);
        const bool sansModif = (touche->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) && FDefautCourant && isEnabled() &&
            isVisible()) {
            ExecuterClic();
            return true;
        }
        if (touche->key() == Qt::Key_Escape && FCancel && FCanFocused && sansModif && PeutPrendreFocus()) {
            ExecuterClic();
            return true;
        }
    }
    return QPushButton::eventFilter(AObjet, AEvent);
}
