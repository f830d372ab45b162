#pragma once
// The message boxes: dialog boxes dressed for information (green band), confirmation (rose
// band) and the assistant (yellow band, the mascot's picture), a white rounded body, a caption
// naming the application and a default button focused when shown. Information boxes go
// through a queue so that none opens over a box still waiting for its answer: they appear one
// after the other, in the order asked, once the boxes on the screen are answered.

#include "ui/formes/VqBoiteDeDialogue.h"

#include <QObject>

#include <memory>
#include <vector>

class TVqCustomMessage : public TVqCustomBoiteDeDialogue {
    TLX_CLASS(TVqCustomMessage, TVqCustomBoiteDeDialogue)
public:
    // A plain box that does not wait in the queue.
    explicit TVqCustomMessage(QWidget* AOwner = nullptr);

    // Not waiting in the queue: shown modally. Waiting: queued; with AAttendre False the box
    // frees itself when closed and Afficher returns at once, else the boxes on the screen are
    // answered first. Then every queued box is shown in turn.
    void Afficher(bool AAttendre) override;

    // The box goes through the queue (the information boxes).
    bool EnAttente = false;
    // An object a descendant keeps with the box, freed with it.
    std::unique_ptr<QObject> ObjetAssocie;

    // The boxes queued, the boxes being shown (the last is the innermost).
    static size_t NombreMessagesEnAttente();
    static const std::vector<TVqCustomMessage*>& MessagesAffiches();

protected:
    TVqCustomMessage(QWidget* AOwner, TSansInitialisation);
    void InitialiserMessage(QWidget* AOwner, TVqBDBoutons ABoutons, const QString& ACaption, TClasseFenetre AClasseCadre,
                            TVqbsSkinData* ASkinData);
    virtual void InitialiserApparence();
    virtual void InitialiserImage() {}
    virtual void SurAffichage();
    virtual void DonnerFocusBoutonDefaut();
    void showEvent(QShowEvent* AEvent) override;
    void AfficherMessageModal();
    // The band's colour from the skin's Claire shade (the default set's without skin data).
    TColor CouleurTitreSkin(TVqbsSkinData* ASkinData) const;
};

// A message box with the single button Fermer.
class TVqMessagesInformations : public TVqCustomMessage {
    TLX_CLASS(TVqMessagesInformations, TVqCustomMessage)
protected:
    TVqMessagesInformations(QWidget* AOwner, TSansInitialisation) : TVqCustomMessage(AOwner, TSansInitialisation{}) {}
    // InitialiserMessage with Fermer, then the band's close button.
    void InitialiserMessageInformations(QWidget* AOwner, const QString& ACaption, TClasseFenetre AClasseCadre,
                                        TVqbsSkinData* ASkinData);
    void DonnerFocusBoutonDefaut() override;
};

class TVqCustomInformation : public TVqMessagesInformations {
    TLX_CLASS(TVqCustomInformation, TVqMessagesInformations)
protected:
    TVqCustomInformation(QWidget* AOwner, TSansInitialisation) : TVqMessagesInformations(AOwner, TSansInitialisation{}) {}
    void InitialiserApparence() override;
    void InitialiserImage() override;
};

class TVqInformation : public TVqCustomInformation {
    TLX_CLASS(TVqInformation, TVqCustomInformation)
public:
    explicit TVqInformation(QWidget* AOwner = nullptr);
    TVqInformation(QWidget* AOwner, TClasseFenetre AClasseCadre, TVqbsSkinData* ASkinData);

protected:
    TVqInformation(QWidget* AOwner, TSansInitialisation);
};

class TVqcustomConfirmation : public TVqCustomMessage {
    TLX_CLASS(TVqcustomConfirmation, TVqCustomMessage)
protected:
    TVqcustomConfirmation(QWidget* AOwner, TSansInitialisation) : TVqCustomMessage(AOwner, TSansInitialisation{}) {}
    void InitialiserApparence() override;
    void InitialiserImage() override;
};

class TVqConfirmation : public TVqcustomConfirmation {
    TLX_CLASS(TVqConfirmation, TVqcustomConfirmation)
public:
    // Oui and Non.
    explicit TVqConfirmation(QWidget* AOwner = nullptr);
    TVqConfirmation(QWidget* AOwner, TVqBDBoutons ABoutons, TClasseFenetre AClasseCadre, TVqbsSkinData* ASkinData);

protected:
    TVqConfirmation(QWidget* AOwner, TSansInitialisation);
};

class TVqCustomMrFiche : public TVqMessagesInformations {
    TLX_CLASS(TVqCustomMrFiche, TVqMessagesInformations)
protected:
    TVqCustomMrFiche(QWidget* AOwner, TSansInitialisation) : TVqMessagesInformations(AOwner, TSansInitialisation{}) {}
    void InitialiserApparence() override;
    void InitialiserImage() override;
};

class TVqMrFiche : public TVqCustomMrFiche {
    TLX_CLASS(TVqMrFiche, TVqCustomMrFiche)
public:
    explicit TVqMrFiche(QWidget* AOwner = nullptr);
    TVqMrFiche(QWidget* AOwner, const QString& ACaption, TClasseFenetre AClasseCadre, TVqbsSkinData* ASkinData);

protected:
    TVqMrFiche(QWidget* AOwner, TSansInitialisation);
};

// The application's title: the product's, when the application information is registered;
// else the program's file name without its extension.
QString TitreApplication();
// "Information - " and "Confirmation - " followed by the application's title.
QString CaptionInformation();
QString CaptionConfirmation();
