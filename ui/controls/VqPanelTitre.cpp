#include "ui/controls/VqPanelTitre.h"

#include "foundation/graphics/VqConstantes.h"
#include "foundation/objects/MonsieurFiche.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqGraphicType.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

const TObjetSkin& SkinPanelTitre() { return TVqbsSkinData::Standard().Objet(QStringLiteral("panelTitre")); }
int MesureTitre(const char16_t* AClef) { return SkinPanelTitre().Entier(QString::fromUtf16(AClef)); }

// The lines of the text laid out at that width, word by word (a word longer than the width
// stays whole on its line).
std::vector<std::pair<int, int>> LignesTexteTitre(const QString& ATexte, const QFont& APolice, int ALargeur) {
    std::vector<std::pair<int, int>> lignes;
    QTextLayout mise(ATexte, APolice);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    mise.setTextOption(option);
    mise.beginLayout();
    for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
        l.setLineWidth(std::max(1, ALargeur));
        lignes.emplace_back(l.textStart(), l.textLength());
    }
    mise.endLayout();
    return lignes;
}

} // namespace

// --- TVqBoutonTitre

TVqBoutonTitre::TVqBoutonTitre(QWidget* AParent) : QWidget(AParent) {
    const int cote = MesureTitre(u"bouton");
    resize(cote, cote);
}

void TVqBoutonTitre::SetImage(const QImage& AStrip) {
    FStrip = AStrip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!FStrip.isNull()) resize(FStrip.width() / 6, FStrip.height());
    update();
}

int TVqBoutonTitre::Etat() const {
    if (!isEnabled()) return 1;
    if (FDown) return FSurvol ? 5 : 3;
    if (FPresse) return 2;
    if (FSurvol) return 4;
    return 0;
}

void TVqBoutonTitre::SetDown(bool AValue) {
    if (FGroupIndex != 0 && AValue) {
        if (FDown) return;
        FDown = true;
        update();
        PrevenirGroupe();
    } else if (FDown) {
        FDown = false;
        update();
    }
}

void TVqBoutonTitre::SetAllowAllUp(bool AValue) {
    if (AValue == FAllowAllUp) return;
    FAllowAllUp = AValue;
    PrevenirGroupe();
}

void TVqBoutonTitre::PrevenirGroupe() {
    if (FGroupIndex == 0 || !parentWidget()) return;
    for (QWidget* w : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* b = dynamic_cast<TVqBoutonTitre*>(w); b && b != this && b->FGroupIndex == FGroupIndex) {
            if (FDown && b->FDown) {
                b->FDown = false;
                b->update();
            }
            b->FAllowAllUp = FAllowAllUp;
        }
}

void TVqBoutonTitre::Clic() {
    if (FGroupIndex == 0)
        FDown = false;
    else if (!FDown)
        FDown = true;
    else if (FAllowAllUp)
        FDown = false;
    update();
    PrevenirGroupe();
    if (OnClick) OnClick();
}

void TVqBoutonTitre::paintEvent(QPaintEvent*) {
    if (FStrip.isNull()) return;
    const int w = FStrip.width() / 6;
    QPainter(this).drawImage(rect(), FStrip, QRect(Etat() * w, 0, w, FStrip.height()));
}

void TVqBoutonTitre::mousePressEvent(QMouseEvent* AEvent) {
    if (AEvent->button() != Qt::LeftButton) return;
    if (isEnabled() && !FDown) {
        FPresse = true;
        FSurvol = false;
        update();
    }
    AEvent->accept();
}

void TVqBoutonTitre::mouseReleaseEvent(QMouseEvent* AEvent) {
    if (AEvent->button() != Qt::LeftButton) return;
    const bool presse = FPresse;
    FPresse = false;
    update();
    if (isEnabled() && rect().contains(AEvent->position().toPoint()) && (presse || FDown)) Clic();
}

void TVqBoutonTitre::enterEvent(QEnterEvent*) {
    FSurvol = true;
    update();
}

void TVqBoutonTitre::leaveEvent(QEvent*) {
    FSurvol = false;
    update();
}

// --- TEllipsisLabel

TEllipsisLabel::TEllipsisLabel(QWidget* AParent) : QWidget(AParent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TEllipsisLabel::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    update();
}

void TEllipsisLabel::SetAlignment(TAlignment AValue) {
    FAlignment = AValue;
    update();
}

int TEllipsisLabel::LargeurTexte() const { return fontMetrics().horizontalAdvance(FCaption); }

int TEllipsisLabel::HauteurPour(int ALargeur) const {
    const int ligne = fontMetrics().height();
    if (!FWordWrap || FCaption.isEmpty()) return ligne;
    return int(LignesTexteTitre(FCaption, font(), ALargeur).size()) * ligne;
}

QStringList TEllipsisLabel::LignesAffichees() const {
    QStringList affichees;
    const QFontMetrics mesure = fontMetrics();
    const int largeur = width();
    const std::vector<std::pair<int, int>> lignes =
        FWordWrap ? LignesTexteTitre(FCaption, font(), largeur) : std::vector<std::pair<int, int>>{{0, int(FCaption.size())}};
    const size_t tiennent = std::max<size_t>(1, size_t(std::max(0, height()) / std::max(1, mesure.height())));
    for (size_t i = 0; i < lignes.size() && i < tiennent; ++i) {
        const bool derniere = i + 1 == tiennent || i + 1 == lignes.size();
        QString texte = derniere ? FCaption.mid(lignes[i].first) : FCaption.mid(lignes[i].first, lignes[i].second);
        if (derniere) texte = mesure.elidedText(texte.trimmed(), Qt::ElideRight, largeur);
        affichees.append(texte.trimmed());
    }
    return affichees;
}

void TEllipsisLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const int ligne = fontMetrics().height();
    const Qt::Alignment horizontal = FAlignment == taCenter         ? Qt::AlignHCenter
                                     : FAlignment == taRightJustify ? Qt::AlignRight
                                                                    : Qt::AlignLeft;
    int y = 0;
    for (const QString& texte : LignesAffichees()) {
        p.drawText(QRect(0, y, width(), ligne), int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, texte);
        y += ligne;
    }
}

void TEllipsisLabel::mousePressEvent(QMouseEvent* AEvent) {
    if (OnMouseDown) OnMouseDown(AEvent);
}

void TEllipsisLabel::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    if (OnDblClick) OnDblClick(AEvent);
}

// --- TVqCustomPanelTitre

TVqCustomPanelTitre::TVqCustomPanelTitre(QWidget* AOwner)
    : TVqCustomPanelArrondi(AOwner), FColor(JeuCouleurs(JeuCouleursDefaut).CouleurFoncee),
      FImageTransparentColor(DepuisQColor(SkinPanelTitre().Couleur(QStringLiteral("transparent")))),
      FLibelle(new TEllipsisLabel(this)),
      FCouleurDebutDegrade(DepuisQColor(SkinPanelTitre().Couleur(QStringLiteral("couleurDebutDegrade")))),
      FCouleurFinDegrade(DepuisQColor(SkinPanelTitre().Couleur(QStringLiteral("couleurFinDegrade")))),
      FMinuterieMontrer(new QTimer(this)), FMinuterieCacher(new QTimer(this)) {
    setFont(SkinPanelTitre().Police(QStringLiteral("police")));
    SetCouleurTexte(DepuisQColor(SkinPanelTitre().Couleur(QStringLiteral("couleurTexte"))));
    setMouseTracking(true);
    FMinuterieMontrer->setSingleShot(true);
    FMinuterieMontrer->setInterval(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    FMinuterieCacher->setSingleShot(true);
    FMinuterieCacher->setInterval(MesureTitre(u"masquageMax"));
    connect(FMinuterieMontrer, &QTimer::timeout, this, [this] { MontrerBulle(); });
    connect(FMinuterieCacher, &QTimer::timeout, this, [this] { LibererBulle(); });
    Disposer();
}

TVqCustomPanelTitre::~TVqCustomPanelTitre() { LibererBulle(); }

const QString& TVqCustomPanelTitre::NomImage(TBoutonStandard ABouton) {
    static const QString noms[bsNombre] = {
        QStringLiteral("CroixPourFermetureFenetre"), QStringLiteral("PleinEcranPourBandeauTitre"),
        QStringLiteral("FenetreTailleMaximiser"),    QStringLiteral("FenetreTaillePersonnalisee"),
        QStringLiteral("OutilsPourBandeauTitre"),    QStringLiteral("MonsieurFiche"),
        QStringLiteral("PunaisePourBandeauTitre"),   QStringLiteral("ContactPourBandeauTitre"),
        QStringLiteral("PhotoPourBandeauTitre"),     QStringLiteral("AssistantSaisieAppreciation"),
        QString()};
    return noms[ABouton];
}

void TVqCustomPanelTitre::SetImage(const QImage& AImage) {
    FImage = AImage;
    if (FImage.isNull()) {
        delete FImageControle;
        FImageControle = nullptr;
    } else {
        if (!FImageControle) {
            FImageControle = new QLabel(this);
            FImageControle->setAttribute(Qt::WA_TransparentForMouseEvents);
            FImageControle->show();
        }
        // A picture with transparency keeps it; its transparent colour's pixels show as holes.
        const int cote = MesureTitre(u"image");
        FImageControle->setPixmap(PixmapGraphique(FImage, FImageTransparentColor));
        FImageControle->resize(cote, cote);
    }
    Disposer();
}

void TVqCustomPanelTitre::SetImageTransparentColor(TColor AColor) {
    FImageTransparentColor = AColor;
    SetImage(FImage);
}

TVqBoutonTitre* TVqCustomPanelTitre::CreerBouton() {
    auto* bouton = new TVqBoutonTitre(this);
    const int cote = MesureTitre(u"bouton");
    bouton->resize(cote, cote);
    bouton->setMouseTracking(true);
    bouton->installEventFilter(this);
    bouton->show();
    return bouton;
}

void TVqCustomPanelTitre::SetBoutonStandard(TBoutonStandard ABouton, bool AValue) {
    if (AValue == Bouton(ABouton)) return;
    if (!AValue) {
        delete FBoutons[ABouton];
        FBoutons[ABouton] = nullptr;
        Disposer();
        return;
    }
    TVqBoutonTitre* bouton = CreerBouton();
    bouton->OnClick = [this, ABouton] { Clic(ABouton); };
    // The sticky buttons: a group of their own each, up again by a second click.
    int groupe = 0;
    switch (ABouton) {
    case bsPleinEcran: groupe = 5; break;
    case bsPunaise: groupe = 1; break;
    case bsContact: groupe = 3; break;
    case bsPhoto: groupe = 2; break;
    case bsAssistant: groupe = 4; break;
    case bsBasculeCours: groupe = 1; break;
    default: break;
    }
    if (groupe != 0) {
        bouton->SetGroupIndex(groupe);
        bouton->SetAllowAllUp(true);
    }
    if (ABouton == bsAide) bouton->Hint = FHintBoutonAide;
    FBoutons[ABouton] = bouton;
    if (ABouton == bsBasculeCours) bouton->SetDown(!FAfficherCoursSelection);
    ChargerImageBouton(ABouton);
    Disposer();
}

void TVqCustomPanelTitre::SetBoutonMaximiser(bool AValue) {
    if (AValue == BoutonMaximiser()) return;
    SetBoutonStandard(bsMaximiser, AValue);
    SetBoutonStandard(bsRestaurer, AValue);
    if (AValue) {
        ChargerImagesMaximiser();
        SetEtatMaximise(true);
    }
}

void TVqCustomPanelTitre::SetEtatMaximise(bool AMaximise) {
    if (FBoutons[bsMaximiser]) FBoutons[bsMaximiser]->setVisible(AMaximise);
    if (FBoutons[bsRestaurer]) FBoutons[bsRestaurer]->setVisible(!AMaximise);
}

void TVqCustomPanelTitre::SetAfficherCoursSelection(bool AValue) {
    FAfficherCoursSelection = AValue;
    if (FBoutons[bsBasculeCours]) FBoutons[bsBasculeCours]->SetDown(!AValue);
    Disposer();
}

bool TVqCustomPanelTitre::BoutonConfigurationEnabled() const {
    return FBoutons[bsConfiguration] && FBoutons[bsConfiguration]->isEnabled();
}

void TVqCustomPanelTitre::SetBoutonConfigurationEnabled(bool AValue) {
    if (FBoutons[bsConfiguration]) FBoutons[bsConfiguration]->setEnabled(AValue);
}

void TVqCustomPanelTitre::SetIdentifiantAide(const QString& AIdentifiant) {
    FIdentifiantAide = AIdentifiant;
    // The balloon names the help message the button shows; empty without the help service.
    const ComPtr<IMonsieurFiche> aide = AIdentifiant.isEmpty() ? nullptr : GetMonsieurFiche();
    SetHintBoutonAide(aide ? QString::fromStdU16String(aide->TitreMessageRessource(AIdentifiant.toStdU16String()))
                           : QString());
}

void TVqCustomPanelTitre::SetHintBoutonAide(const QString& AHint) {
    FHintBoutonAide = AHint;
    if (FBoutons[bsAide]) FBoutons[bsAide]->Hint = AHint;
}

QString TVqCustomPanelTitre::Caption() const { return FLibelle->Caption(); }

void TVqCustomPanelTitre::SetCaption(const QString& ACaption) {
    FLibelle->SetCaption(ACaption);
    Disposer();
}

void TVqCustomPanelTitre::SetVertAutoSize(bool AValue) {
    FVertAutoSize = AValue;
    Disposer();
}

TAlignment TVqCustomPanelTitre::Alignment() const { return FLibelle->Alignment(); }

void TVqCustomPanelTitre::SetAlignment(TAlignment AValue) {
    FLibelle->SetAlignment(AValue);
    Disposer();
}

void TVqCustomPanelTitre::SetVerticalAlignment(TVerticalAlignment AValue) {
    FVerticalAlignment = AValue;
    Disposer();
}

void TVqCustomPanelTitre::SetDegrade(bool AValue) {
    FDegrade = AValue;
    update();
}

void TVqCustomPanelTitre::SetCouleurDebutDegrade(TColor AColor) {
    FCouleurDebutDegrade = AColor;
    update();
}

void TVqCustomPanelTitre::SetCouleurFinDegrade(TColor AColor) {
    FCouleurFinDegrade = AColor;
    update();
}

void TVqCustomPanelTitre::SetColor(TColor AColor) {
    FColor = AColor;
    update();
}

TColor TVqCustomPanelTitre::CouleurTexte() const { return DepuisQColor(palette().color(QPalette::WindowText)); }

void TVqCustomPanelTitre::SetCouleurTexte(TColor AColor) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, VersQColor(AColor));
    setPalette(p);
}

TVqBoutonTitre* TVqCustomPanelTitre::AjouterBoutonPersonnel(int APosition, const QString& ANom) {
    TVqBoutonTitre* bouton = CreerBouton();
    const size_t position =
        APosition < 0 || size_t(APosition) > FBoutonsPersonnels.size() ? FBoutonsPersonnels.size() : size_t(APosition);
    FBoutonsPersonnels.insert(FBoutonsPersonnels.begin() + std::ptrdiff_t(position), {ANom, bouton});
    Disposer();
    return bouton;
}

void TVqCustomPanelTitre::SupprimerBoutonPersonnel(const QString& ANom) {
    const auto trouve = std::find_if(FBoutonsPersonnels.begin(), FBoutonsPersonnels.end(),
                                     [&](const auto& b) { return b.first == ANom; });
    if (trouve == FBoutonsPersonnels.end()) return;
    delete trouve->second;
    FBoutonsPersonnels.erase(trouve);
    Disposer();
}

TVqBoutonTitre* TVqCustomPanelTitre::BoutonPersonnel(const QString& ANom) const {
    for (const auto& [nom, bouton] : FBoutonsPersonnels)
        if (nom == ANom) return bouton;
    return nullptr;
}

void TVqCustomPanelTitre::Disposer() {
    if (!parentWidget() || FEnDisposition) return;
    FEnDisposition = true;
    const int cote = MesureTitre(u"bouton"), pas = cote + MesureTitre(u"ecartBouton");
    int x = width();
    const auto placer = [&](TVqBoutonTitre* ABouton) {
        ABouton->setGeometry(x - pas, ABouton->y(), cote, cote);
        x -= pas;
    };
    for (TBoutonStandard b : {bsFermer, bsPleinEcran, bsMaximiser, bsConfiguration, bsAide, bsPunaise, bsContact, bsPhoto,
                              bsAssistant}) {
        if (b == bsMaximiser && !FBoutons[bsMaximiser] && FBoutons[bsRestaurer]) b = bsRestaurer;
        if (!FBoutons[b]) continue;
        placer(FBoutons[b]);
        if (b == bsMaximiser && FBoutons[bsRestaurer])
            FBoutons[bsRestaurer]->setGeometry(FBoutons[bsMaximiser]->geometry());
    }
    if (FBoutons[bsBasculeCours] && !FBoutons[bsBasculeCours]->isHidden()) placer(FBoutons[bsBasculeCours]);
    for (const auto& [nom, bouton] : FBoutonsPersonnels)
        if (!bouton->isHidden()) placer(bouton);

    int marge = 0;
    if (FImageControle) {
        const int cote = MesureTitre(u"image");
        FImageControle->setGeometry(MesureTitre(u"margeImage"), FImageControle->y(), cote, cote);
        marge = FImageControle->x() + FImageControle->width();
    }
    const int gauche = marge + MesureTitre(u"margeTexte");
    int limite = x;
    bool autreAGauche = false;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == FLibelle || w == FImageControle || w->isHidden()) continue;
        limite = std::min(limite, w->x());
        if (w->x() < x) autreAGauche = true;
    }
    FLibelle->SetWordWrap(!autreAGauche);
    const bool tropLong = width() < gauche + FLibelle->LargeurTexte();
    if (!tropLong) x = limite;
    const int largeur = std::max(0, x - marge - MesureTitre(u"margeTexte"));
    const int hauteurLibelle = FLibelle->HauteurPour(largeur);
    FLibelle->setGeometry(gauche, FLibelle->y(), largeur, hauteurLibelle);

    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == FLibelle || w == FImageControle || w->isHidden()) continue;
        w->move(w->x(), tropLong ? hauteurLibelle + MesureTitre(u"margeHauteur") : (height() - w->height()) / 2);
    }
    if (FVertAutoSize || tropLong) {
        int hauteur = hauteurLibelle + (tropLong && !FLibelle->WordWrap() ? MesureTitre(u"margeHauteurSansRetour")
                                                                           : MesureTitre(u"margeHauteur"));
        hauteur = std::max(hauteur, MesureTitre(u"hauteurMin"));
        if (hauteur != height()) {
            const int ancienne = height();
            resize(width(), hauteur);
            if (SurHauteurChange) SurHauteurChange(this, ancienne, hauteur);
        }
    }
    const int h = height();
    int hautBoutons = 0, hautLibelle = 0;
    switch (FVerticalAlignment) {
    case taAlignTop:
        hautBoutons = std::min(h, MesureTitre(u"haut"));
        hautLibelle = std::min(h, MesureTitre(u"hautTexte"));
        break;
    case taVerticalCenter:
        hautBoutons = (h - cote) / 2;
        hautLibelle = (h - hauteurLibelle) / 2;
        break;
    case taAlignBottom:
        hautBoutons = std::max(0, h - MesureTitre(u"bas"));
        hautLibelle = std::max(0, h - hauteurLibelle - MesureTitre(u"hautTexte"));
        break;
    }
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (dynamic_cast<TVqBoutonTitre*>(w) || w == FImageControle) w->move(w->x(), hautBoutons);
    FLibelle->move(FLibelle->x(), hautLibelle);
    FEnDisposition = false;
}

QWidget* TVqCustomPanelTitre::ControleEnPosition(int X, int Y) const {
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || !w->isEnabled()) continue;
        if (w != FLibelle && w != FImageControle && !dynamic_cast<TVqBoutonTitre*>(w)) continue;
        if (w->geometry().contains(X, Y)) return w;
    }
    return nullptr;
}

bool TVqCustomPanelTitre::GererSurvol(int X, int Y) {
    QWidget* nouveau = ControleEnPosition(X, Y);
    if (nouveau == FSurvol.data()) return false;
    const auto estBouton = [](QWidget* w) { return w && typeid(*w) == typeid(TVqBoutonTitre); };
    bool repeindre = false;
    if (QWidget* ancien = FSurvol.data()) {
        FMinuterieMontrer->stop();
        FMinuterieCacher->stop();
        LibererBulle();
        repeindre = estBouton(ancien);
    }
    FSurvolPrecedent = FSurvol;
    FSurvol = nouveau;
    if (nouveau) {
        FMinuterieMontrer->start();
        repeindre = repeindre || estBouton(nouveau);
    }
    return repeindre;
}

void TVqCustomPanelTitre::MontrerBulle() {
    FMinuterieMontrer->stop();
    auto* bouton = dynamic_cast<TVqBoutonTitre*>(FSurvol.data());
    if (!bouton || !bouton->isVisible() || bouton->Hint.isEmpty()) return;
    FMinuterieCacher->start();
    auto donnees = std::make_unique<TVqHintData>(&FHintProprietes, bouton);
    auto* bulle = new TVqHintBulle;
    QRect r = bulle->CalcHintRect(MesureTitre(u"largeurBulle"), bouton->Hint, donnees.get());
    r.translate(QCursor::pos());
    FBulle = bulle;
    bulle->ActivateHintData(r, bouton->Hint, std::move(donnees));
}

void TVqCustomPanelTitre::LibererBulle() {
    if (FBulle) FBulle->close();
    FBulle = nullptr;
}

void TVqCustomPanelTitre::Clic(TBoutonStandard ABouton) {
    TVqBoutonTitre* bouton = FBoutons[ABouton];
    const auto lancer = [&](const TNotifyEvent& AEvenement) {
        if (AEvenement) AEvenement(bouton);
    };
    switch (ABouton) {
    case bsFermer: lancer(OnFermerClick); break;
    case bsPleinEcran: lancer(OnPleinEcranClick); break;
    case bsMaximiser:
    case bsRestaurer: lancer(OnMaximiserClick); break;
    case bsConfiguration: lancer(OnConfigurationClick); break;
    case bsAide:
        // A named help message is shown by the help service; otherwise the owner handles the click.
        if (const ComPtr<IMonsieurFiche> aide = FIdentifiantAide.isEmpty() ? nullptr : GetMonsieurFiche())
            aide->AfficherMessageRessource(FIdentifiantAide.toStdU16String());
        else
            lancer(OnAideClick);
        break;
    case bsPunaise: lancer(OnPunaiseClick); break;
    case bsContact: lancer(OnContactClick); break;
    case bsPhoto: lancer(OnPhotoClick); break;
    case bsAssistant: lancer(OnAssistantClick); break;
    case bsBasculeCours:
        SetAfficherCoursSelection(!FAfficherCoursSelection);
        lancer(OnBasculeCoursClick);
        break;
    default: break;
    }
}

void TVqCustomPanelTitre::ChargerImageBouton(TBoutonStandard ABouton) {
    switch (ABouton) {
    case bsFermer: ChargerImageFermer(); break;
    case bsPleinEcran: ChargerImagePleinEcran(); break;
    case bsConfiguration: ChargerImageConfiguration(); break;
    case bsAide: ChargerImageAide(); break;
    case bsPunaise: ChargerImagePunaise(); break;
    case bsContact: ChargerImageContact(); break;
    case bsPhoto: ChargerImagePhoto(); break;
    case bsAssistant: ChargerImageAssistant(); break;
    default: break;
    }
}

void TVqCustomPanelTitre::ChargerImageRessource(TBoutonStandard ABouton, const QString& ANom) {
    if (FBoutons[ABouton])
        FBoutons[ABouton]->SetImage(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, ANom));
}

void TVqCustomPanelTitre::ChargerImagesMaximiser() {
    ChargerImageRessource(bsMaximiser, NomImage(bsMaximiser));
    ChargerImageRessource(bsRestaurer, NomImage(bsRestaurer));
}

void TVqCustomPanelTitre::ChargerImageAide() { ChargerImageRessource(bsAide, NomImage(bsAide)); }
void TVqCustomPanelTitre::ChargerImageAssistant() { ChargerImageRessource(bsAssistant, NomImage(bsAssistant)); }
void TVqCustomPanelTitre::ChargerImageFermer() { ChargerImageRessource(bsFermer, NomImage(bsFermer)); }
void TVqCustomPanelTitre::ChargerImageConfiguration() {
    ChargerImageRessource(bsConfiguration, NomImage(bsConfiguration));
}
void TVqCustomPanelTitre::ChargerImagePleinEcran() { ChargerImageRessource(bsPleinEcran, NomImage(bsPleinEcran)); }
void TVqCustomPanelTitre::ChargerImagePhoto() { ChargerImageRessource(bsPhoto, NomImage(bsPhoto)); }
void TVqCustomPanelTitre::ChargerImagePunaise() { ChargerImageRessource(bsPunaise, NomImage(bsPunaise)); }
void TVqCustomPanelTitre::ChargerImageContact() { ChargerImageRessource(bsContact, NomImage(bsContact)); }

void TVqCustomPanelTitre::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FColor));
    if (FDegrade) TVqDessinerObjet::DrawGradient(p, rect(), true, {FCouleurDebutDegrade, FCouleurFinDegrade});
    FArrondi.AppliquerArrondis(true, p, FRegionArrondi, rect(), true);
}

void TVqCustomPanelTitre::resizeEvent(QResizeEvent* AEvent) {
    TVqCustomPanelArrondi::resizeEvent(AEvent);
    Disposer();
}

void TVqCustomPanelTitre::CommencerDeplacement(QMouseEvent* AEvent) {
    QWidget* fenetre = window();
    if (QWindow* w = fenetre->windowHandle(); w && w->startSystemMove()) return;
    // Without the system's move: the window follows the mouse's moves itself.
    FDeplacement = true;
    FOrigineDeplacement = AEvent->globalPosition().toPoint() - fenetre->pos();
}

void TVqCustomPanelTitre::mousePressEvent(QMouseEvent* AEvent) {
    if (OnMouseDown) OnMouseDown(AEvent);
    if (AEvent->button() == Qt::LeftButton && DeplacerFenetre && window() != this) CommencerDeplacement(AEvent);
    AEvent->accept();
}

void TVqCustomPanelTitre::mouseMoveEvent(QMouseEvent* AEvent) {
    if (FDeplacement) {
        window()->move(AEvent->globalPosition().toPoint() - FOrigineDeplacement);
        return;
    }
    const QPoint p = AEvent->position().toPoint();
    GererSurvol(p.x(), p.y());
}

void TVqCustomPanelTitre::mouseReleaseEvent(QMouseEvent* AEvent) {
    FDeplacement = false;
    AEvent->accept();
}

void TVqCustomPanelTitre::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    if (OnDblClick) OnDblClick(AEvent);
    AEvent->accept();
}

void TVqCustomPanelTitre::leaveEvent(QEvent*) {
    if (!FDeplacement) GererSurvol(-1, -1);
}

bool TVqCustomPanelTitre::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (auto* bouton = qobject_cast<QWidget*>(AObjet); bouton && bouton->parentWidget() == this) {
        if (AEvent->type() == QEvent::Enter || AEvent->type() == QEvent::MouseMove) {
            const QPoint centre = bouton->geometry().center();
            GererSurvol(centre.x(), centre.y());
        } else if (AEvent->type() == QEvent::MouseButtonPress) {
            LibererBulle();
        }
    }
    return TVqCustomPanelArrondi::eventFilter(AObjet, AEvent);
}

// --- TVqSkinCustomPanelTitre

TVqSkinCustomPanelTitre::TVqSkinCustomPanelTitre(QWidget* AOwner) : TVqCustomPanelTitre(AOwner), TAvecSkinnable(this) {
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
}

void TVqSkinCustomPanelTitre::ChargerImageSkin(TBoutonStandard ABouton) {
    if (!BoutonStandard(ABouton)) return;
    TVqbsSkinData* skin = FVqSkinInformations.GetVqSkinData();
    if (!skin) skin = TVqbsSkinData::ParDefautNomme(); // the windows' own, as the band's colours
    if (!skin) {
        // Until a skin reaches it, the band shows the program's pictures.
        ChargerImageRessource(ABouton, NomImage(ABouton));
        return;
    }
    if (const QImage* image = skin->ChercherImage(NomImage(ABouton))) BoutonStandard(ABouton)->SetImage(*image);
}

void TVqSkinCustomPanelTitre::ChargerImageAide() { ChargerImageSkin(bsAide); }
void TVqSkinCustomPanelTitre::ChargerImageAssistant() { ChargerImageSkin(bsAssistant); }
void TVqSkinCustomPanelTitre::ChargerImageFermer() { ChargerImageSkin(bsFermer); }
void TVqSkinCustomPanelTitre::ChargerImageConfiguration() { ChargerImageSkin(bsConfiguration); }
void TVqSkinCustomPanelTitre::ChargerImagePleinEcran() { ChargerImageSkin(bsPleinEcran); }
void TVqSkinCustomPanelTitre::ChargerImagePhoto() { ChargerImageSkin(bsPhoto); }
void TVqSkinCustomPanelTitre::ChargerImagePunaise() { ChargerImageSkin(bsPunaise); }
void TVqSkinCustomPanelTitre::ChargerImageContact() { ChargerImageSkin(bsContact); }

// The maximise and restore pictures are not among the skin's: they are recoloured to its set.
void TVqSkinCustomPanelTitre::ChargerImagesMaximiser() {
    TVqbsSkinData* skin = FVqSkinInformations.GetVqSkinData();
    if (!skin) skin = TVqbsSkinData::ParDefautNomme();
    if (!skin) {
        TVqCustomPanelTitre::ChargerImagesMaximiser();
        return;
    }
    for (TBoutonStandard b : {bsMaximiser, bsRestaurer})
        if (TVqBoutonTitre* bouton = BoutonStandard(b)) {
            TListeImages une{{NomImage(b), CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, NomImage(b))}};
            skin->RecolorerImages({&une}, JeuCouleurs(JeuCouleursReference), nullptr, false);
            bouton->SetImage(une.front().Image);
        }
}

void TVqSkinCustomPanelTitre::AppliquerSkin(TVqbsSkinData*) {
    ChargerImagesMaximiser();
    ChargerImageAide();
    ChargerImageFermer();
    ChargerImageConfiguration();
    ChargerImagePleinEcran();
    ChargerImageContact();
    ChargerImagePhoto();
    ChargerImagePunaise();
    ChargerImageAssistant();
}

void TVqSkinCustomPanelTitre::PrendrePolice(TVqbsSkinData* ASkinData, uint8_t ANumero) {
    const QFont& skin = ASkinData->GetPolice(ANumero);
    QFont police = font();
    police.setFamily(skin.family());
    police.setPointSize(skin.pointSize());
    police.setBold(skin.bold());
    police.setItalic(skin.italic());
    setFont(police);
    if (const QColor c = ASkinData->CouleurPolice(ANumero); c.isValid()) SetCouleurTexte(DepuisQColor(c));
    Disposer();
}

void TVqSkinCustomPanelTitre::paintEvent(QPaintEvent* AEvent) {
    FVqSkinInformations.InitSiNecessaire();
    TVqCustomPanelTitre::paintEvent(AEvent);
}

// --- TVqSkinPanelTitre

void TVqSkinPanelTitre::SetTypeTitre(EnumTypeTitre AValue) {
    FTypeTitre = AValue;
    if (TVqbsSkinData* skin = FVqSkinInformations.GetVqSkinData()) AppliquerSkin(skin);
}

void TVqSkinPanelTitre::AppliquerSkin(TVqbsSkinData* ASkinData) {
    TVqSkinCustomPanelTitre::AppliquerSkin(ASkinData);
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    if (FTypeTitre == TT_Principal) {
        SetColor(jeu.CouleurFoncee);
        SetCouleurDebutDegrade(jeu.CouleurFoncee);
        SetCouleurFinDegrade(jeu.CouleurMoyen1);
        PrendrePolice(ASkinData, 3);
    } else {
        SetColor(jeu.CouleurMoyen1);
        SetCouleurDebutDegrade(jeu.CouleurMoyen1);
        SetCouleurFinDegrade(jeu.CouleurMoyen1);
        PrendrePolice(ASkinData, 5);
    }
    ChargerImageAide();
    ChargerImageFermer();
}

// --- TVqSkinPanelTitreDlg

TVqSkinPanelTitreDlg::TVqSkinPanelTitreDlg(QWidget* AOwner) : TVqSkinCustomPanelTitre(AOwner) { SetDegrade(false); }

void TVqSkinPanelTitreDlg::SetActive(bool AValue) {
    FActive = AValue;
    if (TVqbsSkinData* skin = FVqSkinInformations.GetVqSkinData()) AppliquerSkin(skin);
}

void TVqSkinPanelTitreDlg::AppliquerSkin(TVqbsSkinData* ASkinData) {
    TVqSkinCustomPanelTitre::AppliquerSkin(ASkinData);
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    if (FActive) {
        SetColor(jeu.CouleurFoncee);
        PrendrePolice(ASkinData, 3);
    } else {
        SetColor(jeu.CouleurMoyen1);
        const QColor couleurPolice6 = ASkinData->CouleurPolice(6);
        PrendrePolice(ASkinData, 6);
        if (!couleurPolice6.isValid() || palette().color(QPalette::WindowText) != couleurPolice6)
            SetCouleurTexte(jeu.CouleurLight);
    }
    SetCouleurDebutDegrade(Color());
    SetCouleurFinDegrade(Color());
}
