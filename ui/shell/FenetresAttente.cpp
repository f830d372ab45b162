#include "ui/shell/FenetresAttente.h"

#include "ui/controls/VqGaugeInfinie.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/formes/VqEcranPatience.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDateTime>

#include <algorithm>

TLX_CLASS_IMPL(TVqMerePatience)
TLX_CLASS_IMPL(TVqCustomPatienceSkinnable)
TLX_CLASS_IMPL(TVqSkinPatience)

TVqMerePatience::TVqMerePatience() : TObjetInterfacable(true) {
    Horloge = [] { return uint32_t(QDateTime::currentMSecsSinceEpoch()); };
}

TVqMerePatience::~TVqMerePatience() {
    delete FFiche;
}

void TVqMerePatience::Initialiser(const QString& ATexte, TypeOptionsPatience AOptions) {
    FOptions = AOptions;
    FValeurMin = 0;
    FValeurMax = 100;
    FValeur = 0;
    FDernierRafraichissement = 0;
    Preparer();
    FFiche->SetTexte(ATexte);
    FJauge = CreerJauge();
    FJaugeInfinie = CreerJaugeInfinie();
    FBoutonInterrompre = CreerBoutonInterrompre();
    if (FOptions & OP_Decompte) FValeur = FValeurMax;
    AppliquerOptions();
    AfficherProgression();
    Disposer();
}

void TVqMerePatience::AppliquerOptions() {
    const bool infinie = FOptions & OP_JaugeInfinie;
    // Hidden before it stops following its visibility, so that it stops.
    if (!infinie) FJaugeInfinie->hide();
    FJaugeInfinie->StartAuto = infinie;
    FJaugeInfinie->setVisible(infinie);
    FJauge->setVisible(!infinie);
}

bool TVqMerePatience::Interrompu() const {
    return FFiche->Interrompu() && FFiche->isVisible();
}

void TVqMerePatience::SetTexte(const QString& ATexte) {
    FFiche->SetTexte(ATexte);
    Disposer();
    FFiche->repaint();
}

void TVqMerePatience::SetTexteInfoProgression(const QString& ATexte) {
    if (ATexte == FInfo) return;
    FInfo = ATexte;
    if (FOptions & OP_InfoProgression) FFiche->AjouterTrace(ATexte + QStringLiteral("\r\n"));
    FFiche->repaint();
}

QString TVqMerePatience::TexteProgression() const {
    const bool restant = (FOptions & OP_TexteRestant) && !(FOptions & OP_Decompte);
    return QString::number(restant ? FValeurMax - std::min(FValeur, FValeurMax) : FValeur);
}

void TVqMerePatience::Rafraichir() {
    const uint32_t maintenant = Horloge();
    if (maintenant - FDernierRafraichissement <= 250) return;
    FDernierRafraichissement = maintenant;
    AfficherProgression();
    // The one moment the user's click on interrupt gets handled.
    if (FOptions & OP_Interruptible) QApplication::processEvents();
}

void TVqMerePatience::Terminer() {
    if (FValeur == FValeurMax) AfficherProgression();
    else Rafraichir();
}

void TVqMerePatience::SetValeur(uint32_t AValeur) {
    if (AValeur == FValeur) return;
    FValeur = AValeur;
    Terminer();
}

void TVqMerePatience::SetValeurMin(uint32_t AValeur) {
    FValeurMin = AValeur;
    if (!(FOptions & OP_Decompte)) FValeur = AValeur;
    AfficherProgression();
}

void TVqMerePatience::SetValeurMax(uint32_t AValeur) {
    if (AValeur == FValeurMax) return;
    FValeurMax = AValeur;
    if (FOptions & OP_Decompte) FValeur = AValeur;
    AfficherProgression();
}

void TVqMerePatience::Avancer(uint32_t APas) {
    if (FOptions & OP_Decompte) FValeur -= std::min(APas, FValeur);
    else FValeur += APas;
    if (FValeur < FValeurMin) FValeur = FValeurMin;
    else if (FValeur > FValeurMax) FValeur = FValeurMax;
    Terminer();
}

void TVqMerePatience::SetOptions(TypeOptionsPatience AOptions) {
    FOptions = AOptions;
    AppliquerOptions();
    Disposer();
    if (FFiche->isVisible()) FFiche->repaint();
}

void TVqMerePatience::Afficher() {
    FFiche->show();
    FFiche->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TVqMerePatience::Masquer() {
    FFiche->hide();
}

TVqCustomPatienceSkinnable::TVqCustomPatienceSkinnable(const QString& ATexte, TypeOptionsPatience AOptions,
                                                       TVqbsSkinData* ASkin) {
    TVqCustomPatienceSkinnable::InitialiserSkinne(ATexte, AOptions, ASkin);
}

void TVqCustomPatienceSkinnable::InitialiserSkinne(const QString& ATexte, TypeOptionsPatience AOptions,
                                                   TVqbsSkinData* ASkin) {
    FSkin = ASkin ? ASkin : &TVqbsSkinData::ParDefaut();
    Initialiser(ATexte, AOptions);
}

void TVqCustomPatienceSkinnable::Preparer() {
    FFiche = CreerFichePatience(FSkin, QStringLiteral("Veuillez patienter."), QString(), true, FOptions & OP_Interruptible,
                                FOptions & OP_InfoProgression, false);
    // The window times its own refreshes: the screen's never pump.
    FFiche->IntervalleRafraichissement = 0;
}

TVqbsSkinGauge* TVqCustomPatienceSkinnable::CreerJauge() { return FFiche->ProgressBar(); }

TVqGaugeInfinie* TVqCustomPatienceSkinnable::CreerJaugeInfinie() {
    auto* jauge = new TVqGaugeInfinie(FFiche->PanelGauge());
    jauge->setFixedHeight(16);
    jauge->CouleurFond = 0xFFFFFF;
    jauge->SetNbImage(3);
    jauge->CouleurTransparente = 0xFF00FF;
    jauge->SetChangeCouleurPicture(true);
    jauge->SetCouleur(255);
    jauge->hide();
    // In the value gauge's place, below the percentage.
    auto* disposition = static_cast<QBoxLayout*>(FFiche->PanelGauge()->layout());
    disposition->insertWidget(disposition->indexOf(FFiche->ProgressBar()) + 1, jauge);
    return jauge;
}

TVqbsSkinButton* TVqCustomPatienceSkinnable::CreerBoutonInterrompre() { return FFiche->BtnInterrompre(); }

void TVqCustomPatienceSkinnable::AppliquerOptions() {
    TVqMerePatience::AppliquerOptions();
    FFiche->PanelGauge()->setVisible(true);
    FFiche->PanelPourcent()->setVisible(!(FOptions & OP_JaugeInfinie) && (FOptions & (OP_Pourcentage | OP_TexteProgression)));
    FFiche->PanelTrace()->setVisible(FOptions & OP_InfoProgression);
    FFiche->PanelBouton()->setVisible(FOptions & (OP_Interruptible | OP_InfoProgression));
}

void TVqCustomPatienceSkinnable::AfficherProgression() {
    if (FOptions & OP_JaugeInfinie) return;
    const uint32_t min = ValeurMin(), max = ValeurMax();
    const uint32_t etendue = max > min ? max - min : 0;
    const uint32_t fait = std::clamp(Valeur(), min, std::max(min, max)) - min;
    const int pourcent = etendue ? int(uint64_t(fait) * 100 / etendue) : 0;
    FJauge->setValue(pourcent);
    if (FOptions & OP_TexteProgression) FFiche->PanelPourcent()->SetCaption(TexteProgression());
    else if (FOptions & OP_Pourcentage) FFiche->PanelPourcent()->SetCaption(QStringLiteral("%1%").arg(pourcent));
    FFiche->repaint();
}

void TVqCustomPatienceSkinnable::Disposer() {
    FFiche->AjusterTaille();
}

TVqSkinPatience::TVqSkinPatience(const QString& ATexte, TypeOptionsPatience AOptions, TVqbsSkinData* ASkin)
    : TVqCustomPatienceSkinnable(TSansInitialisation{}) {
    TVqSkinPatience::InitialiserSkinne(ATexte, AOptions, ASkin);
}

void TVqSkinPatience::InitialiserSkinne(const QString& ATexte, TypeOptionsPatience AOptions, TVqbsSkinData* ASkin) {
    // The screen takes its colours from the skin data it is given and follows their changes.
    TVqCustomPatienceSkinnable::InitialiserSkinne(ATexte, AOptions, ASkin);
}

ComPtr<IProgression> CreerPatienceSkinnee(const QString& ATexte, TypeOptionsPatience AOptions, TVqbsSkinData* ASkin) {
    return ComPtr<IProgression>(new TVqSkinPatience(ATexte, AOptions, ASkin));
}

ComPtr<IProgression> CreerPatienceSkinneeParDefaut(TypeOptionsPatience AOptions, TVqbsSkinData* ASkin) {
    return CreerPatienceSkinnee(QStringLiteral("Traitement en cours ..."), AOptions, ASkin);
}

QString NomClassePatienceSkinnee() { return QString::fromUtf16(ClassOf<TVqSkinPatience>()->Name); }

void PatienterSkinne(const String& ATexte, const std::function<void()>& AProcedure) {
    ComPtr<TVqSkinPatience> patience(new TVqSkinPatience(QString::fromStdU16String(ATexte), OP_JaugeInfinie));
    struct TMasquer {
        TVqSkinPatience* P;
        ~TMasquer() { P->Masquer(); }
    } masquer{patience.get()};
    patience->Afficher();
    if (AProcedure) AProcedure();
}

ComPtr<IProgression> CreerPatience(const String& ATexte, TypeOptionsPatience AOptions, bool AAfficher) {
    ComPtr<IProgression> progression = CreerPatienceSkinnee(QString::fromStdU16String(ATexte), AOptions, nullptr);
    if (AAfficher) progression->Demarrer();
    return progression;
}

ComPtr<IProgression> CreerPatience(const String& ATexte) { return CreerPatience(ATexte, OP_Pourcentage, false); }

void LibererPatience(ComPtr<IProgression>& AProgression) {
    if (AProgression) AProgression->Arreter();
    AProgression = nullptr;
}
