#pragma once
// The guardians of pupils: created with their address and their logins, replaced from a model,
// each field set singly or over an array, their address and logins changed through the address
// and login services, their delegate status, their SMS recipients recomputed from the family
// situation, and their deletion with everything that hangs on them in one transaction.
//
// Two guardians of the same surname, first names and civility living at the same first address
// line are refused ("Modification impossible"). A guardian's own password is drawn from the
// system's generator (12 characters, or the configured minimum when larger); passwords and logins
// travel and are stored enciphered and are never written to a trace.

#include "declarations/pupils/ServicesResponsables.h"
#include "services/people/ServicesPersonnes.h"

#include <functional>
#include <set>

class TXiResponsable;
struct IServiceAuthentifiant;

class TServiceResponsable : public TServiceBrivel, public virtual IServiceResponsable {
    TLX_CLASS(TServiceResponsable, TServiceBrivel)
    TLX_INTERFACES(IServiceResponsable)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ANom, const String& APrenoms, const String& AAdresse1, uint32_t ANumeroCivilite,
               uint32_t& ANumeroCree) override;
    void CreerAvecInfosComplet(const String& ANom, const String& APrenoms, uint32_t ANumeroSituation,
                               uint32_t ANumeroCivilite, uint32_t ANumeroProfession, uint32_t AIdPrv,
                               bool AEstDelegue, bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                               uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                               uint32_t AIdentSconet, TypeCoordonnees& ACoordonnees,
                               TypeAuthentifiant& AAuthentifiant, TypeAuthentifiant& AAuthentifiantENT,
                               uint32_t& ANumeroCree) override;
    void CreerAvecInfosCompletAuthDefaut(const String& ANom, const String& APrenoms,
                                         uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
                                         uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue,
                                         bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                                         uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                                         uint32_t AIdentSconet, TypeCoordonnees& ACoordonnees,
                                         uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) override;
    void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroResponsable, TypeResponsable& AResponsable,
                                          TypeCoordonnees& ACoordonnees) override;
    void ModifierNom(uint32_t ANumeroResponsable, const String& ANom) override;
    void ModifierPrenoms(uint32_t ANumeroResponsable, const String& APrenoms) override;
    void ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) override;
    ComPtr<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauResponsables,
                                              uint32_t ANumeroCivilite,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierAdresse1(uint32_t ANumeroResponsable, const String& AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroResponsable, const String& AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroResponsable, const String& AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroResponsable, const String& AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroResponsable, const String& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroResponsable, uint32_t ANumeroVille) override;
    void ModifierPays(uint32_t ANumeroResponsable, uint32_t ANumeroPays) override;
    void ModifierEmail(uint32_t ANumeroResponsable, const String& AEmail,
                       bool ACorrDefautEmailAutorise) override;
    void ModifierTelephoneFixe(uint32_t ANumeroResponsable, const String& ATelephoneFixe) override;
    void ModifierTelephonePortable(uint32_t ANumeroResponsable, const String& ATelephonePortable) override;
    void ModifierIndicatif(uint32_t ANumeroResponsable, const String& AAIndicatif) override;
    void ModifierTelephoneBureau(uint32_t ANumeroResponsable, const String& ATelephoneBureau) override;
    ComPtr<IResultat> ModifierLogin(uint32_t ANumeroResponsable, const String& ALogin) override;
    ComPtr<IResultat> ModifierLoginSelonModeTableau(std::span<const uint32_t> ATableauResponsables,
                                                    TypeModeCalculLogin AMode,
                                                    TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierMotDePasse(uint32_t ANumeroResponsable, const String& AMotDePasse,
                                         bool AMasquerMotDePasse) override;
    ComPtr<IResultat> ModifierMotDePasseAleatoireTableau(std::span<const uint32_t> ATableauResponsables,
                                                         TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierLoginENT(uint32_t ANumeroResponsable, const String& ALoginENT) override;
    ComPtr<IResultat> ModifierLoginCAS(uint32_t ANumeroResponsable, const String& ALoginCAS) override;
    void ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) override;
    ComPtr<IResultat> ModifierSituationTableau(std::span<const uint32_t> ATableauResponsables,
                                               uint32_t ANumeroSituation,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) override;
    ComPtr<IResultat> ModifierProfessionTableau(std::span<const uint32_t> ATableauResponsables,
                                                uint32_t ANumeroProfession,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierAutorisationEmail(uint32_t ANumeroResponsable, bool AAutorisationEmail) override;
    ComPtr<IResultat> ModifierAutorisationEmailTableau(std::span<const uint32_t> ATableauResponsables,
                                                       bool AAutorisationEmail,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) override;
    ComPtr<IResultat> ModifierAutorisationSMSTableau(std::span<const uint32_t> ATableauResponsables,
                                                     bool AAutorisationSMS,
                                                     TypeOptionOperationTableau AOption) override;
    void ModifierAutorisationCourrierPapier(uint32_t ANumeroResponsable,
                                            bool AAutorisationCourrierPapier) override;
    ComPtr<IResultat>
    ModifierAutorisationCourrierPapierTableau(std::span<const uint32_t> ATableauResponsables,
                                              bool AAutorisationCourrierPapier,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierIdPrv(uint32_t ANumeroResponsable, uint32_t AIdPrv) override;
    void ModifierAdressePrivee(uint32_t ANumeroResponsable, bool AAdressePrivee) override;
    void ModifierNbEnfantsACharge(uint32_t ANumeroResponsable, uint32_t ANbEnfantsACharge) override;
    void ModifierNbEnfantsSecondDegre(uint32_t ANumeroResponsable, uint32_t ANbEnfantsSecondDegre) override;
    void ModifierNbEnfantsEtablissement(uint32_t ANumeroResponsable,
                                        uint32_t ANbEnfantsEtablissement) override;
    void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroResponsable,
                                             TypeGenreAuthentifiant AGenreAuthentifiant) override;
    void AffecterAuthentifiantParDefaut(uint32_t ANumeroResponsable) override;
    void AffecterAuthentifiantENTParDefaut(uint32_t ANumeroResponsable) override;
    void AffecterAuthentifiantCASParDefaut(uint32_t ANumeroResponsable) override;
    void ModifierAuthentifiant(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiant,
                               bool AActualiserDate) override;
    void ModifierAuthentifiantENT(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiantENT,
                                  bool AActualiserDate) override;
    void ModifierAuthentifiantCAS(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiantCAS,
                                  bool AActualiserDate) override;
    void ModifierCoordonnees(uint32_t ANumeroResponsable, uint32_t ANumeroCoordonnees,
                             bool AAvecSuppression) override;
    void ModifierEstDelegue(uint32_t ANumeroResponsable, bool AEstDelegue) override;
    ComPtr<IResultat> ModifierEstDelegueTableau(std::span<const uint32_t> ATableauResponsables,
                                                bool AEstDelegue,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireInfosGenerales(uint32_t ANumeroResponsable,
                                            bool ADestinataireInfosGenerales) override;
    ComPtr<IResultat>
    ModifierDestinataireInfosGeneralesTableau(std::span<const uint32_t> ATableauResponsables,
                                              bool ADestinataireInfosGenerales,
                                              TypeOptionOperationTableau AOption) override;
    void EnleverContraintesDelegue(uint32_t ANumeroResponsable, bool ALaisserDansAnciensConseils) override;
    void ChangerStatutDelegue(uint32_t ANumeroResponsable, bool AEstDelegue, bool AGestionParEleve,
                              bool ALaisserDansAnciensConseils) override;
    ComPtr<IResultat> ChangerStatutDelegueTableau(std::span<const uint32_t> ATableauResponsables,
                                                  bool AEstDelegue, bool AGestionParEleve,
                                                  bool ALaisserDansAnciensConseils,
                                                  TypeOptionOperationTableau AOption) override;
    void ReserverIdPrvSiNonAttribue(uint32_t ANumeroResponsable, uint32_t& AIdPrvTrouve) override;
    ComPtr<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauResponsables,
                                          uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierIndicatifTableau(std::span<const uint32_t> ATableauResponsables,
                                               const String& AAIndicatif,
                                               TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierLoginENTTableau(std::span<const uint32_t> ATableauResponsables,
                                              TypeOptionOperationTableau AOption) override;
    void ReinitialiserDestinatairesSMS() override;
    void
    ReinitialiserDestinatairesSMSPourResponsablesDEleves(std::span<const uint32_t> ATableauEleves) override;
    void
    ReinitialiserDestinatairesSMSPourResponsables(std::span<const uint32_t> ATableauResponsables) override;
    ComPtr<IResultat> SupprimerNonDeleguesSansEleve(TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroResponsable) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauResponsables,
                                       TypeOptionOperationTableau AOption) override;
    void ModifierIdentSconet(uint32_t ANumeroResponsable, uint32_t AIdentSconet) override;

    // The length of a guardian's own random password when the configuration asks for no more.
    static constexpr int32_t LongueurMotDePasse = 12;

private:
    TXiResponsable* Table() const;
    TypeResponsable Lire(uint32_t ANumero) const;
    void ModifierChamp(uint32_t ANumero, bool AVerifier,
                       const std::function<void(TypeResponsable&)>& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation, bool ASuppression = false,
                              TypeCollecteTableau ACollecte = CT_ToutesExceptions);
    ComPtr<IServiceAuthentifiant> Authentifiants() const;

    // "Modification impossible" when another guardian than AExclu has the identity and the first
    // address line.
    void VerifierIdentite(const String& ANom, const String& APrenoms, uint32_t ACivilite,
                          const String& AAdresse1, uint32_t AExclu) const;
    // The default login record of the kind (own or workspace) for a guardian of those names.
    TypeAuthentifiant AuthentifiantParDefaut(TypeGenreAuthentifiant AGenre, const String& ANom,
                                             const String& APrenoms);
    // Each of the three login numbers that designates no record gets its kind's default.
    void CompleterAuthentifiants(TypeResponsable& AResponsable);
    // The guardian's address field: through the address service on its record, or a new record
    // holding it linked to the guardian.
    void ModifierAdresse(uint32_t ANumero,
                         const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                         const std::function<void(TypeCoordonnees&)>& ANouvelle);
    // The mobile phone's number or prefix (AChangement) on the guardian's address.
    void ModifierPortable(uint32_t ANumero, const std::function<void(TypeTelephonePortable&)>& AChangement);
    // The login record of the kind when it exists (ModifierAuthentifiant... and its defaults).
    void ModifierAuthentifiantDeGenre(uint32_t ANumero, TypeGenreAuthentifiant AGenre,
                                      TypeAuthentifiant& AAuthentifiant, bool AActualiserDate);
    // Whether the guardian receives SMS through one of its pupils.
    bool DestinataireSMS(uint32_t AResponsable) const;
    void ReinitialiserSMS(const std::set<uint32_t>* ARestriction);
};
