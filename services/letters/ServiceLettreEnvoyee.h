#pragma once
// The letters sent: each archived with its recipient and the person it concerns (their kinds,
// names and, while they exist, numbers), its category, template, letterhead, date and media, and
// the document sent as a file of kind 3 of the external file store; a letter made without a
// document still names a file row (of size 0, no file on disk). The common class edits and
// deletes them; the school class adds their creation, the detachment of a person about to be
// deleted, and what a letter's deletion takes with it (its communications, and the replacement
// requests' link to it).
//
// While the file-deletion mode is on (from the service's creation), a deleted letter takes its
// file and file row; while it is off, only the row, the file staying on disk. A bulk deletion
// that turns it off restores the previous mode it got back.

#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "services/ServiceBrivel.h"

class TXiLettreEnvoyeeCP;
struct IServiceFichierExterne;

// It implements the common operations of the school interface (which holds them first) and the
// document's read; the school class adds the interfaces' own.
class TServiceLettreEnvoyeeCP : public TServiceBrivel,
                                public virtual IServiceLettreEnvoyee,
                                public virtual IServiceLettreEnvoyeeServeur {
    TLX_CLASS(TServiceLettreEnvoyeeCP, TServiceBrivel)
public:
    // The kind of the letters' files in the external file store.
    static constexpr uint32_t GenreFichierLettre = 3;

    TServiceLettreEnvoyeeCP(TListeProxiesServicesInvocables* AListe, TXiLettreEnvoyeeCP* ALettres,
                            TBaseXiBrv* ABase);

    ComPtr<IResultat> ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) override;
    // Only failures that carry a result are collected; an unknown letter leaves at once.
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauLettresEnvoyees,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, const TDateTime& ADateEnvoi) override;
    ComPtr<IResultat> ModifierMedia(uint32_t ANumeroLettreEnvoyee,
                                    const TypeMediaLettreEnvoyee& AMedia) override;
    ComPtr<IResultat> ModifierMediaTableau(std::span<const uint32_t> ATableauLettresEnvoyees,
                                           const TypeMediaLettreEnvoyee& AMedia,
                                           TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) override;
    // The letters sent strictly before the date, in ascending number, as SupprimerTableau.
    ComPtr<IResultat> SupprimerToutesAvant(const TDateTime& ADateLimite,
                                           TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> Supprimer(uint32_t ANumeroLettreEnvoyee) override;
    // Only failures that carry a result are collected; an unknown letter leaves at once.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLettresEnvoyees,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
    // A letter made without a document has no file: the store's read code 2.
    ComPtr<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee,
                                             TFluxSerialisable*& AStreamFichier) override;

    bool ModeSuppressionFichierExterne() const { return FSupprimerFichiers; }

protected:
    // Called inside the deletion's transaction, after its check and before the row goes.
    virtual void AvantSuppression(uint32_t ANumeroLettreEnvoyee);
    ComPtr<IServiceFichierExterne> Fichiers() const;
    template <class F>
    void ModifierAutorise(uint32_t ANumero, F&& AChangement);

    TXiLettreEnvoyeeCP* FLettres;

private:
    bool FSupprimerFichiers = true;
};

class TServiceLettreEnvoyee : public TServiceLettreEnvoyeeCP, public virtual IServiceLettreEnvoyeeLocal {
    TLX_CLASS(TServiceLettreEnvoyee, TServiceLettreEnvoyeeCP)
    TLX_INTERFACES(IServiceLettreEnvoyee, IServiceLettreEnvoyeeServeur, IServiceLettreEnvoyeeLocal)
public:
    TServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase);
    void DeclarerProxies() override;

    // No file name or no stream: "Contexte d'appel incorrect"; the name follows the store's path
    // rule, another spelling of a row's name is refused as the row's own, and a file no row names
    // is never written over (the document takes a numbered name beside it). Kinds and category
    // beyond their enumerations: "Valeur hors limites". Nothing written then.
    ComPtr<IResultat> Creer(const String& ANomFichier, TFluxSerialisable* AStreamFichier,
                            TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire,
                            uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible,
                            const String& ANomCible, const String& ANomClasseCible, uint32_t ANumeroCible,
                            TypeCategorieMessage ACategorie, const TDateTime& ADateEnvoi,
                            const String& ALibelleLettreType, uint32_t ANumeroLettreType,
                            uint32_t ANumeroEntete, const TypeMediaLettreEnvoyee& AMedia,
                            TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) override;
    // The letters to, then about, that person lose its number (not their names), in one
    // transaction.
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                             uint32_t ANumeroCibleOuDestinataire) override;
    // The file row only, named after the template: "<label>_SansFichier_<n>", the first n free
    // among the rows of kind 3.
    ComPtr<IResultat> CreerSansFichier(TypeGenreIndividuMessage AGenreDestinataire,
                                       const String& ANomDestinataire, uint32_t ANumeroDestinataire,
                                       TypeGenreIndividuMessage AGenreCible, const String& ANomCible,
                                       const String& ANomClasseCible, uint32_t ANumeroCible,
                                       TypeCategorieMessage ACategorie, const TDateTime& ADateEnvoi,
                                       const String& ALibelleLettreType, uint32_t ANumeroLettreType,
                                       const TypeMediaLettreEnvoyee& AMedia,
                                       TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) override;

protected:
    // The communications naming the letter are deleted, the replacement requests lose it.
    void AvantSuppression(uint32_t ANumeroLettreEnvoyee) override;

private:
    // The row from the parameters, kinds and category checked, with its file row.
    TypeLettreEnvoyeeCP NouvelleLettre(TypeGenreIndividuMessage AGenreDestinataire,
                                       const String& ANomDestinataire, uint32_t ANumeroDestinataire,
                                       TypeGenreIndividuMessage AGenreCible, const String& ANomCible,
                                       const String& ANomClasseCible, uint32_t ANumeroCible,
                                       TypeCategorieMessage ACategorie, const TDateTime& ADateEnvoi,
                                       const String& ALibelleLettreType, uint32_t ANumeroLettreType,
                                       const TypeMediaLettreEnvoyee& AMedia,
                                       TypeProduitMessage AProduitEnvoyeur);
    uint32_t CreerLettre(TypeLettreEnvoyeeCP& ALettre, uint32_t AFichier);
    // The name the document is written under: the one asked, unless a file no row names already
    // lies there (a letter the change of year deleted keeps its file), then the first free
    // "<name>_<n><extension>" from n = 2.
    String NomDocumentLibre(const String& ANom) const;
};
