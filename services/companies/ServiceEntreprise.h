#pragma once
// The companies that host internships. A company's contact data live in an address record made
// on its first address change; its trades are the set of company-trade links that name it; its
// deletion takes its offers, internships, tutors, trade links, sent texts' references and address
// record with it, through their own services.

#include "declarations/internships/ServicesEntreprises.h"
#include "services/ServiceBrivel.h"

#include <functional>

struct IServiceCoordonnees;

class TServiceEntreprise : public TServiceBrivel, public virtual IServiceEntreprise {
    TLX_CLASS(TServiceEntreprise, TServiceBrivel)
    TLX_INTERFACES(IServiceEntreprise)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeEntreprise& AEntreprise, uint32_t& ANumeroCree) override;
    void Creer(const String& ARaisonSociale, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroEntreprise, TypeEntreprise& AEntreprise) override;
    void ModifierAdresse1(uint32_t ANumeroEntreprise, const String& AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroEntreprise, const String& AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroEntreprise, const String& AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroEntreprise, const String& AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroEntreprise, const String& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroEntreprise, uint32_t ANumeroVille) override;
    void ModifierPays(uint32_t ANumeroEntreprise, uint32_t ANumeroPays) override;
    void ModifierTelFixe(uint32_t ANumeroEntreprise, const String& ATelFixe) override;
    void ModifierTelMobile(uint32_t ANumeroEntreprise, const TypeTelephonePortable& ATelMobile) override;
    void ModifierFax(uint32_t ANumeroEntreprise, const String& AFax) override;
    void ModifierEMail(uint32_t ANumeroEntreprise, const String& AEMail) override;
    void ModifierDomaineProfessionnel(uint32_t ANumeroEntreprise, uint32_t ANumeroDomaineProfessionnel) override;
    ComPtr<IResultat> ModifierDomaineProfessionnelTableau(std::span<const uint32_t> ATableauEntreprise,
                                                          uint32_t ANumeroDomaineProfessionnel,
                                                          TypeOptionOperationTableau AOption) override;
    void ModifierRaisonSociale(uint32_t ANumeroEntreprise, const String& ARaisonSociale) override;
    void ModifierNoSIRET(uint32_t ANumeroEntreprise, const String& ANoSIRET) override;
    void ModifierNoAPE(uint32_t ANumeroEntreprise, const String& ANoAPE) override;
    void ModifierNoURSSAF(uint32_t ANumeroEntreprise, const String& ANoURSSAF) override;
    void ModifierCompagnieAssurance(uint32_t ANumeroEntreprise, uint32_t ANumeroCompagnieAssurance) override;
    void ModifierPoliceAssurance(uint32_t ANumeroEntreprise, const String& APoliceAssurance) override;
    void ModifierHebergement(uint32_t ANumeroEntreprise, bool AHebergement) override;
    void InverserHebergement(uint32_t ANumeroEntreprise) override;
    void ModifierCommentaire(uint32_t ANumeroEntreprise, const String& ACommentaire) override;
    void ModifierMetiers(uint32_t ANumeroEntreprise, std::span<const uint32_t> ATableauMetier) override;
    ComPtr<IResultat> ModifierMetiersTableau(std::span<const uint32_t> ATableauEntreprise,
                                             std::span<const uint32_t> ATableauMetier,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierSiegeSocial(uint32_t ANumeroEntreprise, uint32_t ASiegeSocial) override;
    void ModifierCoordonneesSiegeSocial(uint32_t ANumeroEntreprise, const TypeCoordonnees& ACoordonnees) override;
    void ModifierSiegeSocialSurModele(uint32_t ANumeroEntreprise, const TypeSiegeSocial& ASiegeSocial) override;
    void Supprimer(uint32_t ANumeroEntreprise) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEntreprises,
                                       TypeOptionOperationTableau AOption) override;

private:
    // A plain setter: the company checked and read, AChangement made, the row written back.
    void Changer(uint32_t ANumeroEntreprise, const std::function<void(TypeEntreprise&)>& AChangement);
    // An address setter: in one transaction, AExistante on the company's address record, or a new
    // record from the default one changed by ANouvelle, which the company then designates.
    void ChangerAdresse(uint32_t ANumeroEntreprise,
                        const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                        const std::function<void(TypeCoordonnees&)>& ANouvelle);
    // The company's head office when it designates an existing one, else 0.
    uint32_t SiegeSocialExistant(uint32_t ANumeroEntreprise);
    // "Modification impossible" when ANouvelle, replacing AAncienne, is an address record another
    // row holds.
    void VerifierAdresseNonPartagee(uint32_t AAncienne, uint32_t ANouvelle);
};
