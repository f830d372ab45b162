#pragma once
// Letter templates: a document kept as a file of kind 2 of the base's file store, with a name,
// a category, the kinds of recipient and of subject, a follow-up template (by ident) and a
// letterhead. The common class edits a template and its file and reads the file back for the
// clients; the school class adds creation, the category and the deletion that first detaches
// every row naming the template through its owner's service.
//
// A template's file name comes from a client: it must be one plain name (no separator, drive,
// NUL, "." or ".."), so that the file stays inside its kind's root folder; any other answers
// "Contexte d'appel incorrect" before anything changes. The reference copies of the predefined
// templates are the files of the same name in the root folder of kind 11.

#include "declarations/family/ServicesFamille.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "services/ServiceBrivel.h"
#include "services/documents/ServiceBrv_FichierExterne.h"

class TXiLettreType;

// It implements the common operations of the school interface (which holds them first) and the
// file read; the school class adds the interface's own.
class TServiceLettreTypeCP : public TServiceBrivel,
                             public virtual IServiceLettreType,
                             public virtual IServiceLettreTypeServeur {
    TLX_CLASS(TServiceLettreTypeCP, TServiceBrivel)
public:
    TServiceLettreTypeCP(TListeProxiesServicesInvocables* AListe, TXiLettreType* ALettres, TBaseXiBrv* ABase);

    ComPtr<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const String& ANomFichier,
                                         const String& ALibelle) override;
    ComPtr<IResultat> ModifierStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier,
                                            bool AFichierPhysiqueSeulement) override;
    ComPtr<IResultat> ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                          TFluxSerialisable* AStreamFichier) override;
    ComPtr<IResultat> ModifierLibelle(uint32_t ANumeroLettreType, const String& ALibelle) override;
    ComPtr<IResultat> ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                      uint32_t AIdentLettreTypeSuivante) override;
    ComPtr<IResultat> ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                      uint32_t ADelaiLettreTypeSuivante) override;
    ComPtr<IResultat> ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) override;
    ComPtr<IResultat> ModifierProposeeParDefautTableau(std::span<const uint32_t> ATableauLettresTypes,
                                                       bool AProposeeParDefaut,
                                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) override;
    ComPtr<IResultat> ModifierEntete(uint32_t ANumeroLettreType, uint32_t ANumeroEntete) override;
    // The template's file gets the content of its reference copy (kind 11, same file name).
    ComPtr<IResultat> RestaurerLettreOriginale(uint32_t ANumeroLettreType) override;
    // The predefined templates are refused; the template's file goes with it.
    ComPtr<IResultat> Supprimer(uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLettresTypes,
                                       TypeOptionOperationTableau AOption) override;
    // Every template but the predefined ones, in ascending order.
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

    // The file's content (the caller's stream); FichierPresent follows whether it could be read,
    // the store's code passing on when it could not.
    ComPtr<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable*& AStreamFichier) override;

protected:
    // Called by Supprimer after its check, before the template goes: the templates that follow
    // it lose their follow-up.
    virtual void AvantSuppression(uint32_t ANumeroLettreType);
    // The row changed and written back (no check of its own).
    template <class F>
    void ModifierLigne(uint32_t ANumero, F&& AChangement);
    // The row changed after the table allowed changing it.
    template <class F>
    void ModifierAutorise(uint32_t ANumero, F&& AChangement);
    void MarquerFichierPresent(uint32_t ANumero);
    ComPtr<IServiceFichierExterne> Fichiers() const;
    // A file name from a client: one plain name, else "Contexte d'appel incorrect".
    static void VerifierNomFichier(const String& ANomFichier);

    TXiLettreType* FLettres;
};

class TServiceLettreType : public TServiceLettreTypeCP {
    TLX_CLASS(TServiceLettreType, TServiceLettreTypeCP)
    TLX_INTERFACES(IServiceLettreType, IServiceLettreTypeServeur)
public:
    TServiceLettreType(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase);
    void DeclarerProxies() override;

    // The file written under ANomFichier (kind 2), then the template naming it, in one commit.
    ComPtr<IResultat> Creer(const String& ANomFichier, TFluxSerialisable* AStreamFichier,
                            TypeOrigineCreationLettreType AOrigineCreation, const String& ALibelle,
                            TypeCategorieMessage ACategorie, uint32_t AIdentLettreTypeSuivante,
                            uint32_t ADelaiLettreTypeSuivante, const TDateTime& ADateCreation,
                            TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                            bool AProposeeParDefaut, const TypeProduitsMessage& AProduitsUtilisateurs,
                            const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) override;

protected:
    // Also every row of school life, internships and sent letters naming the template loses it,
    // through its owner's service.
    void AvantSuppression(uint32_t ANumeroLettreType) override;
};
