#pragma once
// Mail templates: a name, a subject line and a body in one of five categories, with the audiences
// that see them, stored as they come (names unique within a category). The common class edits
// the texts and deletes; the school class creates and rewrites whole templates, which become
// this product's alone. Every operation answers nil.

#include "declarations/messaging/ServicesCourriers.h"
#include "services/ServiceBrivel.h"

class TXiMailTypeCP;

// It implements the common operations of the school interface (which holds them first); the
// school class adds the interface's own.
class TServiceMailTypeCP : public TServiceBrivel, public virtual IServiceMailType {
    TLX_CLASS(TServiceMailTypeCP, TServiceBrivel)
public:
    TServiceMailTypeCP(TListeProxiesServicesInvocables* AListe, TXiMailTypeCP* AMailTypes, TBaseXiBrv* ABase);

    ComPtr<IResultat> ModifierLibelle(uint32_t ANumeroMailType, const String& ALibelle) override;
    ComPtr<IResultat> ModifierObjet(uint32_t ANumeroMailType, const String& AObjet) override;
    ComPtr<IResultat> ModifierTexte(uint32_t ANumeroMailType, const String& ATexte) override;
    ComPtr<IResultat> Supprimer(uint32_t ANumeroMailType) override;

protected:
    template <class F>
    void ModifierAutorise(uint32_t ANumero, F&& AChangement);

    TXiMailTypeCP* FMailTypes;
};

class TServiceMailType : public TServiceMailTypeCP {
    TLX_CLASS(TServiceMailType, TServiceMailTypeCP)
    TLX_INTERFACES(IServiceMailType)
public:
    TServiceMailType(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase);
    void DeclarerProxies() override;

    // An origin or a category outside its enumeration: "Valeur hors limites", nothing made.
    ComPtr<IResultat> Creer(TypeOrigineCreationMailType AOrigineCreation, TypeCategorieModeleMail ACategorie,
                            const String& ALibelle, const String& AObjet, const String& ATexte,
                            const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                               TypeCategorieModeleMail ACategorie, const String& ALibelle, const String& AObjet,
                               const String& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite) override;

private:
    // The seven fields Creer and Modifier give, after the enumerations are checked.
    static void Remplir(TypeMailTypeCP& AMailType, TypeOrigineCreationMailType AOrigineCreation,
                        TypeCategorieModeleMail ACategorie, const String& ALibelle, const String& AObjet,
                        const String& ATexte, TypeOptionsVisibiliteMessage AOptionsVisibilite);
};
