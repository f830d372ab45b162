#pragma once
// The reference data that the person records point to: civilities, the address records (postal
// address, phones, e-mail), the addresses of the imported administration data, departments.
// Deleting one of them first detaches or moves, through their own services, the rows that
// point to it.

#include "declarations/references/ServicesReferences.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "services/people/ServicesPersonnes.h"

class TXiCoordonnees;
class TXiCoordonneesMemoire;

class TServiceCivilite : public TServiceBrivel, public virtual IServiceCivilite {
    TLX_CLASS(TServiceCivilite, TServiceBrivel)
    TLX_INTERFACES(IServiceCivilite)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) override;
    void Creer(const String& ANomCivilite, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroCivilite, const String& ANom) override;
    void ModifierOrigineCreation(uint32_t ANumeroCivilite, TypeOrigineCreationCivilite AOrigineCreation) override;
    // The persons of every kind that carry it lose it first; the predefined ones stay.
    void Supprimer(uint32_t ANumeroCivilite) override;
};

// The dialling code a mobile number implies: the overseas prefixes replace the code given when
// the number, spaces removed, starts with one of them; any other number keeps it.
String IndicatifCorrige(const String& AIndicatif, const String& ANumero);

// A person's address made on first use: when ANumeroCoordonnees designates no address, a new one
// from the default record, changed by ANouvelle when given, is created through the address
// service and its number goes to ANumeroCoordonnees. True when one was made: the person's row,
// which now designates it, is then the caller's to write.
bool CreerCoordonneesSiAucune(IServiceCoordonnees* AAdresses, TXiCoordonnees* ATable, uint32_t& ANumeroCoordonnees,
                              const std::function<void(TypeCoordonnees&)>& ANouvelle = {});

class TServiceCoordonnees : public TServiceBrivel, public virtual IServiceCoordonnees {
    TLX_CLASS(TServiceCoordonnees, TServiceBrivel)
    TLX_INTERFACES(IServiceCoordonnees)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) override;
    void ModifierAdresse1(uint32_t ANumeroCoordonnees, const String& AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroCoordonnees, const String& AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroCoordonnees, const String& AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroCoordonnees, const String& AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroCoordonnees, const String& ACodePostal) override;
    void ModifierNumeroVille(uint32_t ANumeroCoordonnees, uint32_t ANumeroVille) override;
    ComPtr<IResultat> ModifierNumeroVilleTableau(std::span<const uint32_t> ATableauCoordonnees, uint32_t ANumeroVille,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierNumeroDepartement(uint32_t ANumeroCoordonnees, uint32_t ANumeroDepartement) override;
    ComPtr<IResultat> ModifierNumeroDepartementTableau(std::span<const uint32_t> ATableauCoordonnees,
                                                       uint32_t ANumeroDepartement,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierNumeroPays(uint32_t ANumeroCoordonnees, uint32_t ANumeroPays) override;
    ComPtr<IResultat> ModifierNumeroPaysTableau(std::span<const uint32_t> ATableauCoordonnees, uint32_t ANumeroPays,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierAdressePrivee(uint32_t ANumeroCoordonnees, bool AAdressePrivee) override;
    void ModifierTelephoneFixe(uint32_t ANumeroCoordonnees, const String& ATelephoneFixe) override;
    void ModifierTelephonePortable(uint32_t ANumeroCoordonnees, const TypeTelephonePortable& ATelephonePortable) override;
    void ModifierSMSAutorise(uint32_t ANumeroCoordonnees, bool ASMSAutorise) override;
    void ModifierAutreTelephone(uint32_t ANumeroCoordonnees, const String& AAutreTelephone) override;
    void ModifierEmail(uint32_t ANumeroCoordonnees, const String& AEmail, bool ACorrDefautEmailAutorise) override;
    void ModifierEmailAutorise(uint32_t ANumeroCoordonnees, bool AEmailAutorise) override;
    void ModifierCourrierPapierAutorise(uint32_t ANumeroCoordonnees, bool ACourrierPapierAutorise) override;
    void ModifierSiteInternet(uint32_t ANumeroCoordonnees, const String& ASiteInternet) override;
    // Every address whose dialling code is the old one (ignoring case) takes the new one.
    ComPtr<IResultat> MettreAJourIndicatifsTelephonique(const String& AAncienIndicatif, const String& ANouvelIndicatif,
                                                        TypeOptionOperationTableau AOption) override;
    void FaireSurChangement(uint32_t AOldNumeroCoordonnees, uint32_t ANewNumeroCoordonnees,
                            bool AAvecSuppression) override;
    void Supprimer(uint32_t ANumeroCoordonnees) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCoordonnees,
                                       TypeOptionOperationTableau AOption) override;

private:
    TXiCoordonnees* Table() const;
    void ModifierChamp(uint32_t ANumero, const std::function<void(TypeCoordonnees&)>& AChangement);
};

class TServiceCoordonneesMemoire : public TServiceBrivel, public virtual IServiceCoordonneesMemoire {
    TLX_CLASS(TServiceCoordonneesMemoire, TServiceBrivel)
    TLX_INTERFACES(IServiceCoordonneesMemoire)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerMemoireSurModele(TypeCoordonnees& ACoordonneesMemoire, uint32_t& ANumeroCree) override;
    void ModifierMemoireSurModele(uint32_t ANumeroCoordonneesMemoire, const TypeCoordonnees& ACoordonneesMemoire) override;
    void ModifierVilleMemoire(uint32_t ANumeroCoordonneesMemoire, uint32_t ANumeroVille) override;
    ComPtr<IResultat> ModifierVilleTableauMemoire(std::span<const uint32_t> ATableauCoordonneesMemoire,
                                                  uint32_t ANumeroVille, TypeOptionOperationTableau AOption) override;
    void ModifierPaysMemoire(uint32_t ANumeroCoordonneesMemoire, uint32_t ANumeroPays) override;
    ComPtr<IResultat> ModifierPaysTableauMemoire(std::span<const uint32_t> ATableauCoordonneesMemoire,
                                                 uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override;
    void SupprimerMemoire(uint32_t ANumeroCoordonneesMemoire) override;
    ComPtr<IResultat> SupprimerTableauMemoire(std::span<const uint32_t> ATableauCoordonneesMemoire,
                                              TypeOptionOperationTableau AOption) override;

private:
    TXiCoordonneesMemoire* Table() const;
};

class TServiceDepartement : public TServiceBrivel, public virtual IServiceDepartement {
    TLX_CLASS(TServiceDepartement, TServiceBrivel)
    TLX_INTERFACES(IServiceDepartement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The code normalised ("5" gives "005").
    void CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) override;
    void Creer(const String& ACode, const String& ALibelle, uint32_t& ANumeroCree) override;
    // The code as given.
    void Modifier(uint32_t ANumeroDepartement, TypeDepartement& ADepartement) override;
    void ModifierCode(uint32_t ANumeroDepartement, const String& ACode) override;
    void ModifierLibelle(uint32_t ANumeroDepartement, const String& ALibelle) override;
    // Its towns go to their namesakes without department (the references moved first), or lose
    // their department; the addresses lose it.
    void Supprimer(uint32_t ANumeroDepartement) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDepartements,
                                       TypeOptionOperationTableau AOption) override;
};
