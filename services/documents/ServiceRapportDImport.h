#pragma once
// The import reports: each report is an XML file of the external file store (kind 8) named by
// its label followed by ".xml", with its date, creator and the products whose users see it. The
// label builds a file name, so it follows the store's path rule: a label holding a separator, a
// NUL or a drive colon, or that is "." or "..", is refused like a missing one.

#include "services/ServiceBrivel.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "tables/remaining/TableCP_RapportDImport.h"

TLX_SERVICE(IServiceRapportDImport, "{A6305D13-D851-4513-B915-07D0B56EDA45}",
    (void, Creer, (Const, String, ALibelle), (Entree, TDateTime, ADate), (Entree, uint32_t, ACreateur),
        (Const, TFluxSerialisable*, AStreamFichier), (Entree, TypeProduitsMessage, AProduitsUtilisateurs),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroRapportDImport), (Entree, TDateTime, ADate), (Entree, uint32_t, ACreateur),
        (Const, TFluxSerialisable*, AStreamFichier)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRapportDImport)),
    (void, RecupererStreamFichier, (Entree, uint32_t, ANumeroRapportDImport), (Sortie, TFluxSerialisable*, AStream)))
TLX_GETTER_SERVICE(RapportDImport)

class TServiceRapportDImport : public TServiceBrivel, public virtual IServiceRapportDImport {
    TLX_CLASS(TServiceRapportDImport, TServiceBrivel)
    TLX_INTERFACES(IServiceRapportDImport)
public:
    TServiceRapportDImport(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase, TXiRapportDImport* ATable);
    void DeclarerProxies() override;

    // A missing or unusable label, or no stream: "Contexte d'appel incorrect", nothing changed.
    void Creer(const String& ALibelle, const TDateTime& ADate, uint32_t ACreateur, TFluxSerialisable* AStreamFichier,
               const TypeProduitsMessage& AProduitsUtilisateurs, uint32_t& ANumeroCree) override;
    // The file's content, date and creator; the label and the file name stay. No stream is refused.
    void Modifier(uint32_t ANumeroRapportDImport, const TDateTime& ADate, uint32_t ACreateur,
                  TFluxSerialisable* AStreamFichier) override;
    // The report, then its file and file row.
    void Supprimer(uint32_t ANumeroRapportDImport) override;
    void RecupererStreamFichier(uint32_t ANumeroRapportDImport, TFluxSerialisable*& AStream) override;

    // Called before a report is deleted; nothing here.
    virtual void AvantSuppression(uint32_t ANumeroRapportDImport);

private:
    ComPtr<IServiceFichierExterne> Fichiers() const;

    TXiRapportDImport* FTable;
};
