#pragma once
// The persons of companies (internship tutors and the other contacts, such as the company's
// head), `TServiceMaitreDeStage`: their identity, flags, address record and login records.
//
// A person is made with a school login record (a random password) and a workspace one, and no CAS
// record; the CAS record comes with the first CAS login and goes when the workspace login is set.
// Address and login records change only through their own services. Deleting a person takes its
// internship links, web statistics, news audiences, address and login records in one transaction.
//
// Logins and passwords travel enciphered; nothing here writes them to a trace or a journal. A
// teacher's or staff member's connection never changes a person's logins.

#include "declarations/internships/ServicesStages.h"
#include "services/people/ServicesPersonnes.h"

#include <functional>

class TXiMaitreDeStage;

class TServiceMaitreDeStage : public TServiceBrivel, public virtual IServiceMaitreDeStage {
    TLX_CLASS(TServiceMaitreDeStage, TServiceBrivel)
    TLX_INTERFACES(IServiceMaitreDeStage)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerAvecInfosCompletAuthDefaut(const String& ANom, const String& APrenoms, uint32_t ANumeroCivilite,
                                         uint32_t ANumeroFonctionEntreprise, uint32_t ANumeroEntreprise,
                                         bool ADestinataireBulletin, bool ADestinataireLettre,
                                         bool AEstMaitreDeStage, bool AEstResponsableEntreprise,
                                         TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEntreprise, const String& ANom, const String& APrenoms,
               uint32_t& ANumeroCree) override;
    void ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroMaitreDeStage,
                                                         TypeMaitreDeStage& AMaitreDeStage,
                                                         TypeCoordonnees& ACoordonnees,
                                                         TypeAuthentifiant& AAuthentifiant,
                                                         bool AActualiserDateAuthentifiant) override;
    void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroMaitreDeStage, TypeMaitreDeStage& AMaitreDeStage,
                                          TypeCoordonnees& ACoordonnees) override;
    void ModifierCivilite(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroCivilite) override;
    ComPtr<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauMaitresDeStage,
                                              uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) override;
    void ModifierEntreprise(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroEntreprise) override;
    ComPtr<IResultat> ModifierEntrepriseTableau(std::span<const uint32_t> ATableauMaitresDeStage,
                                                uint32_t ANumeroEntreprise,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierNom(uint32_t ANumeroMaitreDeStage, const String& ANom) override;
    void ModifierPrenoms(uint32_t ANumeroMaitreDeStage, const String& APrenom) override;
    void ModifierEmail(uint32_t ANumeroMaitreDeStage, const String& AEmail) override;
    void ModifierTelFixe(uint32_t ANumeroMaitreDeStage, const String& ATelFixe) override;
    void ModifierTelPort(uint32_t ANumeroMaitreDeStage, const String& ATelPort) override;
    void ModifierIndicatif(uint32_t ANumeroMaitreDeStage, const String& AIndicatif) override;
    void ModifierNumeroFax(uint32_t ANumeroMaitreDeStage, const String& ANumeroFax) override;
    void ModifierSMSAutorise(uint32_t ANumeroMaitreDeStage, bool ASMSAutorise) override;
    void ModifierEstMaitreDeStage(uint32_t ANumeroMaitreDeStage, bool AEstMaitreDeStage) override;
    void ModifierEstResponsableEntreprise(uint32_t ANumeroMaitreDeStage, bool AEstResponsableEntreprise) override;
    ComPtr<IResultat> ModifierEstResponsableEntrepriseTableau(std::span<const uint32_t> ATableauContacts,
                                                              bool AEstResponsableEntreprise,
                                                              TypeOptionOperationTableau AOption) override;
    void ModifierDestMail(uint32_t ANumeroMaitreDeStage, bool AEmailAutorise) override;
    void ModifierNumeroEntreprise(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroEntreprise) override;
    void ModifierDestinataireBulletin(uint32_t ANumeroMaitreDeStage, bool ADestinataireBulletin) override;
    void ModifierDestinataireCourrier(uint32_t ANumeroMaitreDeStage, bool ADestinataireLettre) override;
    // Only the genres the person has a field for (school, workspace, CAS): a record of any other
    // genre would belong to nobody.
    void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroMaitreDeStage,
                                             TypeGenreAuthentifiant AGenreAuthentifiant) override;
    void ModifierLogin(uint32_t ANumeroMaitreDeStage, const String& ALogin) override;
    ComPtr<IResultat> ModifierLoginSelonModeTableau(std::span<const uint32_t> ATableauMaitresDeStage,
                                                    TypeModeCalculLogin AMode,
                                                    TypeOptionOperationTableau AOption) override;
    void ModifierLoginCAS(uint32_t ANumeroMaitreDeStage, const String& ALoginCAS) override;
    void ModifierLoginENT(uint32_t ANumeroMaitreDeStage, const String& ALoginENT) override;
    void ModifierMotDePasse(uint32_t ANumeroMaitreDeStage, const String& AMotDePasse,
                            bool AMasquerMotDePasse) override;
    ComPtr<IResultat> ModifierMotDePasseAleatoireTableau(std::span<const uint32_t> ATableauMaitresDeStage,
                                                         TypeOptionOperationTableau AOption) override;
    void ModifierFonctionEntreprise(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroFonctionEntreprise) override;
    ComPtr<IResultat> ModifierLoginENTTableau(std::span<const uint32_t> ATableauMaitreDeStage,
                                              TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroMaitreDeStage) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMaitresDeStage,
                                       TypeOptionOperationTableau AOption) override;

private:
    TXiMaitreDeStage* Table() const;
    TypeMaitreDeStage Lire(uint32_t ANumero) const;
    bool AuthentifiantExiste(uint32_t ANumero) const;
    // The row read, changed and written back, in a transaction.
    void ModifierChamp(uint32_t ANumero, const std::function<void(TypeMaitreDeStage&)>& AChangement);
    // The array form in one transaction (one commit), each element on its own.
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation, bool ASuppression = false);
    // The address step of the contact setters: the address service's operation on the person's
    // record, or a new record made with ANouvelle's change and linked to the person.
    void ModifierAdresse(uint32_t ANumero, const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                         const std::function<void(TypeCoordonnees&)>& ANouvelle);
    // The mobile number's part changed, the other part kept.
    void ModifierTelephonePortable(uint32_t ANumero, const std::function<void(TypeTelephonePortable&)>& AChangement);
    // The first login record of the genre made and named in the row (not written); for CAS, none.
    void CreerAuthentifiantInitial(TypeMaitreDeStage& AMaitre, TypeGenreAuthentifiant AGenre);
    // Each genre whose field names no existing record gets its first one.
    void CompleterAuthentifiants(TypeMaitreDeStage& AMaitre);
    uint32_t CreerAvecAuthentifiants(TypeMaitreDeStage& AMaitre);
    // The model written over the person, its address and login records handed over.
    void AppliquerModele(uint32_t ANumero, TypeMaitreDeStage& AModele);
    // A teacher's or staff member's connection is refused: the row is none of theirs.
    void VerifierSesAuthentifiants(uint32_t ANumero) const;
};
