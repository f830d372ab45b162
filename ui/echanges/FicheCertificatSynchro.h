#pragma once
// The view of the establishment's client certificate for the academy synchronisation: its
// subject, its issuer, its validity and whether it authenticates a client, the academy it
// names. What is shown is the certificate's public part only: never its key nor its password.
//
// Entry function: AfficherCertificatClientDeLEtablissement.

#include "foundation/rtl/String.h"
#include "ui/echanges/FicheModaleEchange.h"

#include <cstdint>

class QLabel;
class TBaseXiBrv;
class TVqbsSkinButton;
namespace echange_national {
struct TCertificatSynchro;
}

class TFicheCertificatSynchro : public TFicheModaleEchange {
    TLX_CLASS(TFicheCertificatSynchro, TFicheModaleEchange)
public:
    explicit TFicheCertificatSynchro(QWidget* AOwner = nullptr);
    // ARNE: the establishment's number, against which the certificate is checked.
    void Afficher(const echange_national::TCertificatSynchro& ACertificat, const String& ARNE);

    QLabel* LabelSujet() const { return FSujet; }
    QLabel* LabelEmetteur() const { return FEmetteur; }
    QLabel* LabelValidite() const { return FValidite; }
    QLabel* LabelUsage() const { return FUsage; }
    QLabel* LabelVerification() const { return FVerification; }
    TVqbsSkinButton* BtnFermer() const { return FBtnFermer; }

private:
    QLabel* FSujet = nullptr;
    QLabel* FEmetteur = nullptr;
    QLabel* FValidite = nullptr;
    QLabel* FUsage = nullptr;
    QLabel* FVerification = nullptr;
    TVqbsSkinButton* FBtnFermer = nullptr;
};

// The stored certificate of the base establishment shown modally; raises "Aucun certificat
// NetSynchro n'est installé pour l'établissement %s." when it has none.
void AfficherCertificatClientDeLEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase);
