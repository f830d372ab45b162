#pragma once
// The staff of a school base (head of establishment, education advisers, supervisors and the
// others): created with their logins, linked to every class and given back the evaluations of
// a former staff member of the same names; their identity, function, rights profile, address and
// consents, logins, council presidency and photo.
//
// A connection identified as a staff member changes the logins and passwords of its own row
// only. A deletion takes every dependant through its owner's service in one transaction and keeps
// past years' evaluation work under a staff-history row (ServicePersonnelSuppression.cpp).

#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/people/ServicesPersonnes.h"

class TXiPersonnel;
struct IServiceCoordonnees;

class TServicePersonnel : public TServiceBrivel, public virtual IServicePersonnel, public virtual IServicePhotoPersonnel {
    TLX_CLASS(TServicePersonnel, TServiceBrivel)
    TLX_INTERFACES(IServicePersonnel, IServicePhotoPersonnel)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void AffecterPhoto(uint32_t ANumeroPersonnel, TFluxSerialisable* AStream) override;
    ComPtr<IResultat> Creer(const String& ANom, const String& APrenom, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerPresident(const String& ANom, const String& APrenom, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerEntierement(TypeOrigineCreationPersonnel AOrigineCreation, const String& ANom, const String& APrenom, uint32_t ANumeroCivilite, uint32_t ANumeroFonction, uint32_t ANumeroAuthentifiant, uint32_t ANumeroAuthentifiantCAS, uint32_t ANumeroCoordonnees, uint32_t ANumeroAutorisation, bool AAutoriseSanction, bool APresidentConseil, bool ADestinataireInfosGenerales, bool ADestinataireInfosParent, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> ModifierSurModele(uint32_t ANumeroPersonnel, TypePersonnel& APersonnel) override;
    void ModifierCivilite(uint32_t ANumeroPersonnel, uint32_t ANumeroCivilite) override;
    ComPtr<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauPersonnel, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) override;
    void ModifierNom(uint32_t ANumeroPersonnel, const String& ANom) override;
    void ModifierPrenom(uint32_t ANumeroPersonnel, const String& APrenom) override;
    void ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction) override;
    ComPtr<IResultat> ModifierFonctionTableau(std::span<const uint32_t> ATableauPersonnel, uint32_t ANumeroFonction, TypeOptionOperationTableau AOption) override;
    void ModifierAutorisation(uint32_t ANumeroPersonnel, uint32_t ANumeroAutorisation) override;
    ComPtr<IResultat> ModifierAutorisationTableau(std::span<const uint32_t> ATableauPersonnel, uint32_t ANumeroAutorisation, TypeOptionOperationTableau AOption) override;
    void ModifierAutoriseSanction(uint32_t ANumeroPersonnel, bool AAutoriseSanction) override;
    ComPtr<IResultat> ModifierAutoriseSanctionTableau(std::span<const uint32_t> ATableauPersonnel, bool AAutoriseSanction, TypeOptionOperationTableau AOption) override;
    void ModifierPresidentConseil(uint32_t ANumeroPersonnel, bool APresidentConseil) override;
    void ModifierCoordonnees(uint32_t ANumeroPersonnel, TypeCoordonnees& ACoordonnees) override;
    void ModifierReferenceCoordonnees(uint32_t ANumeroPersonnel, uint32_t ANumeroCoordonnees, bool AAvecSuppression) override;
    void ModifierAuthentifiant(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) override;
    void ModifierLoginInternet(uint32_t ANumeroPersonnel, const String& ALogin) override;
    void ModifierMotDePasseInternet(uint32_t ANumeroPersonnel, const String& AMotDePasseInternet, bool AMasquerLeMot) override;
    void ModifierAuthentifiantCAS(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiantCAS, bool AActualiserDate) override;
    void ModifierLoginENT(uint32_t ANumeroPersonnel, const String& ALoginENT) override;
    void ModifierLoginCAS(uint32_t ANumeroPersonnel, const String& ALoginCAS) override;
    void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroPersonnel, TypeGenreAuthentifiant AGenreAuthentifiant) override;
    ComPtr<IResultat> ModifierLoginENTTableau(std::span<const uint32_t> ATableauPersonnel, TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireInfosGenerales(uint32_t ANumeroPersonnel, bool ADestinataireInfosGenerales) override;
    ComPtr<IResultat> ModifierDestinataireInfosGeneralesTableau(std::span<const uint32_t> ATableauPersonnel, bool ADestinataireInfosGenerales, TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireInfosParent(uint32_t ANumeroPersonnel, bool ADestinataireInfosParent) override;
    ComPtr<IResultat> ModifierDestinataireInfosParentTableau(std::span<const uint32_t> ATableauPersonnel, bool ADestinataireInfosParent, TypeOptionOperationTableau AOption) override;
    void ModifierAvecSMS(uint32_t ANumeroPersonnel, bool AAvecSMS) override;
    ComPtr<IResultat> ModifierAvecSMSTableau(std::span<const uint32_t> ATableauPersonnel, bool AAvecSMS, TypeOptionOperationTableau AOption) override;
    void ModifierAccepteEmail(uint32_t ANumeroPersonnel, bool AAccepteEmail) override;
    ComPtr<IResultat> ModifierAccepteEmailTableau(std::span<const uint32_t> ATableauPersonnel, bool AAccepteEmail, TypeOptionOperationTableau AOption) override;
    void ModifierAccepteCourrier(uint32_t ANumeroPersonnel, bool AAccepteCourrier) override;
    ComPtr<IResultat> ModifierAccepteCourrierTableau(std::span<const uint32_t> ATableauPersonnel, bool AAccepteCourrier, TypeOptionOperationTableau AOption) override;
    void ModifierPays(uint32_t ANumeroPersonnel, uint32_t ANumeroPays) override;
    ComPtr<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauPersonnels, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override;
    void ModifierEmail(uint32_t ANumeroPersonnel, const String& AEmail, bool ACorrDefautEmailAutorise) override;
    void ModifierTelephonePortable(uint32_t ANumeroPersonnel, const String& ATelephonePortable) override;
    void ModifierIndicatif(uint32_t ANumeroPersonnel, const String& AAIndicatif) override;
    void ModifierLienUtilisateur(uint32_t ANumeroPersonnel, uint32_t ANumeroUtilisateur) override;
    ComPtr<IResultat> ModifierLoginSelonModeTableau(std::span<const uint32_t> ATableauPersonnel, TypeModeCalculLogin AMode, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> AffecterMotDePasseAleatoireTableau(std::span<const uint32_t> ATableauPersonnel, TypeOptionOperationTableau AOption) override;
    void RemplacerPresidentDuConseilDeClassePar(uint32_t ANumeroConseil, uint32_t ANumeroPresident) override;
    void EnleverPresidentDuConseilDeClasse(uint32_t ANumeroConseil, uint32_t ANumeroPresident) override;
    void SupprimerPhoto(uint32_t ANumeroPersonnel) override;
    ComPtr<IResultat> SupprimerPhotoPourTableau(std::span<const uint32_t> ATableauPersonnels, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroPersonnel) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPersonnels, TypeOptionOperationTableau AOption) override;
    void LirePhotoPersonnel(uint32_t ANumeroPersonnel, TFluxSerialisable*& AStream) override;

private:
    TXiPersonnel* Table() const;
    TypePersonnel Lire(uint32_t ANumero) const;
    // The modification check when asked, the read, the change, the write.
    void ModifierChamp(uint32_t ANumero, bool AVerifier, const std::function<void(TypePersonnel&)>& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> APersonnels, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
    // Creation from a row: logins, the row, the history of the names, the links to every class.
    uint32_t CreerDepuis(TypePersonnel& APersonnel);
    void CreerAuthentifiantInitial(TypePersonnel& APersonnel, TypeGenreAuthentifiant AGenre);
    // A consent or the country of the address, the address made on first use.
    void ModifierAdresse(uint32_t ANumero, bool AVerifier,
                         const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                         const std::function<void(TypeCoordonnees&)>& ANouvelle);
    // The staff member's record of the genre, refused with "Modification impossible" when none.
    uint32_t AuthentifiantExistant(uint32_t ANumero, TypeGenreAuthentifiant AGenre) const;
    // U5: a staff member's own connection changes its own logins only.
    void VerifierSesAuthentifiants(uint32_t ANumero) const;
    // The deletion's archive of the evaluation work of past years (ServicePersonnelSuppression.cpp).
    void ArchiverEvaluations(uint32_t ANumeroPersonnel, const TypePersonnel& APersonnel);
};
