#pragma once
// The log of the text messages handed to the SMS gateway: each message recorded with an
// identifier (the caller's, or one the server makes of the date and a draw), its state updated
// from the gateway's report, a template taken off, an individual about to be deleted detached
// (his names and number stay in the log), messages deleted. The common class works on the
// family's layout; the school class adds what speaks in this product's kinds of individual.

#include "declarations/studentlife/ServicesSMSEnvoyes.h"
#include "services/ServiceBrivel.h"

class TXiSMSEnvoyeCP;
class TXiSMSTypeCP;

// It implements the common operations of the school interface (which holds them first); the
// school class adds the interface's own.
class TServiceSMSEnvoyeCP : public TServiceBrivel, public virtual IServiceSMSEnvoye {
    TLX_CLASS(TServiceSMSEnvoyeCP, TServiceBrivel)
public:
    TServiceSMSEnvoyeCP(TListeProxiesServicesInvocables* AListe, TXiSMSTypeCP* ASMSTypes,
                        TXiSMSEnvoyeCP* ASMSEnvoyes, TBaseXiBrv* ABase);

    ComPtr<IResultat> ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauSMSEnvoyes,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const String& AErreur,
                                   double ACout) override;
    ComPtr<IResultat> Supprimer(uint32_t ANumeroSMSEnvoye) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSMSEnvoyes,
                                       TypeOptionOperationTableau AOption) override;
    // Every message, in ascending number.
    ComPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

protected:
    // Called inside the deletion's transaction before the row goes; nothing here.
    virtual void AvantSuppression(uint32_t ANumero);

    TXiSMSTypeCP* FSMSTypes;
    TXiSMSEnvoyeCP* FSMSEnvoyes;
};

class TServiceSMSEnvoye : public TServiceSMSEnvoyeCP {
    TLX_CLASS(TServiceSMSEnvoye, TServiceSMSEnvoyeCP)
    TLX_INTERFACES(IServiceSMSEnvoye)
public:
    TServiceSMSEnvoye(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase);
    void DeclarerProxies() override;

    // No phone number: "Contexte d'appel incorrect". An empty APNSMID gets 12 digits of the
    // date and time and 10 of a draw, drawn again while another message holds it; a given one
    // the table keeps unique.
    ComPtr<IResultat> Creer(const String& APNSMID, const TDateTime& ADateEnvoi,
                            TypeGenreIndividuMessage AGenreCible, const String& ANomCible,
                            const String& ANomClasseCible, uint32_t ANumeroCible,
                            TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire,
                            const String& ATelDestinataire, uint32_t ANumeroDestinataire,
                            const String& ALibelleSMSType, uint32_t ANumeroSMSType, const String& ATexte,
                            TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) override;
    // The messages to, then about, that individual lose his number, in one transaction.
    ComPtr<IResultat> GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                                          uint32_t ANumeroCibleOuDestinataire) override;

    // The identifier the server gives a message at ADate with the draw ATirage.
    static String IdentifiantSMS(TDateTime ADate, uint32_t ATirage);
};
