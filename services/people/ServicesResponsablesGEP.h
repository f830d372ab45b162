#pragma once
// The mirror of the national pupil database's guardians and of their links to the national-file
// pupils. These services store what the import and synchronisation code gives them, unchanged;
// they are registered local-only: the server's own code calls them, a peer is refused.

#include "declarations/mirrors/ServicesGEP.h"
#include "services/people/ServicesPersonnes.h"

#include <functional>

class TXiResponsableGEP;

class TServiceResponsableGEP : public TServiceBrivel, public virtual IServiceResponsableGEP {
    TLX_CLASS(TServiceResponsableGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceResponsableGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeResponsableGEP& AResponsableGEP, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroResponsableGEP, TypeResponsableGEP& AResponsableGEP) override;
    void ModifierAdresse1(uint32_t ANumeroResponsableGEP, const String& AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroResponsableGEP, const String& AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroResponsableGEP, const String& AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroResponsableGEP, const String& AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroResponsableGEP, const String& ACodePostal) override;
    // The town and the department are texts here, no article is looked up.
    void ModifierVille(uint32_t ANumeroResponsableGEP, const String& AVille) override;
    void ModifierDepartement(uint32_t ANumeroResponsableGEP, const String& ADepartement) override;
    void ModifierPays(uint32_t ANumeroResponsableGEP, uint32_t ANumeroPays) override;
    void ModifierProfession(uint32_t ANumeroResponsableGEP, uint32_t ANumeroProfession) override;
    ComPtr<IResultat> ModifierProfessionTableau(std::span<const uint32_t> ATableauResponsablesGEP,
                                                uint32_t ANumeroProfession,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierSituation(uint32_t ANumeroResponsableGEP, uint32_t ANumeroSituation) override;
    ComPtr<IResultat> ModifierSituationTableau(std::span<const uint32_t> ATableauResponsablesGEP,
                                               uint32_t ANumeroSituation,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierEmail(uint32_t ANumeroResponsableGEP, const String& AEmail) override;
    void ModifierTelephone(uint32_t ANumeroResponsableGEP, const String& ATelephone) override;
    void ModifierTelephonePortable(uint32_t ANumeroResponsableGEP, const String& ATelephonePortable) override;
    void ModifierAutreTelephone(uint32_t ANumeroResponsableGEP, const String& AAutreTelephone) override;
    void ModifierCivilite(uint32_t ANumeroResponsableGEP, uint32_t ANumeroCivilite) override;
    ComPtr<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauResponsablesGEP,
                                              uint32_t ANumeroCivilite,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierAvecSMS(uint32_t ANumeroResponsableGEP, bool AAvecSMS) override;
    void ModifierAdressePrivee(uint32_t ANumeroResponsableGEP, bool AAdressePrivee) override;
    void ModifierIdPrv(uint32_t ANumeroResponsableGEP, uint32_t AIdPrv) override;
    // Its links stay, without guardian.
    void Supprimer(uint32_t ANumeroResponsableGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauResponsablesGEP,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
    void ModifierIdentSconet(uint32_t ANumeroResponsableGEP, uint32_t AIdentSconet) override;

private:
    TXiResponsableGEP* Table() const;
    void ModifierChamp(uint32_t ANumero, const std::function<void(TypeResponsableGEP&)>& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation, bool ASuppression = false);
};

class TServiceRelationEleveGEPResponsableGEP : public TServiceBrivel,
                                               public virtual IServiceRelationEleveGEPResponsableGEP {
    TLX_CLASS(TServiceRelationEleveGEPResponsableGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationEleveGEPResponsableGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // Each number designates its article or is 0 (the table's references).
    void Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroResponsableGEP, uint32_t ALienParente,
               uint32_t AResponsableLegal, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationEleveGEPResponsableGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsEleveGEPResponsableGEP,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat>
    SupprimerToutesResponsableEleveGEPResponsableGEP(TypeOptionOperationTableau AOption) override;
    void ModifierResponsableGEP(uint32_t ANumeroRelationEleveGEPResponsableGEP,
                                uint32_t ANumeroresponsableGEP) override;
    ComPtr<IResultat>
    ModifierResponsableGEPTableau(std::span<const uint32_t> ATableauRelationsEleveGEPResponsableGEP,
                                  uint32_t ANumeroresponsableGEP,
                                  TypeOptionOperationTableau AOption) override;
    void ModifierLienParente(uint32_t ANumeroRelationEleveGEPResponsableGEP,
                             uint32_t ANumeroLienParente) override;
    ComPtr<IResultat>
    ModifierLienParenteTableau(std::span<const uint32_t> ATableauRelationsEleveGEPResponsableGEP,
                               uint32_t ANumeroLienParente, TypeOptionOperationTableau AOption) override;
};
