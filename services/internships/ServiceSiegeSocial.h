#pragma once
// The head offices of companies: registration numbers, insurer and coordinates. The address,
// telephones and e-mail live in the coordinates record, changed whole by ModifierCoordonnees;
// the setters named after those fields check the head office and change nothing.

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceSiegeSocial : public TServiceBrivel, public virtual IServiceSiegeSocial {
    TLX_CLASS(TServiceSiegeSocial, TServiceBrivel)
    TLX_INTERFACES(IServiceSiegeSocial)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSiegeSocial& ASiegeSocial, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroSiegeSocial, const TypeSiegeSocial& ASiegeSocial) override;
    void Creer(const String& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroSiegeSocial, const String& ANom) override;
    void ModifierAdresse1(uint32_t ANumeroSiegeSocial, const String& AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroSiegeSocial, const String& AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroSiegeSocial, const String& AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroSiegeSocial, const String& AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroSiegeSocial, const String& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroSiegeSocial, uint32_t ANumeroVille) override;
    void ModifierPays(uint32_t ANumeroSiegeSocial, uint32_t ANumeroPays) override;
    void ModifierTelFixe(uint32_t ANumeroSiegeSocial, const String& ATelFixe) override;
    void ModifierTelMobile(uint32_t ANumeroSiegeSocial, const TypeTelephonePortable& ATelMobile) override;
    void ModifierFax(uint32_t ANumeroSiegeSocial, const String& AFax) override;
    void ModifierEMail(uint32_t ANumeroSiegeSocial, const String& AEMail) override;
    void ModifierNoSIRET(uint32_t ANumeroSiegeSocial, const String& ANoSIRET) override;
    void ModifierNoURSSAF(uint32_t ANumeroSiegeSocial, const String& ANoURSSAF) override;
    void ModifierNumeroCompagnieAssurance(uint32_t ANumeroSiegeSocial, uint32_t ANumeroAssurance) override;
    void ModifierPoliceAssurance(uint32_t ANumeroSiegeSocial, const String& ANumeroAssurance) override;
    void ModifierCoordonnees(uint32_t ANumeroSiegeSocial, const TypeCoordonnees& ACoordonnee) override;
    void Supprimer(uint32_t ANumeroSiegeSocial) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSiegeSocial,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The head office checked and read, changed, written.
    template <class F>
    void Modifier(uint32_t ANumeroSiegeSocial, F&& AChangement);
    // The head office checked and read; a field of its coordinates changes nothing here.
    void VerifierChampCoordonnees(uint32_t ANumeroSiegeSocial);
    // "Modification impossible" when ANouvelles, replacing AAnciennes, are coordinates another
    // row holds.
    void VerifierCoordonneesNonPartagees(uint32_t AAnciennes, uint32_t ANouvelles);
};
