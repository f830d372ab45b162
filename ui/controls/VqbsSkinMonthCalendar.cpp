#include "ui/controls/VqbsSkinMonthCalendar.h"

#include "foundation/rtl/FormatSettings.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqCustomPanelArrondi.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

const TObjetSkin& SkinCalendrier() { return TVqbsSkinData::Standard().Objet(QStringLiteral("calendar")); }
int Metrique(const char* AClef) { return SkinCalendrier().Entier(QString::fromLatin1(AClef)); }

double Jour(TDateTime ADate) { return std::trunc(double(ADate)); }

int Annee(TDateTime ADate) {
    int a, m, j;
    DecodeDate(ADate, a, m, j);
    return a;
}

// The rings that mark the selected day and today: rectangles around the cell's centre (left,
// top, right, bottom; right and bottom excluded).
struct TRect4 {
    int L, T, R, B;
};
constexpr TRect4 AnneauCommun[] = {{2, -6, 8, -4},    {7, -5, 11, -3},  {11, -4, 13, -3}, {11, -3, 14, -2},
                                   {12, -2, 14, 3},   {10, 3, 13, 4},   {6, 4, 11, 6},    {-10, 5, 7, 7},
                                   {-12, 4, -9, 6},   {-14, 3, -12, 5}, {-15, 2, -13, 3}, {-16, 1, -14, 2},
                                   {-15, 0, -13, 1},  {-14, -2, -12, 0}, {-12, -3, -10, -1}};
constexpr TRect4 AnneauPlein[] = {{-10, -4, -7, -2}, {-7, -5, -5, -4}, {-5, -6, 2, -5}};
constexpr TRect4 AnneauOuvert[] = {{-10, -4, -8, -2}, {-16, -7, 3, -5}};
// The box in which the rings lie, around the centre.
constexpr int AnneauGauche = -16, AnneauDroite = 14, AnneauHaut = -7, AnneauBas = 7;

// The filled ring: its stroke, then its inside flood-filled from its left, within the box.
void DessinerAnneauPlein(QPainter& ACanvas, int ACx, int ACy, const QColor& ACouleur) {
    const int l = AnneauDroite - AnneauGauche, h = AnneauBas - AnneauHaut;
    std::vector<uint8_t> trace(size_t(l * h), 0);
    const auto marquer = [&](const TRect4& r) {
        ACanvas.fillRect(QRect(ACx + r.L, ACy + r.T, r.R - r.L, r.B - r.T), ACouleur);
        for (int y = r.T; y < r.B; ++y)
            for (int x = r.L; x < r.R; ++x) trace[size_t((y - AnneauHaut) * l + (x - AnneauGauche))] = 1;
    };
    for (const TRect4& r : AnneauCommun) marquer(r);
    for (const TRect4& r : AnneauPlein) marquer(r);
    std::deque<QPoint> file{QPoint(-11 - AnneauGauche, 1 - AnneauHaut)};
    std::vector<QPoint> dedans;
    while (!file.empty()) {
        const QPoint p = file.front();
        file.pop_front();
        if (p.x() < 0 || p.y() < 0 || p.x() >= l || p.y() >= h) return; // not closed: leave it
        uint8_t& c = trace[size_t(p.y() * l + p.x())];
        if (c) continue;
        c = 2;
        dedans.push_back(p);
        file.insert(file.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    for (const QPoint& p : dedans) ACanvas.fillRect(ACx + AnneauGauche + p.x(), ACy + AnneauHaut + p.y(), 1, 1, ACouleur);
}

void DessinerAnneauOuvert(QPainter& ACanvas, int ACx, int ACy, const QColor& ACouleur) {
    for (const TRect4& r : AnneauCommun) ACanvas.fillRect(QRect(ACx + r.L, ACy + r.T, r.R - r.L, r.B - r.T), ACouleur);
    for (const TRect4& r : AnneauOuvert) ACanvas.fillRect(QRect(ACx + r.L, ACy + r.T, r.R - r.L, r.B - r.T), ACouleur);
}

QFont AvecStyle(QFont APolice, TFontStyles AStyles) {
    APolice.setBold(AStyles.Contains(fsBold));
    APolice.setItalic(AStyles.Contains(fsItalic));
    APolice.setUnderline(AStyles.Contains(fsUnderline));
    APolice.setStrikeOut(AStyles.Contains(fsStrikeOut));
    return APolice;
}

} // namespace

// --- TVqbsSkinMonthCalendar

TVqbsSkinMonthCalendar::TVqbsSkinMonthCalendar(QWidget* AOwner)
    : QWidget(AOwner), TAvecSkinnable(this), FDate(DateOf(::Now())), FCouleurs(JeuCouleurs(JeuCouleursDefaut)) {
    setFont(TVqbsSkinData::Standard().GetPolice(0));
    FBandeau = new TVqPanelArrondi(this);
    FBandeau->SetParentRayonCourbure(false);
    FBandeau->SetRayonCourbure(Metrique("bandeRayon"));
    FBandeau->SetParentCoinsArrondis(false);
    FBandeau->SetCoinsArrondis({akBasGauche, akBasDroit});
    FBandeau->setAutoFillBackground(true);
    FChoixMois = new TVqbsSkinComboBox(FBandeau);
    FChoixMois->setMaxVisibleItems(Metrique("moisNombre"));
    FChoixAnnee = new TVqbsSkinSpinEdit(FBandeau);
    FChoixAnnee->setRange(1761, 9999);
    if (auto* saisie = FChoixAnnee->findChild<QLineEdit*>()) saisie->setMaxLength(Metrique("anneeChiffres"));
    QObject::connect(FChoixMois, &QComboBox::currentIndexChanged, FChoixMois, [this] {
        if (!FRafraichissement) MoisChoisi();
    });
    QObject::connect(FChoixAnnee, &QSpinBox::valueChanged, FChoixAnnee, [this] {
        if (!FRafraichissement) AnneeSaisie();
    });
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    QPalette p = FBandeau->palette();
    p.setColor(QPalette::Window, VersQColor(FCouleurs.CouleurFoncee));
    FBandeau->setPalette(p);
    resize(Metrique("largeur"), Metrique("hauteur"));
    DisposerBandeau();
    RafraichirChoix();
}

TVqbsSkinMonthCalendar::~TVqbsSkinMonthCalendar() = default;

void TVqbsSkinMonthCalendar::SetDate(TDate AValue) {
    TDate valeur = AValue;
    if (FDateMin != 0 && valeur < FDateMin) valeur = FDateMin;
    if (FDateMax != 0 && valeur > FDateMax) valeur = FDateMax;
    FDate = valeur;
    RafraichirChoix();
    if (FPersonnalisation) {
        const TDateTime premiere = PremiereCellule();
        FDatesMarquees.clear();
        const TypeStyleDateMarquees defaut{{}, FCouleurs.CouleurFoncee, FCouleurs.CouleurFoncee, 1};
        FPersonnalisation->MarquerDates(FDatesMarquees, defaut, premiere, premiere + 41);
        update();
    }
}

void TVqbsSkinMonthCalendar::SetFirstDayOfWeek(TbsDaysOfWeek AValue) {
    FFirstDayOfWeek = AValue;
    update();
}

void TVqbsSkinMonthCalendar::SetBoldDays(bool AValue) {
    FBoldDays = AValue;
    update();
}

void TVqbsSkinMonthCalendar::SetJoursInterdits(TbsDaysOfWeeks AValue) {
    FJoursInterdits = AValue;
    update();
}

void TVqbsSkinMonthCalendar::SetEncadrerCases(bool AValue) {
    FEncadrerCases = AValue;
    update();
}

void TVqbsSkinMonthCalendar::SetGriserJoursPasses(bool AValue) {
    FGriserJoursPasses = AValue;
    update();
}

// A bound of 0 is "none": the year chooser then keeps its widest range (a bound of year 1899
// would pull the year shown, and the date with it, to 1899).
void TVqbsSkinMonthCalendar::SetDateMinValeur(TDate AValue) {
    if (AValue == FDateMin) return;
    FDateMin = AValue;
    if (AValue > FDate) SetDate(AValue);
    {
        const QSignalBlocker bloque(FChoixAnnee);
        FChoixAnnee->setMinimum(AValue != 0 ? Annee(AValue) : 1761);
    }
    DisposerBandeau();
    RafraichirChoix();
}

void TVqbsSkinMonthCalendar::SetDateMaxValeur(TDate AValue) {
    if (AValue == FDateMax) return;
    FDateMax = AValue;
    if (AValue != 0 && AValue < FDate) SetDate(AValue);
    {
        const QSignalBlocker bloque(FChoixAnnee);
        FChoixAnnee->setMaximum(AValue != 0 ? Annee(AValue) : 9999);
    }
    DisposerBandeau();
    RafraichirChoix();
}

void TVqbsSkinMonthCalendar::SetModeAffichageMoisValeur(TypeModeAffichageMois AValue) {
    if (AValue == FModeAffichageMois) return;
    FModeAffichageMois = AValue;
    DisposerBandeau();
    RafraichirChoix();
}

bool TVqbsSkinMonthCalendar::ModeTousLesMois() const {
    return FModeAffichageMois == MAM_TousEntreMinEtMax && FDateMin != 0 && FDateMax != 0;
}

bool TVqbsSkinMonthCalendar::EstDateInterdite(TDateTime ADate) const {
    if (FDateMin != 0 && ADate < FDateMin) return true;
    if (FDateMax != 0 && ADate > FDateMax) return true;
    if (FJoursInterdits.Contains(TbsDaysOfWeek(DayOfWeek(ADate) - 1))) return true;
    return FDatesInterdites.Contains(TDateTime(Jour(ADate)));
}

void TVqbsSkinMonthCalendar::AjouterDateInterdite(TDateTime ADate) { FDatesInterdites.Add(TDateTime(Jour(ADate))); }

void TVqbsSkinMonthCalendar::AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) {
    for (double d = Jour(ADebut); d <= AFin; d += 1) FDatesInterdites.Add(TDateTime(d));
}

void TVqbsSkinMonthCalendar::AjouterDatesInterdites(std::span<const TDateTime> ADates) {
    for (TDateTime d : ADates) AjouterDateInterdite(d);
}

void TVqbsSkinMonthCalendar::DefinirDatesInterdites(std::span<const TDateTime> ADates) {
    FDatesInterdites = TypeEnsembleDateTime();
    AjouterDatesInterdites(ADates);
}

void TVqbsSkinMonthCalendar::SetPersonnalisation(TPersonnalisationCalendrier APersonnalisation) {
    FPersonnalisation = std::move(APersonnalisation);
    if (!FPersonnalisation) return;
    FPersonnalisation->Personnaliser(*this);
    int l = width(), h = height();
    FPersonnalisation->AjusterAffichage(l, h, FEncadrerCases, FGriserJoursPasses);
    resize(l, h);
    SetDate(FDate);
}

TDateTime TVqbsSkinMonthCalendar::PremiereCellule() const {
    int a, m, j;
    DecodeDate(FDate, a, m, j);
    const TDateTime premier = EncodeDate(a, m, 1);
    // A month that starts on the first day of the week shows the whole week before it.
    int decalage = (DayOfWeek(premier) - 1 - int(FFirstDayOfWeek) + 7) % 7;
    if (decalage == 0) decalage = 7;
    return premier - decalage;
}

void TVqbsSkinMonthCalendar::DisposerBandeau() {
    const int hauteurBande = Metrique("bandeHauteur"), marge = Metrique("choixMarge"), h = Metrique("choixHauteur");
    FBandeau->setGeometry(1, 1, width() - 1, hauteurBande);
    const bool tous = ModeTousLesMois();
    FChoixMois->setGeometry(marge, hauteurBande / 2 - h / 2, Metrique(tous ? "moisLargeurLongue" : "moisLargeur"), h);
    FChoixAnnee->setVisible(!tous);
    FChoixAnnee->setGeometry(FChoixMois->x() + FChoixMois->width() + marge, hauteurBande / 2 - h / 2,
                             Metrique("anneeLargeur"), h);
}

bool TVqbsSkinMonthCalendar::ConstruireListeMois(TDate ADate) {
    const TFormatSettings& format = FormatSettings();
    std::vector<TDateTime> premiers;
    QStringList libelles;
    if (ModeTousLesMois()) {
        int a, m, j, aFin, mFin;
        DecodeDate(FDateMin, a, m, j);
        DecodeDate(FDateMax, aFin, mFin, j);
        while (a < aFin || (a == aFin && m <= mFin)) {
            premiers.push_back(EncodeDate(a, m, 1));
            libelles << QTexte(format.LongMonthNames[size_t(m - 1)]) + QLatin1Char(' ') + QString::number(a);
            if (++m > 12) m = 1, ++a;
        }
    } else {
        const int a = Annee(ADate);
        int debut = 1, fin = 12, j, x;
        if (FDateMin != 0 && Annee(FDateMin) == a) DecodeDate(FDateMin, x, debut, j);
        if (FDateMax != 0 && Annee(FDateMax) == a) DecodeDate(FDateMax, x, fin, j);
        for (int m = debut; m <= fin; ++m) {
            premiers.push_back(EncodeDate(a, m, 1));
            libelles << QTexte(format.LongMonthNames[size_t(m - 1)]);
        }
    }
    // A list that only grew shorter or longer changed too: the chooser must follow it.
    bool change = premiers.size() != FMois.size();
    FMois.resize(premiers.size());
    for (size_t i = 0; i < premiers.size(); ++i)
        if (FMois[i].Mois != premiers[i]) {
            FMois[i].Mois = premiers[i];
            change = true;
        }
    if (!change) return false;
    ViderComboBox(*FChoixMois);
    FChoixMois->addItems(libelles);
    return true;
}

void TVqbsSkinMonthCalendar::RafraichirChoix() {
    FRafraichissement = true;
    bool change;
    {
        const QSignalBlocker bloqueAnnee(FChoixAnnee);
        const QSignalBlocker bloqueMois(FChoixMois);
        FChoixAnnee->setValue(Annee(FDate));
        change = ConstruireListeMois(FDate);
        int a, m, j;
        DecodeDate(FDate, a, m, j);
        int trouve = -1;
        for (size_t i = 0; i < FMois.size(); ++i) {
            int ai, mi;
            DecodeDate(FMois[i].Mois, ai, mi, j);
            if (ai == a && mi == m) trouve = int(i);
        }
        if (trouve < 0 && !FMois.empty()) {
            int a0, m0;
            DecodeDate(FMois[0].Mois, a0, m0, j);
            trouve = (a0 < a || m >= m0) ? int(FMois.size()) - 1 : 0;
        }
        FChoixMois->setCurrentIndex(trouve);
    }
    FRafraichissement = false;
    if (change) MoisChoisi();
    update();
}

void TVqbsSkinMonthCalendar::MoisChoisi() {
    const int i = FChoixMois->currentIndex();
    if (i < 0 || size_t(i) >= FMois.size()) return;
    int a, m, j, ad, md;
    DecodeDate(FMois[size_t(i)].Mois, a, m, j);
    DecodeDate(FDate, ad, md, j);
    if (a == ad && m == md) return;
    DecalerDate(a - ad, m - md);
    if (OnClick) OnClick(this);
}

void TVqbsSkinMonthCalendar::AnneeSaisie() {
    const int v = FChoixAnnee->value();
    if (v < 1761 || v > 9999 || v == Annee(FDate)) return;
    DecalerDate(v - Annee(FDate), 0);
    if (OnClick) OnClick(this);
}

void TVqbsSkinMonthCalendar::DecalerDate(int AAnnees, int AMois) {
    int a, m, j;
    DecodeDate(FDate, a, m, j);
    a += AAnnees;
    m += AMois;
    if (m <= 0 || m > 12) m = 1;
    j = std::min(j, DaysInAMonth(a, m));
    SetDate(EncodeDate(a, m, j));
}

void TVqbsSkinMonthCalendar::AppliquerSkin(TVqbsSkinData* ASkin) {
    FChoixMois->SetVqSkinData(ASkin);
    FChoixAnnee->SetVqSkinData(ASkin);
    FCouleurs = ASkin->SkinJeuxCouleurs();
    QPalette p = FBandeau->palette();
    p.setColor(QPalette::Window, VersQColor(FCouleurs.CouleurFoncee));
    FBandeau->setPalette(p);
    update();
}

void TVqbsSkinMonthCalendar::showEvent(QShowEvent* AEvent) {
    FVqSkinInformations.InitSiNecessaire();
    QWidget::showEvent(AEvent);
}

void TVqbsSkinMonthCalendar::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    DisposerBandeau();
    FDispositionCalculee = false;
}

QRect TVqbsSkinMonthCalendar::ZoneGrille() const { return rect().adjusted(1, 1, -1, -1); }

void TVqbsSkinMonthCalendar::CalculerDisposition(const QFontMetrics& AMesure) {
    const QRect r = ZoneGrille();
    FLargeurCellule = (r.width() - 4) / 7;
    const int y0 = FBandeau->height() + r.top() + 8;
    FYLigne = AMesure.height() + y0 + 1;
    FHauteurLigne = (r.y() + r.height() - FYLigne - 4) / 6;
    FDispositionCalculee = true;
}

void TVqbsSkinMonthCalendar::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0) return;
    FVqSkinInformations.InitSiNecessaire();
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FCouleurs.CouleurLight));
    p.setPen(VersQColor(FCouleurs.CouleurMoyen1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    DessinerGrille(p);
}

void TVqbsSkinMonthCalendar::DessinerGrille(QPainter& ACanvas) {
    const QRect r = ZoneGrille();
    const int gauche = r.x(), droite = r.x() + r.width();
    ACanvas.fillRect(r, VersQColor(FCouleurs.CouleurLight));
    QFont police = font();
    police.setBold(false);
    ACanvas.setFont(police);
    const QFontMetrics mesure(police);
    CalculerDisposition(mesure);
    const int cw = FLargeurCellule, rh = FHauteurLigne;
    const int y0 = FBandeau->height() + r.top() + 8;
    const TFormatSettings& format = FormatSettings();
    int x = gauche + 2;
    for (int c = 0; c < 7; ++c) {
        const int k = (int(FFirstDayOfWeek) + c) % 7;
        ACanvas.setPen(FJoursInterdits.Contains(TbsDaysOfWeek(k)) ? VersQColor(FCouleurs.CouleurLegere) : QColor(Qt::black));
        ACanvas.drawText(QRect(x, y0, cw, mesure.height()), Qt::AlignHCenter | Qt::AlignTop,
                         QTexte(format.ShortDayNames[size_t(k)]));
        x += cw;
    }
    ACanvas.fillRect(gauche + 1, FYLigne, droite - gauche - 2, 1, VersQColor(FCouleurs.CouleurFoncee));

    police.setBold(FBoldDays);
    QFont policeCourante = police;
    const QColor surbrillance = palette().color(QPalette::Highlight);
    const double aujourdhui = Jour(::Now()), maintenant = ::Now();
    double d = PremiereCellule();
    int yb = FYLigne + rh + 3;
    for (int ligne = 0; ligne < 6; ++ligne, yb += rh) {
        x = gauche + 2;
        for (int c = 0; c < 7; ++c, x += cw, d += 1) {
            int ad, md, jd;
            DecodeDate(d, ad, md, jd);
            const QRect fond(x + 1, yb - rh - 1, cw + 1, rh + 1);
            if (FGriserJoursPasses && maintenant > d)
                ACanvas.fillRect(fond, VersQColor(FCouleurs.CouleurLegere));
            else if (FEncadrerCases) {
                ACanvas.setPen(VersQColor(JeuCouleurs(JeuCouleursDefaut).CouleurLight));
                ACanvas.setBrush(Qt::NoBrush);
                ACanvas.drawRect(fond.adjusted(0, 0, -1, -1));
            }
            const TStyleCellule style = StyleCellule(d);
            const int cx = x + cw / 2, cy = yb - rh / 2;
            if (style.Cadre) {
                QPen stylo(VersQColor(style.CouleurCadre));
                stylo.setWidth(std::max<int>(1, style.LargeurCadre));
                ACanvas.setPen(stylo);
                ACanvas.setBrush(Qt::NoBrush);
                const int m = SkinCalendrier().Entier(QStringLiteral("marque"));
                ACanvas.drawRect(cx - m, cy - m, 2 * m - 1, 2 * m - 1);
            }
            if (!style.StyleHerite) policeCourante = AvecStyle(police, style.Styles);
            const int s = SkinCalendrier().Entier(QStringLiteral("selection"));
            if (style.Fond == TStyleCellule::Carre)
                ACanvas.fillRect(QRect(cx - s, cy - s, 2 * s, 2 * s), surbrillance);
            else if (style.Fond == TStyleCellule::AnneauPlein)
                DessinerAnneauPlein(ACanvas, cx, cy, surbrillance);
            const QColor couleurTexte = VersQColor(style.Texte);
            ACanvas.setFont(policeCourante);
            ACanvas.setPen(couleurTexte);
            ACanvas.drawText(QRect(cx - cw, cy - rh, 2 * cw, 2 * rh), Qt::AlignCenter, QString::number(jd));
            if (!FGriserJoursPasses && d == aujourdhui)
                DessinerAnneauOuvert(ACanvas, cx, cy, VersQColor(FCouleurs.CouleurFoncee));
        }
    }
}

TStyleCellule TVqbsSkinMonthCalendar::StyleCellule(TDateTime ADate) const {
    TStyleCellule style;
    const double d = Jour(ADate);
    const auto marque = FDatesMarquees.find(d);
    const bool marquee = marque != FDatesMarquees.end();
    style.Interdite = EstDateInterdite(d);
    if (!style.Interdite && marquee) {
        style.Cadre = true;
        style.CouleurCadre = marque->second.CouleurBordure;
        style.LargeurCadre = marque->second.LargeurBordure;
    }
    int a, mois, j, ad, md;
    DecodeDate(FDate, a, mois, j);
    DecodeDate(d, ad, md, j);
    if (d != Jour(FDate) || style.Interdite) {
        if (style.Interdite) {
            style.Texte = FCouleurs.CouleurClaire;
            style.Styles = {fsItalic};
        } else if (marquee) {
            style.Texte = marque->second.FontCouleur;
            style.Styles = marque->second.FontStyles;
        } else if (md == mois) {
            style.Texte = FCouleurs.CouleurFoncee;
        } else {
            style.Texte = FCouleurs.CouleurMoyen2;
            style.Styles = {fsItalic};
        }
    } else {
        style.Texte = clWhite;
        style.StyleHerite = true;
        style.Fond = FDatesMarquees.empty() ? TStyleCellule::AnneauPlein : TStyleCellule::Carre;
    }
    return style;
}

QPoint TVqbsSkinMonthCalendar::CentreCellule(TDateTime ADate) {
    const int n = int(Jour(ADate) - double(PremiereCellule()));
    if (n < 0 || n >= 42) return {-1, -1};
    if (!FDispositionCalculee) {
        QFont police = font();
        police.setBold(false);
        CalculerDisposition(QFontMetrics(police));
    }
    const QRect r = ZoneGrille();
    return {r.x() + 2 + (n % 7) * FLargeurCellule + FLargeurCellule / 2,
            FYLigne + FHauteurLigne + 3 + (n / 7) * FHauteurLigne - FHauteurLigne / 2};
}

TDateTime TVqbsSkinMonthCalendar::DateALaPosition(const QPoint& APoint) {
    const QRect r = ZoneGrille();
    if (!r.contains(APoint)) return 0;
    if (!FDispositionCalculee) {
        QFont police = font();
        police.setBold(false);
        CalculerDisposition(QFontMetrics(police));
    }
    double d = PremiereCellule();
    int yb = FYLigne + FHauteurLigne + 3;
    for (int ligne = 0; ligne < 6; ++ligne, yb += FHauteurLigne) {
        int x = r.x() + 1;
        for (int c = 0; c < 7; ++c, x += FLargeurCellule, d += 1)
            if (QRect(x, yb - FHauteurLigne, FLargeurCellule, FHauteurLigne).contains(APoint)) return d;
    }
    return 0;
}

void TVqbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* AEvent) {
    QWidget::mouseReleaseEvent(AEvent);
    if (AEvent->button() != Qt::LeftButton) return;
    const TDateTime d = DateALaPosition(AEvent->position().toPoint());
    if (d == 0 || EstDateInterdite(d)) return;
    SetDate(d);
    if (OnNumberClick) OnNumberClick(this);
}

// --- TVqbsSkinPopupMonthCalendar

TVqbsSkinPopupMonthCalendar::TVqbsSkinPopupMonthCalendar(QWidget* AOwner)
    : TVqbsSkinMonthCalendar(AOwner), TAvecArrondi(this) {
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    for (QWidget* enfant : findChildren<QWidget*>()) enfant->setFocusPolicy(Qt::NoFocus);
    FArrondi.SetRayonCourbure(SkinCalendrier().Entier(QStringLiteral("popupRayon")));
    FArrondi.SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(uint32_t(SkinCalendrier().Entier(QStringLiteral("popupBordure"))));
    FArrondi.SetMAJRegion(true);
    FArrondi.GetCouleurBordure().SetCouleur(true, Couleurs().CouleurFoncee);
    FArrondi.GetCouleurBordure().SetCouleur(false, Couleurs().CouleurFoncee);
}

TVqbsSkinPopupMonthCalendar::~TVqbsSkinPopupMonthCalendar() {
    if (FFiltre) qApp->removeEventFilter(this);
}

void TVqbsSkinPopupMonthCalendar::AppliquerSkin(TVqbsSkinData* ASkin) {
    TVqbsSkinMonthCalendar::AppliquerSkin(ASkin);
    FArrondi.GetCouleurBordure().SetCouleur(true, Couleurs().CouleurFoncee);
    FArrondi.GetCouleurBordure().SetCouleur(false, Couleurs().CouleurFoncee);
}

void TVqbsSkinPopupMonthCalendar::Ouvrir(const QRect& AGlobalAncre) {
    QPoint position = AGlobalAncre.bottomLeft() + QPoint(0, 1);
    if (const QScreen* ecran = QApplication::screenAt(AGlobalAncre.center())) {
        const QRect dispo = ecran->availableGeometry();
        if (position.y() + height() > dispo.bottom()) position.setY(AGlobalAncre.top() - height());
        position.setX(std::clamp(position.x(), dispo.left(), std::max(dispo.left(), dispo.right() - width())));
    }
    move(position);
    if (!FFiltre) {
        qApp->installEventFilter(this);
        FFiltre = true;
    }
    show();
}

void TVqbsSkinPopupMonthCalendar::ActivationQuittee() {
    if (isVisible() && !geometry().contains(QCursor::pos())) hide();
}

void TVqbsSkinPopupMonthCalendar::hideEvent(QHideEvent* AEvent) {
    if (FFiltre) {
        qApp->removeEventFilter(this);
        FFiltre = false;
    }
    TVqbsSkinMonthCalendar::hideEvent(AEvent);
}

bool TVqbsSkinPopupMonthCalendar::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if ((AEvent->type() == QEvent::WindowDeactivate || AEvent->type() == QEvent::ApplicationDeactivate) &&
        AObjet != this && (AObjet == qApp || (AObjet->isWidgetType() && static_cast<QWidget*>(AObjet)->isWindow())))
        ActivationQuittee();
    return false;
}

void TVqbsSkinPopupMonthCalendar::keyPressEvent(QKeyEvent* AEvent) {
    // The pop-up holds no focus: what is typed goes on to the edit below it.
    if (AEvent->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    if (QWidget* cible = parentWidget()) {
        QKeyEvent copie(AEvent->type(), AEvent->key(), AEvent->modifiers(), AEvent->text(), AEvent->isAutoRepeat(),
                        ushort(AEvent->count()));
        QApplication::sendEvent(cible, &copie);
        return;
    }
    TVqbsSkinMonthCalendar::keyPressEvent(AEvent);
}

void TVqbsSkinPopupMonthCalendar::resizeEvent(QResizeEvent* AEvent) {
    TVqbsSkinMonthCalendar::resizeEvent(AEvent);
    FArrondi.SetMAJRegion(true);
}

void TVqbsSkinPopupMonthCalendar::paintEvent(QPaintEvent* AEvent) {
    TVqbsSkinMonthCalendar::paintEvent(AEvent);
    QPainter p(this);
    FArrondi.AppliquerArrondis(true, p, FRegion, rect(), true);
}

// --- TVqbsSkinDateEdit

namespace {

// The short-date text of 31 December 9999 tells which part is the day, the month and the year.
struct TModeleDate {
    int Jour = 0, Mois = 1, Annee = 2;
    int AnneeMax = 9999;
    bool MoisEnLettres = false;
    bool Numerique = true;
};

TModeleDate ModeleDate() {
    TModeleDate modele;
    const QString texte = QTexte(FormatDateTime(FormatSettings().ShortDateFormat, EncodeDate(9999, 12, 31)));
    const QStringList parties = texte.split(QChar(FormatSettings().DateSeparator));
    for (int i = 0; i < parties.size() && i < 3; ++i) {
        const QString partie = parties[i].trimmed();
        bool chiffres = !partie.isEmpty();
        for (QChar c : partie) chiffres &= c.isDigit();
        if (!chiffres) {
            modele.Mois = i;
            modele.MoisEnLettres = true;
            modele.Numerique = false;
        } else if (partie == u"12") {
            modele.Mois = i;
        } else if (partie == u"31") {
            modele.Jour = i;
        } else {
            modele.Annee = i;
            modele.AnneeMax = partie.toInt();
        }
    }
    return modele;
}

bool Chiffres(const QString& AText) {
    if (AText.isEmpty()) return false;
    for (QChar c : AText)
        if (!c.isDigit()) return false;
    return true;
}

} // namespace

TVqbsSkinDateEdit::TVqbsSkinDateEdit(QWidget* AParent) : TControleSkinne(u"edit", 0, AParent) {
    resize(width(), TVqbsSkinData::Standard().Objet(QStringLiteral("edit")).Entier(QStringLiteral("hauteur")));
    QString masque;
    const QChar sep(FormatSettings().DateSeparator);
    for (QChar c : QTexte(FormatSettings().ShortDateFormat))
        masque += (c == sep) ? QString(sep) : QStringLiteral("9");
    setInputMask(masque + QStringLiteral("; "));
    FCalendrier = new TVqbsSkinPopupMonthCalendar(this);
    FCalendrier->hide();
    FCalendrier->OnNumberClick = [this](TVqbsSkinMonthCalendar* ACalendrier) {
        SetDate(ACalendrier->Date());
        FermerCalendrier();
    };
    auto* bouton = new QToolButton(this);
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setCursor(Qt::ArrowCursor);
    bouton->setArrowType(Qt::DownArrow);
    bouton->setAutoRaise(true);
    QObject::connect(bouton, &QToolButton::clicked, this, [this] {
        if (CalendrierOuvert())
            FermerCalendrier();
        else
            OuvrirCalendrier();
    });
    FBouton = bouton;
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (!FSansEvenement && OnChange) OnChange(this);
    });
}

TVqbsSkinDateEdit::~TVqbsSkinDateEdit() = default;

void TVqbsSkinDateEdit::resizeEvent(QResizeEvent* AEvent) {
    TControleSkinne::resizeEvent(AEvent);
    const int l = SkinCalendrier().Entier(QStringLiteral("boutonLargeur"));
    FBouton->setGeometry(width() - l - 1, 1, l, height() - 2);
    setTextMargins(0, 0, l, 0);
}

void TVqbsSkinDateEdit::changeEvent(QEvent* AEvent) {
    TControleSkinne::changeEvent(AEvent);
    if (AEvent->type() == QEvent::EnabledChange) {
        FBouton->setEnabled(isEnabled());
        MettreAJourRegion();
    }
}

TDate TVqbsSkinDateEdit::Date() const {
    TDateTime d;
    if (!hasAcceptableInput()) return 0;
    return TryStrToDate(text().toStdU16String(), d) ? TDate(d) : TDate(0);
}

void TVqbsSkinDateEdit::SetDate(TDate ADate) {
    setText(ADate == 0 ? QString() : QTexte(FormatDateTime(FormatSettings().ShortDateFormat, ADate)));
}

void TVqbsSkinDateEdit::SetDateSansEvenement(TDateTime ADate) {
    FSansEvenement = true;
    try {
        SetDate(ADate);
    } catch (...) {
        FSansEvenement = false;
        throw;
    }
    FSansEvenement = false;
}

void TVqbsSkinDateEdit::SetJoursInterdits(TbsDaysOfWeeks AValue) {
    FJoursInterdits = AValue;
    FCalendrier->SetJoursInterdits(AValue);
}

void TVqbsSkinDateEdit::SetMinDate(TDate AValue) {
    FMinDate = AValue;
    FCalendrier->SetDateMinValeur(AValue);
}

void TVqbsSkinDateEdit::SetMaxDate(TDate AValue) {
    FMaxDate = AValue;
    FCalendrier->SetDateMaxValeur(AValue);
}

void TVqbsSkinDateEdit::SetPersonnalisation(TPersonnalisationCalendrier APersonnalisation) {
    FPersonnalisation = std::move(APersonnalisation);
    if (FPersonnalisation) FPersonnalisation->Personnaliser(*this);
    FCalendrier->SetPersonnalisation(FPersonnalisation);
}

bool TVqbsSkinDateEdit::EstDateInterdite(TDateTime ADate) const {
    if (FMinDate != 0 && ADate < FMinDate) return true;
    if (FMaxDate != 0 && ADate > FMaxDate) return true;
    if (FJoursInterdits.Contains(TbsDaysOfWeek(DayOfWeek(ADate) - 1))) return true;
    return FCalendrier && FCalendrier->DatesInterdites().Contains(TDateTime(Jour(ADate)));
}

void TVqbsSkinDateEdit::AjouterDateInterdite(TDateTime ADate) { FCalendrier->AjouterDateInterdite(ADate); }
void TVqbsSkinDateEdit::AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) {
    FCalendrier->AjouterPeriodeInterdite(ADebut, AFin);
}
void TVqbsSkinDateEdit::AjouterDatesInterdites(std::span<const TDateTime> ADates) {
    FCalendrier->AjouterDatesInterdites(ADates);
}
void TVqbsSkinDateEdit::DefinirDatesInterdites(std::span<const TDateTime> ADates) {
    FCalendrier->DefinirDatesInterdites(ADates);
}
void TVqbsSkinDateEdit::SetModeAffichageMois(TypeModeAffichageMois AMode) { FCalendrier->SetModeAffichageMoisValeur(AMode); }
void TVqbsSkinDateEdit::AjouterJourInterdit(TbsDaysOfWeek AJour) {
    FJoursInterdits.Include(AJour);
    FCalendrier->AjouterJourInterdit(AJour);
}

bool TVqbsSkinDateEdit::EstTexteAcceptable(const QString& ATexte) const {
    const TModeleDate modele = ModeleDate();
    const QChar sep(FormatSettings().DateSeparator);
    bool numerique = true;
    for (QChar c : ATexte) numerique &= c.isDigit() || c == u' ' || c == sep;
    if (numerique != modele.Numerique) return false;
    QString compact = ATexte;
    const bool incomplet = compact.contains(u' ');
    compact.remove(u' ');
    const QStringList parties = compact.split(sep);
    const auto partie = [&](int i) { return i < parties.size() ? parties[i] : QString(); };
    // A part still being typed is judged by what it holds so far: nothing yet, or a start
    // that the part's rule takes.
    const auto vide = [&](int i) { return partie(i).isEmpty(); };
    const QString a = partie(modele.Annee), m = partie(modele.Mois), j = partie(modele.Jour);
    const bool anneeOk = Chiffres(a) && a.toInt() > 0 && a.toInt() <= modele.AnneeMax;
    const bool moisOk = modele.MoisEnLettres ||
                        (m.size() == 1 ? m[0].isDigit() && m[0] < u'2' : Chiffres(m) && m.toInt() >= 1 && m.toInt() <= 12);
    const bool jourOk = j.size() == 1 ? j[0].isDigit() && j[0] < u'4' : Chiffres(j) && j.toInt() >= 1 && j.toInt() <= 31;
    if (incomplet)
        return (anneeOk || vide(modele.Annee)) && (moisOk || vide(modele.Mois)) && (jourOk || vide(modele.Jour));
    if (!anneeOk || !moisOk || !jourOk) return false;
    TDateTime d;
    if (!TryStrToDate(ATexte.toStdU16String(), d)) return false;
    int ad, md, jd;
    DecodeDate(d, ad, md, jd);
    if (jd != j.toInt() || (!modele.MoisEnLettres && md != m.toInt())) return false;
    return !EstDateInterdite(d);
}

void TVqbsSkinDateEdit::keyPressEvent(QKeyEvent* AEvent) {
    if ((AEvent->key() == Qt::Key_Down && (AEvent->modifiers() & Qt::AltModifier)) || AEvent->key() == Qt::Key_F4) {
        OuvrirCalendrier();
        return;
    }
    if (AEvent->key() == Qt::Key_Escape && CalendrierOuvert()) {
        FermerCalendrier();
        return;
    }
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter || AEvent->key() == Qt::Key_Backspace ||
        AEvent->text().isEmpty()) {
        TControleSkinne::keyPressEvent(AEvent);
        return;
    }
    // The key is tried, and taken back when the text it leaves is not acceptable.
    const QString avant = displayText();
    const int curseur = cursorPosition();
    FSansEvenement = true;
    TControleSkinne::keyPressEvent(AEvent);
    const bool accepte = EstTexteAcceptable(displayText());
    if (!accepte) {
        setText(avant);
        setCursorPosition(curseur);
    }
    FSansEvenement = false;
    if (accepte && displayText() != avant && OnChange) OnChange(this);
}

void TVqbsSkinDateEdit::OuvrirCalendrier() {
    if (const TDate d = Date(); d != 0) FCalendrier->SetDate(d);
    if (TVqbsSkinData* skin = GetVqSkinData()) FCalendrier->SetVqSkinData(skin);
    FCalendrier->Ouvrir(QRect(mapToGlobal(QPoint(0, 0)), size()));
}

void TVqbsSkinDateEdit::FermerCalendrier() { FCalendrier->hide(); }

bool TVqbsSkinDateEdit::CalendrierOuvert() const { return FCalendrier->isVisible(); }
