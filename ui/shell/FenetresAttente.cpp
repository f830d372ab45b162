#include "ui/shell/FenetresAttente.h"

#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/formes/VqEcranPatience.h"

#include <QApplication>
#include <QDateTime>

#include <algorithm>

TLX_CLASS_IMPL(TVqSkinPatience)

TVqSkinPatience::TVqSkinPatience(const QString& ATexte, TypeOptionsPatience AOptions, TVqbsSkinData* ASkin)
    : TObjetInterfacable(true),
      FFiche(CreerFichePatience(ASkin ? ASkin : &TVqbsSkinData::Standard(), QStringLiteral("Veuillez patienter."),
                                ATexte, true, AOptions & OP_Interruptible, AOptions & OP_InfoProgression, false)),
      FOptions(AOptions) {
    Horloge = [] { return uint32_t(QDateTime::currentMSecsSinceEpoch()); };
    // The window times its own refreshes: the screen's never pump.
    FFiche->IntervalleRafraichissement = 0;
    if (FOptions & OP_Decompte) FValeur = FValeurMax;
    AppliquerOptions();
    AfficherProgression();
}

TVqSkinPatience::~TVqSkinPatience() {
    delete FFiche;
}

bool TVqSkinPatience::Interrompu() const {
    return FFiche->Interrompu() && FFiche->isVisible();
}

void TVqSkinPatience::SetTexte(const QString& ATexte) {
    FFiche->SetTexte(ATexte);
    FFiche->AjusterTaille();
    FFiche->repaint();
}

void TVqSkinPatience::SetTexteInfoProgression(const QString& ATexte) {
    if (ATexte == FInfo) return;
    FInfo = ATexte;
    if (FOptions & OP_InfoProgression) FFiche->AjouterTrace(ATexte + QStringLiteral("\r\n"));
    FFiche->repaint();
}

void TVqSkinPatience::AppliquerOptions() {
    QWidget* jauge = FFiche->PanelGauge();
    jauge->setVisible(true);
    if (FOptions & OP_JaugeInfinie) FFiche->ProgressBar()->setRange(0, 0);
    else FFiche->ProgressBar()->setRange(0, 100);
    FFiche->PanelPourcent()->setVisible(!(FOptions & OP_JaugeInfinie) && (FOptions & (OP_Pourcentage | OP_TexteProgression)));
    FFiche->PanelTrace()->setVisible(FOptions & OP_InfoProgression);
    FFiche->PanelBouton()->setVisible(FOptions & (OP_Interruptible | OP_InfoProgression));
    FFiche->AjusterTaille();
}

QString TVqSkinPatience::TexteProgression() const {
    const bool restant = (FOptions & OP_TexteRestant) && !(FOptions & OP_Decompte);
    return QString::number(restant ? FValeurMax - std::min(FValeur, FValeurMax) : FValeur);
}

void TVqSkinPatience::AfficherProgression() {
    if (FOptions & OP_JaugeInfinie) return;
    const uint32_t etendue = FValeurMax > FValeurMin ? FValeurMax - FValeurMin : 0;
    const uint32_t fait = std::clamp(FValeur, FValeurMin, std::max(FValeurMin, FValeurMax)) - FValeurMin;
    const int pourcent = etendue ? int(uint64_t(fait) * 100 / etendue) : 0;
    FFiche->ProgressBar()->setValue(pourcent);
    if (FOptions & OP_TexteProgression) FFiche->PanelPourcent()->SetCaption(TexteProgression());
    else if (FOptions & OP_Pourcentage) FFiche->PanelPourcent()->SetCaption(QStringLiteral("%1%").arg(pourcent));
    FFiche->repaint();
}

void TVqSkinPatience::Rafraichir() {
    const uint32_t maintenant = Horloge();
    if (maintenant - FDernierRafraichissement <= 250) return;
    FDernierRafraichissement = maintenant;
    AfficherProgression();
    // The one moment the user's click on interrupt gets handled.
    if (FOptions & OP_Interruptible) QApplication::processEvents();
}

void TVqSkinPatience::Terminer() {
    if (FValeur == FValeurMax) AfficherProgression();
    else Rafraichir();
}

void TVqSkinPatience::SetValeur(uint32_t AValeur) {
    if (AValeur == FValeur) return;
    FValeur = AValeur;
    Terminer();
}

void TVqSkinPatience::SetValeurMin(uint32_t AValeur) {
    FValeurMin = AValeur;
    if (!(FOptions & OP_Decompte)) FValeur = AValeur;
    AfficherProgression();
}

void TVqSkinPatience::SetValeurMax(uint32_t AValeur) {
    if (AValeur == FValeurMax) return;
    FValeurMax = AValeur;
    if (FOptions & OP_Decompte) FValeur = AValeur;
    AfficherProgression();
}

void TVqSkinPatience::Avancer(uint32_t APas) {
    if (FOptions & OP_Decompte) FValeur -= std::min(APas, FValeur);
    else FValeur += APas;
    if (FValeur < FValeurMin) FValeur = FValeurMin;
    else if (FValeur > FValeurMax) FValeur = FValeurMax;
    Terminer();
}

void TVqSkinPatience::SetOptions(TypeOptionsPatience AOptions) {
    FOptions = AOptions;
    AppliquerOptions();
    if (FFiche->isVisible()) FFiche->repaint();
}

void TVqSkinPatience::Afficher() {
    FFiche->show();
    FFiche->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TVqSkinPatience::Masquer() {
    FFiche->hide();
}

void PatienceFenetre(const String& AMessage, const std::function<void()>& AProcedure) {
    ComPtr<TVqSkinPatience> patience(new TVqSkinPatience(QString::fromStdU16String(AMessage), OP_JaugeInfinie));
    struct TMasquer {
        TVqSkinPatience* P;
        ~TMasquer() { P->Masquer(); }
    } masquer{patience.get()};
    patience->Afficher();
    if (AProcedure) AProcedure();
}

ComPtr<IProgression> CreerPatienceFenetre(const String& AMessage) {
    return ComPtr<IProgression>(new TVqSkinPatience(QString::fromStdU16String(AMessage), OP_Pourcentage));
}
