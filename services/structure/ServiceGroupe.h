#pragma once
// The groups of pupils: created on the timetable side or the marks product's side with names
// free in each, renamed so that the marks product's name follows the timetable's when it did,
// given level, contract, marking kind and imported group, and deleted with everything that names
// them. Other entities change through their owners' services; an owner this server does not
// offer yet refuses the call whole. The duplication and merging of groups are in
// DuplicationGroupes.h.

#include "declarations/classes/ServicesGroupes.h"
#include "services/ServiceBrivel.h"

class TXiGroupe;

class TServiceGroupe : public TServiceBrivel, public virtual IServiceGroupe {
    TLX_CLASS(TServiceGroupe, TServiceBrivel)
    TLX_INTERFACES(IServiceGroupe)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeGroupe& AGroupe, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, bool ACreeParTLX, bool AMAJAutoDepuisTLX, uint32_t& ANumeroCree) override;
    void CreerParRepartition(const String& ANom, uint32_t& ANumeroCree) override;
    void CreerDepuisGroupeGEP(uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerDepuisGroupesGEPTableau(std::span<const uint32_t> ATableauGroupesGEP,
                                                   TypeOptionOperationTableau AOption) override;
    void Dupliquer(uint32_t ANumeroGroupeSrc, const String& ANouveauNom, bool ACreeParTLX,
                   TCardinalDynArray& AAnciennesPartitions, TCardinalDynArray& ANouvellesPartitions,
                   uint32_t& ANumeroCree) override;
    void DupliquerFraterie(uint32_t ANumeroGroupeSrc, const String& ANouveauNom, bool ACreeParTLX,
                           TCardinalDynArray& AGroupesModeles, TCardinalDynArray& AGroupesCrees) override;
    ComPtr<IResultat> DupliquerFraterieTableau(std::span<const uint32_t> ATableauGroupes, bool ACreeParTLX,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierNomTLX(uint32_t ANumeroGroupe, const String& ANomTLX) override;
    void ModifierNomVARENTA(uint32_t ANumeroGroupe, const String& ANomVARENTA) override;
    ComPtr<IResultat> ReinitialiserNomVARENTATableau(std::span<const uint32_t> ATableauGroupes,
                                                     TypeOptionOperationTableau AOption) override;
    void ModifierEffectif(uint32_t ANumeroGroupe, uint32_t AEffectif) override;
    ComPtr<IResultat> ModifierEffectifTableau(std::span<const uint32_t> ATableauGroupes, uint32_t AEffectif,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) override;
    ComPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> ATableauGroupes, uint32_t ANumeroNiveau,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP) override;
    void EtablirCorrespondanceGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP, bool ARenommerLeGroupe,
                                        bool& ANomPrevuModifie) override;
    void ModifierNomGroupeGEP(uint32_t ANumeroGroupe, const String& ANomGroupeGEP) override;
    void ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) override;
    ComPtr<IResultat> ModifierContratTableau(std::span<const uint32_t> ATableauGroupes, uint32_t ANumeroContrat,
                                             TypeOptionOperationTableau AOption) override;
    void MettreAJourContratSiNecessaire(uint32_t ANumeroGroupe) override;
    ComPtr<IResultat> MettreAJourContratTableauSiNecessaire(std::span<const uint32_t> ATableauGroupes,
                                                            TypeOptionOperationTableau AOption) override;
    void ModifierMAJAutoDepuisTLX(uint32_t ANumeroGroupe, bool AMAJAutoDepuisTLX) override;
    void ModifierGenreNotation(uint32_t ANumeroGroupe, TypeGenreNotation AGenreNotation) override;
    void ActualiserGenreNotation(uint32_t ANumeroGroupe) override;
    ComPtr<IResultat> ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) override;
    void MettreAJourContratDeClasse(uint32_t ANumeroClasse) override;
    void Identifier(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2, const TypeDomaine& ADomaine,
                    bool ASupprimerLiens) override;
    void Supprimer(uint32_t ANumeroGroupe) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauGroupes,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

private:
    TXiGroupe* Table() const;
    // The group read after the modification check, changed by AChangement and written back.
    void ModifierChamp(uint32_t ANumeroGroupe, const std::function<void(TypeGroupe&)>& AChangement);
    // The contracts of groups follow their classes only in a private school built from STS-Web.
    bool ContratsSuivis() const;
    // The array form of a setter: one transaction, one result per failed element.
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, bool ASuppression, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
    void SupprimerDependants(uint32_t ANumeroGroupe);
};
