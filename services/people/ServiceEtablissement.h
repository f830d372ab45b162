#pragma once
// The directory of establishments: the school itself and the others the base names (previous and
// next schools of pupils, host establishments of the orientation offer, establishments of
// teachers for school life), with their address record. A deletion takes the address and the
// offer links with it and clears the establishment wherever pupils, wishes and history name it,
// in one transaction; whether it may be deleted at all is asked in process only.

#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"

#include <functional>

class TServiceEtablissement : public TServiceBrivel,
                              public virtual IServiceEtablissement,
                              public virtual IServiceIntegriteEtablissement {
    TLX_CLASS(TServiceEtablissement, TServiceBrivel)
    TLX_INTERFACES(IServiceEtablissement, IServiceIntegriteEtablissement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, const String& ANumeroRNE,
               const TypeUtilisationsEtablissement& AUtilisation, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroEtablissement, const TypeEtablissement& AEtablissement) override;
    void ModifierNom(uint32_t ANumeroEtablissement, const String& ANom) override;
    void ModifierAbreviation(uint32_t ANumeroEtablissement, const String& AAbreviation) override;
    void ModifierSigle(uint32_t ANumeroEtablissement, const String& ASigle) override;
    void ModifierGenreEtablissement(uint32_t ANumeroEtablissement,
                                    uint32_t ANumeroGenreEtablissement) override;
    void ModifierAcademie(uint32_t ANumeroEtablissement, const String& AAcademie) override;
    void ModifierZone(uint32_t ANumeroEtablissement, uint32_t ANumeroZone) override;
    void ModifierStatut(uint32_t ANumeroEtablissement, TypeStatutEtablissement AStatut) override;
    void ModifierUtilisation(uint32_t ANumeroEtablissement,
                             const TypeUtilisationsEtablissement& AUtilisation) override;
    void ModifierNumeroRNE(uint32_t ANumeroEtablissement, const String& ANumeroRNE) override;
    void ModifierCoordonnees(uint32_t ANumeroEtablissement,
                             const TypeCoordonneesEtablissement& ACoordonnees) override;
    void ModifierAdresse1(uint32_t ANumeroEtablissement, const String& AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroEtablissement, const String& AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroEtablissement, const String& AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroEtablissement, const String& AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroEtablissement, const String& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroEtablissement, uint32_t ANumeroVille) override;
    void ModifierDepartement(uint32_t ANumeroEtablissement, uint32_t ANumeroDepartement) override;
    void ModifierPays(uint32_t ANumeroEtablissement, uint32_t ANumeroPays) override;
    void ModifierTelSecretariat(uint32_t ANumeroEtablissement, const String& ATelephoneSecretariat) override;
    // The school-office number is a mobile number without dialling code.
    void ModifierTelScolarite(uint32_t ANumeroEtablissement, const String& ATelephoneScolarite) override;
    void ModifierFax(uint32_t ANumeroEtablissement, const String& AFax) override;
    // A new address starts blank, then takes the e-mail as an existing one would.
    void ModifierEmail(uint32_t ANumeroEtablissement, const String& AEmail,
                       bool ACorrDefautEmailAutorise) override;
    void ModifierSiteInternet(uint32_t ANumeroEtablissement, const String& ASiteInternet) override;
    void Supprimer(uint32_t ANumeroEtablissement) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEtablissements,
                                       TypeOptionOperationTableau AOption) override;

    // Changes nothing: whether the establishment may go, and whether a pupil or a history entry
    // names it.
    bool EstSupprimable(uint32_t ANumeroEtablissement, bool& AEstUtiliseParEleveOuHistorique) override;

private:
    TXiEtablissement* Table() const;
    // The modification check, then AModifier on the row read, written back.
    void ModifierChamp(uint32_t ANumero, const std::function<void(TypeEtablissement&)>& AModifier);
    // The modification check and, in one transaction, the address operation (AExistante) on the
    // establishment's address record, or a new record from the blank one changed by ANouvelle,
    // linked to the establishment.
    void ModifierAdresse(uint32_t ANumero,
                         const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                         const std::function<void(TypeCoordonnees&)>& ANouvelle);
};
