#pragma once
// The text-message templates: made by users or by the loader of the predefined ones, their
// label, text, default proposal, recipient kind and category set, deleted once every record that
// names them (the SMS log and the school-life records and reasons) has let go of them. The
// predefined templates the table protects keep their label, proposal, kinds and are not deleted;
// their text may change. The common class works on the family's layout; the school class adds
// what speaks in this product's kinds.

#include "declarations/studentlife/ServicesVieScolaire.h"
#include "services/ServiceBrivel.h"

class TXiSMSTypeCP;

// It implements the common operations of the school interface (which holds them first); the
// school class adds the interface's own.
class TServiceSMSTypeCP : public TServiceBrivel, public virtual IServiceSMSType {
    TLX_CLASS(TServiceSMSTypeCP, TServiceBrivel)
public:
    TServiceSMSTypeCP(TListeProxiesServicesInvocables* AListe, TXiSMSTypeCP* ASMSTypes, TBaseXiBrv* ABase);

    ComPtr<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const String& ALibelle) override;
    ComPtr<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const String& ATexte) override;
    ComPtr<IResultat> ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) override;
    ComPtr<IResultat> ModifierProposeParDefautTableau(std::span<const uint32_t> ATableauSMSTypes,
                                                      bool AProposeParDefaut,
                                                      TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> Supprimer(uint32_t ANumeroSMSType) override;

protected:
    // Called inside the deletion's transaction before the template goes; nothing here.
    virtual void AvantSuppression(uint32_t ANumero);

    TXiSMSTypeCP* FSMSTypes;
};

class TServiceSMSType : public TServiceSMSTypeCP {
    TLX_CLASS(TServiceSMSType, TServiceSMSTypeCP)
    TLX_INTERFACES(IServiceSMSType)
public:
    TServiceSMSType(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase);
    void DeclarerProxies() override;

    // Kinds outside their enumerations: ERangeError "Valeur hors limites", nothing made.
    ComPtr<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation,
                            TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                            const String& ALibelle, const String& ATexte,
                            const TypeProduitsMessage& AProduitsUtilisateurs,
                            const TypeOptionsVisibiliteMessage& AOptionsVisibilite,
                            uint32_t& ANumeroCree) override;
    // The template rewritten; its products become this product's alone.
    ComPtr<IResultat> Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                               TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                               const String& ALibelle, const String& ATexte, bool AProposeParDefaut,
                               const TypeOptionsVisibiliteMessage& AOptionsVisibilite) override;
    ComPtr<IResultat> ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                                TypeGenreIndividuMessage AGenreDestinataire) override;
    ComPtr<IResultat> ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) override;

protected:
    // The SMS log and the twelve school-life tables that name the template let go of it, each
    // through its owner (what an owner refuses is left as it is).
    void AvantSuppression(uint32_t ANumero) override;
};
