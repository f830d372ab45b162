#include "ui/formes/VqBoiteDeDialogue.h"

#include "foundation/graphics/VqConstantes.h"
#include "foundation/text/ChainesRessources.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/FenetresProprietaires.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/formes/VqCadreDialogue.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

TLX_CLASS_IMPL(TVqCadreDialogue)
TLX_CLASS_IMPL(TVqCustomBoiteDeDialogue)
TLX_CLASS_IMPL(TVqBoiteDeDialogueGenerale)
TLX_CLASS_IMPL(TVqCustomSkinBoiteDeDialogue)
TLX_CLASS_IMPL(TVqSkinBoiteDeDialogue)
TLX_RECENSER_FENETRE(TVqCadreDialogue)
TLX_RECENSER_FENETRE(TVqBoiteDeDialogueGenerale)
TLX_RECENSER_FENETRE(TVqSkinBoiteDeDialogue)

TLX_RESOURCESTRING(Consts, SYesButton, u"&Oui")
TLX_RESOURCESTRING(Consts, SNoButton, u"&Non")
TLX_RESOURCESTRING(Consts, SCloseButton, u"&Fermer")
TLX_RESOURCESTRING(ChainesStd, RS_OuiTous, u"Oui pour tous")
TLX_RESOURCESTRING(ChainesStd, RS_NonTous, u"Non pour tous")
TLX_RESOURCESTRING(ChainesStd, RS_Annuler, u"&Annuler")
TLX_RESOURCESTRING(ChainesStd, RS_Valider, u"&Valider")
TLX_RESOURCESTRING(ChainesStd, RS_Reessayer, u"&Réessayer")
TLX_RESOURCESTRING(ChainesStd, RS_Creer, u"&Créer")
TLX_RESOURCESTRING(ChainesStd, RS_Interrompre, u"&Interrompre")
TLX_RESOURCESTRING(ChainesStd, RS_Exporter, u"&Exporter")

namespace {

const TObjetSkin& SkinDialogueBoite() { return TVqbsSkinData::Standard().Objet(QStringLiteral("dialogue")); }
const TObjetSkin& CharteBoutonsBoite() { return TVqbsSkinData::Standard().Objet(QStringLiteral("charte")); }
const TJeuxCouleurs& VioletteBoite() { return JeuCouleurs(JeuCouleursViolette); }

constexpr TVqBDBouton PremierBouton = VqBYes, DernierBouton = VqBExporter;

} // namespace

int ModalResultParBouton(TVqBDBouton ATypeBouton) {
    switch (ATypeBouton) {
    case VqBYes: return mrYes;
    case VqBYesToAll: return mrYesToAll;
    case VqBNo: return mrNo;
    case VqBNoToAll: return mrNoToAll;
    case VqBCancel: return mrCancel;
    case VqBOK:
    case VqBFermer:
    case VqBExporter: return mrOk;
    case VqBRetry: return mrRetry;
    default: return mrNone;
    }
}

QString CaptionBouton(TVqBDBouton ATypeBouton) {
    const TChaineRessource* textes[] = {nullptr,     &SYesButton, &RS_OuiTous,      &SNoButton,
                                        &RS_NonTous, &RS_Annuler, &RS_Valider,      &RS_Reessayer,
                                        &SCloseButton, &RS_Creer, &RS_Interrompre, &RS_Exporter};
    const TChaineRessource* texte = textes[ATypeBouton];
    return texte ? QString::fromStdU16String(String(*texte)) : QString();
}

// --- TVqCustomBoiteDeDialogue

TVqCustomBoiteDeDialogue::TVqCustomBoiteDeDialogue(QWidget* AOwner, TSansInitialisation)
    : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint), TAvecSkinnable(this), TAvecArrondi(this),
      FColor(VioletteBoite().CouleurClaire) {
    setAttribute(Qt::WA_TranslucentBackground);
}

TVqCustomBoiteDeDialogue::TVqCustomBoiteDeDialogue(QWidget* AOwner)
    : TVqCustomBoiteDeDialogue(AOwner, TSansInitialisation{}) {
    CreateAvecParametres(AOwner, {}, QString(), nullptr, QImage(), nullptr);
}

TVqCustomBoiteDeDialogue::TVqCustomBoiteDeDialogue(QWidget* AOwner, TVqBDBoutons ABoutons, const QString& ACaption,
                                                   TClasseFenetre AClasseCadre, const QImage& AImage,
                                                   TVqbsSkinData* ASkinData)
    : TVqCustomBoiteDeDialogue(AOwner, TSansInitialisation{}) {
    CreateAvecParametres(AOwner, ABoutons, ACaption, AClasseCadre, AImage, ASkinData);
}

TVqCustomBoiteDeDialogue::~TVqCustomBoiteDeDialogue() {
    // The skin holder goes after the widgets: no skin handler may run on a half-destroyed box.
    FVqSkinInformations.SetOnInitialiseSkinData(nullptr);
}

int TVqCustomBoiteDeDialogue::MesureBoite(const char16_t* AClef) const {
    return SkinDialogueBoite().Entier(QString::fromUtf16(AClef));
}

void TVqCustomBoiteDeDialogue::CreateAvecParametres(QWidget*, TVqBDBoutons ABoutons, const QString& ACaption,
                                                    TClasseFenetre AClasseCadre, const QImage& AImage,
                                                    TVqbsSkinData* ASkinData) {
    Initialiser(ABoutons, ACaption, AClasseCadre, AImage, ASkinData);
}

void TVqCustomBoiteDeDialogue::Initialiser(TVqBDBoutons ABoutons, const QString& ACaption, TClasseFenetre AClasseCadre,
                                           const QImage& AImage, TVqbsSkinData* ASkinData) {
    FDansClientHeight = FDansClientWidth = false;
    FArrondi.SetRayonCourbure(MesureBoite(u"rayon"));
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetMAJRegion(true);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(uint32_t(MesureBoite(u"bordure")));
    FArrondi.GetCouleurBordure().SetCouleurActive(VioletteBoite().CouleurFoncee);
    FVqSkinInformations.SetOnInitialiseSkinData([](TVqbsSkinData*) {});
    FBorderWidth = MesureBoite(u"bordureFenetre");
    resize(MesureBoite(u"largeur"), MesureBoite(u"hauteur"));
    FTitreVisible = true;
    FPanelTitre = CreerPanelTitre();
    ConfigurerPanelTitre(FPanelTitre);
    FPanelClient = new TVqCustomPanelArrondi(this);
    FPanelClient->SetParentRayonCourbure(false);
    FPanelClient->SetParentCoinsArrondis(false);
    FPanelClient->SetCoinsArrondis({});
    FCadre = nullptr;
    FColor = VioletteBoite().CouleurClaire;
    SetCaption(ACaption);
    FBoutons = {};
    FBoutonClique = VqBAucun;
    FLargeurs.fill(0);
    FBoutonsCrees.fill(nullptr);
    FBoutonsActifs.fill(true);
    FBoutonsActifs[VqBAucun] = false;
    FClics.fill(nullptr);
    FRangee = new QWidget(this);
    FRangee->show();
    FInitialise = true;
    Disposer();
    if (ASkinData) {
        FVqSkinInformations.SetVqSkinData(ASkinData);
        RecalculerBoutons();
    }
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData*) { RecalculerBoutons(); });
    if (!ABoutons.Empty())
        SetBoutons(ABoutons);
    else
        RecalculerBoutons();
    if (!AImage.isNull()) SetImage(AImage);
    if (AClasseCadre)
        SetClassOfCadre(AClasseCadre);
    else
        AjusterTailleAuCadre();
    Disposer();
}

TVqCustomPanelTitre* TVqCustomBoiteDeDialogue::CreerPanelTitre() {
    auto* panel = new TVqPanelTitre(this);
    panel->setFont(SkinDialogueBoite().Police(QStringLiteral("policeTitre")));
    panel->SetCouleurTexte(0xFFFFFF);
    panel->SetColor(VioletteBoite().CouleurFoncee);
    return panel;
}

void TVqCustomBoiteDeDialogue::ConfigurerPanelTitre(TVqCustomPanelTitre* APanel) {
    APanel->SetBoutonAide(false);
    APanel->OnAideClick = [this](QWidget*) {
        if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(FPanelTitre);
    };
    APanel->SetBoutonFermer(true);
    APanel->OnFermerClick = [this](QWidget*) { TitreFermer(); };
    APanel->SetBoutonConfiguration(false);
    APanel->OnConfigurationClick = [this](QWidget*) {
        if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(FPanelTitre);
    };
    APanel->SetImage(QImage());
    APanel->SetParentRayonCourbure(true);
    APanel->SetParentCoinsArrondis(true);
    APanel->SetVertAutoSize(true);
    APanel->SetVerticalAlignment(taVerticalCenter);
    APanel->DeplacerFenetre = true;
    APanel->SetBasculeCours(false);
    APanel->SetDegrade(false);
    // The content keeps its height: the box grows or shrinks with its band.
    APanel->SurHauteurChange = [this](TVqCustomPanelTitre*, int AAncienne, int ANouvelle) {
        if (!FTitreVisible) return;
        RedimensionnerBoite(width(), height() + ANouvelle - AAncienne);
        Disposer();
    };
}

void TVqCustomBoiteDeDialogue::TitreFermer() {
    FBoutonClique = BoutonEchappement();
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(FPanelTitre);
    close();
}

void TVqCustomBoiteDeDialogue::Afficher(bool) { ShowModal(); }

int TVqCustomBoiteDeDialogue::ShowModal() {
    FModalResult = 0;
    // A box that frees itself on closing is freed only once its answer is read.
    const bool liberer = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    exec();
    const int reponse = ModalResultParBouton(FBoutonClique);
    if (liberer) deleteLater();
    return reponse;
}

void TVqCustomBoiteDeDialogue::SetModalResult(int AValue) { FModalResult = AValue; }

TVqBDBouton TVqCustomBoiteDeDialogue::BoutonEchappement() const {
    for (TVqBDBouton b : {VqBCancel, VqBNoToAll, VqBNo})
        if (FBoutons.Contains(b)) return b;
    return VqBFermer;
}

void TVqCustomBoiteDeDialogue::SetBoutons(TVqBDBoutons ABoutons) {
    FBoutons = {};
    FLargeurs.fill(0);
    for (TVqbsSkinButton*& bouton : FBoutonsCrees) {
        delete bouton;
        bouton = nullptr;
    }
    for (int k = PremierBouton; k <= DernierBouton; ++k)
        if (ABoutons.Contains(TVqBDBouton(k))) FBoutons.Include(TVqBDBouton(k));
    CreerBoutons();
}

void TVqCustomBoiteDeDialogue::CreerBoutons() {
    if (!FRangee) return;
    const bool visible = !FRangee->isHidden();
    FRangee->hide();
    const TObjetSkin& charte = CharteBoutonsBoite();
    for (int k = DernierBouton; k >= PremierBouton; --k) {
        const auto type = TVqBDBouton(k);
        if (!FBoutons.Contains(type)) continue;
        TVqbsSkinButton* bouton = nullptr;
        try {
            bouton = new TVqbsSkinButton(FRangee);
            // Named after its kind ("VqBOK", "VqBCancel"...), as a program that drives the box finds it.
            bouton->setObjectName(QTexte(GetEnumName(type)));
            bouton->SetCharteGraphique(false);
            const QString caption = CaptionBouton(type);
            bouton->setText(caption);
            bouton->OnClick = [this, type] { ClicBouton(type); };
            bouton->setEnabled(FBoutonsActifs[type]);
            const int marge = caption.size() < charte.Entier(QStringLiteral("boutonLongueurLongue"))
                                  ? charte.Entier(QStringLiteral("boutonMarge"))
                                  : charte.Entier(QStringLiteral("boutonMargeLongue"));
            const int largeur = std::max(charte.Entier(QStringLiteral("boutonLargeurMin")),
                                         TVqRetaillageObjet::LargeurTexteSelonPolice(
                                             bouton->font(), TVqEcrireTexte::SansMnemonique(caption)) +
                                             marge);
            bouton->resize(largeur, bouton->height());
            bouton->show();
            FBoutonsCrees[type] = bouton;
            FLargeurs[type] = largeur;
        } catch (...) {
            // A button that cannot be made is left out, without a word.
            delete bouton;
            FBoutonsCrees[type] = nullptr;
            FBoutons.Exclude(type);
        }
    }
    QWidget* precedent = nullptr;
    for (int k = PremierBouton; k <= DernierBouton; ++k)
        if (TVqbsSkinButton* b = FBoutonsCrees[k]) {
            if (precedent) setTabOrder(precedent, b);
            precedent = b;
        }
    RecalculerBoutons();
    FRangee->setVisible(visible);
}

bool TVqCustomBoiteDeDialogue::BoutonActif(TVqBDBouton ATypeBouton) const {
    return ATypeBouton != VqBAucun && FBoutonsActifs[ATypeBouton];
}

void TVqCustomBoiteDeDialogue::SetBoutonActif(TVqBDBouton ATypeBouton, bool AValue) {
    if (ATypeBouton == VqBAucun) return;
    FBoutonsActifs[ATypeBouton] = AValue;
    for (int k = PremierBouton; k <= DernierBouton; ++k)
        if (FBoutonsCrees[k]) FBoutonsCrees[k]->setEnabled(FBoutonsActifs[k]);
    update();
}

TNotifyEvent TVqCustomBoiteDeDialogue::OnBoutonClick(TVqBDBouton ATypeBouton) const {
    return ATypeBouton == VqBAucun ? nullptr : FClics[ATypeBouton];
}

void TVqCustomBoiteDeDialogue::SetOnBoutonClick(TVqBDBouton ATypeBouton, TNotifyEvent AEvent) {
    if (ATypeBouton != VqBAucun) FClics[ATypeBouton] = std::move(AEvent);
}

void TVqCustomBoiteDeDialogue::ClicBouton(TVqBDBouton ATypeBouton) {
    FBoutonClique = ATypeBouton;
    if (FBoutons.Contains(ATypeBouton) && FClics[ATypeBouton]) FClics[ATypeBouton](FBoutonsCrees[ATypeBouton]);
    close();
}

void TVqCustomBoiteDeDialogue::RecalculerBoutons() {
    if (!FInitialise) return;
    if (!FRangee) {
        SetLargeurBoutons(0);
        AjusterTailleAuCadre();
        return;
    }
    const bool sansSkin = !GetVqSkinData();
    int largeur = 0;
    if (!FBoutons.Empty()) {
        largeur = 1;
        for (int k = PremierBouton; k <= DernierBouton; ++k)
            if (FBoutons.Contains(TVqBDBouton(k))) largeur += FLargeurs[k] + (sansSkin ? MesureBoite(u"ecartBoutons") : 0);
        SetLargeurBoutons(largeur + MesureBoite(u"margeLargeurMin"));
    } else {
        SetLargeurBoutons(0);
    }
    AjusterTailleAuCadre();
    PlacerBoutons();
}

void TVqCustomBoiteDeDialogue::PlacerBoutons() {
    if (!FInitialise) return;
    int bord = FRangee ? FRangee->width() : ClientWidth();
    const int ecart = GetVqSkinData() ? 0 : MesureBoite(u"ecartBoutons");
    for (int k = DernierBouton; k >= PremierBouton; --k) {
        TVqbsSkinButton* b = FBoutonsCrees[k];
        if (!b || !FBoutons.Contains(TVqBDBouton(k))) continue;
        b->move(bord - b->width(), 0);
        bord = b->x() - ecart;
    }
}

TClasseFenetre TVqCustomBoiteDeDialogue::ClassOfCadre() const { return FCadre ? ClasseFenetreDe(FCadre) : nullptr; }

void TVqCustomBoiteDeDialogue::SetClassOfCadre(TClasseFenetre AClasse) {
    delete FCadre;
    FCadre = nullptr;
    AjusterTailleAuCadre();
    if (!AClasse) return;
    if (!AClasse->InheritsFrom(&TVqCadreDialogue::ClassInfo)) throw EInvalidCast(rtl_messages::SInvalidCast);
    FCadre = AClasse->Construire(FPanelClient);
    if (!FCadre) throw EInvalidCast(rtl_messages::SInvalidCast);
    FCadre->show();
    AjusterTailleAuCadre();
    Disposer();
}

int TVqCustomBoiteDeDialogue::PartieTitre() const {
    return FTitreVisible && FPanelTitre ? FPanelTitre->height() + MesureBoite(u"ecartTitre") : 0;
}

int TVqCustomBoiteDeDialogue::BordurePanneau() const {
    return FPanelClient && !FPanelClient->GetCoinsArrondis().Empty() ? FBordurePanneau : 0;
}

int TVqCustomBoiteDeDialogue::ClientHeight() const {
    const int rangee = FBoutons.Empty() ? 0 : MesureBoite(u"hauteurRangee") + MesureBoite(u"ecartTitre");
    return height() - 2 * FBorderWidth - PartieTitre() - rangee - 2 * BordurePanneau();
}

int TVqCustomBoiteDeDialogue::ClientWidth() const { return width() - 2 * FBorderWidth - 2 * BordurePanneau(); }

void TVqCustomBoiteDeDialogue::SetClientHeight(int AValue) {
    FDansClientHeight = true;
    RedimensionnerBoite(width(), height() + AValue - ClientHeight());
    FDansClientHeight = false;
    Disposer();
}

void TVqCustomBoiteDeDialogue::SetClientWidth(int AValue) {
    FDansClientWidth = true;
    RedimensionnerBoite(std::max(FLargeurBoutons, width() + AValue - ClientWidth()), height());
    FDansClientWidth = false;
    Disposer();
}

void TVqCustomBoiteDeDialogue::SetLargeurBoutons(int ALargeur) {
    FLargeurBoutons = ALargeur;
    setMinimumWidth(isVisible() ? std::max(ALargeur, width()) : ALargeur);
}

void TVqCustomBoiteDeDialogue::RedimensionnerBoite(int ALargeur, int AHauteur) {
    setMinimumSize(FLargeurBoutons, 0);
    resize(ALargeur, AHauteur);
    if (isVisible()) setMinimumSize(size());
}

void TVqCustomBoiteDeDialogue::AjusterTailleAuCadre() {
    if (!FInitialise) return;
    // Both read first: the first change places the frame again.
    const QSize taille = FCadre ? FCadre->size() : QSize(MesureBoite(u"largeurSansCadre"), MesureBoite(u"hauteurSansCadre"));
    SetClientWidth(taille.width());
    SetClientHeight(taille.height());
}

void TVqCustomBoiteDeDialogue::Disposer() {
    if (!FInitialise || FDansClientHeight || FDansClientWidth) return;
    FArrondi.SetMAJRegion(true);
    const int b = FBorderWidth;
    if (FPanelTitre) {
        FPanelTitre->setVisible(FTitreVisible);
        if (FTitreVisible) FPanelTitre->setGeometry(b, b, width() - 2 * b, FPanelTitre->height());
    }
    const bool avecBoutons = !FBoutons.Empty();
    const int hauteurRangee = MesureBoite(u"hauteurRangee");
    const int haut = b + PartieTitre() + (avecBoutons ? MesureBoite(u"ecartTitre") : 0);
    const int bas = height() - b - (avecBoutons ? hauteurRangee : 0);
    FPanelClient->setGeometry(b, haut, width() - 2 * b, std::max(0, bas - haut));
    if (FCadre) {
        const int p = BordurePanneau();
        FCadre->setGeometry(p, p, std::max(0, FPanelClient->width() - 2 * p), std::max(0, FPanelClient->height() - 2 * p));
    }
    if (FRangee) {
        FRangee->setVisible(avecBoutons);
        if (avecBoutons) {
            FRangee->setGeometry(b, b + height() - hauteurRangee - MesureBoite(u"margeRangee"), width() - 2 * b,
                                 hauteurRangee);
            PlacerBoutons();
        }
    }
    update();
}

void TVqCustomBoiteDeDialogue::SetCaption(const QString& ACaption) {
    if (FPanelTitre) FPanelTitre->SetCaption(ACaption);
    setWindowTitle(ACaption);
}

void TVqCustomBoiteDeDialogue::SetImage(const QImage& AImage) {
    if (FPanelTitre) FPanelTitre->SetImage(AImage);
}

void TVqCustomBoiteDeDialogue::SetAide(bool AValue) {
    if (FPanelTitre) FPanelTitre->SetBoutonAide(AValue);
}

void TVqCustomBoiteDeDialogue::SetConfiguration(bool AValue) {
    if (FPanelTitre) FPanelTitre->SetBoutonConfiguration(AValue);
}

void TVqCustomBoiteDeDialogue::SetBoutonFermerTitre(bool AValue) {
    if (FPanelTitre) FPanelTitre->SetBoutonFermer(AValue);
}

void TVqCustomBoiteDeDialogue::SetTitreVisible(bool AVisible) {
    if (AVisible == FTitreVisible) return;
    const int contenu = ClientHeight();
    FTitreVisible = AVisible;
    if (FPanelTitre) FPanelTitre->setVisible(AVisible);
    SetClientHeight(contenu);
    update();
}

void TVqCustomBoiteDeDialogue::SetBordurePanneau(int AValue) {
    FBordurePanneau = AValue;
    Disposer();
}

void TVqCustomBoiteDeDialogue::SetCouleurFond(TColor AColor) {
    FColor = AColor;
    FArrondi.InvalidateNC();
    update();
}

void TVqCustomBoiteDeDialogue::SetCouleurTitre(TColor AColor) {
    if (FPanelTitre) FPanelTitre->SetColor(AColor);
}

TVqBoutonTitre* TVqCustomBoiteDeDialogue::AjouterBoutonPersoTitre(int APosition, const QString& ANom) {
    return FPanelTitre ? FPanelTitre->AjouterBoutonPersonnel(APosition, ANom) : nullptr;
}

void TVqCustomBoiteDeDialogue::SupprimerBoutonPersoTitre(const QString& ANom) {
    if (FPanelTitre) FPanelTitre->SupprimerBoutonPersonnel(ANom);
}

TVqBoutonTitre* TVqCustomBoiteDeDialogue::BoutonPersonnelTitre(const QString& ANomBoutonPerso) const {
    return FPanelTitre ? FPanelTitre->BoutonPersonnel(ANomBoutonPerso) : nullptr;
}

void TVqCustomBoiteDeDialogue::DonnerFocusBouton(TVqBDBouton ATypeBouton) {
    if (TVqbsSkinButton* b = ATypeBouton == VqBAucun ? nullptr : FBoutonsCrees[ATypeBouton])
        b->setFocus(Qt::OtherFocusReason);
    else if (FRangee)
        FRangee->setFocus(Qt::OtherFocusReason);
}

TVqCustomBoiteDeDialogue* TVqCustomBoiteDeDialogue::TrouverBoiteDeDialogue(QWidget* AControle) {
    for (QWidget* w = AControle ? AControle->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* boite = dynamic_cast<TVqCustomBoiteDeDialogue*>(w)) return boite;
    return nullptr;
}

void TVqCustomBoiteDeDialogue::CommencerDeplacement(QMouseEvent* AEvent) {
    if (QWindow* w = windowHandle(); w && w->startSystemMove()) return;
    FDeplacement = true;
    FOrigineDeplacement = AEvent->globalPosition().toPoint() - pos();
}

void TVqCustomBoiteDeDialogue::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FColor));
    FArrondi.AppliquerArrondis(true, p, FRegion, rect(), true);
}

void TVqCustomBoiteDeDialogue::resizeEvent(QResizeEvent* AEvent) {
    QDialog::resizeEvent(AEvent);
    Disposer();
}

void TVqCustomBoiteDeDialogue::keyPressEvent(QKeyEvent* AEvent) {
    if (AEvent->key() == Qt::Key_Escape && AEvent->modifiers() == Qt::NoModifier) {
        FBoutonClique = BoutonEchappement();
        close();
        return;
    }
    QDialog::keyPressEvent(AEvent);
}

void TVqCustomBoiteDeDialogue::mousePressEvent(QMouseEvent* AEvent) {
    if (AEvent->button() == Qt::LeftButton) CommencerDeplacement(AEvent);
    QDialog::mousePressEvent(AEvent);
}

void TVqCustomBoiteDeDialogue::mouseMoveEvent(QMouseEvent* AEvent) {
    if (FDeplacement) move(AEvent->globalPosition().toPoint() - FOrigineDeplacement);
    QDialog::mouseMoveEvent(AEvent);
}

void TVqCustomBoiteDeDialogue::mouseReleaseEvent(QMouseEvent* AEvent) {
    FDeplacement = false;
    QDialog::mouseReleaseEvent(AEvent);
}

void TVqCustomBoiteDeDialogue::closeEvent(QCloseEvent* AEvent) {
    if (FModalResult == 0) FModalResult = mrCancel;
    QDialog::closeEvent(AEvent);
}

bool TVqCustomBoiteDeDialogue::event(QEvent* AEvent) {
    const bool traite = QDialog::event(AEvent);
    if (AEvent->type() == QEvent::Show && !AEvent->spontaneous()) CentrerSurProprietaire(this);
    return traite;
}

void TVqCustomBoiteDeDialogue::showEvent(QShowEvent* AEvent) {
    FVqSkinInformations.InitSiNecessaire();
    QDialog::showEvent(AEvent);
    // Laid out for the size it has: no smaller while shown.
    setMinimumSize(size());
}

// --- TVqBoiteDeDialogueGenerale

TVqBoiteDeDialogueGenerale::TVqBoiteDeDialogueGenerale(QWidget* AOwner, TSansInitialisation)
    : TVqCustomBoiteDeDialogue(AOwner, TSansInitialisation{}) {}

TVqBoiteDeDialogueGenerale::TVqBoiteDeDialogueGenerale(QWidget* AOwner)
    : TVqCustomBoiteDeDialogue(AOwner, TSansInitialisation{}) {
    CreateAvecParametres(AOwner, {}, QString(), nullptr, QImage(), nullptr);
}

TVqBoiteDeDialogueGenerale::TVqBoiteDeDialogueGenerale(QWidget* AOwner, TVqBDBoutons ABoutons, const QString& ACaption,
                                                       TClasseFenetre AClasseCadre, const QImage& AImage,
                                                       TVqbsSkinData* ASkinData)
    : TVqCustomBoiteDeDialogue(AOwner, TSansInitialisation{}) {
    CreateAvecParametres(AOwner, ABoutons, ACaption, AClasseCadre, AImage, ASkinData);
}

// --- TVqCustomSkinBoiteDeDialogue

TVqCustomSkinBoiteDeDialogue::TVqCustomSkinBoiteDeDialogue(QWidget* AOwner, TSansInitialisation)
    : TVqBoiteDeDialogueGenerale(AOwner, TSansInitialisation{}) {}

TVqCustomSkinBoiteDeDialogue::TVqCustomSkinBoiteDeDialogue(QWidget* AOwner)
    : TVqBoiteDeDialogueGenerale(AOwner, TSansInitialisation{}) {
    CreateAvecParametres(AOwner, {}, QString(), nullptr, QImage(), nullptr);
}

TVqCustomSkinBoiteDeDialogue::TVqCustomSkinBoiteDeDialogue(QWidget* AOwner, TVqBDBoutons ABoutons,
                                                           const QString& ACaption, TClasseFenetre AClasseCadre,
                                                           TVqbsSkinData* ASkinData)
    : TVqBoiteDeDialogueGenerale(AOwner, TSansInitialisation{}) {
    CreateAvecParametres(AOwner, ABoutons, ACaption, AClasseCadre, QImage(), ASkinData);
}

void TVqCustomSkinBoiteDeDialogue::Initialiser(TVqBDBoutons ABoutons, const QString& ACaption,
                                               TClasseFenetre AClasseCadre, const QImage& AImage,
                                               TVqbsSkinData* ASkinData) {
    TVqBoiteDeDialogueGenerale::Initialiser(ABoutons, ACaption, AClasseCadre, AImage, ASkinData);
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    if (ASkinData) {
        SetCouleurFond(ASkinData->SkinJeuxCouleurs().CouleurLight);
        FArrondi.GetCouleurBordure().SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
    }
}

TVqCustomPanelTitre* TVqCustomSkinBoiteDeDialogue::CreerPanelTitre() {
    auto* panel = new TVqSkinPanelTitreDlg(this);
    QFont police = panel->font();
    police.setPointSize(SkinDialogueBoite().Police(QStringLiteral("policeTitre")).pointSize());
    panel->setFont(police);
    return panel;
}

void TVqCustomSkinBoiteDeDialogue::AppliquerSkin(TVqbsSkinData* ASkinData) {
    SetCouleurFond(ASkinData->SkinJeuxCouleurs().CouleurLight);
    FArrondi.GetCouleurBordure().SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
    PlacerBoutons();
}

bool TVqCustomSkinBoiteDeDialogue::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::WindowActivate || AEvent->type() == QEvent::WindowDeactivate) {
        const bool active = AEvent->type() == QEvent::WindowActivate;
        if (auto* titre = dynamic_cast<TVqSkinPanelTitreDlg*>(FPanelTitre); titre && titre->Active() != active) {
            titre->SetActive(active);
            update();
        }
    }
    return TVqBoiteDeDialogueGenerale::event(AEvent);
}

// --- TVqSkinBoiteDeDialogue

TVqSkinBoiteDeDialogue::TVqSkinBoiteDeDialogue(QWidget* AOwner, TSansInitialisation)
    : TVqCustomSkinBoiteDeDialogue(AOwner, TSansInitialisation{}) {}

TVqSkinBoiteDeDialogue::TVqSkinBoiteDeDialogue(QWidget* AOwner)
    : TVqCustomSkinBoiteDeDialogue(AOwner, TSansInitialisation{}) {
    CreateAvecParametres(AOwner, {}, QString(), nullptr, QImage(), nullptr);
}

TVqSkinBoiteDeDialogue::TVqSkinBoiteDeDialogue(QWidget* AOwner, TVqBDBoutons ABoutons, const QString& ACaption,
                                               TClasseFenetre AClasseCadre, TVqbsSkinData* ASkinData)
    : TVqCustomSkinBoiteDeDialogue(AOwner, TSansInitialisation{}) {
    CreateAvecParametres(AOwner, ABoutons, ACaption, AClasseCadre, QImage(), ASkinData);
}
