#include "ui/controls/VqChoixPeriode.h"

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

bool Sombre(const QColor& ACouleur) { return ACouleur.red() * 299 + ACouleur.green() * 587 + ACouleur.blue() * 114 < 128000; }

// A text drawn as large as fits between two sizes, left-aligned and narrowed when it never fits.
void DessinerTexteAjuste(QPainter& APeintre, QRect ARect, const QString& ATexte, int AMin, int AMax) {
    QFont police = APeintre.font();
    auto tient = [&](const QFont& AFont) {
        const QFontMetrics m(AFont);
        return m.horizontalAdvance(ATexte) + 4 <= ARect.width() && m.height() + 4 <= ARect.height();
    };
    int taille = police.pointSize() > 0 ? police.pointSize() : 8;
    while (taille < AMax) {
        QFont essai = police;
        essai.setPointSize(taille + 1);
        if (!tient(essai)) break;
        ++taille;
    }
    while (taille > AMin) {
        QFont essai = police;
        essai.setPointSize(taille);
        if (tient(essai)) break;
        --taille;
    }
    police.setPointSize(taille);
    APeintre.setFont(police);
    int format = Qt::AlignVCenter | Qt::TextSingleLine | Qt::AlignHCenter;
    if (QFontMetrics(police).horizontalAdvance(ATexte) + 4 > ARect.width() + 1) {
        ARect.adjust(3, 0, -3, 0);
        format = Qt::AlignVCenter | Qt::TextSingleLine | Qt::AlignLeft;
    }
    APeintre.drawText(ARect, format, ATexte);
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
    std::function<void()> OnClic;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), VersQColor(Fond));
        p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : palette().color(QPalette::Dark));
        p.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, Texte);
    }
    void mousePressEvent(QMouseEvent*) override {
        if (OnClic) OnClic();
    }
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
        for (int i = 1; i <= n; ++i) {
            const TypeDomaine domaine = FLigne->DomainePeriode(i);
            if (domaine.EstVide()) continue;
            const int premiere = int(domaine.PremiereSemaine()), derniere = int(domaine.DerniereSemaine());
            int droite = derniere * cw + 1;
            if (i < n) --droite;
            const QRect r(QPoint((premiere - 1) * cw + 1, 0), QPoint(droite, height() - 1));
            const QColor couleur = VersQColor(FLigne->CouleurPeriode(i));
            const TVqChoixPeriode::TEtatPeriode etat = FLigne->EtatPeriode(i);
            QFont police = font();
            police.setBold(etat == TVqChoixPeriode::epSelectionnee);
            p.setFont(police);
            p.setRenderHint(QPainter::Antialiasing, false);
            QColor texte;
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
                texte = Sombre(fond) ? Qt::white : Qt::black;
            } else {
                p.setBrush(couleur);
                p.setPen(couleur);
                p.drawRoundedRect(r, 3, 3);
                texte = Sombre(couleur) ? Qt::white : Qt::black;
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
            DessinerTexteAjuste(p, r, FLigne->NomPeriode(i), 8, 20);
        }
    }
    void mousePressEvent(QMouseEvent* AEvent) override {
        FLigne->CliquerSemaine(FLigne->SemaineSousSouris(int(AEvent->position().x())));
    }
    void mouseReleaseEvent(QMouseEvent*) override { SemaineSurvolee = -1; }
    void mouseMoveEvent(QMouseEvent* AEvent) override {
        const int semaine = FLigne->SemaineSousSouris(int(AEvent->position().x()));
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
    void leaveEvent(QEvent*) override { SemaineSurvolee = -1; }

private:
    TVqChoixPeriode* FLigne;
};

// --- TVqChoixPeriode

TVqChoixPeriode::TVqChoixPeriode(QWidget* AParent)
    : QWidget(AParent), TAvecSkinnable(this), FLibelle(QString::fromStdU16String(String(RS_VCLChoixPeriodea))),
      FCouleurSelection(CouleurBoutons), FJeu(JeuCouleurs(JeuCouleursDefaut)) {
    FPanneauLibelle = new TPanneauLibellePeriode(this);
    FPanneauLibelle->Texte = FLibelle;
    FPanneauLibelle->OnClic = [this] { CliquerLibelle(); };
    FPanneauSemaines = new TCustomPanelPeriode(this);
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

void TVqChoixPeriode::SetNombreSemaines(int AValeur) {
    if (AValeur <= 0 || AValeur == FNombreSemaines) return;
    FNombreSemaines = AValeur;
    DisposerCalendrier();
    update();
}

void TVqChoixPeriode::SetMaskDomaine(const TypeDomaine& ADomaine) {
    if (ADomaine == FMaskDomaine) return;
    FMaskDomaine = ADomaine;
    FPanneauLibelle->update();
    FPanneauSemaines->update();
}

void TVqChoixPeriode::SetDomaineCloture(const TypeDomaine& ADomaine) {
    if (ADomaine == FDomaineCloture) return;
    FDomaineCloture = ADomaine;
    FPanneauSemaines->update();
}

void TVqChoixPeriode::SetDebutsPeriodes(const TypeDomaine& ADomaine) {
    if (ADomaine == FDebutsPeriodes && !(ADomaine.EstVide() && FDebuts.size() > 1)) return;
    FDebutsPeriodes = ADomaine;
    FDebuts = {1};
    // A marker at week 1 already: the domain's week 1 adds none; weeks past the row are ignored.
    for (int semaine = 2; semaine <= 55; ++semaine)
        if (ADomaine.Contient(uint32_t(semaine)) && semaine <= FNombreSemaines) FDebuts.push_back(semaine);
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
    const int debut = FDebuts[size_t(N - 1)];
    const int fin = N < NombrePeriodes() ? FDebuts[size_t(N)] - 1 : FNombreSemaines;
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
    FPanneauSemaines->setGeometry(largeur - cellules - m, m, std::max(0, cellules), std::max(0, height() - 2 * m));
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
