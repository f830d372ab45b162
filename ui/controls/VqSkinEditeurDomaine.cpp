#include "ui/controls/VqSkinEditeurDomaine.h"

#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/text/ChainesRessources.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinData.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <map>
#include <string>

TLX_RESOURCESTRING(VqSkinEditeurDomaine, RS_S, u"S")

namespace {

constexpr uint64_t cBits52 = TypeDomaine::BitsIntervalle(1, 52);
bool Egaux52(const TypeDomaine& A, const TypeDomaine& B) { return (A.Bits() & cBits52) == (B.Bits() & cBits52); }
bool Contient(const TypeDomaine& D, int32_t ASemaine) { return ASemaine >= 1 && ASemaine <= 55 && D.Contient(uint32_t(ASemaine)); }

constexpr TColor cPalettePeriodes[10] = {0x008000, 0x800080, 0x008080, 0x808000, 0x00FF00,
                                         0x00FFFF, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x0000FF};
constexpr TColor clGreenDomaine = 0x008000;
constexpr TColor clRedDomaine = 0x0000FF;

// Raised (light top-left) or sunken frame one pixel inside.
void Cadre3D(QPainter& P, const QRect& R, bool ARelief, TColor AClair, TColor ASombre) {
    const QColor haut = VersQColor(ARelief ? AClair : ASombre), bas = VersQColor(ARelief ? ASombre : AClair);
    const QRect r = R.adjusted(1, 1, -2, -2);
    P.fillRect(r.left(), r.top(), r.width(), 1, haut);
    P.fillRect(r.left(), r.top(), 1, r.height(), haut);
    P.fillRect(r.left(), r.bottom(), r.width(), 1, bas);
    P.fillRect(r.right(), r.top(), 1, r.height(), bas);
}

constexpr int cLargeurPanneauBouton = 70;

// The cells' pictures, loaded once; a picture that could not be read is the 2 x 2 placeholder.
const QImage& ImageCellule(const char* ANom) {
    static std::map<std::string, QImage> images;
    auto it = images.find(ANom);
    if (it == images.end())
        it = images.emplace(ANom, CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QString::fromLatin1(ANom))).first;
    return it->second;
}
bool Chargee(const QImage& AImage) { return AImage.width() > 2; }

int Luminance(TColor ACouleur) {
    const QColor c = VersQColor(ACouleur);
    return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000;
}

// The weeks of month rank AMois (from the month of the first day) within 1..52.
void SemainesDuMois(int32_t AMois, TDateTime APremier, int32_t& ADebut, int32_t& AFin) {
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremier, ADebut, AFin, true);
}

} // namespace

TColor CouleurPeriode(int32_t ARang) { return cPalettePeriodes[((ARang % 10) + 10) % 10]; }

TColor EclaircirCouleur(bool AGriser, TColor ACouleur) {
    if (!AGriser) return ACouleur;
    const QColor c = VersQColor(ACouleur);
    return DepuisQColor(QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2));
}

TColor CouleurTexteSurFond(TColor AFond) { return TexteNoirOuBlanc(AFond); }

TColor CouleurContrastee(TColor ACouleur, TColor AFond) {
    // Moved halfway to black on a light background, to white on a dark one, until it reads.
    const bool clair = Luminance(AFond) >= 128;
    QColor c = VersQColor(ACouleur);
    for (int i = 0; i < 4 && std::abs(Luminance(DepuisQColor(c)) - Luminance(AFond)) < 96; ++i)
        c = clair ? QColor(c.red() / 2, c.green() / 2, c.blue() / 2)
                  : QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2);
    return DepuisQColor(c);
}

// ---------------------------------------------------------------------------------------------
// The label and the periods strip

class TVqSkinCustomDomaine::TPanneauLibelle : public QWidget {
public:
    explicit TPanneauLibelle(TVqSkinCustomDomaine* AEditeur) : QWidget(AEditeur), FEditeur(AEditeur) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter P(this);
        const TColor fond = DepuisQColor(FEditeur->palette().window().color());
        P.fillRect(rect(), VersQColor(fond));
        const bool actif = FEditeur->isEnabled();
        P.setPen(VersQColor(actif ? CouleurTexteSurFond(fond) : FEditeur->CouleurInerte));
        const Qt::Alignment cote = FEditeur->Alignment() == taLeftJustify    ? Qt::AlignLeft
                                   : FEditeur->Alignment() == taRightJustify ? Qt::AlignRight
                                                                             : Qt::AlignHCenter;
        P.drawText(rect().adjusted(20, 0, 0, 0), Qt::AlignVCenter | cote | Qt::TextSingleLine, FEditeur->Libelle());
        if (!FEditeur->AfficherTotal() || !FEditeur->EditionDomaine()) return;
        const int marge = height() * 15 / 100;
        const QRect carre(1, marge, 15, height() - 2 * marge);
        const TColor couleur = actif && FEditeur->EnabledWithHintLibelle() ? FEditeur->CouleurSelection() : FEditeur->CouleurInerte;
        P.fillRect(carre, VersQColor(couleur));
        P.setPen(Qt::black);
        P.drawRect(carre.adjusted(0, 0, -1, -1));
        const int n = CompterSemainesDomaine(FEditeur->Domaine);
        if (n > 0) {
            P.setFont(FEditeur->Grille()->font());
            P.setPen(VersQColor(CouleurTexteSurFond(couleur)));
            P.drawText(carre, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, QString::number(n));
        }
    }

private:
    TVqSkinCustomDomaine* FEditeur;
};

class TVqSkinCustomDomaine::TBandePeriodes : public QWidget {
public:
    explicit TBandePeriodes(TVqSkinCustomDomaine* AEditeur) : QWidget(AEditeur), FEditeur(AEditeur) { setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent* AEvent) override {
        if (AEvent->button() == Qt::LeftButton) FEditeur->AppuiPeriodes(int(AEvent->position().x()));
    }
    void mouseMoveEvent(QMouseEvent* AEvent) override { FEditeur->DeplacementPeriodes(int(AEvent->position().x())); }
    void mouseReleaseEvent(QMouseEvent*) override { FEditeur->RelachementPeriodes(); }
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override { FEditeur->DoubleClicPeriodes(int(AEvent->position().x())); }

private:
    TVqSkinCustomDomaine* FEditeur;
};

// The week numbers over the cells (meFrequence), written only with Ocd_Nombres.
class TVqSkinCustomDomaine::TEnteteSemaines : public QWidget {
public:
    explicit TEnteteSemaines(TVqSkinCustomDomaine* AEditeur) : QWidget(AEditeur), FEditeur(AEditeur) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(7);
        setFont(f);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!FEditeur->Options().Contains(Ocd_Nombres)) return;
        QPainter P(this);
        const int n = FEditeur->NombreSemaines(), cw = (width() - 1) / std::max(1, n);
        for (int w = 1; w <= n; ++w) {
            const int x = (w - 1) * cw + 1;
            P.setPen(Qt::black);
            if (w > 1) P.drawLine(x, 3, x, 21);
            QString texte = QString::fromStdU16String(
                TMethodesCalendrier::NumeroSemaineEnChaine(w, FEditeur->PremierJour(), FEditeur->SemainesCalendaires));
            if (FEditeur->Sur1Chiffre || P.fontMetrics().horizontalAdvance(texte) + 4 > cw) texte = texte.right(1);
            P.drawText(QRect(x, 0, cw, 21), Qt::AlignCenter | Qt::TextSingleLine, texte);
        }
    }

private:
    TVqSkinCustomDomaine* FEditeur;
};

// The optional button and the text that its text handler gives, 5 pixels after it.
class TVqSkinCustomDomaine::TPanneauBouton : public QWidget {
public:
    explicit TPanneauBouton(TVqSkinCustomDomaine* AEditeur) : QWidget(AEditeur), FEditeur(AEditeur) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (FEditeur->SurAvantTexteBouton) FEditeur->SurAvantTexteBouton(FEditeur);
        if (FEditeur->TexteBouton.isEmpty()) return;
        QPainter P(this);
        P.setPen(isEnabled() ? palette().windowText().color() : VersQColor(FEditeur->CouleurInerte));
        const int x = FEditeur->Bouton()->geometry().right() + 1 + 5;
        P.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FEditeur->TexteBouton);
    }

private:
    TVqSkinCustomDomaine* FEditeur;
};

namespace {
// The value field: its number right-justified.
class TChampValeurDomaine : public TVqbsSkinPanelEdit {
public:
    explicit TChampValeurDomaine(QWidget* AParent) : TVqbsSkinPanelEdit(AParent) {}
    QString Texte;

protected:
    void paintEvent(QPaintEvent* AEvent) override {
        TVqbsSkinPanelEdit::paintEvent(AEvent);
        QPainter P(this);
        P.setPen(palette().windowText().color());
        P.drawText(GetRectEdition().adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, Texte);
    }
};
} // namespace

// ---------------------------------------------------------------------------------------------
// Editor

TVqSkinCustomDomaine::TVqSkinCustomDomaine(QWidget* AParent)
    : QWidget(AParent), TAvecSkinnable(this), FGrille(nullptr), FMois(nullptr), FPeriodes(nullptr), FPanneauLibelle(nullptr) {
    DomaineModifiable.AjouterIntervalle(1, 52);
    FPremierJour = Date();
    FPanneauLibelle = new TPanneauLibelle(this);
    FMois = new TVqSkinMoisDomaine(this);
    FPeriodes = new TBandePeriodes(this);
    FEntete = new TEnteteSemaines(this);
    FGrille = new TVqSkinCustomPanelDomaine(this);
    FEditLibelle = new QLineEdit(this);
    MarquerSuperpose(*FEditLibelle); // typed over the label panel
    FEditLibelle->setFrame(false);
    FEditLibelle->hide();
    FEditLibelle->installEventFilter(this);
    auto* champ = new TChampValeurDomaine(this);
    FChampValeur = champ;
    champ->Texte = QString::number(FValeur);
    champ->hide();
    champ->installEventFilter(this);
    FPanneauBouton = new TPanneauBouton(this);
    FPanneauBouton->hide();
    FBouton = new TVqFlatBoutonImage(FPanneauBouton);
    FBouton->SetImage(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("BtnPeriodeSkine")));
    FBouton->OnClick = [this] { CliquerBouton(); };
    FMenu = new TVqPopupMenu(this);
    FMenu->MenuItemHeight = 17;
    FMenu->SeparatorHeight = 10;
    FMenu->UseSystemFont = false;
    FMenu->Police = QFont(QStringLiteral("Arial"));
    FMenu->Police.setPixelSize(11);
    FMenu->Police.setBold(true);
    FPanneauVerrou = new QWidget(this);
    FPanneauVerrou->hide();
    FBoutonVerrou = new TVqFlatBoutonImage(FPanneauVerrou);
    FBoutonVerrou->SetImage(
        CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("VerrouillerApplicationDeverrouiller")));
    FBoutonVerrou->OnClick = [this] { CliquerVerrou(); };
    QFont nombres(QStringLiteral("Arial"));
    nombres.setPointSize(7);
    FGrille->setFont(nombres);
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    resize(600, 60);
    Disposer();
}

TVqSkinCustomDomaine::~TVqSkinCustomDomaine() { MasquerFantome(); }

void TVqSkinCustomDomaine::MasquerFantome() {
    delete FMinuterieFantome;
    FMinuterieFantome = nullptr;
    LibererFantome(FFantome);
}

void TVqSkinCustomDomaine::MontrerFantome(int32_t ASemaine) {
    MasquerFantome();
    if (ASemaine < 1 || !CellHint || !SurAccederInfoFantome) return;
    const QFont police = FontLibelle();
    const int h = QFontMetrics(police).height();
    FFantome = CreerFantome(h, h, police, false);
    FFantome->SetCouleur(Qt::white);
    FFantome->SetCaption(SurAccederInfoFantome(this, ASemaine));
    const QRect r = FGrille->RectSemaine(ASemaine);
    PlacerFantome(FFantome, FGrille->mapToGlobal(FModeEdition == mePeriode ? r.bottomRight() : r.topLeft()), true);
    // Shown once the pointer has stayed, unless an in-place entry runs meanwhile.
    FMinuterieFantome = new QTimer(this);
    FMinuterieFantome->setSingleShot(true);
    connect(FMinuterieFantome, &QTimer::timeout, this, [this] {
        if (FFantome && !SaisieDynamiqueEnCours() && QGuiApplication::applicationState() == Qt::ApplicationActive)
            FFantome->show();
    });
    FMinuterieFantome->start(400);
}

void TVqSkinCustomDomaine::AppliquerSkin(TVqbsSkinData* ASkin) {
    if (!ASkin) return;
    CouleurFondMois = ASkin->SkinJeuxCouleurs().CouleurClaire;
    if (!FNonSelectionAssignee) FCouleurNonSelection = ASkin->SkinJeuxCouleurs().CouleurMoyen2;
    if (QImage* image = ASkin->ChercherImage(QStringLiteral("BtnPeriodeSkine")); image && !Chargee(FBouton->Image()))
        FBouton->SetImage(*image);
    RepeindreTout();
}

bool TVqSkinCustomDomaine::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::Show) FVqSkinInformations.InitSiNecessaire();
    return QWidget::event(AEvent);
}

void TVqSkinCustomDomaine::changeEvent(QEvent* AEvent) {
    if (AEvent->type() == QEvent::PaletteChange) {
        const TColor c = DepuisQColor(palette().window().color());
        if (!FSelectionAssignee) FCouleurSelection = c;
        if (!FNonSelectionAssignee) FCouleurNonSelection = c;
        RepeindreTout();
    } else if (AEvent->type() == QEvent::EnabledChange) {
        if (!isEnabled()) MasquerFantome();
        RepeindreTout();
    } else if (AEvent->type() == QEvent::ActivationChange && !isActiveWindow())
        MasquerFantome();
    QWidget::changeEvent(AEvent);
}

void TVqSkinCustomDomaine::resizeEvent(QResizeEvent*) { Disposer(); }

void TVqSkinCustomDomaine::RepeindreTout() {
    update();
    for (QWidget* w : findChildren<QWidget*>()) w->update();
}

void TVqSkinCustomDomaine::SetDomaine(const TypeDomaine& ADomaine) {
    if (Egaux52(ADomaine, Domaine)) return;
    Domaine = ADomaine;
    RecalculerMois();
    FGrille->update();
    FPanneauLibelle->update();
    ActualiserBouton();
}

void TVqSkinCustomDomaine::RecalculerMois() {
    if (FModeEdition == meMois) return; // the chosen months are the user's
    MoisSelectionnes = 0;
    for (int32_t rang = 1; rang <= 15; ++rang) {
        int32_t debut = 0, fin = 0;
        SemainesDuMois(rang, FPremierJour, debut, fin);
        if (debut < 1 || fin < debut) continue;
        bool tout = true;
        for (int32_t w = debut; w <= fin && tout; ++w) tout = Contient(Domaine, w);
        if (tout) MoisSelectionnes |= uint16_t(1u << rang);
    }
}

void TVqSkinCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine AValue) {
    if (AValue == FModeEdition) return;
    FModeEdition = AValue;
    CouleurPoliceFerie = AValue == mePeriode || AValue == meFrequence ? clWhite : clRedDomaine;
    TraitementCouleurPoliceFerie = AValue == mePeriode ? Tc_Correspondante : Tc_Contrastee;
    if (AValue == meMois) FInfosMois = true;
    Disposer();
    RepeindreTout();
}

void TVqSkinCustomDomaine::SetNombreSemaines(int32_t AValue) {
    if (AValue <= 0 || AValue == FNombreSemaines) return;
    FNombreSemaines = AValue;
    Disposer();
    RepeindreTout();
}

void TVqSkinCustomDomaine::SetPremierJour(TDateTime AValue) {
    AValue = DateOf(AValue);
    if (double(AValue) == double(FPremierJour)) return;
    FPremierJour = AValue;
    RecalculerMois();
    Disposer();
    RepeindreTout();
}

void TVqSkinCustomDomaine::SetDernierJour(TDateTime AValue) {
    TDateTime fin = DateOf(AValue);
    const int jourPremier = DayOfWeek(FPremierJour), jour = DayOfWeek(fin);
    fin += double(((jourPremier - jour + 6) % 7 + 7) % 7);
    const int32_t n = int32_t((double(fin) - double(FPremierJour)) / 7) + 1;
    if (n <= 0) return;
    FNombreSemaines = n;
    Disposer();
    RepeindreTout();
}

void TVqSkinCustomDomaine::SetLibelle(const QString& AValue) {
    if (AValue == FLibelle) return;
    FLibelle = AValue;
    if (FEditLibelle->text() != AValue) FEditLibelle->setText(AValue);
    Disposer();
}

void TVqSkinCustomDomaine::SetEnabledWithHintLibelle(bool AValue) {
    if (AValue == FEnabledWithHintLibelle) return;
    FEnabledWithHintLibelle = AValue;
    if (!AValue) MasquerFantome();
    for (QWidget* w : {static_cast<QWidget*>(FEditLibelle), static_cast<QWidget*>(FMois), static_cast<QWidget*>(FGrille),
                       static_cast<QWidget*>(FChampValeur), FPeriodes, FEntete, FPanneauBouton, FPanneauVerrou})
        w->setEnabled(AValue);
    ActualiserBouton();
    RepeindreTout();
}

void TVqSkinCustomDomaine::SetHintLibelle(const QString& AValue) {
    FHintLibelle = AValue;
    FPanneauLibelle->setToolTip(AValue);
}

void TVqSkinCustomDomaine::SetAlignment(TAlignment AValue) {
    if (AValue == FAlignment) return;
    FAlignment = AValue;
    FPanneauLibelle->update();
}

void TVqSkinCustomDomaine::SetSeparateursMois(bool AValue) {
    if (AValue == FSeparateursMois) return;
    FSeparateursMois = AValue;
    Disposer();
}

void TVqSkinCustomDomaine::SetLibelleEditable(bool AValue) {
    if (AValue == FLibelleEditable) return;
    FLibelleEditable = AValue;
    FEditLibelle->setText(FLibelle);
    Disposer();
}

void TVqSkinCustomDomaine::SetEditionDomaine(bool AValue) {
    if (AValue == FEditionDomaine) return;
    FEditionDomaine = AValue;
    Disposer();
}

void TVqSkinCustomDomaine::SetEditionValeur(bool AValue) {
    if (AValue == FEditionValeur) return;
    FEditionValeur = AValue;
    Disposer();
}

void TVqSkinCustomDomaine::SetValeur(int AValue) {
    if (AValue == FValeur) return;
    FValeur = AValue;
    auto* champ = static_cast<TChampValeurDomaine*>(FChampValeur);
    champ->Texte = AValue < 0 ? QStringLiteral("xxx") : QString::number(AValue);
    champ->update();
}

QString TVqSkinCustomDomaine::TexteValeur() const { return static_cast<TChampValeurDomaine*>(FChampValeur)->Texte; }

void TVqSkinCustomDomaine::SetValeurMinimale(int AValue) {
    if (AValue == FValeurMinimale) return;
    FValeurMinimale = AValue;
    if (FValeurMinimale >= 0 && FValeurMaximale >= 0) SetValeur(std::clamp(FValeur, FValeurMinimale, std::max(FValeurMinimale, FValeurMaximale)));
    FChampValeur->setCursor(ValeurEditable() ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void TVqSkinCustomDomaine::SetValeurMaximale(int AValue) {
    if (AValue == FValeurMaximale) return;
    FValeurMaximale = AValue;
    if (FValeurMinimale >= 0 && FValeurMaximale >= 0) SetValeur(std::clamp(FValeur, std::min(FValeurMinimale, FValeurMaximale), FValeurMaximale));
    FChampValeur->setCursor(ValeurEditable() ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void TVqSkinCustomDomaine::SaisirValeur() {
    if (!ValeurEditable()) return;
    if (OnClick) OnClick(this);
    if (SurPreModificationDomaine) SurPreModificationDomaine(this);
    const int depart = FValeur < 0 ? 999 : FValeur;
    int n = depart;
    TypeToucheDeValidation finale = tvAucune;
    if (SaisieEntierSurControle(FChampValeur, false, 0, 999, true, false, {}, finale, n, false, QString()) && n != depart) {
        if ((FValeurMinimale >= 0 && n < FValeurMinimale) || (FValeurMaximale >= 0 && n > FValeurMaximale)) {
            if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(this);
        } else
            SetValeur(n);
    }
    if (SurPostModificationDomaine) SurPostModificationDomaine(this);
}

void TVqSkinCustomDomaine::SetSurBouton(TNotifyDomaine AHandler) {
    FSurBouton = std::move(AHandler);
    Disposer();
}

void TVqSkinCustomDomaine::SetSurVerrou(TNotifyDomaine AHandler) {
    FSurVerrou = std::move(AHandler);
    Disposer();
}

void TVqSkinCustomDomaine::ActualiserBouton() {
    FBouton->setEnabled(!DomaineModifiable.EstVide() && FEnabledWithHintLibelle);
    FPanneauBouton->update();
}

void TVqSkinCustomDomaine::CliquerBouton() {
    if (OnClick) OnClick(this);
    if (FSurBouton) FSurBouton(this);
    if (!FMenu->actions().isEmpty()) {
        const QPoint dessous = FBouton->mapToGlobal(QPoint(0, FBouton->height()));
        FMenu->Popup(dessous.x(), dessous.y());
    }
}

void TVqSkinCustomDomaine::CliquerVerrou() {
    if (OnClick) OnClick(this);
    if (FSurVerrou) FSurVerrou(this);
}

bool TVqSkinCustomDomaine::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == FEditLibelle) {
        if (AEvent->type() == QEvent::FocusOut) {
            SetLibelle(FEditLibelle->text());
            if (SurModificationLibelle) SurModificationLibelle(this);
        } else if (AEvent->type() == QEvent::KeyPress) {
            const int cle = static_cast<QKeyEvent*>(AEvent)->key();
            if (cle == Qt::Key_Return || cle == Qt::Key_Enter) {
                // The focus moves on as with Tab.
                QCoreApplication::postEvent(FEditLibelle, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
                return true;
            }
        }
    } else if (AObjet == FChampValeur) {
        if (AEvent->type() == QEvent::MouseButtonPress && SaisieDynamiqueEnCours()) {
            TerminerSaisieDynamique(false);
            return true;
        }
        if (AEvent->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton &&
            FChampValeur->rect().contains(static_cast<QMouseEvent*>(AEvent)->position().toPoint())) {
            SaisirValeur();
            return true;
        }
    }
    return QWidget::eventFilter(AObjet, AEvent);
}

void TVqSkinCustomDomaine::SetAfficherTotal(bool AValue) {
    FAfficherTotal = AValue;
    Disposer();
}

void TVqSkinCustomDomaine::SetInfosMois(bool AValue) {
    FInfosMois = AValue;
    Disposer();
}

void TVqSkinCustomDomaine::SetInfosSemaines(bool AValue) {
    FInfosSemaines = AValue;
    Disposer();
}

void TVqSkinCustomDomaine::SetInfosPeriodes(bool AValue) {
    FInfosPeriodes = AValue;
    Disposer();
}

void TVqSkinCustomDomaine::SetLeftDomaine(int AValue) {
    FLeftDomaine = AValue;
    Disposer();
}

void TVqSkinCustomDomaine::SetOptions(TypeOptionCustomDomaine AValue) {
    FOptions = AValue;
    FGrille->update();
}

QFont TVqSkinCustomDomaine::FontLibelle() const { return FPanneauLibelle->font(); }

void TVqSkinCustomDomaine::SetFontLibelle(const QFont& AFont) {
    FPanneauLibelle->setFont(AFont);
    FEditLibelle->setFont(AFont);
}

QFont TVqSkinCustomDomaine::FontValeur() const { return FChampValeur->font(); }

void TVqSkinCustomDomaine::SetFontValeur(const QFont& AFont) { FChampValeur->setFont(AFont); }

QFont TVqSkinCustomDomaine::FontInfosMois() const { return FMois->font(); }

void TVqSkinCustomDomaine::SetFontInfosMois(const QFont& AFont) {
    if (AFont == FMois->font()) return;
    FMois->setFont(AFont);
    Disposer();
}

QFont TVqSkinCustomDomaine::FontInfosPeriodes() const { return FPeriodes->font(); }

void TVqSkinCustomDomaine::SetFontInfosPeriodes(const QFont& AFont) {
    if (AFont == FPeriodes->font()) return;
    FPeriodes->setFont(AFont);
    Disposer();
}

QFont TVqSkinCustomDomaine::FontNombres() const { return FGrille->font(); }

void TVqSkinCustomDomaine::SetFontNombres(const QFont& AFont) { FGrille->setFont(AFont); }

void TVqSkinCustomDomaine::SetCouleurSelection(TColor AValue) {
    FCouleurSelection = AValue;
    FSelectionAssignee = true;
    RepeindreTout();
}

void TVqSkinCustomDomaine::SetCouleurNonSelection(TColor AValue) {
    FCouleurNonSelection = AValue;
    FNonSelectionAssignee = true;
    RepeindreTout();
}

void TVqSkinCustomDomaine::Disposer() {
    if (!FGrille) return;
    const int W = width(), H = height();
    const int N = std::max(1, FNombreSemaines);
    int d, f = 1, e = 0;
    if (FInfosMois) {
        int n = QFontMetrics(FMois->font()).height();
        if (FModeEdition == meMois) n = n * 3 / 2;
        FMois->setGeometry(1, H - n - 7, W - 2, n + 4);
        FMois->show();
        // The rows above stop on the strip's top, as they stop on the separators' below.
        d = H - n - 8;
    } else if (FSeparateursMois) {
        FMois->setGeometry(1, H - 7, W - 2, 6);
        FMois->show();
        d = H - 8;
    } else {
        FMois->hide();
        d = H - 2;
    }
    int g = FLeftDomaine == -1 ? W / 8 : FLeftDomaine;
    if (FEditionValeur) g = std::max(g, 32);
    const bool libelle = FEditionValeur || !FLibelle.isEmpty() || FAfficherTotal;
    if (!libelle) g = 0;
    // The grid, less the button and lock areas, then rounded to whole cells.
    const int largeurVerrou = FSurVerrou ? FBoutonVerrou->width() : 0;
    int largeurGrille = std::max(1, W - g - (FSurBouton ? cLargeurPanneauBouton : 0) - largeurVerrou);
    if (FSurBouton || FSurVerrou) largeurGrille = std::max(1, (largeurGrille - 1) / N * N + 2);
    const bool periodes = FInfosPeriodes && (FModeEdition == mePeriode || FModeEdition == meFrequence);
    if (periodes) {
        const int cw = (largeurGrille - 1) / N;
        // Raised to the strip's text, so that the periods' names read whole.
        e = std::max(std::min(d / 3, cw - 2), QFontMetrics(FPeriodes->font()).height());
        d -= e + 2;
        f = e + 1;
    }
    const bool entete = FInfosSemaines && FModeEdition == meFrequence;
    if (entete) {
        FEntete->setGeometry(g, 1 + (periodes ? e : 0), largeurGrille, 20);
        d -= 15;
        f += 14;
    }
    FEntete->setVisible(entete);
    const int hauteur = std::max(1, d - f + 1);
    FPanneauLibelle->setVisible(libelle);
    if (libelle) FPanneauLibelle->setGeometry(1, f, std::max(1, FEditionValeur ? g - 32 : g - 1), hauteur);
    FEditLibelle->setVisible(libelle && FLibelleEditable);
    if (libelle && FLibelleEditable) {
        const int gauche = FAfficherTotal ? 21 : 1;
        FEditLibelle->setGeometry(gauche, f, std::max(1, FPanneauLibelle->geometry().right() + 1 - gauche), hauteur);
    }
    FChampValeur->setVisible(FEditionValeur);
    if (FEditionValeur) FChampValeur->setGeometry(g - 31, f, 30, hauteur);
    FGrille->setGeometry(g, f, largeurGrille, hauteur);
    FGrille->setVisible(FEditionDomaine);
    int droite = g + largeurGrille;
    FPanneauBouton->setVisible(FSurBouton && FEditionDomaine);
    if (FSurBouton) {
        const int largeur = FSurVerrou ? cLargeurPanneauBouton : std::max(cLargeurPanneauBouton, W - droite);
        FPanneauBouton->setGeometry(droite, f, largeur, hauteur);
        FBouton->move(0, std::max(0, (hauteur - FBouton->height()) / 2));
        droite += largeur;
    }
    FPanneauVerrou->setVisible(bool(FSurVerrou));
    if (FSurVerrou) {
        FPanneauVerrou->setGeometry(droite + 6, f, largeurVerrou, hauteur);
        FBoutonVerrou->move(0, std::max(0, (hauteur - FBoutonVerrou->height()) / 2));
    }
    ActualiserBouton();
    FPeriodes->setGeometry(g, 1, largeurGrille, std::max(0, e));
    FPeriodes->setVisible(periodes);
    DisposerMarqueurs();
    RepeindreTout();
}

namespace {
// The label between marker k and the next: the period's name when the form gives one and the
// label is wider than a cell, its abbreviation when the name does not fit.
class TEtiquettePeriode : public QWidget {
public:
    TEtiquettePeriode(TVqSkinCustomDomaine* AEditeur, QWidget* AParent, int32_t ARang)
        : QWidget(AParent), FEditeur(AEditeur), FRang(ARang) {
        setAttribute(Qt::WA_TransparentForMouseEvents); // the strip takes the mouse
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const TVqSkinPeriodeDomaine* marqueur = FEditeur->GetPeriode(FRang);
        if (!marqueur || !FEditeur->SurAccederNomPeriode || width() <= FEditeur->Grille()->LargeurCellule()) return;
        QPainter P(this);
        QString texte = FEditeur->SurAccederNomPeriode(FEditeur, marqueur->Semaine());
        if (P.fontMetrics().horizontalAdvance(texte) >= width() && FEditeur->SurAccederAbreviationPeriode) {
            const QString abreviation = FEditeur->SurAccederAbreviationPeriode(FEditeur, marqueur->Semaine());
            if (!abreviation.isEmpty()) texte = abreviation;
        }
        P.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, texte);
    }

private:
    TVqSkinCustomDomaine* FEditeur;
    int32_t FRang;
};
} // namespace

QWidget* TVqSkinCustomDomaine::GetEtiquettePeriode(int32_t ARang) const {
    return ARang >= 1 && ARang <= int32_t(FEtiquettes.size()) ? FEtiquettes[size_t(ARang - 1)] : nullptr;
}

void TVqSkinCustomDomaine::SetDebutsPeriodes(const TypeDomaine& ADebuts) {
    TypeDomaine debuts = ADebuts;
    debuts.EnleverSemaine(1); // period 1 always starts there
    if (Egaux52(debuts, FDebutsPeriodes)) return;
    FDebutsPeriodes = debuts;
    for (QWidget* w : FMarqueurs) delete w;
    for (QWidget* w : FEtiquettes) delete w;
    FMarqueurs.clear();
    FEtiquettes.clear();
    FMarqueurs.push_back(new TVqSkinPeriodeDomaine(this, FPeriodes, 1));
    for (int32_t w = 2; w <= 55; ++w)
        if (FDebutsPeriodes.Contient(uint32_t(w))) FMarqueurs.push_back(new TVqSkinPeriodeDomaine(this, FPeriodes, w));
    for (size_t i = 0; i < FMarqueurs.size(); ++i) FEtiquettes.push_back(new TEtiquettePeriode(this, FPeriodes, int32_t(i) + 1));
    Disposer();
}

void TVqSkinCustomDomaine::DisposerMarqueurs() {
    const int cw = FGrille->LargeurCellule();
    // Every marker first: a label spans to the next marker's place.
    for (size_t k = 0; k < FMarqueurs.size(); ++k) {
        TVqSkinPeriodeDomaine* m = FMarqueurs[k];
        m->setVisible(k > 0);
        m->Placer();
        m->update();
        m->raise();
    }
    for (size_t k = 0; k < FMarqueurs.size(); ++k) {
        const TVqSkinPeriodeDomaine* m = FMarqueurs[k];
        QWidget* etiquette = FEtiquettes[k];
        const int gauche = k == 0 ? 1 : m->geometry().right() + 1;
        const int droite = k + 1 < FMarqueurs.size() ? FMarqueurs[k + 1]->geometry().left() : cw * FNombreSemaines + 1;
        etiquette->setGeometry(gauche, 0, std::max(0, droite - gauche), FPeriodes->height());
        etiquette->setVisible(FMarqueurs.size() > 1);
        etiquette->update();
        etiquette->lower();
    }
}

TVqSkinPeriodeDomaine* TVqSkinCustomDomaine::GetPeriode(int32_t ARang) const {
    return ARang >= 1 && ARang <= NombrePeriodes() ? FMarqueurs[size_t(ARang - 1)] : nullptr;
}

int32_t TVqSkinCustomDomaine::RangPeriode(int32_t ASemaine) const {
    int32_t rang = 0;
    for (size_t k = 0; k < FMarqueurs.size(); ++k)
        if (FMarqueurs[k]->Semaine() <= ASemaine) rang = int32_t(k) + 1;
    return FMarqueurs.empty() ? 0 : std::max(rang, 1);
}

TVqSkinPeriodeDomaine* TVqSkinCustomDomaine::PeriodeDeLaSemaine(int32_t ASemaine) const { return GetPeriode(RangPeriode(ASemaine)); }

int32_t TVqSkinCustomDomaine::MarqueurEnX(int AX) const {
    for (size_t k = 0; k < FMarqueurs.size(); ++k) {
        const QRect r = FMarqueurs[k]->geometry();
        if (FMarqueurs[k]->width() > 0 && r.left() < AX && AX < r.left() + r.width()) return int32_t(k) + 1;
    }
    return 0;
}

bool TVqSkinCustomDomaine::Accepte(const TRequetePeriodeDomaineEvent& ARequete, int32_t ASemaine) {
    return !ARequete || ARequete(this, ASemaine);
}

void TVqSkinCustomDomaine::DoubleClicGrille(int32_t ASemaine) {
    if (FModeEdition != mePeriode) return;
    MasquerFantome();
    if (ASemaine <= 1) return;
    TypeDomaine debuts = FDebutsPeriodes;
    if (debuts.Contient(uint32_t(ASemaine))) {
        if (!AvecSuppressionPeriodeSurDblClick || !Accepte(SurRequeteSuppressionPeriode, ASemaine)) return;
        if (SurSuppressionPeriode) SurSuppressionPeriode(this, ASemaine, true);
        debuts.EnleverSemaine(uint32_t(ASemaine));
    } else {
        if (!Accepte(SurRequeteCreationPeriode, ASemaine)) return;
        debuts.AjouterSemaine(uint32_t(ASemaine));
        if (SurCreationPeriode) SurCreationPeriode(this, ASemaine);
    }
    SetDebutsPeriodes(debuts);
    RepeindreTout();
    if (SurPostModificationDomaine) SurPostModificationDomaine(this);
}

void TVqSkinCustomDomaine::DoubleClicPeriodes(int AX) {
    if (FModeEdition != mePeriode) return;
    MasquerFantome();
    const int32_t k = MarqueurEnX(AX);
    if (k == 0) {
        int32_t w = FGrille->SemaineEnX(AX);
        if (AX > FGrille->RectSemaine(w).center().x()) ++w; // the nearest boundary
        if (w <= 1 || w > FNombreSemaines || FDebutsPeriodes.Contient(uint32_t(w)) || !Accepte(SurRequeteCreationPeriode, w)) return;
        TypeDomaine debuts = FDebutsPeriodes;
        debuts.AjouterSemaine(uint32_t(w));
        SetDebutsPeriodes(debuts);
        if (SurCreationPeriode) {
            SurCreationPeriode(this, w);
            if (SurPostModificationDomaine) SurPostModificationDomaine(this);
        }
    } else if (k >= 2 && AvecSuppressionPeriodeSurDblClick) {
        const int32_t w = FMarqueurs[size_t(k - 1)]->Semaine();
        if (!Accepte(SurRequeteSuppressionPeriode, w)) return;
        if (SurSuppressionPeriode) SurSuppressionPeriode(this, w, true);
        TypeDomaine debuts = FDebutsPeriodes;
        debuts.EnleverSemaine(uint32_t(w));
        SetDebutsPeriodes(debuts);
    }
    FGrille->update();
}

void TVqSkinCustomDomaine::AppuiPeriodes(int AX) {
    if (FModeEdition != mePeriode || FEtatGlissePeriode == -1) return;
    const int32_t k = MarqueurEnX(AX);
    FEtatGlissePeriode = k;
    if (k < 2) return;
    TVqSkinPeriodeDomaine* m = FMarqueurs[size_t(k - 1)];
    FEcartMarqueur = AX - m->geometry().center().x();
    FSemaineAvantGlisse = m->Semaine();
    m->raise();
}

void TVqSkinCustomDomaine::DeplacementPeriodes(int AX) {
    if (FEtatGlissePeriode < 2) return;
    const size_t i = size_t(FEtatGlissePeriode - 1);
    TVqSkinPeriodeDomaine* m = FMarqueurs[i];
    const int demi = m->width() / 2;
    // The centre stays between the neighbours' centres (the last one up to the end).
    const int min = i == 1 ? -demi : FMarqueurs[i - 1]->geometry().center().x();
    const int max = i + 1 < FMarqueurs.size() ? FMarqueurs[i + 1]->geometry().center().x() + 1
                                              : FGrille->LargeurCellule() * FNombreSemaines + demi + 2;
    const int centre = std::clamp(AX - FEcartMarqueur, min, max);
    m->move(centre - demi, m->y());
}

void TVqSkinCustomDomaine::RelachementPeriodes() {
    if (FEtatGlissePeriode < 2) {
        FEtatGlissePeriode = 0;
        return;
    }
    const size_t i = size_t(FEtatGlissePeriode - 1);
    FEtatGlissePeriode = -1;
    TVqSkinPeriodeDomaine* m = FMarqueurs[i];
    const int centre = m->geometry().center().x();
    int32_t h = FGrille->SemaineEnX(centre);
    if (FGrille->RectSemaine(h).left() < m->x()) ++h;
    const int32_t ancienne = FSemaineAvantGlisse;
    const int32_t precedente = FMarqueurs[i - 1]->Semaine();
    const int32_t suivante = i + 1 < FMarqueurs.size() ? FMarqueurs[i + 1]->Semaine() : -1;
    const bool fusionAvant = h == precedente;
    const bool fusionApres = h == suivante || centre >= FGrille->LargeurCellule() * FNombreSemaines - m->width() / 2;
    if (fusionAvant || fusionApres) {
        if (Accepte(SurRequeteSuppressionPeriode, ancienne)) {
            if (SurSuppressionPeriode) SurSuppressionPeriode(this, ancienne, fusionApres && !fusionAvant);
            TypeDomaine debuts = FDebutsPeriodes;
            debuts.EnleverSemaine(uint32_t(ancienne));
            SetDebutsPeriodes(debuts);
        }
    } else if (h != ancienne) {
        m->SetSemaine(h);
        if (Accepte(SurRequeteModificationPeriode, ancienne)) {
            if (SurModificationPeriode) SurModificationPeriode(this, ancienne, h);
            if (ancienne >= 1 && ancienne <= 52) FDebutsPeriodes.EnleverSemaine(uint32_t(ancienne));
            if (h >= 1 && h <= 52) FDebutsPeriodes.AjouterSemaine(uint32_t(h));
        } else
            m->SetSemaine(ancienne);
    } else if (SurSelectionPeriode)
        SurSelectionPeriode(this, ancienne);
    FEtatGlissePeriode = 0;
    if (SurPostModificationDomaine) SurPostModificationDomaine(this);
    Disposer();
}

// ---------------------------------------------------------------------------------------------
// Period markers

TVqSkinPeriodeDomaine::TVqSkinPeriodeDomaine(TVqSkinCustomDomaine* AEditeur, QWidget* AParent, int32_t ASemaine)
    : QWidget(AParent), FEditeur(AEditeur), FSemaine(ASemaine) {
    setAttribute(Qt::WA_TransparentForMouseEvents); // the strip takes the mouse
}

void TVqSkinPeriodeDomaine::SetSemaine(int32_t ASemaine) {
    if (ASemaine < 1 || ASemaine > FEditeur->NombreSemaines()) return;
    FSemaine = ASemaine;
    Placer();
}

void TVqSkinPeriodeDomaine::Placer() {
    const bool premier = FEditeur->GetPeriode(1) == this;
    const int largeur = premier ? 0 : std::max(0, FEditeur->Grille()->LargeurCellule() - 2);
    QWidget* bande = parentWidget();
    int gauche = (FSemaine - 1) * (largeur + 2) - largeur / 2;
    if (gauche < 0) gauche = 1;
    if (gauche > bande->width() - largeur) gauche = bande->width() - largeur - 1;
    const QRect r(gauche, 0, largeur, bande->height());
    if (r != geometry()) setGeometry(r);
}

void TVqSkinPeriodeDomaine::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::black);
    P.drawPolygon(QPolygon({QPoint(0, 0), QPoint(width(), 0), QPoint(width() / 2, height())}));
}

// ---------------------------------------------------------------------------------------------
// Week grid

TVqSkinCustomPanelDomaine::TVqSkinCustomPanelDomaine(TVqSkinCustomDomaine* AEditeur) : QWidget(AEditeur), FEditeur(AEditeur) {
    setMouseTracking(true);
}

int TVqSkinCustomPanelDomaine::LargeurCellule() const { return (width() - 1) / std::max(1, FEditeur->NombreSemaines()); }

int32_t TVqSkinCustomPanelDomaine::SemaineEnX(int AX) const {
    const int cw = LargeurCellule();
    if (cw == 0 || AX < 0) return 1;
    return std::min(FEditeur->NombreSemaines(), AX / cw + 1);
}

QRect TVqSkinCustomPanelDomaine::RectSemaine(int32_t ASemaine) const {
    const int cw = LargeurCellule();
    return {(ASemaine - 1) * cw + 1, 0, cw, height()};
}

void TVqSkinCustomPanelDomaine::InvaliderDomaine(const TypeDomaine& ADomaine) {
    uint32_t debut = 0, fin = 0;
    BornesDomaine(ADomaine, debut, fin);
    if (debut == 0 || fin < debut) return;
    update(RectSemaine(int32_t(debut)).united(RectSemaine(int32_t(fin))));
}

void TVqSkinCustomPanelDomaine::ChangerSelection(int32_t ASemaine, Qt::KeyboardModifiers AModifs) {
    TVqSkinCustomDomaine& e = *FEditeur;
    const TypeDomaine& modifiable = e.DomaineModifiable;
    auto plage = [&](TypeDomaine& D, bool AAjouter) {
        const int32_t a = std::min(FAncre, ASemaine), b = std::max(FAncre, ASemaine);
        for (int32_t w = a; w <= b; ++w)
            if (Contient(modifiable, w)) AAjouter ? D.AjouterSemaine(uint32_t(w)) : D.EnleverSemaine(uint32_t(w));
    };
    const bool shift = AModifs & Qt::ShiftModifier, ctrl = AModifs & Qt::ControlModifier;
    TypeDomaine nouveau;
    switch (e.FModeEdition) {
    case meUneSeuleSemaine:
        if (Contient(modifiable, ASemaine)) nouveau.AjouterSemaine(uint32_t(ASemaine));
        break;
    case meDomaineCommeListe:
        if (ctrl && !shift) {
            nouveau = FSauvegarde;
            plage(nouveau, !Contient(FSauvegarde, FAncre));
        } else if (shift && !ctrl) {
            nouveau = FSauvegarde;
            plage(nouveau, Contient(FSauvegarde, FAncre));
        } else
            plage(nouveau, true);
        break;
    default: {
        const TypeDomaine depart = e.FRemplacementAlt ? TypeDomaine() : FSauvegarde;
        nouveau = depart;
        plage(nouveau, !Contient(depart, FAncre));
        break;
    }
    }
    // Only modifiable weeks ever change.
    nouveau = (nouveau * modifiable) + (e.Domaine - modifiable);
    e.Domaine = nouveau;
    FDerniere = ASemaine;
    e.RecalculerMois();
    update();
    if (e.AfficherTotal()) e.FPanneauLibelle->update();
}

void TVqSkinCustomPanelDomaine::mousePressEvent(QMouseEvent* AEvent) {
    TVqSkinCustomDomaine& e = *FEditeur;
    if (SaisieDynamiqueEnCours()) {
        TerminerSaisieDynamique(false);
        return;
    }
    const auto mode = e.FModeEdition;
    if (mode == mePeriode || mode == meFrequence || mode == meMois) return;
    const int32_t w = SemaineEnX(int(AEvent->position().x()));
    if ((mode == meDomaine || mode == meDomaineCommeListe || mode == meUneSeuleSemaine) && e.SurSelectionSemaine)
        e.SurSelectionSemaine(&e, w);
    if (AEvent->button() == Qt::RightButton) e.MasquerFantome();
    if (!(AEvent->buttons() & Qt::LeftButton) || (AEvent->buttons() & Qt::RightButton)) return;
    if (mode == meDomainePlusAlt && (AEvent->modifiers() & Qt::AltModifier)) e.FRemplacementAlt = true;
    const Qt::KeyboardModifiers m = AEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const bool shiftSeul = m == Qt::ShiftModifier;
    if (!(shiftSeul && (mode != meDomaineCommeListe || FShiftPrecedent))) FSauvegarde = e.Domaine;
    if (!shiftSeul) FAncre = w;
    if (Contient(e.DomaineModifiable, w)) {
        if (e.OnClick) e.OnClick(&e);
        if (e.SurPreModificationDomaine) e.SurPreModificationDomaine(&e);
        FGlissement = true;
        FConfinee = !e.WithDrag || (m & Qt::ShiftModifier) ? w : 0;
        ChangerSelection(w, m);
    }
    FShiftPrecedent = m & Qt::ShiftModifier;
}

void TVqSkinCustomPanelDomaine::mouseMoveEvent(QMouseEvent* AEvent) {
    TVqSkinCustomDomaine& e = *FEditeur;
    const int32_t w = FConfinee ? FConfinee : SemaineEnX(int(AEvent->position().x()));
    if (FGlissement) {
        if ((AEvent->buttons() & Qt::LeftButton) && !(AEvent->buttons() & Qt::RightButton) && w != FDerniere) {
            ChangerSelection(w, AEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
            if (e.SurCelluleMouseMove) e.SurCelluleMouseMove(&e, w);
            e.MontrerFantome(w);
        }
        return;
    }
    // Beyond the last cell (the grid's width not a whole number of cells) no week is hovered.
    const QPoint p = AEvent->position().toPoint();
    const int32_t survolee = p.x() >= 1 && p.x() <= FEditeur->NombreSemaines() * LargeurCellule() + 1 ? w : -1;
    if (survolee != FSurvolee) {
        FSurvolee = survolee;
        if (e.SurCelluleMouseMove) e.SurCelluleMouseMove(&e, survolee);
        e.MontrerFantome(survolee);
    }
}

void TVqSkinCustomPanelDomaine::leaveEvent(QEvent*) {
    if (FSurvolee == -1 || FGlissement) return;
    FSurvolee = -1;
    if (FEditeur->SurCelluleMouseMove) FEditeur->SurCelluleMouseMove(FEditeur, -1);
    FEditeur->MasquerFantome();
}

void TVqSkinCustomPanelDomaine::mouseReleaseEvent(QMouseEvent* AEvent) {
    TVqSkinCustomDomaine& e = *FEditeur;
    const int32_t w = FConfinee ? FConfinee : SemaineEnX(int(AEvent->position().x()));
    if (e.FModeEdition == mePeriode && e.SurSelectionPeriode) e.SurSelectionPeriode(&e, w);
    FSurvolee = -1;
    e.MasquerFantome();
    if (FGlissement) {
        e.Domaine = FSauvegarde;
        ChangerSelection(w, AEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
        FGlissement = false;
        FConfinee = 0;
        // The hover hint stays as it was, whatever the handler sets.
        const bool bulle = e.CellHint;
        if (e.SurPostModificationDomaine) e.SurPostModificationDomaine(&e);
        e.CellHint = bulle;
    }
    e.FPanneauBouton->update();
    e.FRemplacementAlt = false;
}

void TVqSkinCustomPanelDomaine::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    const int32_t w = SemaineEnX(int(AEvent->position().x()));
    if (FEditeur->FModeEdition == mePeriode)
        FEditeur->DoubleClicGrille(w);
    else if (FEditeur->FModeEdition == meFrequence && FEditeur->OnDblClick)
        FEditeur->OnDblClick(FEditeur, w);
    else
        mousePressEvent(AEvent);
}

void TVqSkinCustomPanelDomaine::DessinerSemaine(QPainter& P, int32_t w, TColor c) {
    const TVqSkinCustomDomaine& e = *FEditeur;
    const auto mode = e.FModeEdition;
    const bool periodes = mode == mePeriode || mode == meFrequence;
    const bool actif = e.isEnabled() && e.EnabledWithHintLibelle();
    const bool modifiable = Contient(e.DomaineModifiable, w);
    const bool g = e.GriserSiInerte && (mode == meMois || !modifiable || !actif);
    const bool choisie = Contient(e.Domaine, w) && mode != meMois;
    const QRect r = RectSemaine(w).adjusted(0, 0, 0, -1);
    TColor fond;
    bool cadre = false, relief = true;
    if (e.AvecCouleursParametrables) {
        if (choisie)
            fond = periodes ? c : e.SurCouleurCelluleActive ? e.SurCouleurCelluleActive(const_cast<TVqSkinCustomPanelDomaine*>(this), w)
                                                             : e.CouleurSelection();
        else
            fond = periodes ? c : e.SurCouleurCelluleInerte ? e.SurCouleurCelluleInerte(const_cast<TVqSkinCustomPanelDomaine*>(this), w)
                                                             : EclaircirCouleur(g, e.CouleurNonSelection());
        cadre = choisie && e.Options().Contains(Ocd_Rect3d);
    } else if (actif) {
        if (periodes)
            fond = c;
        else if (choisie)
            fond = e.CouleurSelection();
        else {
            fond = EclaircirCouleur(g, Contient(e.DomaineFond, w) ? e.CouleurFond : e.CouleurNonSelection());
            relief = false;
        }
        cadre = modifiable && mode != meMois && e.Options().Contains(Ocd_Rect3d);
    } else
        fond = EclaircirCouleur(g, e.CouleurNonSelection());
    P.fillRect(r, VersQColor(fond));
    // A suggested week not chosen: a pale green rectangle one pixel inside the cell's outline.
    if (!e.AvecCouleursParametrables && actif && !choisie && Contient(e.DomaineSuggere, w))
        P.fillRect(r.adjusted(1, 1, -1, -1), QColor(0xC9, 0xFF, 0xC9));
    P.setPen(VersQColor(EclaircirCouleur(g, clBlack)));
    P.setBrush(Qt::NoBrush);
    P.drawRect(r.adjusted(-1, 0, 0, 0));
    // The form's colours frame a chosen week in white and black; the editor's own colours in
    // white and grey.
    if (cadre)
        Cadre3D(P, r, relief, EclaircirCouleur(g, clWhite), EclaircirCouleur(g, e.AvecCouleursParametrables ? clBlack : 0x808080));
    if (!e.AvecCouleursParametrables && actif && Contient(e.DomaineHachure, w)) {
        // Diagonals every 4 pixels in the outline's colour.
        P.save();
        P.setClipRect(r);
        P.setPen(VersQColor(EclaircirCouleur(g, clBlack)));
        for (int x = r.left() - r.height(); x < r.right(); x += 4) P.drawLine(x, r.bottom(), x + r.height(), r.top());
        P.restore();
    }
    DessinerSymbole(P, w, r, fond, choisie);
}

void TVqSkinCustomPanelDomaine::DessinerSymbole(QPainter& P, int32_t w, const QRect& r, TColor fond, bool choisie) {
    const TVqSkinCustomDomaine& e = *FEditeur;
    const TSymboleSemaine s = e.SymboleSemaine(w);
    const QColor texte = VersQColor(CouleurTexteSurFond(fond));
    const int retrait = r.height() > 20 ? 2 : 1;
    auto image = [&](const QImage& I, bool ACoin) {
        if (ACoin)
            P.drawImage(r.left() + retrait, r.top() + retrait, I);
        else
            P.drawImage(r.left() + (r.width() - I.width()) / 2, r.top() + (r.height() - I.height()) / 2, I);
    };
    auto verrou = [&](bool ACoin, bool AGris) {
        image(ImageCellule(AGris ? "VerrouPeriodeActiveGris" : "VerrouPeriodeActiveBlanc"), ACoin);
    };
    auto lettre = [&](const QString& L, const QColor& ACouleur) {
        QRect zone = r;
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(7);
        if (r.width() >= 10) {
            f.setFamily(QStringLiteral("Arial Black"));
            zone.adjust(-1, -1, 1, 1);
        } else if (r.width() < 9)
            f.setPointSize(6);
        P.setFont(f);
        P.setPen(ACouleur);
        P.drawText(zone, Qt::AlignCenter, L);
    };
    auto nombre = [&](QString ATexte, const QColor& ACouleur, bool ABas) {
        P.setFont(font());
        if (!ATexte.isEmpty() && P.fontMetrics().horizontalAdvance(ATexte) + 4 > r.width()) ATexte = ATexte.right(1);
        P.setPen(ACouleur);
        if (ABas)
            P.drawText(r.adjusted(0, 0, 0, -retrait), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, ATexte);
        else
            P.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, ATexte);
    };
    // A square cross over the middle third (or fifth) of the cell's height, within its width.
    auto croix = [&](int ADiviseur, TColor ACouleur) {
        const int l = std::max(4, std::min(r.height() / ADiviseur, r.width() - 4)), h = l;
        const QPoint c = r.center();
        P.setPen(QPen(VersQColor(CouleurContrastee(ACouleur, fond)), 2));
        P.drawLine(c.x() - l / 2, c.y() - h / 2, c.x() + l / 2, c.y() + h / 2);
        P.drawLine(c.x() + l / 2, c.y() - h / 2, c.x() - l / 2, c.y() + h / 2);
    };
    switch (s.Genre) {
    case TGenreSymbole::MemoBlanc: image(ImageCellule("MemoBlancPourObjetDomaine"), false); break;
    case TGenreSymbole::Memo: image(ImageCellule("MemoPourObjetDomaine"), false); break;
    case TGenreSymbole::LettreA:
    case TGenreSymbole::LettreF: {
        if (s.Verrou) verrou(true, choisie);
        TColor couleur = s.Genre == TGenreSymbole::LettreA ? clRedDomaine : e.CouleurPoliceFerie;
        if (s.Genre == TGenreSymbole::LettreF && e.TraitementCouleurPoliceFerie == Tc_Contrastee)
            couleur = CouleurContrastee(couleur, fond);
        else if (s.Genre == TGenreSymbole::LettreF && e.TraitementCouleurPoliceFerie == Tc_Correspondante)
            couleur = CouleurTexteSurFond(fond);
        lettre(s.Genre == TGenreSymbole::LettreA ? QStringLiteral("A") : QStringLiteral("F"), VersQColor(couleur));
        break;
    }
    case TGenreSymbole::LettreS: {
        QFont f = font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 1);
        P.setFont(f);
        P.setPen(VersQColor(CouleurContrastee(clRedDomaine, fond)));
        P.drawText(r, Qt::AlignCenter, QTexte(String(RS_S)));
        break;
    }
    case TGenreSymbole::CroixRouge: croix(3, clRedDomaine); break;
    case TGenreSymbole::CroixBleue: croix(5, 0xFF0000); break;
    case TGenreSymbole::Coche: {
        P.setPen(QPen(QColor(0, 0xCC, 0), 2));
        const int x0 = r.left() + r.width() / 3, x1 = r.right() - r.width() / 3, y = r.center().y();
        P.drawPolyline(QPolygon({QPoint(x0, y), QPoint((x0 + x1) / 2, y + r.width() / 6), QPoint(x1, y - r.width() / 6)}));
        break;
    }
    case TGenreSymbole::Rang: nombre(s.Texte, Qt::white, false); break;
    case TGenreSymbole::Nombre:
        if (s.Verrou) verrou(true, texte == Qt::black);
        nombre(s.Texte, texte, true);
        break;
    case TGenreSymbole::Caractere: nombre(s.Texte, texte, false); break;
    case TGenreSymbole::Aucun:
        if (s.Verrou) verrou(choisie, texte == Qt::black);
        break;
    }
}

TSymboleSemaine TVqSkinCustomDomaine::SymboleSemaine(int32_t w) const {
    TSymboleSemaine s;
    if (AvecCouleursParametrables) {
        if (Contient(DomaineMemoBlanc, w))
            s.Genre = TGenreSymbole::MemoBlanc;
        else if (Contient(DomaineMemo, w))
            s.Genre = TGenreSymbole::Memo;
        else if (SemainesCalendaires && FOptions.Contains(Ocd_Nombres)) {
            s.Genre = TGenreSymbole::Nombre;
            s.Texte = QString::fromStdU16String(TMethodesCalendrier::NumeroSemaineEnChaine(w, FPremierJour, true));
            if (Sur1Chiffre) s.Texte = s.Texte.right(1);
        }
        return s;
    }
    const bool verrou = VerrousAutorises() && Chargee(ImageCellule("VerrouPeriodeActiveGris")) && Contient(DomaineVerrou, w);
    if (Contient(DomaineMarqueA, w)) {
        s.Genre = TGenreSymbole::LettreA;
        s.Verrou = verrou;
    } else if (Contient(DomaineFeries, w)) {
        s.Genre = TGenreSymbole::LettreF;
        s.Verrou = verrou;
    } else if (Contient(DomaineMarqueS, w))
        s.Genre = TGenreSymbole::LettreS;
    else if (Contient(DomaineCroixRouge, w))
        s.Genre = TGenreSymbole::CroixRouge;
    else if (Contient(DomaineCroixBleue, w))
        s.Genre = TGenreSymbole::CroixBleue;
    else if (Contient(DomaineCoche, w))
        s.Genre = TGenreSymbole::Coche;
    else if (Contient(DomaineNumerote, w)) {
        s.Genre = TGenreSymbole::Rang;
        int rang = 0;
        for (int32_t v = 1; v <= w; ++v) rang += Contient(DomaineNumerote, v);
        s.Texte = QString::number(rang);
        if (Sur1Chiffre) s.Texte = s.Texte.right(1);
    } else if (verrou || FOptions.Contains(Ocd_Nombres)) {
        s.Verrou = verrou;
        if (FOptions.Contains(Ocd_Nombres)) {
            s.Genre = TGenreSymbole::Nombre;
            s.Texte = TexteNombreSemaine(w);
        }
    } else if (FOptions.Contains(Ocd_Textes) && w >= 1 && w <= TexteDomaine.size()) {
        s.Genre = TGenreSymbole::Caractere;
        s.Texte = TexteDomaine.mid(w - 1, 1);
    }
    return s;
}

QString TVqSkinCustomDomaine::TexteNombreSemaine(int32_t w) const {
    QString texte = SurAccederValeurCellule
                        ? SurAccederValeurCellule(const_cast<TVqSkinCustomDomaine*>(this), w)
                        : QString::fromStdU16String(TMethodesCalendrier::NumeroSemaineEnChaine(w, FPremierJour, SemainesCalendaires));
    if (Sur1Chiffre && !texte.isEmpty()) texte = texte.right(1);
    return texte;
}

void TVqSkinCustomPanelDomaine::paintEvent(QPaintEvent* AEvent) {
    QPainter P(this);
    P.fillRect(rect(), FEditeur->palette().window());
    const TVqSkinCustomDomaine& e = *FEditeur;
    TColor c = clGreenDomaine;
    for (int32_t w = 1; w <= e.NombreSemaines(); ++w) {
        if (e.SurAccederCouleurPeriode)
            c = e.SurAccederCouleurPeriode(const_cast<TVqSkinCustomDomaine*>(&e), w);
        else if (e.FModeEdition == mePeriode)
            c = e.FMarqueurs.empty() ? clGreenDomaine : CouleurPeriode(e.RangPeriode(w));
        else if (e.FModeEdition == meFrequence)
            // Only the holiday weeks are red: the weeks after one go back to green.
            c = Contient(e.DomaineFeries, w) ? clRedDomaine : clGreenDomaine;
        if (AEvent->region().intersects(RectSemaine(w))) DessinerSemaine(P, w, c);
    }
}

// ---------------------------------------------------------------------------------------------
// Months strip

TVqSkinMoisDomaine::TVqSkinMoisDomaine(TVqSkinCustomDomaine* AEditeur) : QWidget(AEditeur), FEditeur(AEditeur) {}

namespace {
struct TEchelleMois {
    double Premier, Fin, DebutMois;
    int64_t Echelle; // pixels per 1000 days
    int X0;
};

TEchelleMois Echelle(const TVqSkinCustomDomaine& E, const QWidget& ABande) {
    TEchelleMois m;
    const int n = E.NombreSemaines(), cw = E.Grille()->LargeurCellule();
    m.Premier = double(E.PremierJour());
    m.Fin = m.Premier + 7.0 * n - 1;
    int a = 0, mo = 0, j = 0;
    DecodeDate(E.PremierJour(), a, mo, j);
    m.DebutMois = double(EncodeDate(a, mo, 1));
    m.Echelle = std::max<int64_t>(1, (int64_t(cw) * n * 1000 + int64_t(m.Fin - m.Premier) / 2) / std::max<int64_t>(1, int64_t(m.Fin - m.Premier)));
    m.X0 = int(m.Echelle * int64_t(m.DebutMois - m.Premier) / 1000) + (E.Grille()->x() - ABande.x());
    return m;
}
} // namespace

int TVqSkinMoisDomaine::XDate(TDateTime ADate) const {
    const TEchelleMois m = Echelle(*FEditeur, *this);
    return int(m.Echelle * int64_t(double(ADate) - m.DebutMois) / 1000) + m.X0;
}

int32_t TVqSkinMoisDomaine::MoisEnX(int AX) const {
    const TEchelleMois m = Echelle(*FEditeur, *this);
    const double date = m.DebutMois + double(int64_t(AX - m.X0) * 1000 / m.Echelle);
    int a = 0, mo = 0, j = 0, a0 = 0, m0 = 0;
    DecodeDate(TDateTime(date), a, mo, j);
    DecodeDate(TDateTime(m.DebutMois), a0, m0, j);
    return (a * 12 + mo) - (a0 * 12 + m0) + 1;
}

void TVqSkinMoisDomaine::paintEvent(QPaintEvent*) {
    QPainter P(this);
    const TVqSkinCustomDomaine& e = *FEditeur;
    P.fillRect(rect(), VersQColor(e.CouleurFondMois));
    const TEchelleMois m = Echelle(e, *this);
    const bool actif = e.isEnabled();
    const QColor trait = VersQColor(EclaircirCouleur(!actif, clBlack));
    const bool mois = e.ModeEdition() == meMois;
    const int haut = 1 + (mois ? 3 : 0), bas = height() - 2;
    const int largeur31 = int(m.Echelle * 31 / 1000);
    const QFontMetrics fm(font());
    const bool courts = fm.horizontalAdvance(QString::fromStdU16String(FormatSettings().LongMonthNames[8])) + 8 > largeur31;
    P.setPen(trait);
    int precedente = XDate(TDateTime(m.DebutMois));
    P.drawLine(precedente, 1, precedente, height() * 3 / 4 + 1);
    int a = 0, mo = 0, j = 0;
    DecodeDate(TDateTime(m.DebutMois), a, mo, j);
    for (int rang = 1; double(EncodeDate(a, mo, 1)) <= m.Fin && rang <= 15; ++rang) {
        int as = a, ms = mo + 1;
        if (ms > 12) {
            ms = 1;
            ++as;
        }
        const int fin = XDate(EncodeDate(as, ms, 1));
        const QRect r(QPoint(precedente + 3, haut), QPoint(fin - 2, bas));
        TColor couleur = !actif ? EclaircirCouleur(true, e.CouleurNonSelection())
                       : mois && e.MoisSelectionne(rang) ? e.CouleurMoisSelection : e.CouleurFondMois;
        if (e.InfosMois()) {
            P.fillRect(r, VersQColor(couleur));
            P.setPen(VersQColor(CouleurTexteSurFond(couleur)));
            const auto& noms = courts ? FormatSettings().ShortMonthNames : FormatSettings().LongMonthNames;
            P.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdU16String(noms[size_t(mo - 1)]));
            P.setPen(trait);
            P.drawLine(fin, 1, fin, height() * 3 / 4 + 1);
        } else
            P.drawLine(fin, 0, fin, height());
        if (mois && e.Options().Contains(Ocd_Rect3d)) {
            const bool griser = e.GriserSiInerte && !actif;
            Cadre3D(P, r.adjusted(-1, -1, 1, 1), e.MoisSelectionne(rang), EclaircirCouleur(griser, clWhite),
                    EclaircirCouleur(griser, clBlack));
        }
        precedente = fin;
        a = as;
        mo = ms;
    }
}

void TVqSkinMoisDomaine::Appliquer(int32_t AMois) {
    TVqSkinCustomDomaine& e = *FEditeur;
    const bool retirer = FAncre >= 1 && FAncre <= 15 && (FSauvegarde >> FAncre & 1);
    uint16_t mois = FSauvegarde;
    for (int32_t r = std::min(FAncre, AMois); r <= std::max(FAncre, AMois); ++r)
        if (r >= 1 && r <= 15) mois = retirer ? uint16_t(mois & ~(1u << r)) : uint16_t(mois | (1u << r));
    e.MoisSelectionnes = mois;
    // The weeks of the chosen months that the user may change: what a caller reads.
    TypeDomaine d = e.Domaine - e.DomaineModifiable;
    for (int32_t r = 1; r <= 15; ++r) {
        if (!(mois >> r & 1)) continue;
        int32_t debut = 0, fin = 0;
        SemainesDuMois(r, e.PremierJour(), debut, fin);
        for (int32_t w = debut; w <= fin; ++w)
            if (Contient(e.DomaineModifiable, w)) d.AjouterSemaine(uint32_t(w));
    }
    e.Domaine = d;
    FDernier = AMois;
    update();
    e.Grille()->update();
    if (e.AfficherTotal()) e.PanneauLibelle()->update();
}

void TVqSkinMoisDomaine::mousePressEvent(QMouseEvent* AEvent) {
    TVqSkinCustomDomaine& e = *FEditeur;
    if (e.ModeEdition() != meMois) return;
    if (SaisieDynamiqueEnCours()) {
        TerminerSaisieDynamique(false);
        return;
    }
    if (!(AEvent->buttons() & Qt::LeftButton) || (AEvent->buttons() & Qt::RightButton)) return;
    const Qt::KeyboardModifiers m = AEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const int32_t mois = MoisEnX(int(AEvent->position().x()));
    if (m != Qt::ShiftModifier) {
        FSauvegarde = e.MoisSelectionnes;
        FAncre = mois;
    }
    int32_t debut = 0, fin = 0;
    SemainesDuMois(mois, e.PremierJour(), debut, fin);
    bool rencontre = false;
    for (int32_t w = std::max(1, debut); w <= std::min(52, fin) && !rencontre; ++w) rencontre = Contient(e.DomaineModifiable, w);
    if (!rencontre) return;
    if (e.OnClick) e.OnClick(&e);
    if (e.SurPreModificationDomaine) e.SurPreModificationDomaine(&e);
    FGlissement = true;
    Appliquer(mois);
}

void TVqSkinMoisDomaine::mouseMoveEvent(QMouseEvent* AEvent) {
    if (!FGlissement || !(AEvent->buttons() & Qt::LeftButton)) return;
    const int32_t mois = MoisEnX(int(AEvent->position().x()));
    if (mois != FDernier) Appliquer(mois);
}

void TVqSkinMoisDomaine::mouseReleaseEvent(QMouseEvent* AEvent) {
    if (!FGlissement) return;
    Appliquer(MoisEnX(int(AEvent->position().x())));
    FGlissement = false;
    // The hover hint stays as it was, whatever the handler sets.
    const bool bulle = FEditeur->CellHint;
    if (FEditeur->SurPostModificationDomaine) FEditeur->SurPostModificationDomaine(FEditeur);
    FEditeur->CellHint = bulle;
}
