#pragma once
// The teachers of a school base: created with their constraints record and three logins (the
// family's own, the digital workspace's, the teacher-side product's), given the availabilities
// of the blank teacher and their default links to the levels, and the history of a former
// teacher of the same names; replaced from a model, renamed, their identity and career fields
// set singly or over arrays, and their photo.
//
// Its address and contact consents change through the address service (a teacher without an
// address gets one on the first change), its timetable constraints in its own constraints
// record (bounded by the grid), its logins and passwords through the login service. A teacher's
// connection changes the logins, passwords, contacts and connection counters of its own row
// only. A deletion takes every dependant through its owner's service in one transaction
// (ServiceProfesseurSuppression.cpp) and keeps past years' assessments under a history row.
// The two reserved teachers (the blank one and the not-yet-designated one) are refused every
// change of their row.

#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/people/ServicesPersonnes.h"

class TXiProfesseur;
struct TypeContraintesProfesseur;

class TServiceProfesseur : public TServiceBrivel,
                           public virtual IServiceProfesseur,
                           public virtual IServicePhotoProfesseur {
    TLX_CLASS(TServiceProfesseur, TServiceBrivel)
    TLX_INTERFACES(IServiceProfesseur, IServicePhotoProfesseur)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void AffecterPhoto(uint32_t ANumeroProfesseur, TFluxSerialisable* AStream) override;
    void CreerAvecInfosCompletAvecAuthEtContraintesDef(const String& ANom, const String& APrenom, const String& AAbreviationNom, const String& AInfos, int32_t ANombreDoccurences, uint32_t ANumeroCivilite, uint32_t ANumeroDiscipline, const String& ANumeroIndividu, uint32_t ANumeroStatut, const TypeDuree& AQuotiteAnnuelle, const TypeDuree& AQuotiteService, const TypeDuree& AQuotiteServiceRendu, const TypeDuree& AMaxHeuresServices, bool ARemplacantPotentiel, uint32_t ANombreHeuresP1, uint32_t ADemiJourneesAbsence, const TDateTime& ADateNaissance, uint32_t ANumeroVilleNaissance, const String& ADiplome, const String& ACommentaire, const String& ANumeroInsee, const TDateTime& ADateEntreeEchelon, double ANoteInspection, uint32_t ANumeroInspecteur, uint32_t ANumeroMatierePref, uint32_t ANumeroAutorisation, uint32_t ANumeroCoordonnees, const String& ANomJeuneFille, uint32_t ANumeroGrade, uint32_t AEchelonGrade, uint32_t ANumeroModaliteAffectation, uint32_t ANumeroModaliteService, uint32_t ANumeroFonctionProf, uint32_t ANumeroNatureSupport, uint32_t ANumeroDisciplineRecrut, TypeSupport ASupport, const TDateTime& ADateGrade, const TDateTime& ADateAffectation, const TDateTime& ADateInspection, uint32_t ANumeroGeneration, const String& ANUMEN, const String& AParametresInternet, bool AConsultationCDTAutorisee, const String& ACodeProfesseur, const TDateTime& ADateDerniereTentativeAuthentification, const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec, bool ADestinataireInfosGenerales, bool ADestinataireInfosParent, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, const String& APrenom, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur, bool ATenterDeRestaurer) override;
    void ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur, TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant, bool AActualiserDateAuthentifiant) override;
    void ModifierSurModeleAvecAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur, TypeAuthentifiant& AAuthentifiant, bool AActualiserDateAuthentifiant) override;
    void ModifierNom(uint32_t ANumeroProfesseur, const String& ANom) override;
    void ModifierPrenom(uint32_t ANumeroProfesseur, const String& APrenom) override;
    void ModifierAbreviationNom(uint32_t ANumeroProfesseur, const String& AAbreviationNom) override;
    ComPtr<IResultat> ModifierAbreviationNomTableau(std::span<const uint32_t> ATableauProfesseurs, const String& AAbreviationNom, TypeOptionOperationTableau AOption) override;
    void ModifierInfos(uint32_t ANumeroProfesseur, const String& AInfos) override;
    ComPtr<IResultat> ModifierInfosTableau(std::span<const uint32_t> ATableauProfesseurs, const String& AInfos, TypeOptionOperationTableau AOption) override;
    void ModifierNumeroCoordonnees(uint32_t ANumeroProfesseur, uint32_t ANumeroCoordonnees, bool AAvecSuppression) override;
    void ModifierCoordonnees(uint32_t ANumeroProfesseur, TypeCoordonnees& ACoordonnees) override;
    void ModifierAdresse1(uint32_t ANumeroProfesseur, const String& AAdresse) override;
    void ModifierAdresse2(uint32_t ANumeroProfesseur, const String& AAdresse) override;
    void ModifierAdresse3(uint32_t ANumeroProfesseur, const String& AAdresse) override;
    void ModifierAdresse4(uint32_t ANumeroProfesseur, const String& AAdresse) override;
    void ModifierCodePostal(uint32_t ANumeroProfesseur, const String& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroProfesseur, uint32_t ANumeroVille) override;
    ComPtr<IResultat> ModifierVilleTableau(std::span<const uint32_t> ATableauProfesseur, uint32_t ANumeroVille, TypeOptionOperationTableau AOption) override;
    void ModifierPays(uint32_t ANumeroProfesseur, uint32_t ANumeroPays) override;
    ComPtr<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override;
    void ModifierTelephoneFixe(uint32_t ANumeroProfesseur, const String& ATelephoneFixe) override;
    void ModifierTelephonePortable(uint32_t ANumeroProfesseur, const String& ATelephonePortable) override;
    void ModifierIndicatif(uint32_t ANumeroProfesseur, const String& AAIndicatif) override;
    void ModifierEmail(uint32_t ANumeroProfesseur, const String& AEmail, bool ACorrDefautEmailAutorise) override;
    ComPtr<IResultat> ModifierEmailTableau(std::span<const uint32_t> ATableauProfesseurs, const String& AEmail, bool ACorrDefautEmailAutorise, TypeOptionOperationTableau AOption) override;
    void ModifierCivilite(uint32_t ANumeroProfesseur, uint32_t ANumeroCivilite) override;
    ComPtr<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) override;
    void ModifierDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline) override;
    ComPtr<IResultat> ModifierDisciplineTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroDiscipline, TypeOptionOperationTableau AOption) override;
    void ModifierTravailEnDemiJournee(uint32_t ANumeroProfesseur, bool ATravailEnDemiJournee) override;
    ComPtr<IResultat> ModifierTravailEnDemiJourneeTableau(std::span<const uint32_t> ATableauProfesseurs, bool ATravailEnDemiJournee, TypeOptionOperationTableau AOption) override;
    void ModifierQuotiteAnnuelle(uint32_t ANumeroProfesseur, const TypeDuree& AQuotiteAnnuelle) override;
    ComPtr<IResultat> ModifierQuotiteAnnuelleTableau(std::span<const uint32_t> ATableauProfesseurs, const TypeDuree& AQuotiteAnnuelle, TypeOptionOperationTableau AOption) override;
    void ModifierQuotiteService(uint32_t ANumeroProfesseur, const TypeDuree& AQuotiteService) override;
    ComPtr<IResultat> ModifierQuotiteServiceTableau(std::span<const uint32_t> ATableauProfesseurs, const TypeDuree& AQuotiteService, TypeOptionOperationTableau AOption) override;
    void ModifierQuotiteServiceRendu(uint32_t ANumeroProfesseur, const TypeDuree& AQuotiteServiceRendu) override;
    void ModifierMaxHeuresParJour(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresParJour) override;
    ComPtr<IResultat> ModifierMaxHeuresParJourTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AMaxHeuresParJour, TypeOptionOperationTableau AOption) override;
    void ModifierMaxHeuresMatin(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresMatin) override;
    ComPtr<IResultat> ModifierMaxHeuresMatinTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AMaxHeuresMatin, TypeOptionOperationTableau AOption) override;
    void ModifierMaxHeuresApresMidi(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresApresMidi) override;
    ComPtr<IResultat> ModifierMaxHeuresApresMidiTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AMaxHeuresApresMidi, TypeOptionOperationTableau AOption) override;
    void ModifierMaxHeuresServices(uint32_t ANumeroProfesseur, const TypeDuree& AMaxHeuresServices) override;
    ComPtr<IResultat> ModifierMaxHeuresServicesTableau(std::span<const uint32_t> ATableauProfesseurs, const TypeDuree& AMaxHeuresServices, TypeOptionOperationTableau AOption) override;
    void ModifierMaxMatinsTravailles(uint32_t ANumeroProfesseur, uint32_t AMaxMatinsTravailles) override;
    ComPtr<IResultat> ModifierMaxMatinsTravaillesTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AMaxMatinsTravailles, TypeOptionOperationTableau AOption) override;
    void ModifierMaxApresMidisTravailles(uint32_t ANumeroProfesseur, uint32_t AMaxApresMidisTravailles) override;
    ComPtr<IResultat> ModifierMaxApresMidisTravaillesTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AMaxApresMidisTravailles, TypeOptionOperationTableau AOption) override;
    void ModifierJoursLibresGarantis(uint32_t ANumeroProfesseur, uint32_t AJoursLibresGarantis) override;
    ComPtr<IResultat> ModifierJoursLibresGarantisTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AJoursLibresGarantis, TypeOptionOperationTableau AOption) override;
    void ModifierDemiJoursLibresGarantis(uint32_t ANumeroProfesseur, uint32_t ADemiJoursLibresGarantis) override;
    ComPtr<IResultat> ModifierDemiJoursLibresGarantisTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ADemiJoursLibresGarantis, TypeOptionOperationTableau AOption) override;
    void ModifierStatut(uint32_t ANumeroProfesseur, uint32_t ANumeroStatut) override;
    ComPtr<IResultat> ModifierStatutTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroStatut, TypeOptionOperationTableau AOption) override;
    void ModifierSallePreferentielle(uint32_t ANumeroProfesseur, uint32_t ANumeroSallePreferentielle) override;
    ComPtr<IResultat> ModifierSallePreferentielleTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ASallePreferentielle, TypeOptionOperationTableau AOption) override;
    void ModifierRemplacantPotentiel(uint32_t ANumeroProfesseur, bool ARemplacantPotentiel) override;
    ComPtr<IResultat> ModifierRemplacantPotentielTableau(std::span<const uint32_t> ATableauProfesseurs, bool ARemplacantPotentiel, TypeOptionOperationTableau AOption) override;
    void ModifierNombreHeuresP1(uint32_t ANumeroProfesseur, uint32_t ANombreHeuresP1) override;
    ComPtr<IResultat> ModifierNombreHeuresP1Tableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANombreHeuresP1, TypeOptionOperationTableau AOption) override;
    void ModifierDateNaissance(uint32_t ANumeroProfesseur, const TDateTime& ADateNaissance) override;
    void ModifierVilleNaissance(uint32_t ANumeroProfesseur, uint32_t ANumeroVilleNaissance) override;
    ComPtr<IResultat> ModifierVilleNaissanceTableau(std::span<const uint32_t> ATableauProfesseur, uint32_t ANumeroVilleNaissance, TypeOptionOperationTableau AOption) override;
    void ModifierDiplome(uint32_t ANumeroProfesseur, const String& ADiplome) override;
    ComPtr<IResultat> ModifierDiplomeTableau(std::span<const uint32_t> ATableauProfesseur, const String& ADiplome, TypeOptionOperationTableau AOption) override;
    void ModifierCommentaire(uint32_t ANumeroProfesseur, const String& ACommentaire) override;
    void ModifierDateEntreeEchelon(uint32_t ANumeroProfesseur, const TDateTime& ADateEntreeEchelon) override;
    ComPtr<IResultat> ModifierDateEntreeEchelonTableau(std::span<const uint32_t> ATableauProfesseur, const TDateTime& ADateEntreeEchelon, TypeOptionOperationTableau AOption) override;
    void ModifierNoteInspection(uint32_t ANumeroProfesseur, double ANoteInspection) override;
    void ModifierInspecteur(uint32_t ANumeroProfesseur, uint32_t ANumeroInspecteur) override;
    void ModifierNumeroInsee(uint32_t ANumeroProfesseur, const String& AInsee) override;
    void ModifierMatierePref(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere) override;
    ComPtr<IResultat> ModifierMatierePrefTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) override;
    void ModifierAccepteSMS(uint32_t ANumeroProfesseur, bool AAccepteSMS) override;
    ComPtr<IResultat> ModifierAccepteSMSTableau(std::span<const uint32_t> ATableauProfesseurs, bool AAccepteSMS, TypeOptionOperationTableau AOption) override;
    void ModifierJoursEcourtesMatin(uint32_t ANumeroProfesseur, uint32_t AJoursEcourtesMatin) override;
    ComPtr<IResultat> ModifierJoursEcourtesMatinTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AJoursEcourtesMatin, TypeOptionOperationTableau AOption) override;
    void ModifierHeuresEcourteesMatin(uint32_t ANumeroProfesseur, uint32_t AHeuresEcourteesMatin) override;
    ComPtr<IResultat> ModifierHeuresEcourteesMatinTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AHeuresEcourteesMatin, TypeOptionOperationTableau AOption) override;
    void ModifierJoursEcourtesApresMidi(uint32_t ANumeroProfesseur, uint32_t AJoursEcourtesApresMidi) override;
    ComPtr<IResultat> ModifierJoursEcourtesApresMidiTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AJoursEcourtesApresMidi, TypeOptionOperationTableau AOption) override;
    void ModifierHeuresEcourteesApresMidi(uint32_t ANumeroProfesseur, uint32_t AHeuresEcourteesApresMidi) override;
    ComPtr<IResultat> ModifierHeuresEcourteesApresMidiTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AHeuresEcourteesApresMidi, TypeOptionOperationTableau AOption) override;
    void ModifierJoursConcernesDemiPension(uint32_t ANumeroProfesseur, const TypeJoursSemaine& AJoursConcernesDemiPension) override;
    void AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroProfesseur, const TypeJoursSemaine& AJours, bool AAjout) override;
    void ModifierAutorisation(uint32_t ANumeroProfesseur, uint32_t ANumeroAutorisation) override;
    ComPtr<IResultat> ModifierAutorisationTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroAutorisationProfesseur, TypeOptionOperationTableau AOption) override;
    void AffecterContraintesInitiales(uint32_t ANumeroProfesseur) override;
    void ModifierLoginInternet(uint32_t ANumeroProfesseur, const String& ALogin) override;
    void ModifierLoginInternetSelonMode(uint32_t ANumeroProfesseur, TypeModeCalculLogin AModeLogin) override;
    ComPtr<IResultat> ModifierLoginInternetSelonModeTableau(std::span<const uint32_t> ATableauProfesseurs, TypeModeCalculLogin AModeLogin, TypeOptionOperationTableau AOption) override;
    void ModifierMotDePasseInternet(uint32_t ANumeroProfesseur, const String& AMotDePasseInternet, bool AMasquerLeMot) override;
    ComPtr<IResultat> ModifierMotDePasseInternetTableau(std::span<const uint32_t> ATableauProfesseurs, const String& AMotDePasseInternet, bool AMasquerLeMot, TypeOptionOperationTableau AOption) override;
    void ModifierAleatoirementMotDePasseInternet(uint32_t ANumeroProfesseur, bool AMasquerLeMot, uint32_t ATailleMotDePasse) override;
    ComPtr<IResultat> ModifierAleatoirementMotDePasseInternetTableau(std::span<const uint32_t> ATableauProfesseurs, bool AMasquerLeMot, uint32_t ATailleMotDePasse, TypeOptionOperationTableau AOption) override;
    void ModifierAuthentifiant(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) override;
    void ModifierAuthentifiantENT(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDate) override;
    void ModifierAuthentifiantCAS(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiantCAS, bool AActualiserDate) override;
    void ModifierAuthentifiantKelvora(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiantKelvora, bool AActualiserDate) override;
    void ModifierMotDePasseKelvora(uint32_t ANumeroProfesseur, const String& AMotDePasse, bool AMasquerLeMot) override;
    ComPtr<IResultat> ModifierMotDePasseKelvoraTableau(std::span<const uint32_t> ATableauProfesseurs, const String& AMotDePasse, TypeOptionOperationTableau AOption) override;
    void ModifierLoginENT(uint32_t ANumeroProfesseur, const String& ALogin) override;
    void ModifierLoginENTSelonMode(uint32_t ANumeroProfesseur, TypeModeCalculLogin AModeLogin) override;
    ComPtr<IResultat> ModifierLoginENTSelonModeTableau(std::span<const uint32_t> ATableauProfesseurs, TypeModeCalculLogin AModeLogin, TypeOptionOperationTableau AOption) override;
    void ModifierLoginCAS(uint32_t ANumeroProfesseur, const String& ALoginCAS) override;
    void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroProfesseur, TypeGenreAuthentifiant AGenreAuthentifiant) override;
    void ModifierNomJeuneFille(uint32_t ANumeroProfesseur, const String& ANomJeuneFille) override;
    void ModifierGrade(uint32_t ANumeroProfesseur, uint32_t ANumeroGrade) override;
    ComPtr<IResultat> ModifierGradeTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroGrade, TypeOptionOperationTableau AOption) override;
    void ModifierEchelonGrade(uint32_t ANumeroProfesseur, uint32_t AEchelonGrade) override;
    ComPtr<IResultat> ModifierEchelonGradeTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AEchelonGrade, TypeOptionOperationTableau AOption) override;
    void ModifierModaliteAffectation(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteAffectation) override;
    ComPtr<IResultat> ModifierModaliteAffectationTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroModaliteAffectation, TypeOptionOperationTableau AOption) override;
    void ModifierModaliteService(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteService) override;
    ComPtr<IResultat> ModifierModaliteServiceTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroModaliteService, TypeOptionOperationTableau AOption) override;
    void ModifierFonctionProf(uint32_t ANumeroProfesseur, uint32_t ANumeroFonctionProf) override;
    ComPtr<IResultat> ModifierFonctionProfTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroFonctionProf, TypeOptionOperationTableau AOption) override;
    void ModifierNatureSupport(uint32_t ANumeroProfesseur, uint32_t ANumeroNatureSupport) override;
    ComPtr<IResultat> ModifierNatureSupportTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroNatureSupport, TypeOptionOperationTableau AOption) override;
    void ModifierDisciplineRecrut(uint32_t ANumeroProfesseur, uint32_t ANumeroDisciplineRecrut) override;
    ComPtr<IResultat> ModifierDisciplineRecrutTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroDisciplineRecrut, TypeOptionOperationTableau AOption) override;
    void ModifierSupport(uint32_t ANumeroProfesseur, TypeSupport ASupport) override;
    ComPtr<IResultat> ModifierSupportTableau(std::span<const uint32_t> ATableauProfesseurs, TypeSupport ASupport, TypeOptionOperationTableau AOption) override;
    void ModifierDateGrade(uint32_t ANumeroProfesseur, const TDateTime& ADateGrade) override;
    ComPtr<IResultat> ModifierDateGradeTableau(std::span<const uint32_t> ATableauProfesseurs, const TDateTime& ADateGrade, TypeOptionOperationTableau AOption) override;
    void ModifierDateAffectation(uint32_t ANumeroProfesseur, const TDateTime& ADateAffectation) override;
    ComPtr<IResultat> ModifierDateAffectationTableau(std::span<const uint32_t> ATableauProfesseurs, const TDateTime& ADateAffectation, TypeOptionOperationTableau AOption) override;
    void ModifierDateInspection(uint32_t ANumeroProfesseur, const TDateTime& ADateInspection) override;
    ComPtr<IResultat> ModifierDateInspectionTableau(std::span<const uint32_t> ATableauProfesseurs, const TDateTime& ADateInspection, TypeOptionOperationTableau AOption) override;
    void ModifierNumeroGeneration(uint32_t ANumeroProfesseur, uint32_t ANumeroGeneration) override;
    ComPtr<IResultat> ModifierNumeroGenerationTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroGeneration, TypeOptionOperationTableau AOption) override;
    void ModifierNUMEN(uint32_t ANumeroProfesseur, const String& ANUMEN) override;
    void ModifierAutorisationConsultationCDT(uint32_t ANumeroProfesseur, bool AAutoriser) override;
    ComPtr<IResultat> ModifierAutorisationConsultationCDTTableau(std::span<const uint32_t> ATableauProfesseurs, bool AAutoriser, TypeOptionOperationTableau AOption) override;
    void ModifierParametresInternet(uint32_t ANumeroProfesseur, const String& AParametresInternet) override;
    void ModifierDateDerniereModificationMotDePasseInternet(uint32_t ANumeroProfesseur, const TDateTime& ADateDerniereModificationMotDePasse) override;
    void ModifierDateDerniereConnexionInternet(uint32_t ANumeroProfesseur, const TDateTime& ADate) override;
    void ModifierDateDerniereTentativeConnexionCompteAvecEchec(uint32_t ANumeroProfesseur, const TDateTime& ADateDerniereTentative) override;
    void ModifierAccepteEmail(uint32_t ANumeroProfesseur, bool AAccepteEmail) override;
    ComPtr<IResultat> ModifierAccepteEmailTableau(std::span<const uint32_t> ATableauProfesseurs, bool AAccepte, TypeOptionOperationTableau AOption) override;
    void ModifierAccepteCourrier(uint32_t ANumeroProfesseur, bool AAccepteCourrier) override;
    ComPtr<IResultat> ModifierAccepteCourrierTableau(std::span<const uint32_t> ATableauProfesseurs, bool AAccepte, TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireInfosGenerales(uint32_t ANumeroProfesseur, bool ADestinataireInfosGenerales) override;
    ComPtr<IResultat> ModifierDestinataireInfosGeneralesTableau(std::span<const uint32_t> ATableauProfesseurs, bool ADestinataireInfosGenerales, TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireInfosParent(uint32_t ANumeroProfesseur, bool ADestinataireInfosParent) override;
    ComPtr<IResultat> ModifierDestinataireInfosParentTableau(std::span<const uint32_t> ATableauProfesseurs, bool ADestinataireInfosParent, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ReInitialiserContraintesTableau(std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierJoursConcernesDemiPensionTableau(std::span<const uint32_t> ATableauProfesseurs, const TypeJoursSemaine& AJoursConcernesDemiPension, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(std::span<const uint32_t> ATableauProfesseurs, const TypeJoursSemaine& AJours, bool AAjout, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> AffecterMotDePasseKelvoraAleatoireTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ATailleMotDePasse, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> InitialiserMotDePasseKelvoraTableau(std::span<const uint32_t> ATableauProfesseurs) override;
    void SupprimerPhoto(uint32_t ANumeroProfesseur) override;
    ComPtr<IResultat> SupprimerPhotoPourTableau(std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroProfesseur) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
    void LirePhotoProfesseur(uint32_t ANumeroProfesseur, TFluxSerialisable*& AStream) override;

private:
    TXiProfesseur* Table() const;
    TypeProfesseur Lire(uint32_t ANumero) const;
    void ModifierChamp(uint32_t ANumero, bool AVerifier, const std::function<void(TypeProfesseur&)>& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> AProfesseurs, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
    // A login record of the genre for the row (none for GAut_CAS, whose reference becomes 0).
    void ProvisionnerAuthentifiant(TypeProfesseur& AProfesseur, TypeGenreAuthentifiant AGenre);
    // The family's own, the workspace's and the teacher-side product's logins the row lacks.
    void CompleterAuthentifiants(TypeProfesseur& AProfesseur);
    // The history of the former teacher of those names goes to the teacher; AReduite only
    // re-points the history entries (a new teacher has none of its own).
    void RestaurerDepuisHistorique(uint32_t AProfesseur, const String& ANom, const String& APrenom, bool AReduite);
    uint32_t CreerContraintes();
    // A model's constraints, address and login records that another row holds are refused.
    void VerifierModeleSansEnregistrementsDAutrui(const TypeProfesseur& AActuel, const TypeProfesseur& AModele) const;
    // The deletion's dependants and the archive of its assessments of past years.
    void SupprimerDependants(uint32_t ANumeroProfesseur, const TypeProfesseur& AProfesseur);
    void ArchiverEvaluations(uint32_t ANumeroProfesseur, const TypeProfesseur& AProfesseur);

    // The row, read strictly; a teacher's or staff member's connection passes for its own row
    // only.
    TypeProfesseur LireSaLigne(uint32_t ANumero) const;
    // The login record of the genre the row designates; "Modification impossible" when none.
    uint32_t AuthentifiantExistant(const TypeProfesseur& AProfesseur, TypeGenreAuthentifiant AGenre) const;
    void ModifierLoginInternetCommun(uint32_t ANumero, const TypeLoginChiffre& ALogin);
    void ModifierMotDePasseInternetCommun(uint32_t ANumero, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquer);
    void ModifierLoginENTCommun(uint32_t ANumero, const TypeLoginChiffre& ALogin);
    void ModifierLoginCASCommun(uint32_t ANumero, const TypeLoginChiffre& ALogin);
    // The address step of the contact setters: the address service's operation on the teacher's
    // address, or a new address from the default record with the field set, which the teacher
    // then designates.
    void ModifierAdresse(uint32_t ANumero, const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                         const std::function<void(TypeCoordonnees&)>& ANouvelle);
    // A constraint setter: the change applied to the teacher's constraints record.
    void ModifierContrainte(uint32_t ANumero, const std::function<void(TypeContraintesProfesseur&)>& AChangement);
    // The lunch days: the blank teacher refused, no other check.
    void ModifierJoursDemiPension(uint32_t ANumero, const std::function<void(TypeJoursSemaine&)>& AChangement);
};
