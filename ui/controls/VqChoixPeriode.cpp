#include "ui/controls/VqChoixPeriode.h"

#include "foundation/rtl/FormatSettings.h"
#include "foundation/text/ChainesRessources.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqbsSkinData.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

TLX_RESOURCESTRING(VqChoixPeriode, RS_VCLChoixPeriodea, u"Année")

namespace {

constexpr TColor CouleurBoutons = 0xF0F0F0;

constexpr TColor CouleursPeriodes[10] = {0x008000, 0x800080, 0x008080, 0x808000, 0x00FF00,
                                         0x99FFFF, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x0000FF};

TypeDomaine Semaines(int ADebut, int AFin) {
    TypeDomaine d;
    if (ADebut >= 1 && AFin >= ADebut) d.AjouterIntervalle(uint32_t(ADebut), uint32_t(AFin));
    return d;
}

// The largest size from AMin to AMax points at which the text, in AFont, fits the rectangle
// with 2 pixels around it; AMin when none does.
int TailleAjustee(QFont AFont, const QRect& ARect, const QString& ATexte, int AMin, int AMax) {
    for (int taille = AMax; taille > AMin; --taille) {
        AFont.setPointSize(taille);
        const QFontMetrics m(AFont);
        if (m.horizontalAdvance(ATexte) + 4 <= ARect.width() && m.height() + 4 <= ARect.height()) return taille;
    }
    return AMin;
}

// The text centred in the painter's font, left-aligned in the rectangle narrowed by 3 pixels on
// each side when it does not fit; never out of the rectangle; on AFond around its letters when
// that colour is valid.
void DessinerTexteAjuste(QPainter& APeintre, QRect ARect, const QString& ATexte, const QColor& AFond) {
    int format = Qt::AlignVCenter | Qt::TextSingleLine | Qt::AlignHCenter;
    if (APeintre.fontMetrics().horizontalAdvance(ATexte) + 4 > ARect.width() + 1) {
        ARect.adjust(3, 0, -3, 0);
        format = Qt::AlignVCenter | Qt::TextSingleLine | Qt::AlignLeft;
    }
    APeintre.save();
    APeintre.setClipRect(ARect, Qt::IntersectClip);
    if (AFond.isValid() && !ATexte.isEmpty())
        APeintre.fillRect(APeintre.fontMetrics().boundingRect(ARect, format, ATexte).adjusted(-2, 0, 2, 0), AFond);
    APeintre.drawText(ARect, format, ATexte);
    APeintre.restore();
}

} // namespace

TypeDomaine DomainePlein() { return Semaines(1, 52); }

TColor CouleurPeriodeParDefaut(int ANumeroPeriode) { return CouleursPeriodes[((ANumeroPeriode % 10) + 10) % 10]; }

// The label of a row or of the chooser: its text on the background colour; a click unselects.
class TPanneauLibellePeriode : public QWidget {
public:
    using QWidget::QWidget;
    QString Texte;
    TColor Fond = 0x99FFFF;
    Qt::Alignment Alignement = Qt::AlignHCenter;
    std::function<void()> OnClic;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), VersQColor(Fond));
        p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : palette().color(QPalette::Dark));
        p.drawText(rect().adjusted(2, 0, -2, 0), Alignement | Qt::AlignVCenter | Qt::TextWordWrap, Texte);
    }
    void mousePressEvent(QMouseEvent*) override {
        if (OnClic) OnClic();
    }
};

// The months over the weeks: a tick at each month's first day, the name between two ticks.
class TBandeMoisPeriode : public QWidget {
public:
    explicit TBandeMoisPeriode(TVqChoixPeriode* ALigne) : QWidget(ALigne), FLigne(ALigne) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const TVqChoixPeriode& l = *FLigne;
        p.fillRect(rect(), VersQColor(l.FSelectionne ? l.FCouleurSelection : l.FCouleurNonSelection));
        const QRect r = rect().adjusted(1, 1, -1, -1);
        const int semaines = l.FNombreSemaines;
        const int jours = semaines * 7 - 1;
        if (r.width() <= 0 || jours <= 0) return;
        // Pixels per day in thousandths, over the cells' width.
        const int64_t parJour = int64_t(l.LargeurCellule()) * semaines * 1000 / jours;
        const int premier = int(double(l.FPremierJour));
        auto xJour = [&](int AJour) { return r.left() + int(int64_t(AJour - premier) * parJour / 1000); };
        const QFontMetrics fm(font());
        const bool courts = fm.horizontalAdvance(QString::fromStdU16String(FormatSettings().LongMonthNames[8])) + 8 >
                            int(31 * parJour / 1000);
        const auto& noms = courts ? FormatSettings().ShortMonthNames : FormatSettings().LongMonthNames;
        p.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::WindowText));
        int annee = 0, mois = 0, jour = 0;
        DecodeDate(l.FPremierJour, annee, mois, jour);
        int precedente = std::max(r.left(), xJour(int(double(EncodeDate(annee, mois, 1)))));
        const int basTrait = r.top() + r.height() * 3 / 4;
        for (int rang = 0; rang < 24 && precedente < r.right(); ++rang) {
            const int moisCourant = mois;
            if (++mois > 12) {
                mois = 1;
                ++annee;
            }
            const int x = xJour(int(double(EncodeDate(annee, mois, 1))));
            const int fin = std::min(x, r.right());
            if (x <= r.right()) p.drawLine(x, r.top(), x, basTrait);
            const QRect texte(QPoint(precedente + 3, r.top()), QPoint(fin - 2, r.bottom()));
            if (texte.width() > 0)
                p.drawText(texte, Qt::AlignCenter | Qt::TextSingleLine,
                           QString::fromStdU16String(noms[size_t(moisCourant - 1)]));
            precedente = x;
        }
    }

private:
    TVqChoixPeriode* FLigne;
};

// The cells of the weeks, cut into periods.
class TCustomPanelPeriode : public QWidget {
public:
    explicit TCustomPanelPeriode(TVqChoixPeriode* ALigne) : QWidget(ALigne), FLigne(ALigne) {
        setMouseTracking(true);
        QFont police(QStringLiteral("Arial"));
        police.setPointSize(7);
        setFont(police);
    }
    int SemaineSurvolee = -1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), VersQColor(FLigne->FSelectionne ? FLigne->FCouleurSelection : FLigne->FCouleurNonSelection));
        const int cw = FLigne->LargeurCellule();
        const int n = FLigne->NombrePeriodes();
        const int taille = FLigne->TailleNomsPeriodes();
        for (int i = 1; i <= n; ++i) {
            const TypeDomaine domaine = FLigne->DomainePeriode(i);
            if (domaine.EstVide()) continue;
            const int premiere = int(domaine.PremiereSemaine()), derniere = int(domaine.DerniereSemaine());
            const QRect r = FLigne->RectanglePeriode(i);
            const QColor couleur = VersQColor(FLigne->CouleurPeriode(i));
            const TVqChoixPeriode::TEtatPeriode etat = FLigne->EtatPeriode(i);
            QFont police = PolicePeriode(i);
            police.setPointSize(taille);
            p.setFont(police);
            p.setRenderHint(QPainter::Antialiasing, false);
            QColor texte, plein;
            if (etat == TVqChoixPeriode::epNonSelectionnee) {
                const QColor fond = VersQColor(FLigne->FCouleurSelection);
                p.setBrush(fond);
                p.setPen(VersQColor(FLigne->FJeu.CouleurLegere));
                p.drawRoundedRect(r, 3, 3);
                // The shadow edge: the bottom two pixels and the right-most column.
                p.save();
                p.setClipRegion(QRegion(r.left(), r.bottom() - 1, r.width(), 2) + QRegion(r.right(), r.top(), 1, r.height()));
                p.setBrush(Qt::NoBrush);
                p.setPen(VersQColor(FLigne->FJeu.CouleurFoncee));
                p.drawRoundedRect(r, 3, 3);
                p.restore();
                texte = VersQColor(TexteNoirOuBlanc(FLigne->FCouleurSelection));
                plein = fond;
            } else {
                p.setBrush(couleur);
                p.setPen(couleur);
                p.drawRoundedRect(r, 3, 3);
                texte = VersQColor(TexteNoirOuBlanc(FLigne->CouleurPeriode(i)));
                plein = couleur;
            }
            if (FLigne->PeriodeHachuree(i)) {
                p.save();
                p.setClipRect(r);
                p.setPen(Qt::black);
                for (int x = r.left() - r.height(); x < r.right(); x += 4)
                    p.drawLine(x, r.bottom(), x + r.height(), r.top());
                p.restore();
            }
            // The week cells: a line at each cell's right edge, in the background colour.
            p.setPen(VersQColor(FLigne->FSelectionne ? FLigne->FCouleurSelection : FLigne->FCouleurNonSelection));
            for (int k = 1; k <= derniere - premiere + 1; ++k) {
                const int x = r.left() + k * cw - 1;
                if (x < r.right()) p.drawLine(x, 0, x, height());
            }
            p.setPen(texte);
            // The hatching leaves the name on the period's own colour, so that it reads.
            DessinerTexteAjuste(p, r, FLigne->NomPeriode(i), FLigne->PeriodeHachuree(i) ? plein : QColor());
        }
    }
    void mousePressEvent(QMouseEvent* AEvent) override {
        FLigne->CliquerSemaine(FLigne->SemaineSousSouris(int(AEvent->position().x())));
    }

public:
    // A period's name in the panel's font, bold for a selected period.
    QFont PolicePeriode(int N) const {
        QFont police = font();
        police.setBold(FLigne->EtatPeriode(N) == TVqChoixPeriode::epSelectionnee);
        return police;
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override { Survoler(-1); }
    void mouseMoveEvent(QMouseEvent* AEvent) override {
        const int x = int(AEvent->position().x()), y = int(AEvent->position().y());
        const int cw = FLigne->LargeurCellule();
        const bool dedans = x >= 1 && x <= (FLigne->FNombreSemaines + 1) * cw + 1 && y >= 0 && y <= height();
        Survoler(dedans ? FLigne->SemaineSousSouris(x) : -1);
    }
    void leaveEvent(QEvent*) override { Survoler(-1); }

private:
    void Survoler(int ASemaine) {
        const int semaine = ASemaine;
        if (semaine == SemaineSurvolee) return;
        SemaineSurvolee = semaine;
        const TypeDomaine domaine = FLigne->DomaineDeLaSemaine(semaine);
        if (FLigne->SurCelluleMouseMove) FLigne->SurCelluleMouseMove(FLigne, domaine);
        if (FLigne->FCellHint && FLigne->SurAccederInfoFantome) {
            const QString bulle = domaine.EstVide() ? QString() : FLigne->SurAccederInfoFantome(FLigne, domaine);
            if (bulle != toolTip()) {
                QToolTip::hideText();
                setToolTip(bulle);
            }
        }
    }
    TVqChoixPeriode* FLigne;
};

// --- TCurseurPeriode

TCurseurPeriode::TCurseurPeriode(TVqChoixPeriode* ALigne, QWidget* APanneau) : QWidget(APanneau), FLigne(ALigne) {}

void TCurseurPeriode::SetSemaine(int ASemaine) {
    if (ASemaine <= 0 || ASemaine > FLigne->NombreSemaines()) return;
    FSemaine = ASemaine;
}

// --- TVqChoixPeriode

QRect TVqChoixPeriode::RectanglePeriode(int N) const {
    const TypeDomaine domaine = DomainePeriode(N);
    if (domaine.EstVide()) return {};
    const int cw = LargeurCellule();
    int droite = int(domaine.DerniereSemaine()) * cw + 1;
    if (N < NombrePeriodes()) --droite;
    return QRect(QPoint((int(domaine.PremiereSemaine()) - 1) * cw + 1, 0), QPoint(droite, FPanneauSemaines->height() - 1));
}

int TVqChoixPeriode::TailleNomsPeriodes() const {
    int taille = 20;
    for (int i = 1; i <= NombrePeriodes(); ++i)
        if (!DomainePeriode(i).EstVide())
            taille = std::min(taille, TailleAjustee(FPanneauSemaines->PolicePeriode(i), RectanglePeriode(i), NomPeriode(i), 8, 20));
    return taille;
}

TCurseurPeriode* TVqChoixPeriode::GetPeriode(int N) const {
    return N >= 1 && N <= NombrePeriodes() ? FCurseurs[size_t(N - 1)] : nullptr;
}

void TVqChoixPeriode::AjouterCurseur(int ASemaine) {
    auto* curseur = new TCurseurPeriode(this, FPanneauCurseurs);
    curseur->SetSemaine(ASemaine);
    FCurseurs.push_back(curseur);
}

TVqChoixPeriode::TVqChoixPeriode(QWidget* AParent)
    : QWidget(AParent), TAvecSkinnable(this), FLibelle(QString::fromStdU16String(String(RS_VCLChoixPeriodea))),
      FCouleurSelection(CouleurBoutons), FJeu(JeuCouleurs(JeuCouleursDefaut)) {
    FPremierJour = DateOf(Date());
    FDernierJour = FPremierJour + 7.0 * FNombreSemaines - 1;
    FPanneauLibelle = new TPanneauLibellePeriode(this);
    FPanneauLibelle->Texte = FLibelle;
    FPanneauLibelle->OnClic = [this] { CliquerLibelle(); };
    FPanneauSemaines = new TCustomPanelPeriode(this);
    FBandeMois = new TBandeMoisPeriode(this);
    FBandeMois->hide();
    FPanneauCurseurs = new QWidget(this);
    FPanneauCurseurs->hide();
    FPanneauCurseurs->setEnabled(false);
    AjouterCurseur(1);
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) {
        if (!ASkin) return;
        FJeu = ASkin->SkinJeuxCouleurs();
        update();
    });
    resize(400, 30);
    AppliquerCouleurs();
}

TVqChoixPeriode::~TVqChoixPeriode() = default;

QWidget* TVqChoixPeriode::PanneauLibelle() const { return FPanneauLibelle; }
QWidget* TVqChoixPeriode::PanneauSemaines() const { return FPanneauSemaines; }
QWidget* TVqChoixPeriode::BandeMois() const { return FBandeMois; }

void TVqChoixPeriode::SetNombreSemaines(int AValeur) {
    if (AValeur <= 0 || AValeur == FNombreSemaines) return;
    FNombreSemaines = AValeur;
    FDernierJour = FPremierJour + 7.0 * FNombreSemaines - 1;
    DisposerCalendrier();
    update();
    FBandeMois->update();
}

void TVqChoixPeriode::SetPremierJour(TDateTime AJour) {
    AJour = DateOf(AJour);
    if (double(AJour) == double(FPremierJour)) return;
    FPremierJour = AJour;
    FDernierJour = FPremierJour + 7.0 * FNombreSemaines - 1;
    DisposerCalendrier();
    FBandeMois->update();
}

void TVqChoixPeriode::SetDernierJour(TDateTime AJour) {
    AJour = DateOf(AJour);
    if (double(AJour) == double(FDernierJour)) return;
    FDernierJour = AJour;
    const int jours = int(double(FDernierJour) - double(FPremierJour));
    // A last day before the first leaves the weeks as they are.
    if (jours >= 0) SetNombreSemaines(jours / 7 + 1);
    FBandeMois->update();
}

void TVqChoixPeriode::SetPremierJourTexte(const String& ATexte) {
    SetPremierJour(ATexte.empty() ? Date() : StrToDate(ATexte));
}

void TVqChoixPeriode::SetDernierJourTexte(const String& ATexte) {
    SetDernierJour(ATexte.empty() ? TDateTime(FPremierJour + 7.0 * FNombreSemaines - 1) : StrToDate(ATexte));
}

void TVqChoixPeriode::SetInfosMois(bool AValeur) {
    FInfosMois = AValeur;
    DisposerCalendrier();
}

void TVqChoixPeriode::SetInfosMoisDessus(bool AValeur) {
    FInfosMoisDessus = AValeur;
    DisposerCalendrier();
}

QFont TVqChoixPeriode::FontInfosMois() const { return FBandeMois->font(); }

void TVqChoixPeriode::SetFontInfosMois(const QFont& AFont) {
    FBandeMois->setFont(AFont);
    DisposerCalendrier();
}

void TVqChoixPeriode::SetFontLibelle(const QFont& AFont) {
    FPanneauLibelle->setFont(AFont);
    FPanneauSemaines->setFont(AFont);
    DisposerCalendrier();
}

Qt::Alignment TVqChoixPeriode::Alignment() const { return FPanneauLibelle->Alignement; }

void TVqChoixPeriode::SetAlignment(Qt::Alignment AAlignement) {
    FPanneauLibelle->Alignement = AAlignement;
    FPanneauLibelle->update();
}

void TVqChoixPeriode::SetMaskDomaine(const TypeDomaine& ADomaine) {
    if (ADomaine == FMaskDomaine) return;
    FMaskDomaine = ADomaine;
    FPanneauLibelle->update();
    FPanneauSemaines->update();
    FBandeMois->update();
}

void TVqChoixPeriode::SetDomaineCloture(const TypeDomaine& ADomaine) {
    if (ADomaine == FDomaineCloture) return;
    FDomaineCloture = ADomaine;
    FPanneauSemaines->update();
}

void TVqChoixPeriode::SetDebutsPeriodes(const TypeDomaine& ADomaine) {
    if (ADomaine == FDebutsPeriodes && !(ADomaine.EstVide() && FCurseurs.size() > 1)) return;
    FDebutsPeriodes = ADomaine;
    for (TCurseurPeriode* curseur : FCurseurs) delete curseur;
    FCurseurs.clear();
    AjouterCurseur(1);
    // A marker at week 1 already: the domain's week 1 adds none; weeks past the row are ignored.
    for (int semaine = 2; semaine <= 55; ++semaine)
        if (ADomaine.Contient(uint32_t(semaine)) && semaine <= FNombreSemaines) AjouterCurseur(semaine);
    FPanneauSemaines->update();
}

bool TVqChoixPeriode::DecouperPeriodes(TypeDomaine ADomaine) {
    bool valide = false;
    while (!ADomaine.EstVide()) {
        const int a = int(ADomaine.PremiereSemaine());
        int b = a;
        while (ADomaine.Contient(uint32_t(b + 1))) ++b;
        valide = 1 <= a && a <= b && b <= FNombreSemaines;
        if (valide) {
            const int limite = b == FNombreSemaines ? a : b + 1;
            TypeDomaine debuts = FDebutsPeriodes;
            if (limite >= 1 && limite <= 52) debuts.AjouterSemaine(uint32_t(limite));
            SetDebutsPeriodes(debuts);
        }
        ADomaine.EnleverDomaine(Semaines(a, b));
    }
    return valide;
}

TypeDomaine TVqChoixPeriode::DomainePeriode(int N) const {
    if (N < 1 || N > NombrePeriodes()) return {};
    const int debut = FCurseurs[size_t(N - 1)]->Semaine();
    const int fin = N < NombrePeriodes() ? FCurseurs[size_t(N)]->Semaine() - 1 : FNombreSemaines;
    return Semaines(debut, fin);
}

TypeDomaine TVqChoixPeriode::DomaineDeLaSemaine(int ASemaine) const {
    if (ASemaine < 1 || ASemaine > FNombreSemaines) return {};
    TypeDomaine trouve;
    for (int i = 1; i <= NombrePeriodes(); ++i)
        if (DomainePeriode(i).Contient(uint32_t(ASemaine))) trouve = DomainePeriode(i);
    return trouve;
}

TVqChoixPeriode::TEtatPeriode TVqChoixPeriode::EtatPeriode(int N) const {
    if (FMaskDomaine == Semaines(1, FNombreSemaines)) return epNormal;
    const TypeDomaine domaine = DomainePeriode(N);
    return !domaine.EstVide() && domaine <= FMaskDomaine ? epSelectionnee : epNonSelectionnee;
}

bool TVqChoixPeriode::PeriodeHachuree(int N) const {
    const TypeDomaine domaine = DomainePeriode(N);
    return !domaine.EstVide() && domaine <= FDomaineCloture;
}

TColor TVqChoixPeriode::CouleurPeriode(int N) const {
    return SurAccederCouleurPeriode ? SurAccederCouleurPeriode(const_cast<TVqChoixPeriode*>(this), DomainePeriode(N))
                                    : CouleurPeriodeParDefaut(N);
}

QString TVqChoixPeriode::NomPeriode(int N) const {
    const TypeDomaine domaine = DomainePeriode(N);
    return SurAccederNomPeriode ? SurAccederNomPeriode(const_cast<TVqChoixPeriode*>(this), domaine)
                                : QString::fromStdU16String(domaine.ToString());
}

int TVqChoixPeriode::LargeurCellule() const {
    return FNombreSemaines > 0 ? std::max(1, (FPanneauSemaines->width() - 1) / FNombreSemaines) : 1;
}

int TVqChoixPeriode::SemaineSousSouris(int AX) const {
    int semaine = AX / LargeurCellule() + 1;
    if (AX < 0 || semaine < 1) semaine = 1;
    return std::min(semaine, FNombreSemaines);
}

void TVqChoixPeriode::CliquerSemaine(int ASemaine) {
    if (ASemaine < 1 || ASemaine > FNombreSemaines) return;
    TypeDomaine candidat = DomaineDeLaSemaine(ASemaine);
    if (SurSelectionPeriode) SurSelectionPeriode(this, candidat);
    SetMaskDomaine(candidat);
    SetSelectionne(true);
    update();
}

void TVqChoixPeriode::CliquerLibelle() {
    if (FLeftDomaine == 0 || !FSelectionne) return;
    SetSelectionne(false);
    SetMaskDomaine(DomainePlein());
    if (SurSelectionPeriode) SurSelectionPeriode(this, FMaskDomaine);
}

void TVqChoixPeriode::SetLibelle(const QString& ALibelle) {
    FLibelle = ALibelle;
    FPanneauLibelle->Texte = ALibelle;
    FPanneauLibelle->update();
}

void TVqChoixPeriode::SetLeftDomaine(int AValeur) {
    FLeftDomaine = AValeur;
    DisposerCalendrier();
}

void TVqChoixPeriode::SetLargeurBordure(int AValeur) {
    FLargeurBordure = AValeur;
    DisposerCalendrier();
}

void TVqChoixPeriode::SetSelectionne(bool AValeur) {
    FSelectionne = AValeur;
    AppliquerCouleurs();
}

void TVqChoixPeriode::SetCouleurSelection(TColor ACouleur) {
    FCouleurSelection = ACouleur;
    AppliquerCouleurs();
}

void TVqChoixPeriode::SetCouleurNonSelection(TColor ACouleur) {
    FCouleurNonSelection = ACouleur;
    AppliquerCouleurs();
}

void TVqChoixPeriode::AppliquerCouleurs() {
    FPanneauLibelle->Fond = FSelectionne ? FCouleurSelection : FCouleurNonSelection;
    update();
    FPanneauLibelle->update();
    FPanneauSemaines->update();
    FBandeMois->update();
}

void TVqChoixPeriode::DisposerCalendrier() {
    if (FNombreSemaines < 2) return;
    const int largeur = width(), m = FLargeurBordure;
    const int l = FLeftDomaine == -1 ? largeur / 8 : FLeftDomaine;
    int w = largeur;
    if (l != 0) w = largeur - l - ((largeur - l - 1) % FNombreSemaines);
    FPanneauLibelle->setVisible(l != 0);
    if (l != 0) FPanneauLibelle->setGeometry(m, m, std::max(0, largeur - w - m), std::max(0, height() - 2 * m));
    int cellules = w - (l == 0 ? 2 * m : m);
    // The cells fill the panel exactly, with one pixel to spare.
    cellules -= (cellules - 1) % FNombreSemaines;
    const int x = largeur - cellules - m, hauteur = std::max(0, height() - 2 * m);
    FBandeMois->setVisible(FInfosMois);
    if (!FInfosMois) {
        FPanneauSemaines->setGeometry(x, m, std::max(0, cellules), hauteur);
        return;
    }
    const int bande = std::min(hauteur, 3 + QFontMetrics(FBandeMois->font()).height());
    if (FInfosMoisDessus) {
        FBandeMois->setGeometry(x, m, std::max(0, cellules), bande);
        FPanneauSemaines->setGeometry(x, m + bande, std::max(0, cellules), hauteur - bande);
    } else {
        FPanneauSemaines->setGeometry(x, m, std::max(0, cellules), hauteur - bande);
        FBandeMois->setGeometry(x, m + hauteur - bande, std::max(0, cellules), bande);
    }
}

void TVqChoixPeriode::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    DisposerCalendrier();
}

void TVqChoixPeriode::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    if (AEvent->type() == QEvent::EnabledChange) {
        FPanneauLibelle->setEnabled(isEnabled());
        update();
        FBandeMois->update();
    }
}

bool TVqChoixPeriode::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::Show || AEvent->type() == QEvent::Paint) FVqSkinInformations.InitSiNecessaire();
    return QWidget::event(AEvent);
}

// --- TVqChoixPeriodes

TVqChoixPeriodes::TVqChoixPeriodes(QWidget* AParent)
    : TVqCustomPanelArrondi(AParent), TAvecSkinnable(this),
      FLibelle(QString::fromStdU16String(String(RS_VCLChoixPeriodea))), FCouleurSelection(CouleurBoutons) {
    Arrondi().SetRayonCourbure(6);
    Arrondi().SetParentRayonCourbure(false);
    Arrondi().SetParentCoinsArrondis(false);
    Arrondi().SetBordure(true);
    FPanneauLibelle = new TPanneauLibellePeriode(this);
    FPanneauLibelle->Texte = FLibelle;
    FPanneauLibelle->OnClic = [this] { CliquerLibelle(); };
    for (int i = 0; i < 2; ++i) {
        auto* ligne = new TVqChoixPeriode(this);
        FCalendriers[i] = ligne;
        ligne->NumeroCalendrier = i + 1;
        ligne->SetLeftDomaine(0);
        ligne->SetLargeurBordure(0);
        ligne->SetCellHint(true);
        ligne->hide();
        ligne->SurSelectionPeriode = [this, i](TVqChoixPeriode*, TypeDomaine& ADomaine) {
            // One row only shows a selection.
            for (int j = 0; j < FNombreCalendrier; ++j)
                if (j != i) FCalendriers[j]->SetMaskDomaine(TypeDomaine{});
            if (SurSelectionPeriode) SurSelectionPeriode(this, i + 1, ADomaine);
            SetSelectionne(true);
        };
        ligne->SurAccederNomPeriode = [this, i](TVqChoixPeriode*, const TypeDomaine& ADomaine) {
            return SurAccederNomPeriode ? SurAccederNomPeriode(this, i + 1, ADomaine) : QString();
        };
        ligne->SurCelluleMouseMove = [this, i](TVqChoixPeriode*, const TypeDomaine& ADomaine) {
            if (SurCelluleMouseMove) SurCelluleMouseMove(this, i + 1, ADomaine);
        };
        ligne->SurAccederInfoFantome = [this, i](TVqChoixPeriode*, const TypeDomaine& ADomaine) {
            return SurAccederInfoFantome ? SurAccederInfoFantome(this, i + 1, ADomaine) : QString();
        };
        ligne->SurAccederCouleurPeriode = [this, i](TVqChoixPeriode*, const TypeDomaine& ADomaine) {
            return SurAccederCouleurPeriode ? SurAccederCouleurPeriode(this, i + 1, ADomaine) : TColor(0xFFFFFF);
        };
    }
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    resize(500, 70);
    SetSelectionne(false);
}

void TVqChoixPeriodes::AppliquerSkin(TVqbsSkinData* ASkin) {
    if (!ASkin) return;
    const TJeuxCouleurs& jeu = ASkin->SkinJeuxCouleurs();
    Arrondi().GetCouleurBordure().SetCouleur(true, jeu.CouleurFoncee);
    Arrondi().GetCouleurBordure().SetCouleur(false, jeu.CouleurFoncee);
    FCouleurSelection = jeu.CouleurLight;
    for (TVqChoixPeriode* ligne : FCalendriers) ligne->SetCouleurSelection(FCouleurSelection);
    SetSelectionne(FSelectionne);
}

TVqChoixPeriode* TVqChoixPeriodes::Calendrier(int I) const {
    return I >= 1 && I <= FNombreCalendrier ? FCalendriers[I - 1] : nullptr;
}

QWidget* TVqChoixPeriodes::PanneauLibelle() const { return FPanneauLibelle; }

TypeDomaine TVqChoixPeriodes::GetMaskDomaine(int I) const {
    return Calendrier(I) ? Calendrier(I)->MaskDomaine() : TypeDomaine{};
}

void TVqChoixPeriodes::SetMaskDomaine(int I, const TypeDomaine& ADomaine) {
    if (TVqChoixPeriode* c = Calendrier(I)) c->SetMaskDomaine(ADomaine);
}

TypeDomaine TVqChoixPeriodes::GetDomaineCloture(int I) const {
    return Calendrier(I) ? Calendrier(I)->DomaineCloture() : TypeDomaine{};
}

void TVqChoixPeriodes::SetDomaineCloture(int I, const TypeDomaine& ADomaine) {
    if (TVqChoixPeriode* c = Calendrier(I)) c->SetDomaineCloture(ADomaine);
}

bool TVqChoixPeriodes::DecouperCalendrier(int I, const TypeDomaine& ADomaine) {
    TVqChoixPeriode* c = Calendrier(I);
    return c && c->DecouperPeriodes(ADomaine);
}

void TVqChoixPeriodes::ReinitialiserCalendrier(int I) {
    if (TVqChoixPeriode* c = Calendrier(I)) {
        c->ReinitialiserPeriodes();
        c->SetDomaineCloture(TypeDomaine{});
    }
}

bool TVqChoixPeriodes::TexteTientDansDomaine(const QString& ATexte, const TypeDomaine& ADomaine) const {
    const int semaines = FCalendriers[0]->NombreSemaines();
    return semaines > 0 && QFontMetrics(font()).horizontalAdvance(ATexte) <
                               ADomaine.NombreSemaines() * FCalendriers[0]->PanneauSemaines()->width() / semaines;
}

void TVqChoixPeriodes::SetNombreCalendrier(int N) {
    N = std::clamp(N, 0, 2);
    for (int i = FNombreCalendrier; i < N; ++i) {
        FCalendriers[i]->SetCouleurSelection(FCouleurSelection);
        FCalendriers[i]->SetCouleurNonSelection(FCouleurNonSelection);
    }
    FNombreCalendrier = N;
    for (int i = 0; i < 2; ++i) FCalendriers[i]->setVisible(i < N);
    DisposerCalendriers();
}

void TVqChoixPeriodes::SetSelectionne(bool AValeur) {
    FSelectionne = AValeur;
    for (int i = 0; i < FNombreCalendrier; ++i) FCalendriers[i]->SetSelectionne(AValeur);
    const TColor fond = AValeur ? FCouleurSelection : FCouleurNonSelection;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, VersQColor(fond));
    setPalette(palette);
    setAutoFillBackground(true);
    FPanneauLibelle->Fond = fond;
    FPanneauLibelle->Texte = FLeftDomaine != 0 ? FLibelle : QString();
    update();
    FPanneauLibelle->update();
}

void TVqChoixPeriodes::SetNombreSemaines(int AValeur) {
    for (TVqChoixPeriode* ligne : FCalendriers) ligne->SetNombreSemaines(AValeur);
    DisposerCalendriers();
}

void TVqChoixPeriodes::SetPremierJour(TDateTime AJour) {
    for (TVqChoixPeriode* ligne : FCalendriers) ligne->SetPremierJour(AJour);
    DisposerCalendriers();
}

void TVqChoixPeriodes::SetDernierJour(TDateTime AJour) {
    for (TVqChoixPeriode* ligne : FCalendriers) ligne->SetDernierJour(AJour);
    DisposerCalendriers();
}

void TVqChoixPeriodes::SetFontLibelle(const QFont& AFont) {
    FPanneauLibelle->setFont(AFont);
    for (int i = 0; i < FNombreCalendrier; ++i) FCalendriers[i]->SetFontLibelle(AFont);
    DisposerCalendriers();
}

void TVqChoixPeriodes::SetCouleurNonSelection(TColor ACouleur) {
    FCouleurNonSelection = ACouleur;
    for (int i = 0; i < FNombreCalendrier; ++i) FCalendriers[i]->SetCouleurNonSelection(ACouleur);
    SetSelectionne(FSelectionne);
}

void TVqChoixPeriodes::SetCouleurSelection(TColor ACouleur) {
    FCouleurSelection = ACouleur;
    for (int i = 0; i < FNombreCalendrier; ++i) FCalendriers[i]->SetCouleurSelection(ACouleur);
    SetSelectionne(FSelectionne);
}

void TVqChoixPeriodes::SetLibelle(const QString& ALibelle) {
    FLibelle = ALibelle;
    SetSelectionne(FSelectionne);
}

void TVqChoixPeriodes::SetLeftDomaine(int AValeur) {
    FLeftDomaine = AValeur;
    DisposerCalendriers();
    SetSelectionne(FSelectionne);
}

void TVqChoixPeriodes::CliquerLibelle() {
    if (FLeftDomaine == 0 || !FSelectionne) return;
    SetSelectionne(false);
    for (int i = 0; i < FNombreCalendrier; ++i) FCalendriers[i]->SetMaskDomaine(DomainePlein());
    TypeDomaine plein = DomainePlein();
    if (SurSelectionPeriode) SurSelectionPeriode(FPanneauLibelle, 0, plein);
}

void TVqChoixPeriodes::DisposerCalendriers() {
    const int m = FLargeurBordure;
    const int l = FLeftDomaine == -1 ? width() / 8 : FLeftDomaine;
    FPanneauLibelle->setVisible(l != 0 || FNombreCalendrier == 0);
    if (FNombreCalendrier == 0) {
        FPanneauLibelle->setGeometry(m, m, std::max(0, width() - 2 * m), std::max(0, height() - 2 * m));
        return;
    }
    const int n = FNombreCalendrier;
    const int semaines = FCalendriers[0]->NombreSemaines();
    const int h = (height() - m * (n + 1)) / n;
    const int w = width() - l - ((width() - l - 1) % semaines) - (l == 0 ? 2 * m : m);
    for (int i = 1; i <= n; ++i) {
        TVqChoixPeriode* ligne = FCalendriers[i - 1];
        ligne->setGeometry(width() - w - m, i * m + (i - 1) * h, w, h);
        ligne->DisposerCalendrier();
        ligne->move(width() - ligne->width() - m, ligne->y());
    }
    FPanneauLibelle->setGeometry(m, m, std::max(0, width() - FCalendriers[0]->width() - 3 * m), std::max(0, height() - 2 * m));
}

void TVqChoixPeriodes::resizeEvent(QResizeEvent* AEvent) {
    TVqCustomPanelArrondi::resizeEvent(AEvent);
    DisposerCalendriers();
}

bool TVqChoixPeriodes::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::Show || AEvent->type() == QEvent::Paint) FVqSkinInformations.InitSiNecessaire();
    return TVqCustomPanelArrondi::event(AEvent);
}
