#pragma once
// The school base's copies of the user base's groups and users, which right precisions name. A
// synchronisation aligns them with the user base: a copy keeps its ident when its original is
// renamed, a copy whose original has gone stays detached and is taken over by a newcomer of the
// same name, and a second synchronisation writes nothing. Deleting a copy deletes the right
// precisions that name it. Both services are at the administration level.

#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesCopiesUtilisateurs.h"

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;

class TServiceCopieGroupeUtilisateur : public TServiceBrivel, public virtual IServiceCopieGroupeUtilisateur {
    TLX_CLASS(TServiceCopieGroupeUtilisateur, TServiceBrivel)
    TLX_INTERFACES(IServiceCopieGroupeUtilisateur)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const String& ANom) override;
    void Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) override;
    // Without a user base loaded, nothing to align with: the copies stay as they are.
    void Synchroniser(bool AEtCopieUtilisateur) override;

private:
    TXiCopieGroupeUtilisateur* Table() const;
};

class TServiceCopieUtilisateur : public TServiceBrivel, public virtual IServiceCopieUtilisateur {
    TLX_CLASS(TServiceCopieUtilisateur, TServiceBrivel)
    TLX_INTERFACES(IServiceCopieUtilisateur)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierIdentite(uint32_t ANumeroCopieUtilisateur, const String& ANom,
                          const String& APrenom) override;
    void TransfererA(uint32_t ANumeroCopieUtilisateur, uint32_t ARemplacant) override;
    void AffecterCopieGroupeParDefautANumero(uint32_t ANumeroCopieUtilisateur) override;
    void Supprimer(uint32_t ANumeroCopieUtilisateur) override;
    void Synchroniser() override;

private:
    TXiCopieUtilisateur* Table() const;
};
