#pragma once
// The login records of a school base: created, changed and deleted for the services of the
// persons who hold them. A record still used by a person is not left dangling: deleting it first
// gives the person (the first of each kind and genre) a fresh login of that genre.
//
// Its proxy is declared at the administration level: a client changes login records directly
// only as an administrator; the person services call it in process for their own rows.

#include "declarations/staff/ServicesPersonnels.h"
#include "services/people/ServicesPersonnes.h"

class TServiceAuthentifiant : public TServiceBrivel, public virtual IServiceAuthentifiant {
    TLX_CLASS(TServiceAuthentifiant, TServiceBrivel)
    TLX_INTERFACES(IServiceAuthentifiant)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant,
                  bool AActualiserDate) override;
    void ModifierLoginEnHexa(uint32_t ANumeroAuthentifiant, const String& ALogin) override;
    void ModifierMotDePasseEnHexa(uint32_t ANumeroAuthentifiant, const String& AMotDePasse) override;
    void ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) override;
    void ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, const TDateTime& ADate) override;
    // Before a person's login reference moves from the old record to the new one: the new must
    // be unused, the old is deleted.
    void FaireSurChangement(uint32_t AOldNumeroAuthentifiant, uint32_t ANewNumeroAuthentifiant) override;
    void Supprimer(uint32_t ANumeroAuthentifiant) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAuthentifiant,
                                       TypeOptionOperationTableau AOption) override;

private:
    TXiAuthentifiant* Table() const;
    // Reads the record after the default-article check, changes it, writes it.
    void ModifierChamp(uint32_t ANumero, const std::function<void(TypeAuthentifiant&)>& AChangement);
    // Refuses a new login of a record that the log-in of its teachers or staff could not tell
    // from the login of another person of their kind.
    void VerifierLoginDistinct(uint32_t ANumero, const TypeLoginChiffre& ALogin);
    // Gives a fresh login of each genre to the first person of each kind that uses the record.
    void ReaffecterPersonnes(uint32_t ANumero);
};
