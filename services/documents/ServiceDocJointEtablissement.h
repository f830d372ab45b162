#pragma once
// The establishment's own documents, which the web space's news items and events carry: a web
// address, or a file of the external store (kind 7) named by its published label alone. A label
// that cannot be one part of a file name is refused for a file ("Contexte d'appel incorrect")
// before anything changes; the store's one path rule then applies to the name.
//
// Every modifying operation is one transaction; a document's deletion takes its news-item and
// event links through their services, then its file. The second interface reads a document's
// file, also while another connection holds the base in exclusive mode.

#include "declarations/lessonbook/ServicesDocumentsJoints.h"
#include "services/ServiceBrivel.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"

class TServiceDocJointEtablissement : public TServiceBrivel,
                                      public virtual IServiceDocJointEtablissement,
                                      public virtual IServiceDocJointEtablissementServeur {
    TLX_CLASS(TServiceDocJointEtablissement, TServiceBrivel)
    TLX_INTERFACES(IServiceDocJointEtablissement, IServiceDocJointEtablissementServeur)
public:
    // The kind of the external files of the establishment's documents.
    static constexpr uint32_t GenreFichierDocument = 7;

    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const TypeLienExterne& ALienExterne, uint32_t& ANumeroCree) override;
    void CreerPieceJointe(const String& AAdressePhysique, const String& ALibellePublie, TFluxSerialisable* AStream,
                          uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroDocJointEtablissement, const String& AAdressePhysique,
                  TFluxSerialisable* AStream) override;
    void ModifierLibellePublie(uint32_t ANumeroDocJointEtablissement, const String& ALibellePublie) override;
    void Supprimer(uint32_t ANumeroDocJointEtablissement) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption) override;

    ComPtr<IResultat> RecupererSurLeClient(uint32_t ANumeroDocJointEtablissement, TFluxSerialisable*& AStream) override;

private:
    TypeDocJointEtablissement Lire(uint32_t ANumero) const;
    // The relative name of the file of that label; a label refused as a file name raises
    // "Contexte d'appel incorrect".
    static String NomFichier(const String& ALibelle);
};
