#include "ui/galerie/Galerie.h"

#include "foundation/graphics/VqConstantes.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqCustomPanelArrondi.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqStyleSkin.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/formes/TraductionsQt.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSizeGrip>
#include <QTabBar>
#include <QTextDocument>

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

class TFenetreGalerie : public QWidget, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TFenetreGalerie(TVqbsSkinData* ASkin) : TAvecSkinnable(this) {
        setAutoFillBackground(true);
        FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* S) {
            QPalette p = palette();
            p.setColor(QPalette::Window, VersQColor(S->SkinJeuxCouleurs().CouleurLight));
            setPalette(p);
        });
        SetVqSkinData(ASkin);
    }
};

// Places controls one under the other in a column.
class TColonne {
public:
    TColonne(QWidget* AParent, int AX, int AY, int ALargeur) : FParent(AParent), FX(AX), FY(AY), FLargeur(ALargeur) {}

    void Titre(const QString& ATexte) { FY += TitreGalerie(FParent, ATexte, FX, FY + 4)->height() + 8; }
    // The widget at the column's left, its own height kept (its width when AEtirer).
    template <class W>
    W* Placer(W* AWidget, bool AEtirer = false, int AHauteur = 0) {
        if (AEtirer) AWidget->resize(FLargeur, AHauteur ? AHauteur : AWidget->height());
        AWidget->move(FX, FY);
        FY += AWidget->height() + 6;
        return AWidget;
    }
    // Widgets side by side on one row.
    void Rangee(std::initializer_list<QWidget*> AWidgets) {
        int x = FX, hauteur = 0;
        for (QWidget* w : AWidgets) {
            w->move(x, FY);
            x += w->width() + 6;
            hauteur = std::max(hauteur, w->height());
        }
        FY += hauteur + 6;
    }
    int Y() const { return FY; }

private:
    QWidget* FParent;
    int FX, FY, FLargeur;
};

// The buttons showing the "Valider" glyph, given it again from the skin at each change of set.
std::vector<TVqbsSkinButton*> g_boutonsGlypheGalerie;

QImage GlypheValider() { return CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("Valider")); }

TVqSkinCheckBox* CaseACocher(QWidget* AParent, const QString& ATexte, TCheckBoxState AEtat) {
    auto* c = new TVqSkinCheckBox(AParent);
    c->SetAllowGrayed(true);
    c->SetCaption(ATexte);
    c->SetState(AEtat);
    return c;
}

TVqbsSkinButton* Bouton(QWidget* AParent, const QString& ATexte) {
    auto* b = new TVqbsSkinButton(AParent);
    b->setText(ATexte);
    return b;
}

// One column of every control of the library, enabled or not.
int RemplirColonne(QWidget* AFenetre, int AX, bool AActifs) {
    auto* cadre = new QWidget(AFenetre);
    TColonne c(cadre, 0, 0, 250);
    c.Titre(AActifs ? QStringLiteral("Contrôles actifs") : QStringLiteral("Contrôles inactifs"));
    c.Placer(CaseACocher(cadre, QStringLiteral("Case &non cochée"), cbUnchecked));
    c.Placer(CaseACocher(cadre, QStringLiteral("Case &cochée"), cbChecked));
    c.Placer(CaseACocher(cadre, QStringLiteral("Case &indéterminée"), cbGrayed));
    auto* longue = CaseACocher(cadre, QStringLiteral("Une case dont le libellé long passe à la ligne"), cbChecked);
    longue->SetWordWrap(true);
    longue->resize(200, longue->height());
    longue->SetAutoSize(true);
    c.Placer(longue);

    auto* valider = Bouton(cadre, QStringLiteral("&Valider"));
    valider->SetGlyph(GlypheValider());
    valider->SetNumGlyphs(4);
    valider->SetDefault(true);
    g_boutonsGlypheGalerie.push_back(valider);
    auto* annuler = Bouton(cadre, QStringLiteral("&Annuler"));
    annuler->SetCancel(true);
    c.Rangee({valider, annuler});
    auto* gauche = Bouton(cadre, QStringLiteral("Gauche"));
    gauche->SetGroupIndex(1);
    gauche->SetDown(true);
    auto* droite = Bouton(cadre, QStringLiteral("Droite"));
    droite->SetGroupIndex(1);
    auto* haut = Bouton(cadre, QStringLiteral("En haut"));
    haut->SetGlyph(GlypheValider());
    haut->SetNumGlyphs(4);
    haut->SetLayout(blGlyphTop);
    haut->resize(haut->width(), 40);
    g_boutonsGlypheGalerie.push_back(haut);
    c.Rangee({gauche, droite, haut});

    auto* edit = new TVqbsSkinEdit(cadre);
    edit->setText(QStringLiteral("Un texte saisi"));
    auto* numerique = new TVqbsSkinNumericEdit(cadre);
    numerique->SetValueType(vtFloat);
    numerique->SetValue(12.5);
    numerique->resize(80, 20);
    edit->resize(164, 20);
    c.Rangee({edit, numerique});
    auto* motDePasse = new TVqbsSkinPasswordEdit(cadre);
    motDePasse->setText(QStringLiteral("secret"));
    motDePasse->resize(120, 20);
    auto* masque = new TVqbsSkinMaskEdit(cadre);
    masque->setInputMask(QStringLiteral("00/00/0000"));
    masque->setText(QStringLiteral("30122026"));
    masque->resize(100, 20);
    c.Rangee({motDePasse, masque});
    auto* combo = new TVqbsSkinComboBox(cadre);
    combo->addItems({QStringLiteral("Lundi"), QStringLiteral("Mardi"), QStringLiteral("Mercredi")});
    combo->resize(150, 20);
    auto* spin = new TVqbsSkinSpinEdit(cadre);
    spin->setValue(42);
    spin->resize(70, 20);
    c.Rangee({combo, spin});

    auto* jauge = new TVqbsSkinGauge(cadre);
    jauge->setValue(60);
    auto* jaugeBleue = new TVqbsSkinGauge(cadre);
    jaugeBleue->setValue(35);
    jaugeBleue->SetVqCouleur(0xD27320); // the colour of the application's choosing (blue)
    jaugeBleue->setTextVisible(false);
    c.Placer(jauge, true);
    c.Placer(jaugeBleue, true);
    auto* curseur = new TVqbsSkinSlider(Qt::Horizontal, cadre);
    curseur->setValue(30);
    c.Placer(curseur, true, 22);
    auto* barre = new TVqbsSkinScrollBar(Qt::Horizontal, cadre);
    barre->setRange(0, 100);
    barre->setPageStep(30);
    barre->setValue(20);
    c.Placer(barre, true, 16);

    auto* panneau = new TVqbsSkinPanel(cadre);
    panneau->SetCaption(QStringLiteral("Panneau"));
    panneau->resize(120, 30);
    auto* panneauEdit = new TVqbsSkinPanelEdit(cadre);
    panneauEdit->SetCaption(QStringLiteral("Zone d'édition"));
    panneauEdit->resize(120, 30);
    c.Rangee({panneau, panneauEdit});

    auto* arrondi = new TVqPanelArrondi(cadre);
    arrondi->setAutoFillBackground(true);
    QPalette p = arrondi->palette();
    p.setColor(QPalette::Window, Qt::white);
    arrondi->setPalette(p);
    arrondi->SetBordure(true);
    arrondi->SetLargeurBordure(2);
    arrondi->resize(120, 50);
    auto* dedans = new QLabel(QStringLiteral("Panneau arrondi"), arrondi);
    dedans->move(10, 16);
    auto* liste = new TVqbsSkinListView(cadre);
    for (const char* t : {"Anglais", "Allemand", "Espagnol", "Italien", "Latin", "Grec", "Russe"})
        liste->addItem(QString::fromUtf8(t));
    liste->setCurrentRow(1);
    liste->resize(120, 70);
    c.Rangee({arrondi, liste});

    auto* boite = new TVqbsSkinScrollBox(cadre);
    auto* contenu = new QLabel(QStringLiteral("Une zone défilante\nplus grande que sa boîte,\nsur trois lignes au moins\net une quatrième"));
    contenu->adjustSize();
    boite->setWidget(contenu);
    c.Placer(boite, true, 60);

    cadre->setEnabled(AActifs);
    cadre->resize(260, c.Y());
    cadre->move(AX, 10);
    return c.Y() + 10;
}

void RemplirMenu(TVqPopupMenu& AMenu) {
    AMenu.AjouterElement(QStringLiteral("Édition"));
    AMenu.AjouterElement(QStringLiteral("&Couper"), [] {})->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    AMenu.AjouterElement(QStringLiteral("C&opier"), [] {})->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    AMenu.AjouterElement(QStringLiteral("Co&ller"), [] {})->setEnabled(false);
    AMenu.AjouterElement(QStringLiteral("-"));
    QAction* coche = AMenu.AjouterElement(QStringLiteral("&Afficher la grille"), [] {});
    coche->setCheckable(true);
    coche->setChecked(true);
    AMenu.AjouterElement(QStringLiteral("Sélectionner &tout"), [] {});
}

// The menus as they open: the skinned menu in the set's colours, with and without gradient.
QImage ImageMenu(TVqPopupMenu& AMenu, int AActif) {
    AMenu.UseSystemFont = false;
    AMenu.adjustSize();
    if (AActif >= 0) AMenu.setActiveAction(AMenu.actions().at(AActif));
    QImage image(AMenu.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    AMenu.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool RendreMenus(TVqbsSkinData& ASkin, const QString& AChemin) {
    TFenetreGalerie fenetre(&ASkin);
    fenetre.resize(420, 230);
    auto* titre = new QLabel(QStringLiteral("Menus : dégradé, sans dégradé"), &fenetre);
    titre->move(10, 8);
    auto* ancre = new TVqbsSkinEdit(&fenetre);
    ancre->hide();
    TVqSkinPopupMenu degrade(ancre), uni(ancre);
    uni.Degrade = false;
    for (TVqSkinPopupMenu* menu : {&degrade, &uni}) {
        RemplirMenu(*menu);
        menu->PrendreCouleursSkin();
    }
    const QImage a = ImageMenu(degrade, 2), b = ImageMenu(uni, 6);
    // Qt's own menu, drawn by the skinned style.
    QMenu qt(ancre);
    TVqStyleSkin::Appliquer(&qt);
    qt.addAction(QStringLiteral("&Ouvrir"));
    qt.addAction(QStringLiteral("&Enregistrer"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    qt.addSeparator();
    qt.addAction(QStringLiteral("&Quitter"));
    qt.adjustSize();
    qt.setActiveAction(qt.actions().at(1));
    QImage c(qt.size(), QImage::Format_ARGB32_Premultiplied);
    c.fill(Qt::transparent);
    qt.render(&c, QPoint(), QRegion(), QWidget::DrawChildren);
    auto* vueA = new QLabel(&fenetre);
    vueA->setPixmap(QPixmap::fromImage(a));
    vueA->setGeometry(10, 30, a.width(), a.height());
    auto* vueB = new QLabel(&fenetre);
    vueB->setPixmap(QPixmap::fromImage(b));
    vueB->setGeometry(30 + a.width(), 30, b.width(), b.height());
    auto* vueC = new QLabel(&fenetre);
    vueC->setPixmap(QPixmap::fromImage(c));
    vueC->setGeometry(50 + a.width() + b.width(), 30, c.width(), c.height());
    titre->setText(QStringLiteral("Menus : dégradé, sans dégradé, menu de Qt"));
    titre->adjustSize();
    fenetre.resize(70 + a.width() + b.width() + c.width(),
                   40 + std::max({a.height(), b.height(), c.height()}));
    return EnregistrerFenetreGalerie(fenetre, AChemin);
}

// The program's pictures as loaded with the colour-blind option off, then on.
bool RendreDaltonien(TVqbsSkinData& ASkin, const QString& AChemin) {
    TFenetreGalerie fenetre(&ASkin);
    fenetre.resize(360, 130);
    const auto ligne = [&](int AY, bool ADaltonien) {
        DefinirModeDaltonien(ADaltonien);
        auto* texte = new QLabel(ADaltonien ? QStringLiteral("Option daltonien") : QStringLiteral("Couleurs habituelles"),
                                 &fenetre);
        texte->setGeometry(10, AY, 140, 24);
        auto* image = new QLabel(&fenetre);
        image->setPixmap(QPixmap::fromImage(
            CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"))
                .scaled(32, 32, Qt::KeepAspectRatio, Qt::FastTransformation)));
        image->setGeometry(150, AY - 4, 32, 32);
        auto* bouton = Bouton(&fenetre, QStringLiteral("Verrouiller"));
        bouton->SetGlyph(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge")));
        bouton->move(200, AY);
    };
    DeclarerVarianteDaltonien(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    ligne(20, false);
    ligne(70, true);
    DefinirModeDaltonien(false);
    return EnregistrerFenetreGalerie(fenetre, AChemin);
}

} // namespace

namespace {

// The faults of the windows pictured since the last picture was written.
QStringList g_defautsGalerie;

} // namespace

void AttendreFenetresGalerie() {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)) {
            for (int i = 0; i < 3; ++i) QApplication::processEvents();
            return;
        }
    const auto tailles = [] {
        std::vector<QRect> g;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) g.push_back(w->geometry());
        return g;
    };
    std::vector<QRect> avant;
    for (int i = 0; i < 20; ++i) {
        QGuiApplication::sync();
        QApplication::processEvents();
        std::vector<QRect> apres = tailles();
        if (i >= 2 && apres == avant) break;
        avant = std::move(apres);
    }
}

namespace {

// A widget as a fault names it: its class, its object name, its text.
QString NomWidgetGalerie(const QWidget& AWidget) {
    int etat = 0;
    char* nom = abi::__cxa_demangle(typeid(AWidget).name(), nullptr, nullptr, &etat);
    QString texte = QString::fromLatin1(etat == 0 && nom ? nom : typeid(AWidget).name());
    std::free(nom);
    if (!AWidget.objectName().isEmpty()) texte += u'#' + AWidget.objectName();
    QString libelle;
    if (const auto* l = qobject_cast<const QLabel*>(&AWidget)) libelle = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(&AWidget)) libelle = b->text();
    else if (const auto* c = dynamic_cast<const TVqCustomCBRB*>(&AWidget)) libelle = c->Caption();
    if (!libelle.isEmpty()) texte += QStringLiteral(" \"%1\"").arg(libelle.left(40));
    return texte;
}

QString Rectangle(const QRect& R) { return QStringLiteral("%1,%2 %3 x %4").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height()); }

// The contents a scroll area moves under its viewport are larger than it on purpose.
bool EstVueDefilee(const QWidget& AParent) {
    const auto* zone = qobject_cast<const QAbstractScrollArea*>(AParent.parentWidget());
    return zone && zone->viewport() == &AParent;
}

// A caption cut by the control that draws it, in the font it draws in.
bool CaptionCoupeeGalerie(const QWidget& AWidget) {
    if (const auto* c = dynamic_cast<const TVqCustomCBRB*>(&AWidget)) return c->CaptionCoupee();
    if (const auto* b = dynamic_cast<const TVqbsSkinButton*>(&AWidget)) return b->CaptionCoupee();
    if (const auto* l = qobject_cast<const QLabel*>(&AWidget)) {
        const QString texte = l->text();
        if (texte.isEmpty() || texte.contains(u'\u2026') || !l->pixmap().isNull()) return false;
        const QRect place = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const bool riche = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texte));
        if (l->wordWrap()) return l->heightForWidth(l->width()) > l->height();
        if (riche) {
            QTextDocument document;
            document.setDefaultFont(l->font());
            document.setDocumentMargin(0);
            document.setHtml(texte);
            return int(document.idealWidth()) > place.width() + 1;
        }
        const QFontMetrics mesure(l->font());
        const QString affiche = l->buddy() ? TVqEcrireTexte::SansMnemonique(texte) : texte;
        const QSize taille = mesure.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextExpandTabs, affiche).size();
        return taille.width() > place.width() || taille.height() > place.height() + 2;
    }
    if (qobject_cast<const QCheckBox*>(&AWidget) || qobject_cast<const QRadioButton*>(&AWidget))
        return AWidget.minimumSizeHint().width() > AWidget.width();
    return false;
}

void ChercherDefauts(const QWidget& AWidget, const QString& AChemin, QStringList& ADefauts) {
    std::vector<const QWidget*> enfants;
    for (const QObject* o : AWidget.children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden() || w->size().isEmpty()) continue;
        enfants.push_back(w);
    }
    const QString chemin = AChemin.isEmpty() ? NomWidgetGalerie(AWidget) : AChemin;
    for (size_t i = 0; i < enfants.size(); ++i) {
        const QWidget& w = *enfants[i];
        const QString nom = chemin + QStringLiteral(" > ") + NomWidgetGalerie(w);
        if (!EstVueDefilee(AWidget) && !AWidget.rect().contains(w.geometry()))
            ADefauts << QStringLiteral("hors de son parent (%1 dans %2 x %3) : %4")
                            .arg(Rectangle(w.geometry()))
                            .arg(AWidget.width())
                            .arg(AWidget.height())
                            .arg(nom);
        if (CaptionCoupeeGalerie(w)) ADefauts << QStringLiteral("texte coupé : %1").arg(nom);
        // Qt lays out its own tab bar's scroll buttons and the size grip over a dialog's corner.
        // A control's own parts may overlap on purpose (EstSuperpose).
        const auto libre = [](const QWidget& A) { return !qobject_cast<const QSizeGrip*>(&A) && !EstSuperpose(A); };
        const bool disposeParQt = qobject_cast<const QTabBar*>(&AWidget);
        for (size_t j = i + 1; j < enfants.size(); ++j)
            if (!disposeParQt && libre(w) && libre(*enfants[j]) && w.geometry().intersects(enfants[j]->geometry()))
                ADefauts << QStringLiteral("chevauche %1 (%2) : %3 (%4)")
                                .arg(NomWidgetGalerie(*enfants[j]), Rectangle(enfants[j]->geometry()), nom,
                                     Rectangle(w.geometry()));
        ChercherDefauts(w, nom, ADefauts);
    }
}

} // namespace

std::vector<QString> DefautsDispositionGalerie(const QWidget& AFenetre) {
    QStringList defauts;
    ChercherDefauts(AFenetre, QString(), defauts);
    return {defauts.begin(), defauts.end()};
}

void VerifierFenetreGalerie(const QWidget& AFenetre) { ChercherDefauts(AFenetre, QString(), g_defautsGalerie); }

void SignalerDefautGalerie(const QString& ADefaut) { g_defautsGalerie << ADefaut; }

QImage ImageFenetreGalerie(QWidget& AFenetre) {
    QImage image = AFenetre.grab().toImage();
    VerifierFenetreGalerie(AFenetre);
    return image;
}

bool RendreGalerieControles(const QString& AMorceau, const QString& ADossier, const QString& AFamille) {
    if (AMorceau != u"c80" && AMorceau != u"c81" && AMorceau != u"c82" && AMorceau != u"c83" &&
        AMorceau != u"c84" && AMorceau != u"c85" && AMorceau != u"c87" && AMorceau != u"c88" &&
        AMorceau != u"c89") {
        std::fprintf(stderr, "galerie inconnue : %s\n", qPrintable(AMorceau));
        return false;
    }
    if (!AFamille.isEmpty()) PoliceGalerie(AFamille);
    if (AMorceau == u"c81") return RendreGalerieC81(ADossier);
    if (AMorceau == u"c85") return RendreGalerieC85(ADossier);
    if (AMorceau == u"c83") return RendreGalerieC83(ADossier);
    if (AMorceau == u"c84") return RendreGalerieC84(ADossier);
    if (AMorceau == u"c88") return RendreGalerieC88(ADossier);
    if (AMorceau == u"c89") return RendreGalerieC89(ADossier);
    if (AMorceau == u"c87") return RendreGalerieC87(ADossier);
    QDir().mkpath(ADossier);
    if (AMorceau == u"c82") return RendreGalerieFormes(ADossier);
    TVqbsSkinData skin;
    skin.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    // A registered image: recoloured with the skin's pictures.
    skin.EnregistrerImage(GlypheValider(), QStringLiteral("Valider"), false, nullptr);
    bool fait = true;
    {
        // One window, recoloured in place by each change of the skin's colour set.
        TFenetreGalerie fenetre(&skin);
        fenetre.resize(560, 10 + std::max(RemplirColonne(&fenetre, 10, true), RemplirColonne(&fenetre, 290, false)));
        for (const auto& [jeu, nom] : {std::pair{0, "souris"}, std::pair{3, "olive"}, std::pair{14, "bleuet"}}) {
            skin.SetSkinJeuxCouleurs(JeuCouleurs(jeu));
            for (TVqbsSkinButton* bouton : g_boutonsGlypheGalerie)
                bouton->SetGlyph(*skin.ChercherImage(QStringLiteral("Valider")));
            fait &= EnregistrerFenetreGalerie(
                fenetre, ADossier + QStringLiteral("/controles-%1.png").arg(QLatin1String(nom)));
        }
        g_boutonsGlypheGalerie.clear();
    }
    for (const auto& [jeu, nom] : {std::pair{0, "souris"}, std::pair{3, "olive"}, std::pair{14, "bleuet"}}) {
        skin.SetSkinJeuxCouleurs(JeuCouleurs(jeu));
        fait &= RendreMenus(skin, ADossier + QStringLiteral("/menus-%1.png").arg(QLatin1String(nom)));
    }
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    fait &= RendreDaltonien(skin, ADossier + QStringLiteral("/daltonien.png"));
    return fait;
}

QImage CapturerFenetreGalerie(QWidget& AFenetre) {
    // An unshown window receives its pending resizes only as it is rendered: a first render
    // lets what they queue (scroll bars shown or hidden) run before the picture.
    if (!AFenetre.isVisible()) {
        QImage essai(1, 1, QImage::Format_ARGB32_Premultiplied);
        AFenetre.render(&essai);
    }
    AttendreFenetresGalerie();
    QImage image(AFenetre.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    AFenetre.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    VerifierFenetreGalerie(AFenetre);
    const int marge = 16;
    QImage feuille(image.width() + 2 * marge, image.height() + 2 * marge, QImage::Format_RGB32);
    feuille.fill(QColor(0x5a, 0x5a, 0x5a));
    QPainter p(&feuille);
    if (!AFenetre.mask().isEmpty()) p.setClipRegion(AFenetre.mask().translated(marge, marge));
    p.drawImage(marge, marge, image);
    return feuille;
}

bool EcrireFenetreGalerie(QWidget& AFenetre, const QString& ADossier, const char* ANom) {
    return EcrireImageGalerie(CapturerFenetreGalerie(AFenetre), ADossier, QString::fromLatin1(ANom));
}

QImage CapturerFenetreMontreeGalerie(QWidget& AFenetre) {
    AFenetre.show();
    QImage image = CapturerFenetreGalerie(AFenetre);
    AFenetre.hide();
    return image;
}

bool EcrireImageGalerie(const QImage& AImage, const QString& AChemin) {
    const QStringList defauts = std::exchange(g_defautsGalerie, {});
    if (!AImage.save(AChemin)) {
        std::fprintf(stderr, "galerie : %s non écrit\n", qPrintable(AChemin));
        return false;
    }
    std::printf("%s\n", qPrintable(AChemin));
    for (const QString& d : defauts) std::fprintf(stderr, "galerie : %s : %s\n", qPrintable(AChemin), qPrintable(d));
    return defauts.isEmpty();
}

bool EcrireImageGalerie(const QImage& AImage, const QString& ADossier, const QString& ANom) {
    return EcrireImageGalerie(AImage, ADossier + u'/' + ANom + QStringLiteral(".png"));
}

bool EnregistrerFenetreGalerie(QWidget& AFenetre, const QString& AChemin) {
    AFenetre.show();
    AttendreFenetresGalerie();
    return EcrireImageGalerie(ImageFenetreGalerie(AFenetre), AChemin);
}

std::unique_ptr<QWidget> FenetreGalerie(TVqbsSkinData* ASkin) { return std::make_unique<TFenetreGalerie>(ASkin); }

QLabel* TitreGalerie(QWidget* AParent, const QString& ATexte, int AX, int AY) {
    auto* titre = new QLabel(ATexte, AParent);
    QFont police = titre->font();
    police.setBold(true);
    titre->setFont(police);
    titre->adjustSize();
    titre->move(AX, AY);
    return titre;
}

void PoliceGalerie(const QString& AFamille) {
    QFont::insertSubstitution(QStringLiteral("Arial"), AFamille);
    QFont police(AFamille);
    police.setPointSize(8);
    QApplication::setFont(police);
}

int ProgrammeGalerie(int argc, char** argv, std::initializer_list<const char*> AMorceaux,
                     const std::function<bool(const QString& AMorceau, const QString& ADossier)>& ARendre) {
    const bool connu = argc >= 3 && std::any_of(AMorceaux.begin(), AMorceaux.end(),
                                                [&](const char* m) { return std::strcmp(argv[1], m) == 0; });
    if (!connu) {
        std::string noms;
        for (const char* m : AMorceaux) noms += (noms.empty() ? "" : "|") + std::string(m);
        std::fprintf(stderr, "usage : %s %s <dossier> [police]\n", argv[0], noms.c_str());
        return 2;
    }
    QApplication application(argc, argv);
    InstallerTraductionsQt();
    if (argc > 3) PoliceGalerie(QString::fromUtf8(argv[3]));
    const QString dossier = QString::fromUtf8(argv[2]);
    QDir().mkpath(dossier);
    const bool ok = ARendre(QString::fromUtf8(argv[1]), dossier);
    TSingletonDictionnaireExtensions::ViderExtensions();
    return ok ? 0 : 1;
}
