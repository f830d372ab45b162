#include "ui/formes/VqEcranPatience.h"

#include "ui/controls/VqSkinMemo.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/formes/RetraitAttentes.h"
#include "ui/formes/VqBoiteDeDialogue.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

TLX_CLASS_IMPL(TFichePatience)

namespace {

constexpr int BordurePere = 10, HauteurLigneTexte = 41, HauteurBouton = 45, HauteurJauge = 44, HauteurTrace = 300,
              HauteurFixe = 51;

QFont PoliceArial(int APixels, bool AGras) {
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(APixels);
    police.setBold(AGras);
    return police;
}

uint32_t TicksSysteme() {
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

QWidget* PanneauPatience(QWidget* AParent, int AHauteur) {
    auto* panneau = new QWidget(AParent);
    if (AHauteur > 0) panneau->setFixedHeight(AHauteur);
    return panneau;
}

} // namespace

TFichePatience::TFichePatience(QWidget* AOwner) : TVqSkinFormArrondie(AOwner), Horloge(TicksSysteme) {
    SetCaption(QStringLiteral("Patientez"));
    SetResizeable(true);
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Shown without a modal loop of its own: the operation goes on, and only this screen takes
    // the user's input meanwhile.
    setWindowModality(Qt::ApplicationModal);
    // On top of everything but the questions its operation asks.
    InscrireFenetreAttente(this);
    setMinimumSize(100, 100);
    setFont(PoliceArial(16, true));

    FPanelPere = new QWidget(Client());
    auto* disposition = new QVBoxLayout(Client());
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(FPanelPere);
    auto* pere = new QVBoxLayout(FPanelPere);
    pere->setContentsMargins(BordurePere, BordurePere, BordurePere, BordurePere);
    pere->setSpacing(0);

    FPanelTexte = new TVqbsSkinPanel(FPanelPere);
    FPanelTexte->setFixedHeight(HauteurLigneTexte);
    FPanelTexte->setFont(PoliceArial(11, true));
    FPanelTexte->SetCaption(QStringLiteral("Chargement..."));
    pere->addWidget(FPanelTexte);

    FPanelTrace = PanneauPatience(FPanelPere, 0);
    auto* trace = new QHBoxLayout(FPanelTrace);
    trace->setContentsMargins(4, 4, 4, 4);
    trace->setSpacing(0);
    FMemo = new TVqSkinMemo(FPanelTrace);
    FMemo->setFont(PoliceArial(11, false));
    FMemo->setReadOnly(true);
    FScrollBar = new TVqbsSkinScrollBar(Qt::Vertical, FPanelTrace);
    FScrollBar->setFixedWidth(19);
    FScrollBar->hide();
    trace->addWidget(FMemo);
    trace->addWidget(FScrollBar);
    FMemo->SetVScrollBar(FScrollBar);
    pere->addWidget(FPanelTrace, 1);

    FPanelGauge = PanneauPatience(FPanelPere, HauteurJauge);
    auto* jauge = new QVBoxLayout(FPanelGauge);
    jauge->setContentsMargins(4, 4, 4, 4);
    jauge->setSpacing(0);
    FPanelPourcent = new TVqbsSkinPanel(FPanelGauge);
    FPanelPourcent->setFont(PoliceArial(11, true));
    FPanelPourcent->SetCaption(QStringLiteral("0%"));
    FProgressBar = new TVqbsSkinGauge(FPanelGauge);
    FProgressBar->setFixedHeight(16);
    FProgressBar->setRange(0, 100);
    FProgressBar->setValue(0);
    FProgressBar->setTextVisible(false);
    FProgressBar->SetVqCouleur(0x33FF33);
    jauge->addWidget(FPanelPourcent, 1);
    jauge->addWidget(FProgressBar);
    pere->addWidget(FPanelGauge);

    FPanelBouton = PanneauPatience(FPanelPere, HauteurBouton);
    auto* bouton = new QHBoxLayout(FPanelBouton);
    bouton->setContentsMargins(4, 6, 10, 7);
    FBtnInterrompre = new TVqbsSkinButton(FPanelBouton);
    FBtnInterrompre->SetUseSkinSize(false);
    FBtnInterrompre->setMinimumHeight(32);
    FBtnInterrompre->SetDefault(true);
    FBtnInterrompre->SetCaption(CaptionBouton(VqBInterrompre));
    FBtnInterrompre->OnClick = [this] { InterrompreClick(); };
    bouton->addWidget(FBtnInterrompre);
    pere->addWidget(FPanelBouton);

    SetClientWidth(587);
    SetClientHeight(450);
}

QString TFichePatience::Texte() const { return FPanelTexte->Caption(); }

void TFichePatience::SetTexte(const QString& AValeur) {
    FPanelTexte->SetCaption(AValeur);
    // The message is painted, not a label's text: accessibility tools read it from here.
    setAccessibleDescription(AValeur);
    AjusterTaille();
    FPanelTexte->repaint();
}

QSize TFichePatience::TailleClientAjustee() const {
    // What is shown counts once the screen is laid out: asked before it shows, from the flags.
    const auto montre = [](const QWidget* APanneau) { return !APanneau->isHidden(); };
    const int hauteur = (FBtnInterrompre->isEnabled() ? HauteurBouton : 0) + (montre(FPanelGauge) ? HauteurJauge : 0) +
                        (montre(FPanelTrace) ? HauteurTrace : 0) + HauteurFixe;
    // Never lower than the panels shown: the message line would otherwise lie under the gauge.
    const int minimum = FPanelPere->layout()->minimumSize().height();
    const int texte = QFontMetrics(FPanelTexte->font()).horizontalAdvance(FPanelTexte->Caption()) + 2 * BordurePere + 10;
    return {std::max(texte, montre(FPanelTrace) ? 590 : 250), std::max(hauteur, minimum)};
}

void TFichePatience::AjusterTaille() {
    const QSize taille = TailleClientAjustee();
    SetClientWidth(taille.width());
    SetClientHeight(taille.height());
}

void TFichePatience::SetProgression(int AValeur) {
    if (ProgressionMax == 0) return;
    FProgression = std::clamp(AValeur, 0, std::max(0, ProgressionMax));
    SetPourcentage(int(int64_t(FProgression) * 100 / ProgressionMax));
}

void TFichePatience::SetPourcentage(int AValeur) {
    const uint32_t maintenant = Horloge ? Horloge() : TicksSysteme();
    if (IntervalleRafraichissement == 0 || maintenant - FDernierRafraichissement <= uint32_t(IntervalleRafraichissement) ||
        AValeur == FProgressBar->value())
        return;
    FProgressBar->setValue(AValeur);
    FPanelPourcent->SetCaption(QStringLiteral("%1%").arg(FProgressBar->value()));
    FDernierRafraichissement = maintenant;
    QApplication::processEvents();
}

void TFichePatience::AjouterTrace(const QString& ATexte) {
    QString texte = ATexte;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextCursor curseur(FMemo->document());
    curseur.movePosition(TraceEnTete ? QTextCursor::Start : QTextCursor::End);
    curseur.insertText(texte);
    if (!TraceEnTete) FMemo->verticalScrollBar()->setValue(FMemo->verticalScrollBar()->maximum());
    FMemo->repaint();
}

void TFichePatience::FinTraitement() {
    FTermine = true;
    FInterrompu = false;
    FBtnInterrompre->setEnabled(true);
    FBtnInterrompre->SetCaption(CaptionBouton(VqBFermer));
    AjouterTrace(QStringLiteral("Fin de traitement\r\n"));
    // A screen not shown could never be closed by the user: no wait then.
    while (!FInterrompu && isVisible()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TFichePatience::InterrompreClick() {
    FInterrompu = true;
    if (FTermine) hide();
}

void TFichePatience::showEvent(QShowEvent* AEvent) {
    AjusterTaille();
    QWidget* principale = QApplication::activeWindow();
    const QRect autour = principale && principale != this ? principale->frameGeometry()
                         : screen()                     ? screen()->availableGeometry()
                                                        : QRect();
    if (autour.isValid()) move(autour.center() - rect().center());
    TVqSkinFormArrondie::showEvent(AEvent);
}

void TFichePatience::hideEvent(QHideEvent* AEvent) {
    // Put aside for a question, the operation waits for the answer: no interruption.
    if (!FenetreAttenteEnRetrait(this)) FInterrompu = true;
    TVqSkinFormArrondie::hideEvent(AEvent);
}

TFichePatience* CreerFichePatience(TVqbsSkinData* ASkinData, const QString& ATitre, const QString& ATexte,
                                   bool AAvecJauge, bool AInterruptible, bool AAvecTrace, bool ATraceEnTete) {
    auto* fiche = new TFichePatience(nullptr);
    fiche->SetVqSkinData(ASkinData);
    fiche->SetCaption(ATitre);
    fiche->SetTexte(ATexte);
    fiche->FPanelGauge->setVisible(AAvecJauge);
    fiche->FBtnInterrompre->setEnabled(AInterruptible);
    fiche->FPanelBouton->setVisible(AAvecTrace || AInterruptible);
    fiche->FPanelTrace->setVisible(AAvecTrace);
    fiche->TraceEnTete = ATraceEnTete;
    fiche->FTermine = !AInterruptible;
    if (!AInterruptible) fiche->FBtnInterrompre->SetCaption(CaptionBouton(VqBFermer));
    fiche->AjusterTaille();
    return fiche;
}
