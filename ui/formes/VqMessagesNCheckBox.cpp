#include "ui/formes/VqMessagesNCheckBox.h"

#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>

TLX_CLASS_IMPL(TFrameNCheckBox)
TLX_CLASS_IMPL(TVqSkinBoiteDeDialogueNCheckBox)
TLX_CLASS_IMPL(TVqConfirmationNCheckBox)
TLX_CLASS_IMPL(TVqInformationNCheckBox)
TLX_CLASS_IMPL(TVqMrFicheNCheckBox)
TLX_CLASS_IMPL(TVqSkinBoiteDeDialogueNCheckBoxAvecDelai)
TLX_CLASS_IMPL(TVqConfirmationNCheckBoxAvecDelai)
TLX_CLASS_IMPL(TVqInformationNCheckBoxAvecDelai)
TLX_CLASS_IMPL(TVqMrFicheNCheckBoxAvecDelai)
TLX_RECENSER_FENETRE(TFrameNCheckBox)

namespace {

const TObjetSkin& SkinChoixCadre() { return TVqbsSkinData::Standard().Objet(QStringLiteral("choix")); }

// A message's text wrapped on its width, the spaces French puts before its signs unbreakable
// where it is drawn and measured (its text stays as given).
class TLibelleChoixMessage : public QLabel {
public:
    using QLabel::QLabel;
    int heightForWidth(int ALargeur) const override {
        const QMargins m = contentsMargins();
        return fontMetrics()
                   .boundingRect(QRect(0, 0, std::max(1, ALargeur - m.left() - m.right()), 100000), Qt::TextWordWrap,
                                 TVqEcrireTexte::EspacesInsecables(text()))
                   .height() +
               m.top() + m.bottom();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, TVqEcrireTexte::EspacesInsecables(text()));
    }
};

QLabel* LibelleChoix(QWidget* AParent, bool AGras) {
    auto* libelle = new TLibelleChoixMessage(AParent);
    libelle->setTextFormat(Qt::PlainText);
    libelle->setWordWrap(true);
    libelle->setFont(SkinChoixCadre().Police(AGras ? QStringLiteral("policeTitre") : QStringLiteral("police")));
    QPalette p = libelle->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    libelle->setPalette(p);
    libelle->hide();
    return libelle;
}

void RedimensionnerLibelle(QLabel* ALibelle, int ALargeur) { ALibelle->resize(ALargeur, ALibelle->heightForWidth(ALargeur)); }

} // namespace

// --- TFrameNCheckBox

TFrameNCheckBox::TFrameNCheckBox(QWidget* AOwner)
    : TVqCadreDialogue(AOwner), FLargeur(Mesure(u"largeur")), FHauteurMin(Mesure(u"hauteurMin")),
      FHauteurMax(Mesure(u"hauteurMax")) {
    setFont(SkinChoixCadre().Police(QStringLiteral("police")));
    FPanelMessages = new QWidget(this);
    FPanelMessages->setFont(SkinChoixCadre().Police(QStringLiteral("police")));
    FLabelTitreMessage = LibelleChoix(FPanelMessages, true);
    FLabelMessage = LibelleChoix(FPanelMessages, false);
    FLabelTitreQuestion = LibelleChoix(FPanelMessages, true);
    FLabelMessageQuestion = LibelleChoix(FPanelMessages, false);
    for (QLabel* l : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion})
        l->move(Mesure(u"gaucheTextes"), 0);
    FPanelCheckBox = new QWidget(FPanelMessages);
    FPanelCheckBox->move(Mesure(u"gaucheChoix"), 0);
    FPanelCheckBox->hide();
    FCheckBoxBas = new TVqSkinCheckBox(FPanelMessages);
    FCheckBoxBas->SetWordWrap(true);
    // Its size is the texts'; the skin's font would make it smaller.
    FCheckBoxBas->VqSkinInformations().SetUseSkinFont(false);
    FCheckBoxBas->move(Mesure(u"gaucheCase"), 0);
    FCheckBoxBas->hide();
    FScrollBar = new TVqbsSkinScrollBar(Qt::Vertical, this);
    FScrollBar->hide();
    QObject::connect(FScrollBar, &QScrollBar::valueChanged, this,
                     [this](int APosition) { FPanelMessages->move(FPanelMessages->x(), -APosition); });
    FPanelMessages->move(0, 0);
    ToutDisposer();
}

int TFrameNCheckBox::Mesure(const char16_t* AClef) const { return SkinChoixCadre().Entier(QString::fromUtf16(AClef)); }

void TFrameNCheckBox::SetTexte(TTexte ATexte, const QString& AValeur) {
    if (FTextes[ATexte] == AValeur) return;
    FTextes[ATexte] = AValeur;
    if (ATexte == ttTexteCheckBoxBas) {
        QFont police = FCheckBoxBas->font();
        police.setPointSize(SkinChoixCadre().Police(QStringLiteral("police")).pointSize());
        FCheckBoxBas->setFont(police);
    }
    AppliquerTextes();
    Disposer();
}

void TFrameNCheckBox::SetLargeur(int AValue) {
    FLargeur = AValue;
    ToutDisposer();
}

void TFrameNCheckBox::SetHauteurMin(int AValue) {
    FHauteurMin = AValue;
    ToutDisposer();
}

void TFrameNCheckBox::SetHauteurMax(int AValue) {
    FHauteurMax = AValue;
    ToutDisposer();
}

void TFrameNCheckBox::ToutDisposer() {
    Largeurs();
    AppliquerTextes();
    Disposer();
}

void TFrameNCheckBox::Largeurs() {
    // The frame follows its width: the box is as wide as the texts it lays out.
    resize(FLargeur, height());
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    const bool defilement = !FScrollBar->isHidden();
    const int panneau = FLargeur - (defilement ? Mesure(u"defilement") + 2 : 0);
    FPanelMessages->resize(panneau, FPanelMessages->height());
    const int w = panneau - Mesure(u"retraitTextes");
    for (QLabel* l : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) RedimensionnerLibelle(l, w);
    FCheckBoxBas->resize(w, FCheckBoxBas->height());
    FCheckBoxBas->SetAutoSize(true);
    FPanelCheckBox->resize(w - Mesure(u"retraitChoix"), FPanelCheckBox->height());
    for (const TChoix& c : FChoix)
        if (auto* cbrb = dynamic_cast<TVqCustomCBRB*>(c.Controle)) {
            cbrb->SetAutoSize(false);
            cbrb->resize(FPanelCheckBox->width() - cbrb->x(), cbrb->height());
            cbrb->SetAutoSize(true);
        }
    Empiler();
}

void TFrameNCheckBox::AppliquerTextes() {
    QLabel* libelles[] = {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion};
    for (int i = 0; i < 4; ++i) {
        libelles[i]->setVisible(!FTextes[i].isEmpty());
        libelles[i]->setText(FTextes[i]);
        RedimensionnerLibelle(libelles[i], libelles[i]->width());
    }
    FCheckBoxBas->setVisible(!FTextes[ttTexteCheckBoxBas].isEmpty());
    FCheckBoxBas->SetCaption(FTextes[ttTexteCheckBoxBas]);
}

void TFrameNCheckBox::Empiler() {
    int haut = 0;
    for (const TChoix& c : FChoix) {
        c.Controle->move(c.Controle->x(), haut);
        haut += c.Controle->height() + Mesure(u"ecartChoix");
    }
    FPanelCheckBox->resize(FPanelCheckBox->width(), FChoix.empty() ? 0 : haut - 2);
    FPanelCheckBox->setVisible(!FChoix.empty());
}

void TFrameNCheckBox::Disposer() {
    int y = 0;
    for (QLabel* l : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
        if (l->isHidden()) continue;
        l->move(l->x(), y);
        y += l->height() + Mesure(u"ecartTextes");
    }
    if (!FPanelCheckBox->isHidden()) {
        if (y != 0) y -= Mesure(u"remonteeChoix");
        FPanelCheckBox->move(FPanelCheckBox->x(), y);
        y += FPanelCheckBox->height();
        if (FPanelCheckBox->height() != 0) y += Mesure(u"ecartApresChoix");
    }
    if (!FCheckBoxBas->isHidden()) {
        FCheckBoxBas->move(FCheckBoxBas->x(), std::max(y, FHauteurMin - FCheckBoxBas->height() - Mesure(u"ecartCase")));
        y = FCheckBoxBas->y() + FCheckBoxBas->height();
    }
    const bool defilement = !FScrollBar->isHidden();
    if ((y > FHauteurMax) != defilement) {
        // The room for the texts changes with the scroll bar: everything is laid out again.
        FScrollBar->setVisible(!defilement);
        Largeurs();
        AppliquerTextes();
        Disposer();
        return;
    }
    FPanelMessages->setGeometry(0, 0, FPanelMessages->width(), y);
    resize(FLargeur, std::min(std::max(y, FHauteurMin), FHauteurMax));
    if (!FScrollBar->isHidden()) {
        FScrollBar->setGeometry(FLargeur - Mesure(u"defilementGauche"), 0, Mesure(u"defilement"), FHauteurMax);
        FScrollBar->setRange(0, y - FHauteurMax);
        FScrollBar->setPageStep(FHauteurMax);
        FScrollBar->setValue(0);
    }
}

QWidget* TFrameNCheckBox::AjouterChoix(TGenreChoix AGenre, const QString& ATexte, int ANiveau, const QString& ANom,
                                       int APosition, bool AChecked, TNotifyEvent AOnClick) {
    QWidget* controle = nullptr;
    const int gauche = ANiveau * Mesure(u"niveau");
    if (AGenre == gcBouton) {
        auto* bouton = new TVqbsSkinButton(FPanelCheckBox);
        bouton->SetGroupeAlignement(taLeftJustify);
        bouton->setText(ATexte);
        if (AOnClick) bouton->OnClick = [AOnClick, bouton] { AOnClick(bouton); };
        bouton->move(gauche, 0);
        controle = bouton;
    } else {
        TVqCustomCBRB* cbrb = nullptr;
        if (AGenre == gcCheckBox) {
            auto* c = new TVqSkinCheckBox(FPanelCheckBox);
            c->VqSkinInformations().SetUseSkinFont(false);
            cbrb = c;
        } else {
            auto* r = new TVqSkinRadioButton(FPanelCheckBox);
            r->VqSkinInformations().SetUseSkinFont(false);
            cbrb = r;
        }
        cbrb->SetWordWrap(true);
        cbrb->setFont(FPanelCheckBox->font());
        cbrb->move(gauche, 0);
        cbrb->SetCheckedSansClic(AChecked);
        if (AChecked) cbrb->SetChecked(true);
        if (AOnClick) cbrb->OnClick = [AOnClick, cbrb] { AOnClick(cbrb); };
        cbrb->SetAutoSize(false);
        cbrb->resize(FPanelCheckBox->width() - gauche, cbrb->height());
        cbrb->SetAutoSize(true);
        cbrb->SetCaption(ATexte);
        controle = cbrb;
    }
    controle->show();
    const size_t position = APosition < 0 || size_t(APosition) > FChoix.size() ? FChoix.size() : size_t(APosition);
    FChoix.insert(FChoix.begin() + std::ptrdiff_t(position), TChoix{ANom.isEmpty() ? ATexte : ANom, controle, AOnClick});
    Empiler();
    Disposer();
    return controle;
}

void TFrameNCheckBox::SupprimerChoix(const QString& ANom) {
    const auto trouve = std::find_if(FChoix.begin(), FChoix.end(), [&](const TChoix& c) { return c.Nom == ANom; });
    if (trouve == FChoix.end()) return;
    delete trouve->Controle;
    FChoix.erase(trouve);
    if (FChoix.empty()) FPanelCheckBox->hide();
}

TVqCustomCBRB* TFrameNCheckBox::Choix(const QString& ANom) const {
    for (const TChoix& c : FChoix)
        if (c.Nom == ANom) return dynamic_cast<TVqCustomCBRB*>(c.Controle);
    return nullptr;
}

TNotifyEvent TFrameNCheckBox::ClicChoix(const QString& ANom) const {
    for (const TChoix& c : FChoix)
        if (c.Nom == ANom && dynamic_cast<TVqCustomCBRB*>(c.Controle)) return c.Clic;
    return nullptr;
}

void TFrameNCheckBox::SetClicChoix(const QString& ANom, TNotifyEvent AOnClick) {
    for (TChoix& c : FChoix)
        if (auto* cbrb = c.Nom == ANom ? dynamic_cast<TVqCustomCBRB*>(c.Controle) : nullptr) {
            c.Clic = AOnClick;
            cbrb->OnClick = AOnClick ? std::function<void()>([AOnClick, cbrb] { AOnClick(cbrb); }) : nullptr;
        }
}

int TFrameNCheckBox::NombreChoixVisibles() const {
    return int(std::count_if(FChoix.begin(), FChoix.end(), [](const TChoix& c) { return !c.Controle->isHidden(); }));
}

QString TFrameNCheckBox::NomChoixVisible(int AIeme) const {
    int rang = 0;
    for (const TChoix& c : FChoix)
        if (!c.Controle->isHidden() && ++rang == AIeme) return c.Nom;
    return QString();
}

// --- TVqCustomNCheckBox

TFrameNCheckBox* TVqCustomNCheckBox::Cadre() const {
    return FParent ? dynamic_cast<TFrameNCheckBox*>(FParent->Cadre()) : nullptr;
}

void TVqCustomNCheckBox::Ajuster() {
    if (FParent) FParent->AjusterTailleAuCadre();
}

QString TVqCustomNCheckBox::Texte(TFrameNCheckBox::TTexte ATexte) {
    TFrameNCheckBox* cadre = Cadre();
    return cadre ? cadre->Texte(ATexte) : QString();
}

void TVqCustomNCheckBox::SetTexte(TFrameNCheckBox::TTexte ATexte, const QString& AValue) {
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetTexte(ATexte, AValue);
        Ajuster();
    }
}

bool TVqCustomNCheckBox::GetCheckBoxBasChecked() {
    TFrameNCheckBox* cadre = Cadre();
    return cadre && cadre->FCheckBoxBas->Checked();
}

void TVqCustomNCheckBox::SetCheckBoxBasChecked(bool AValue) {
    if (TFrameNCheckBox* cadre = Cadre()) cadre->FCheckBoxBas->SetChecked(AValue);
}

#define TLX_CHOIX(nom)                                                                                        \
    TFrameNCheckBox* cadre = Cadre();                                                                         \
    TVqCustomCBRB* choix = cadre ? cadre->Choix(nom) : nullptr

bool TVqCustomNCheckBox::GetCheckBoxChecked(const QString& ANom) {
    TLX_CHOIX(ANom);
    return choix && choix->Checked();
}

bool TVqCustomNCheckBox::GetCheckBoxEnabled(const QString& ANom) {
    TLX_CHOIX(ANom);
    return choix && choix->isEnabled();
}

uint32_t TVqCustomNCheckBox::GetCheckBoxGroupe(const QString& ANom) {
    TLX_CHOIX(ANom);
    auto* radio = dynamic_cast<TVqCustomRadioButton*>(choix);
    return radio ? uint32_t(radio->GroupeIndex()) : 0;
}

TNotifyEvent TVqCustomNCheckBox::GetCheckBoxOnClick(const QString& ANom) {
    TFrameNCheckBox* cadre = Cadre();
    return cadre ? cadre->ClicChoix(ANom) : nullptr;
}

void TVqCustomNCheckBox::SetCheckBoxChecked(const QString& ANom, bool AValue) {
    TLX_CHOIX(ANom);
    if (choix) choix->SetChecked(AValue);
}

void TVqCustomNCheckBox::SetCheckBoxEnabled(const QString& ANom, bool AValue) {
    TLX_CHOIX(ANom);
    if (choix) choix->setEnabled(AValue);
}

void TVqCustomNCheckBox::SetCheckBoxGroupe(const QString& ANom, uint32_t AValue) {
    TLX_CHOIX(ANom);
    if (auto* radio = dynamic_cast<TVqCustomRadioButton*>(choix)) radio->SetGroupeIndex(int(AValue));
}

void TVqCustomNCheckBox::SetCheckBoxOnClick(const QString& ANom, TNotifyEvent AValue) {
    if (TFrameNCheckBox* cadre = Cadre()) cadre->SetClicChoix(ANom, std::move(AValue));
}

bool TVqCustomNCheckBox::GetCheckBoxVisible(const QString& ANom) {
    TLX_CHOIX(ANom);
    return choix && !choix->isHidden();
}

void TVqCustomNCheckBox::SetCheckBoxVisible(const QString& ANom, bool AValue) {
    TLX_CHOIX(ANom);
    if (choix) choix->setVisible(AValue);
}

bool TVqCustomNCheckBox::GetCheckBoxAllowGrayed(const QString& ANom) {
    TLX_CHOIX(ANom);
    return choix && choix->AllowGrayed();
}

void TVqCustomNCheckBox::SetCheckBoxAllowGrayed(const QString& ANom, bool AValue) {
    TLX_CHOIX(ANom);
    if (choix) choix->SetAllowGrayed(AValue);
}

TCheckBoxState TVqCustomNCheckBox::GetCheckBoxState(const QString& ANom) {
    TLX_CHOIX(ANom);
    return choix ? choix->State() : cbUnchecked;
}

void TVqCustomNCheckBox::SetCheckBoxState(const QString& ANom, TCheckBoxState AValue) {
    TLX_CHOIX(ANom);
    if (choix) choix->SetState(AValue);
}

#undef TLX_CHOIX

int TVqCustomNCheckBox::GetNbCheckBox() {
    TFrameNCheckBox* cadre = Cadre();
    return cadre ? cadre->NombreChoixVisibles() : 0;
}

QString TVqCustomNCheckBox::GetNomIemeCheckBoxVisible(int AIeme) {
    TFrameNCheckBox* cadre = Cadre();
    return cadre ? cadre->NomChoixVisible(AIeme) : QString();
}

void TVqCustomNCheckBox::SetHauteurMin(int AValue) {
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetHauteurMin(AValue);
        Ajuster();
    }
}

int TVqCustomNCheckBox::GetHauteurMin() {
    TFrameNCheckBox* cadre = Cadre();
    return cadre ? cadre->HauteurMin() : 0;
}

void TVqCustomNCheckBox::SetHauteurMax(int AValue) {
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetHauteurMax(AValue);
        Ajuster();
    }
}

int TVqCustomNCheckBox::GetHauteurMax() {
    TFrameNCheckBox* cadre = Cadre();
    return cadre ? cadre->HauteurMax() : 0;
}

void TVqCustomNCheckBox::SetLargeur(int AValue) {
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SetLargeur(AValue);
        Ajuster();
    }
}

int TVqCustomNCheckBox::GetLargeur() {
    TFrameNCheckBox* cadre = Cadre();
    return cadre ? cadre->Largeur() : 0;
}

void TVqCustomNCheckBox::AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                            bool AChecked, TNotifyEvent AOnClick) {
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->AjouterChoix(TFrameNCheckBox::gcCheckBox, ATexte, ANiveau, ANom, APosition, AChecked, std::move(AOnClick));
        Ajuster();
    }
}

void TVqCustomNCheckBox::AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                              bool AChecked, TNotifyEvent AOnClick) {
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->AjouterChoix(TFrameNCheckBox::gcRadioButton, ATexte, ANiveau, ANom, APosition, AChecked,
                            std::move(AOnClick));
        Ajuster();
    }
}

void TVqCustomNCheckBox::AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                                         TNotifyEvent AOnClick) {
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->AjouterChoix(TFrameNCheckBox::gcBouton, ATitre, 0, ANom, APosition, false, std::move(AOnClick));
        Ajuster();
    }
}

void TVqCustomNCheckBox::Supprimer(const QString& ANom) {
    if (TFrameNCheckBox* cadre = Cadre()) {
        cadre->SupprimerChoix(ANom);
        Ajuster();
    }
}

// --- TVqCustomDelai

uint32_t TVqCustomDelai::GetDelai() { return FTimer ? uint32_t(FTimer->interval()) : 0; }

void TVqCustomDelai::SetDelai(uint32_t AValue) {
    if (!FParent) return;
    if (AValue == 0) {
        delete FTimer;
        FTimer = nullptr;
        return;
    }
    if (FTimer) {
        FTimer->stop();
    } else {
        FTimer = new QTimer(FParent);
        QObject::connect(FTimer, &QTimer::timeout, FParent, [this] { SurDelaiEcoule(); });
    }
    FTimer->setInterval(int(AValue));
    FTimer->start();
}

void TVqCustomDelai::SurDelaiEcoule() {
    auto* boite = dynamic_cast<TVqCustomBoiteDeDialogue*>(FParent);
    if (!boite) return;
    boite->SetModalResult(mrOk);
    if (boite->isModal() && boite->isVisible()) boite->close();
}

// --- the boxes

TVqSkinBoiteDeDialogueNCheckBox::TVqSkinBoiteDeDialogueNCheckBox(QWidget* AOwner)
    : TVqSkinBoiteDeDialogueNCheckBox(AOwner, {}, QString(), nullptr) {}

TVqSkinBoiteDeDialogueNCheckBox::TVqSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, TVqBDBoutons ABoutons,
                                                                 const QString& ACaption, TVqbsSkinData* ASkinData)
    : TAvecNCheckBox(AOwner, TSansInitialisation{}) {
    CreateAvecParametres(AOwner, ABoutons, ACaption, &TFrameNCheckBox::ClassInfo, QImage(), ASkinData);
}

TVqConfirmationNCheckBox::TVqConfirmationNCheckBox(QWidget* AOwner)
    : TVqConfirmationNCheckBox(AOwner, {VqBYes, VqBNo}, nullptr) {}

TVqConfirmationNCheckBox::TVqConfirmationNCheckBox(QWidget* AOwner, TVqBDBoutons ABoutons, TVqbsSkinData* ASkinData)
    : TAvecNCheckBox(AOwner, TSansInitialisation{}) {
    InitialiserMessage(AOwner, ABoutons, CaptionConfirmation(), &TFrameNCheckBox::ClassInfo, ASkinData);
}

TVqInformationNCheckBox::TVqInformationNCheckBox(QWidget* AOwner) : TVqInformationNCheckBox(AOwner, nullptr) {}

TVqInformationNCheckBox::TVqInformationNCheckBox(QWidget* AOwner, TVqbsSkinData* ASkinData)
    : TAvecNCheckBox(AOwner, TSansInitialisation{}) {
    InitialiserMessage(AOwner, {VqBFermer}, CaptionInformation(), &TFrameNCheckBox::ClassInfo, ASkinData);
}

TVqMrFicheNCheckBox::TVqMrFicheNCheckBox(QWidget* AOwner) : TVqMrFicheNCheckBox(AOwner, QString(), nullptr) {}

TVqMrFicheNCheckBox::TVqMrFicheNCheckBox(QWidget* AOwner, const QString& ACaption, TVqbsSkinData* ASkinData)
    : TAvecNCheckBox(AOwner, TSansInitialisation{}) {
    InitialiserMessageInformations(AOwner, ACaption, &TFrameNCheckBox::ClassInfo, ASkinData);
}
