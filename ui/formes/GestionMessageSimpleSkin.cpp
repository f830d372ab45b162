#include "ui/formes/GestionMessageSimpleSkin.h"

#include "ui/controls/GestionSkin.h"
#include "ui/formes/VqCadreDialogue.h"
#include "ui/formes/VqMessagesNCheckBox.h"

#include <QFontMetrics>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <memory>

TLX_CLASS_IMPL(TGestionMessageSimpleSkin)

namespace {

const TObjetSkin& SkinChoixMessages() { return TVqbsSkinData::Standard().Objet(QStringLiteral("choix")); }

// Skin 1 of the registered skin manager; none without a manager.
TVqbsSkinData* SkinDesMessagesSimples() { return SkinDataFenetres(); }

// A box shown without waiting for it is freed once it is answered; a box still queued frees
// itself when it closes.
void LibererBoite(TVqCustomBoiteDeDialogue* ABoite, bool AAttendre) {
    if (AAttendre)
        delete ABoite;
    else if (!ABoite->testAttribute(Qt::WA_DeleteOnClose))
        ABoite->deleteLater();
}

template <class T>
T* AvecTextes(T* ABoite, const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre) {
    if (AGenre == GMS_Information || AGenre == GMS_Question || AGenre == GMS_Erreur)
        ABoite->SetTitreMessage(QString::fromStdU16String(ATitre));
    ABoite->SetTexteMessage(QString::fromStdU16String(AMessage));
    return ABoite;
}

} // namespace

TControl* ControleDeWidget(QWidget* AWidget) { return reinterpret_cast<TControl*>(AWidget); }
QWidget* WidgetDeControle(TControl* AControle) { return reinterpret_cast<QWidget*>(AControle); }

TGestionMessageSimpleSkin::TGestionMessageSimpleSkin(bool AIndicateur)
    : TObjetInterfacable(true), FIndicateur(AIndicateur) {}

TVqBDBoutons TGestionMessageSimpleSkin::BoutonsDe(TypeBoutonsMessageSimple ABoutons) {
    TVqBDBoutons boutons;
    if (ABoutons.Contains(BMS_Oui)) boutons.Include(VqBYes);
    if (ABoutons.Contains(BMS_Non)) boutons.Include(VqBNo);
    if (ABoutons.Contains(BMS_Annuler)) boutons.Include(VqBCancel);
    if (ABoutons.Contains(BMS_OK))
        boutons.Include(ABoutons == TypeBoutonsMessageSimple{BMS_Annuler, BMS_OK} ? VqBOK : VqBFermer);
    if (ABoutons.Contains(BMS_Reessayer)) boutons.Include(VqBRetry);
    if (ABoutons.Contains(BMS_OuiPourTous)) boutons.Include(VqBYesToAll);
    if (ABoutons.Contains(BMS_NonPourTous)) boutons.Include(VqBNoToAll);
    return boutons;
}

int TGestionMessageSimpleSkin::LargeurAutomatique(const QString& AMessage, const QString& ATitre) {
    int largeur = SkinChoixMessages().Entier(QStringLiteral("largeurAuto"));
    const int marge = SkinChoixMessages().Entier(QStringLiteral("margeAuto"));
    QString message = AMessage;
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QFontMetrics texte(SkinChoixMessages().Police(QStringLiteral("police")));
    for (const QString& ligne : message.split(u'\n')) largeur = std::max(largeur, texte.horizontalAdvance(ligne) + marge);
    const QFontMetrics titre(SkinChoixMessages().Police(QStringLiteral("policeTitre")));
    return std::max(largeur, titre.horizontalAdvance(ATitre) + marge);
}

int32_t TGestionMessageSimpleSkin::ReponseSansBoite(TypeGenreMessageSimple AGenre) {
    return AGenre == GMS_Erreur || AGenre == GMS_Assistant ? mrOk : cReponseMessageSimpleOui;
}

int32_t TGestionMessageSimpleSkin::MessageSimple(bool AAfficher, const String& AMessage, const String& ATitre,
                                                 TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                                                 TControl* AControle, bool ALargeurAuto, bool AAttendre) {
    TVqbsSkinData* skin = SkinDesMessagesSimples();
    if (!AAfficher) return ReponseSansBoite(AGenre);
    const TVqBDBoutons boutons = BoutonsDe(ABoutons);
    const QString titre = QString::fromStdU16String(ATitre);
    int32_t reponse = 0;
    if (QWidget* controle = WidgetDeControle(AControle)) {
        TClasseFenetre cadre = &TVqCadreDialogue::ClassInfo;
        TVqCustomBoiteDeDialogue* boite = nullptr;
        switch (AGenre) {
        case GMS_Information:
        case GMS_Erreur: boite = new TVqInformation(nullptr, cadre, skin); break;
        case GMS_Question: boite = new TVqConfirmation(nullptr, boutons, cadre, skin); break;
        case GMS_Assistant: boite = new TVqMrFiche(nullptr, titre, cadre, skin); break;
        default: boite = new TVqSkinBoiteDeDialogue(nullptr, boutons, titre, cadre, skin); break;
        }
        QPointer<QWidget> parent = controle->parentWidget();
        const QRect geometrie = controle->geometry();
        const bool visible = !controle->isHidden();
        boite->SetClientHeight(controle->height());
        boite->SetClientWidth(controle->width());
        controle->setParent(boite->Cadre());
        controle->setGeometry(boite->Cadre()->rect());
        controle->show();
        QPointer<TVqCustomBoiteDeDialogue> garde = boite;
        boite->Afficher(AAttendre);
        reponse = garde ? ModalResultParBouton(garde->BoutonClique()) : 0;
        // The control goes back where it was as soon as the box returns.
        controle->setParent(parent);
        controle->setGeometry(geometrie);
        controle->setVisible(visible);
        if (garde) LibererBoite(garde, AAttendre);
        return reponse;
    }
    TVqCustomBoiteDeDialogue* boite = nullptr;
    INCheckBoxable* choix = nullptr;
    switch (AGenre) {
    case GMS_Information:
    case GMS_Erreur: {
        auto* b = new TVqInformationNCheckBox(nullptr, skin);
        boite = b, choix = b;
        break;
    }
    case GMS_Question: {
        auto* b = new TVqConfirmationNCheckBox(nullptr, boutons, skin);
        boite = b, choix = b;
        break;
    }
    case GMS_Assistant: {
        auto* b = new TVqMrFicheNCheckBox(nullptr, titre, skin);
        boite = b, choix = b;
        break;
    }
    default: {
        auto* b = new TVqSkinBoiteDeDialogueNCheckBox(nullptr, boutons, titre, skin);
        boite = b, choix = b;
        break;
    }
    }
    if (ALargeurAuto) choix->SetLargeur(LargeurAutomatique(QString::fromStdU16String(AMessage), titre));
    if (AGenre == GMS_Information || AGenre == GMS_Question || AGenre == GMS_Erreur) choix->SetTitreMessage(titre);
    choix->SetTexteMessage(QString::fromStdU16String(AMessage));
    QPointer<TVqCustomBoiteDeDialogue> garde = boite;
    boite->Afficher(AAttendre);
    reponse = garde ? ModalResultParBouton(garde->BoutonClique()) : 0;
    if (garde) LibererBoite(garde, AAttendre);
    return reponse;
}

void TGestionMessageSimpleSkin::MessageSimpleSansRetour(const String& AMessage, const String& ATitre, uint32_t ADelai,
                                                        TypeGenreMessageSimple AGenre,
                                                        TypeBoutonsMessageSimple ABoutons, bool AAttendre) {
    TVqbsSkinData* skin = SkinDesMessagesSimples();
    const TVqBDBoutons boutons = BoutonsDe(ABoutons);
    const QString titre = QString::fromStdU16String(ATitre);
    TVqCustomBoiteDeDialogue* boite = nullptr;
    const auto preparer = [&](auto* ABoite) {
        if (ADelai > 0) ABoite->SetDelai(ADelai);
        boite = AvecTextes(ABoite, AMessage, ATitre, AGenre);
    };
    switch (AGenre) {
    case GMS_Information:
    case GMS_Erreur: preparer(new TVqInformationNCheckBoxAvecDelai(nullptr, skin)); break;
    case GMS_Question: preparer(new TVqConfirmationNCheckBoxAvecDelai(nullptr, boutons, skin)); break;
    case GMS_Assistant: preparer(new TVqMrFicheNCheckBoxAvecDelai(nullptr, titre, skin)); break;
    default: preparer(new TVqSkinBoiteDeDialogueNCheckBoxAvecDelai(nullptr, boutons, titre, skin)); break;
    }
    QPointer<TVqCustomBoiteDeDialogue> garde = boite;
    boite->Afficher(AAttendre);
    if (garde) LibererBoite(garde, AAttendre);
}

TVqInformationNCheckBox* CreerBoiteAvecCaseACocher(const QString& AMessage, const QString& ATexteCase, bool AEtat,
                                                   TVqbsSkinData* ASkin) {
    auto* boite = new TVqInformationNCheckBox(nullptr, ASkin);
    boite->SetTexteMessage(AMessage);
    boite->SetTexteCheckBoxBas(ATexteCase);
    boite->SetCheckBoxBasChecked(AEtat);
    return boite;
}

int32_t DemandeAvecCaseACocherSkinnee(const String& AMessage, const String& ATexteCase, bool& AEtat) {
    TVqInformationNCheckBox* boite = CreerBoiteAvecCaseACocher(QString::fromStdU16String(AMessage),
                                                               QString::fromStdU16String(ATexteCase), AEtat,
                                                               SkinDesMessagesSimples());
    // Freed by someone else while it showed (the secondary windows closed): no answer, the
    // state as it was.
    QPointer<TVqInformationNCheckBox> garde = boite;
    boite->Afficher(true);
    if (!garde) return 0;
    AEtat = boite->GetCheckBoxBasChecked();
    const int32_t reponse = ModalResultParBouton(boite->BoutonClique());
    delete boite;
    return reponse;
}
