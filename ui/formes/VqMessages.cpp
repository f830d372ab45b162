#include "ui/formes/VqMessages.h"

#include "foundation/graphics/VqConstantes.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/text/ChainesRessources.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqGraphicType.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>

#include <deque>

TLX_CLASS_IMPL(TVqCustomMessage)
TLX_CLASS_IMPL(TVqMessagesInformations)
TLX_CLASS_IMPL(TVqCustomInformation)
TLX_CLASS_IMPL(TVqInformation)
TLX_CLASS_IMPL(TVqcustomConfirmation)
TLX_CLASS_IMPL(TVqConfirmation)
TLX_CLASS_IMPL(TVqCustomMrFiche)
TLX_CLASS_IMPL(TVqMrFiche)
TLX_RECENSER_FENETRE(TVqInformation)
TLX_RECENSER_FENETRE(TVqConfirmation)
TLX_RECENSER_FENETRE(TVqMrFiche)

TLX_RESOURCESTRING(VqMessages, VqMessageInformation, u"Information")
TLX_RESOURCESTRING(VqMessages, VqMessageConfiramtion, u"Confirmation")

namespace {

const TObjetSkin& SkinMessageBoite() { return TVqbsSkinData::Standard().Objet(QStringLiteral("message")); }
const TJeuxCouleurs& SourisMessage() { return JeuCouleurs(JeuCouleursDefaut); }
TColor CouleurMessageBoite(const char16_t* AClef) { return DepuisQColor(SkinMessageBoite().Couleur(QString::fromUtf16(AClef))); }

// The boxes waiting for their turn, first in first out, and those being shown.
std::deque<QPointer<TVqCustomMessage>>& FileMessagesEnAttente() {
    static std::deque<QPointer<TVqCustomMessage>> file;
    return file;
}
std::vector<TVqCustomMessage*>& ListeMessagesAffiches() {
    static std::vector<TVqCustomMessage*> liste;
    return liste;
}

} // namespace

QString TitreApplication() {
    if (ComPtr<IInformationApplication> info = GetInformationApplication())
        return QString::fromStdU16String(info->GetTitre());
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString CaptionInformation() {
    return QString::fromStdU16String(String(VqMessageInformation)) + QStringLiteral(" - ") + TitreApplication();
}

QString CaptionConfirmation() {
    return QString::fromStdU16String(String(VqMessageConfiramtion)) + QStringLiteral(" - ") + TitreApplication();
}

// --- TVqCustomMessage

TVqCustomMessage::TVqCustomMessage(QWidget* AOwner, TSansInitialisation)
    : TVqCustomBoiteDeDialogue(AOwner, TSansInitialisation{}) {}

TVqCustomMessage::TVqCustomMessage(QWidget* AOwner) : TVqCustomBoiteDeDialogue(AOwner, TSansInitialisation{}) {
    CreateAvecParametres(AOwner, {}, QString(), nullptr, QImage(), nullptr);
    EnAttente = false;
}

size_t TVqCustomMessage::NombreMessagesEnAttente() { return FileMessagesEnAttente().size(); }
const std::vector<TVqCustomMessage*>& TVqCustomMessage::MessagesAffiches() { return ListeMessagesAffiches(); }

void TVqCustomMessage::InitialiserMessage(QWidget* AOwner, TVqBDBoutons ABoutons, const QString& ACaption,
                                          TClasseFenetre AClasseCadre, TVqbsSkinData* ASkinData) {
    CreateAvecParametres(AOwner, ABoutons, ACaption, AClasseCadre, QImage(), ASkinData);
    InitialiserApparence();
    InitialiserImage();
    AjusterTailleAuCadre();
}

TColor TVqCustomMessage::CouleurTitreSkin(TVqbsSkinData* ASkinData) const {
    return ASkinData ? ASkinData->SkinJeuxCouleurs().CouleurClaire : SourisMessage().CouleurClaire;
}

void TVqCustomMessage::InitialiserApparence() {
    SetBoutonFermerTitre(false);
    QColor couleurTitre;
    FPanelTitre->setFont(SkinMessageBoite().Police(QStringLiteral("policeTitre"), &couleurTitre));
    FPanelTitre->SetCouleurTexte(DepuisQColor(couleurTitre.isValid() ? couleurTitre : QColor(Qt::black)));
    TVqCustomPanelArrondi* panel = PanelClient();
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, SkinMessageBoite().Couleur(QStringLiteral("fond")));
    panel->setPalette(p);
    panel->SetParentRayonCourbure(true);
    panel->SetParentCoinsArrondis(true);
    SetBordurePanneau(SkinMessageBoite().Entier(QStringLiteral("bordurePanneau")));
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(uint32_t(SkinMessageBoite().Entier(QStringLiteral("bordure"))));
    // Skin data arriving later: its background, the default set's border.
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) {
        SetCouleurFond(ASkin->SkinJeuxCouleurs().CouleurLight);
        FArrondi.GetCouleurBordure().SetCouleurActive(SourisMessage().CouleurFoncee);
        FArrondi.GetCouleurBordure().SetCouleurInactive(SourisMessage().CouleurFoncee);
        PlacerBoutons();
    });
    TVqbsSkinData* skin = GetVqSkinData();
    const TJeuxCouleurs& jeu = skin ? skin->SkinJeuxCouleurs() : SourisMessage();
    SetCouleurTitre(CouleurTitreSkin(skin));
    SetCouleurFond(jeu.CouleurLight);
    FArrondi.GetCouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
    FArrondi.GetCouleurBordure().SetCouleurInactive(jeu.CouleurFoncee);
    EnAttente = false;
}

void TVqCustomMessage::SurAffichage() { DonnerFocusBoutonDefaut(); }

void TVqCustomMessage::DonnerFocusBoutonDefaut() {
    if (Boutons() == TVqBDBoutons{VqBFermer})
        DonnerFocusBouton(VqBFermer);
    else if (Boutons().Contains(VqBYes))
        DonnerFocusBouton(VqBYes);
}

void TVqCustomMessage::showEvent(QShowEvent* AEvent) {
    TVqCustomBoiteDeDialogue::showEvent(AEvent);
    SurAffichage();
}

void TVqCustomMessage::AfficherMessageModal() {
    ListeMessagesAffiches().push_back(this);
    ShowModal();
    ListeMessagesAffiches().pop_back();
}

void TVqCustomMessage::Afficher(bool AAttendre) {
    if (!EnAttente) {
        AfficherMessageModal();
    } else {
        FileMessagesEnAttente().push_back(this);
        if (!AAttendre) {
            // Shown later, when a box is shown next; it frees itself once closed.
            setAttribute(Qt::WA_DeleteOnClose);
            return;
        }
        // Every box on the screen is answered first.
        for (;;) {
            TVqCustomMessage* visible = nullptr;
            const std::vector<TVqCustomMessage*>& affiches = ListeMessagesAffiches();
            for (auto it = affiches.rbegin(); it != affiches.rend() && !visible; ++it)
                if ((*it)->isVisible()) visible = *it;
            if (!visible) break;
            if (visible->ModalResult() != 0) {
                visible->hide();
                continue;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    std::deque<QPointer<TVqCustomMessage>>& file = FileMessagesEnAttente();
    while (!file.empty()) {
        QPointer<TVqCustomMessage> suivant = file.front();
        file.pop_front();
        if (suivant) suivant->AfficherMessageModal();
    }
}

// --- TVqMessagesInformations

void TVqMessagesInformations::InitialiserMessageInformations(QWidget* AOwner, const QString& ACaption,
                                                             TClasseFenetre AClasseCadre, TVqbsSkinData* ASkinData) {
    InitialiserMessage(AOwner, {VqBFermer}, ACaption, AClasseCadre, ASkinData);
    SetBoutonFermerTitre(true);
}

void TVqMessagesInformations::DonnerFocusBoutonDefaut() { DonnerFocusBouton(VqBFermer); }

// --- TVqCustomInformation

void TVqCustomInformation::InitialiserApparence() {
    TVqMessagesInformations::InitialiserApparence();
    SetCouleurTitre(CouleurMessageBoite(u"titreInformation"));
    EnAttente = true;
}

void TVqCustomInformation::InitialiserImage() {
    SetImage(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("MessageInformationIcone")));
}

TVqInformation::TVqInformation(QWidget* AOwner, TSansInitialisation) : TVqCustomInformation(AOwner, TSansInitialisation{}) {}

TVqInformation::TVqInformation(QWidget* AOwner) : TVqInformation(AOwner, nullptr, nullptr) {}

TVqInformation::TVqInformation(QWidget* AOwner, TClasseFenetre AClasseCadre, TVqbsSkinData* ASkinData)
    : TVqCustomInformation(AOwner, TSansInitialisation{}) {
    InitialiserMessageInformations(AOwner, CaptionInformation(), AClasseCadre, ASkinData);
}

// --- TVqcustomConfirmation

void TVqcustomConfirmation::InitialiserApparence() {
    TVqCustomMessage::InitialiserApparence();
    SetCouleurTitre(CouleurMessageBoite(u"titreConfirmation"));
}

void TVqcustomConfirmation::InitialiserImage() {
    SetImage(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("MessageConfirmationIcone")));
}

TVqConfirmation::TVqConfirmation(QWidget* AOwner, TSansInitialisation)
    : TVqcustomConfirmation(AOwner, TSansInitialisation{}) {}

TVqConfirmation::TVqConfirmation(QWidget* AOwner) : TVqConfirmation(AOwner, {VqBYes, VqBNo}, nullptr, nullptr) {}

TVqConfirmation::TVqConfirmation(QWidget* AOwner, TVqBDBoutons ABoutons, TClasseFenetre AClasseCadre,
                                 TVqbsSkinData* ASkinData)
    : TVqcustomConfirmation(AOwner, TSansInitialisation{}) {
    InitialiserMessage(AOwner, ABoutons, CaptionConfirmation(), AClasseCadre, ASkinData);
}

// --- TVqCustomMrFiche

void TVqCustomMrFiche::InitialiserApparence() {
    TVqMessagesInformations::InitialiserApparence();
    SetCouleurTitre(CouleurMessageBoite(u"titreAssistant"));
}

void TVqCustomMrFiche::InitialiserImage() {
    // The mascot: the fourth picture of its strip.
    const QImage bande = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("MonsieurFiche"));
    const int cote = bande.height();
    SetImage(bande.copy(3 * cote, 0, cote, cote));
}

TVqMrFiche::TVqMrFiche(QWidget* AOwner, TSansInitialisation) : TVqCustomMrFiche(AOwner, TSansInitialisation{}) {}

TVqMrFiche::TVqMrFiche(QWidget* AOwner) : TVqMrFiche(AOwner, QString(), nullptr, nullptr) {}

TVqMrFiche::TVqMrFiche(QWidget* AOwner, const QString& ACaption, TClasseFenetre AClasseCadre, TVqbsSkinData* ASkinData)
    : TVqCustomMrFiche(AOwner, TSansInitialisation{}) {
    InitialiserMessageInformations(AOwner, ACaption, AClasseCadre, ASkinData);
}
