#pragma once
// The pupils of a school base: created with their logins (and their address), replaced from a
// model, renamed with the history of a former pupil of the same identity taken back, each field
// set singly or over an array of pupils, their address and logins changed through the address
// and login services.
//
// The pupil table's unique keys (surname, first name and birth date; a national number; a CAS
// login; a photo) refuse a duplicate; the operation's transaction then rolls back whole, the
// logins created on the way included.


#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesEleves.h"
#include "services/people/ServicesPersonnes.h"

class TBaseXiBrv;
class TXiEleve;
struct IServiceCoordonnees;

// The change-of-year treatment of a pupil's class and class-part memberships, which the course
// services provide from a static initialiser: (base, pupil, old first date, new first date, old
// last date, new last date). Without one, a pupil with memberships is not carried into a new
// year. Answers the treatment it replaces.
using TTraitementAppartenancesSurChangementAnnee =
    std::function<void(TBaseXiBrv*, uint32_t, TDateTime, TDateTime, TDateTime, TDateTime)>;
TTraitementAppartenancesSurChangementAnnee
RecenserTraitementAppartenancesSurChangementAnnee(TTraitementAppartenancesSurChangementAnnee ATraitement);

class TServiceEleve : public TServiceBrivel, public virtual IServiceEleve, public virtual IServicePhotoEleve {
    TLX_CLASS(TServiceEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceEleve, IServicePhotoEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void AffecterPhoto(uint32_t ANumeroEleve, TFluxSerialisable* AStream) override;
    void Creer(const String& ANom, const String& APrenom, const TDateTime& ADateNaissance, uint32_t& ANumeroCree) override;
    void CreerDansClasse(const String& ANom, const String& APrenom, const TDateTime& ADateNaissance, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
    void CreerDelegue(const String& ANom, const String& APrenom, const TDateTime& ADateNaissance, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
    void CreerSurModeleAvecCoordonnees(TypeEleve& AEleve, TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles) override;
    void ModifierSurModele(uint32_t ANumeroEleve, TypeEleve& AEleve, bool ATenterDeRestaurer, bool AGererSortieEtablissement, bool AReintegrerEleveDansderniereClasse, bool AGererEntreeEtablissement, bool AReintegrerEleveDansPremiereClasse) override;
    void ModifierAppel(uint32_t ANumeroEleve, bool AAppel) override;
    ComPtr<IResultat> ModifierAppelTableau(std::span<const uint32_t> ATableauEleves, bool AAppel, TypeOptionOperationTableau AOption) override;
    void ModifierAPS(uint32_t ANumeroEleve, Type3Etats AAPS) override;
    ComPtr<IResultat> ModifierAPSTableau(std::span<const uint32_t> ATableauEleves, Type3Etats AAPS, TypeOptionOperationTableau AOption) override;
    void ModifierASSR1(uint32_t ANumeroEleve, Type3Etats AASSR1) override;
    ComPtr<IResultat> ModifierASSR1Tableau(std::span<const uint32_t> ATableauEleves, Type3Etats AASSR1, TypeOptionOperationTableau AOption) override;
    void ModifierASSR2(uint32_t ANumeroEleve, Type3Etats AASSR2) override;
    ComPtr<IResultat> ModifierASSR2Tableau(std::span<const uint32_t> ATableauEleves, Type3Etats AASSR2, TypeOptionOperationTableau AOption) override;
    void ModifierAvisChefDEtablissement(uint32_t ANumeroEleve, uint32_t ANumeroAvisChefDEtablissement) override;
    ComPtr<IResultat> ModifierAvisChefDEtablissementTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroAvisChefDEtablissement, TypeOptionOperationTableau AOption) override;
    void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) override;
    ComPtr<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) override;
    void ModifierNomClasseScolaritePrecedente(uint32_t ANumeroEleve, const String& ANomClasse) override;
    ComPtr<IResultat> ModifierNomClasseScolaritePrecedenteTableau(std::span<const uint32_t> ATableauEleves, const String& ANomClasse, TypeOptionOperationTableau AOption) override;
    void ModifierCodePostal(uint32_t ANumeroEleve, const String& ACodePostal) override;
    void ModifierCoordonnees(uint32_t ANumeroEleve, uint32_t ANumeroCoordonnees, bool AAvecSuppression) override;
    void ModifierDateAPS(uint32_t ANumeroEleve, const TDateTime& ADateAPS) override;
    ComPtr<IResultat> ModifierDateAPSTableau(std::span<const uint32_t> ATableauEleves, const TDateTime& ADateAPS, TypeOptionOperationTableau AOption) override;
    void ModifierDateASSR1(uint32_t ANumeroEleve, const TDateTime& ADateASSR1) override;
    ComPtr<IResultat> ModifierDateASSR1Tableau(std::span<const uint32_t> ATableauEleves, const TDateTime& ADateASSR1, TypeOptionOperationTableau AOption) override;
    void ModifierDateASSR2(uint32_t ANumeroEleve, const TDateTime& ADateASSR2) override;
    ComPtr<IResultat> ModifierDateASSR2Tableau(std::span<const uint32_t> ATableauEleves, const TDateTime& ADateASSR2, TypeOptionOperationTableau AOption) override;
    void ModifierDateNaissance(uint32_t ANumeroEleve, const TDateTime& ADateNaissance) override;
    void ModifierDateAPER(uint32_t ANumeroEleve, const TDateTime& ADateAPER) override;
    ComPtr<IResultat> ModifierDateAPERTableau(std::span<const uint32_t> ATableauEleves, const TDateTime& ADateAPER, TypeOptionOperationTableau AOption) override;
    void ModifierAPER(uint32_t ANumeroEleve, Type3Etats AAPER) override;
    ComPtr<IResultat> ModifierAPERTableau(std::span<const uint32_t> ATableauEleves, Type3Etats AAPER, TypeOptionOperationTableau AOption) override;
    void ModifierDatePSC1(uint32_t ANumeroEleve, const TDateTime& ADatePSC1) override;
    ComPtr<IResultat> ModifierDatePSC1Tableau(std::span<const uint32_t> ATableauEleves, const TDateTime& ADatePSC1, TypeOptionOperationTableau AOption) override;
    void ModifierPSC1(uint32_t ANumeroEleve, Type3Etats APSC1) override;
    ComPtr<IResultat> ModifierPSC1Tableau(std::span<const uint32_t> ATableauEleves, Type3Etats APSC1, TypeOptionOperationTableau AOption) override;
    void ModifierDernierEtablissement(uint32_t ANumeroEleve, uint32_t ANumeroEtablissement) override;
    ComPtr<IResultat> ModifierDernierEtablissementTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroEtablissement, TypeOptionOperationTableau AOption) override;
    void ModifierDossierMedical(uint32_t ANumeroEleve, uint32_t ANumeroDossierMedical) override;
    void ModifierEleveGEP(uint32_t ANumeroEleve, uint32_t ANumeroEleveGEP) override;
    ComPtr<IResultat> ModifierEleveGEPTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroEleveGEP, TypeOptionOperationTableau AOption) override;
    void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees, bool ATenterDeRestaurer, bool AGererSortieEtablissement, bool AReintegrerEleveDansderniereClasse, bool AGererEntreeEtablissement, bool AReintegrerEleveDansPremiereClasse) override;
    void ModifierSurModeleAvecCoordonneesEtAuthentifiants(uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant, TypeAuthentifiant& AAuthentifiantCAS, TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDateAuthentifiant, bool ATenterDeRestaurer, bool AGererSortieEtablissement, bool AReintegrerEleveDansderniereClasse, bool AGererEntreeEtablissement, bool AReintegrerEleveDansPremiereClasse) override;
    void ModifierEmailAutorise(uint32_t ANumeroEleve, bool AEmailAutorise) override;
    ComPtr<IResultat> ModifierEmailAutoriseTableau(std::span<const uint32_t> ATableauEleves, bool AEmailAutorise, TypeOptionOperationTableau AOption) override;
    void ModifierEmail(uint32_t ANumeroEleve, const String& AEmail, bool ACorrDefautEmailAutorise) override;
    void ModifierEtablissementAnneePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroEtablissement) override;
    ComPtr<IResultat> ModifierEtablissementAnneePrecedenteTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroEtablissement, TypeOptionOperationTableau AOption) override;
    void ModifierEvaluationA2LangueRegionale(uint32_t ANumeroEleve, uint32_t AEvaluationA2LangueRegionale) override;
    ComPtr<IResultat> ModifierEvaluationA2LangueRegionaleTableau(std::span<const uint32_t> ATableauEleves, uint32_t AEvaluationA2LangueRegionale, TypeOptionOperationTableau AOption) override;
    void ModifierExamenScolaire(uint32_t ANumeroEleve, uint32_t ANumeroExamenScolaire) override;
    ComPtr<IResultat> ModifierExamenScolaireTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroExamenScolaire, TypeOptionOperationTableau AOption) override;
    void ModifierOptionHistoireDesArts(uint32_t ANumeroEleve, bool AOptionHistoireDesArts) override;
    ComPtr<IResultat> ModifierOptionHistoireDesArtsTableau(std::span<const uint32_t> ATableauEleves, bool AOptionHistoireDesArts, TypeOptionOperationTableau AOption) override;
    void ModifierEstDelegue(uint32_t ANumeroEleve, bool AEstDelegue) override;
    ComPtr<IResultat> ModifierEstDelegueTableau(std::span<const uint32_t> ATableauEleves, bool AEstDelegue, TypeOptionOperationTableau AOption) override;
    void ModifierIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv) override;
    void ModifierIdentSconet(uint32_t ANumeroEleve, uint32_t AIdentSconet) override;
    void ModifierLogin(uint32_t ANumeroEleve, const String& ALogin) override;
    void ModifierLoginENT(uint32_t ANumeroEleve, const String& ALoginENT) override;
    ComPtr<IResultat> ModifierLoginENTTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) override;
    void ModifierLoginCAS(uint32_t ANumeroEleve, const String& ALoginCAS) override;
    void ModifierMEFScolariteActive(uint32_t ANumeroEleve, uint32_t ANumeroMEF) override;
    ComPtr<IResultat> ModifierMEFScolariteActiveTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroMEF, TypeOptionOperationTableau AOption) override;
    void ModifierMEFScolaritePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroMEF) override;
    ComPtr<IResultat> ModifierMEFScolaritePrecedenteTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroMEF, TypeOptionOperationTableau AOption) override;
    void ModifierMotDePasse(uint32_t ANumeroEleve, const String& AMotDePasse, bool AMasquerLeMot) override;
    void ModifierMotifDeSortie(uint32_t ANumeroEleve, uint32_t ANumeroMotifDeSortie) override;
    ComPtr<IResultat> ModifierMotifDeSortieTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroMotifDeSortie, TypeOptionOperationTableau AOption) override;
    void ModifierCompagnieAssurance(uint32_t ANumeroEleve, uint32_t ANumeroCompagnieAssurance) override;
    ComPtr<IResultat> ModifierCompagnieAssuranceTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroCompagnieAssurance, TypeOptionOperationTableau AOption) override;
    void ModifierPoliceAssurance(uint32_t ANumeroEleve, const String& APoliceAssurance) override;
    void ModifierMutuelle(uint32_t ANumeroEleve, uint32_t ANumeroMutuelle) override;
    ComPtr<IResultat> ModifierMutuelleTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroMutuelle, TypeOptionOperationTableau AOption) override;
    void ModifierCotisationMutuelle(uint32_t ANumeroEleve, Type3Etats ACotisationMutuelle) override;
    ComPtr<IResultat> ModifierCotisationMutuelleTableau(std::span<const uint32_t> ATableauEleves, Type3Etats ACotisationMutuelle, TypeOptionOperationTableau AOption) override;
    void ModifierRaisonNonCotisationMutuelle(uint32_t ANumeroEleve, uint32_t ANumeroRaisonNonCotisationMutuelle) override;
    ComPtr<IResultat> ModifierRaisonNonCotisationMutuelleTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRaisonNonCotisationMutuelle, TypeOptionOperationTableau AOption) override;
    void ModifierNomDivisionGEP(uint32_t ANumeroEleve, const String& ANomDivisionGEP) override;
    ComPtr<IResultat> ModifierNomDivisionGEPTableau(std::span<const uint32_t> ATableauEleves, const String& ANomDivisionGEP, TypeOptionOperationTableau AOption) override;
    void ModifierPaysNationalite(uint32_t ANumeroEleve, uint32_t ANumeroPaysNat) override;
    ComPtr<IResultat> ModifierPaysNationaliteTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPaysNat, TypeOptionOperationTableau AOption) override;
    void ModifierNiveauASSR(uint32_t ANumeroEleve, TypeNiveauASSR ANiveauASSR) override;
    ComPtr<IResultat> ModifierNiveauASSRTableau(std::span<const uint32_t> ATableauEleves, TypeNiveauASSR ANiveauASSR, TypeOptionOperationTableau AOption) override;
    void ModifierNom(uint32_t ANumeroEleve, const String& ANom) override;
    void ModifierNumeroDansEtablissement(uint32_t ANumeroEleve, const String& ANumeroDansEtablissement) override;
    void ModifierNumeroDefautEtablissementBase(uint32_t ANumeroEleve, uint32_t ANumeroEtablissementBase) override;
    void ModifierNumeroNational(uint32_t ANumeroEleve, const String& ANational) override;
    void ModifierOptionLangueRegionaleA2(uint32_t ANumeroEleve, bool AOptionLangueRegionaleA2) override;
    ComPtr<IResultat> ModifierOptionLangueRegionaleA2Tableau(std::span<const uint32_t> ATableauEleves, bool AOptionLangueRegionaleA2, TypeOptionOperationTableau AOption) override;
    void ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
    ComPtr<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override;
    void ModifierPaysNaissance(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
    ComPtr<IResultat> ModifierPaysNaissanceTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override;
    void ModifierPrenom(uint32_t ANumeroEleve, const String& APrenom) override;
    void ModifierPrenom2(uint32_t ANumeroEleve, const String& APrenom2) override;
    void ModifierPrenom3(uint32_t ANumeroEleve, const String& APrenom3) override;
    void ModifierProvenance(uint32_t ANumeroEleve, uint32_t ANumeroProvenance) override;
    ComPtr<IResultat> ModifierProvenanceTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroProvenance, TypeOptionOperationTableau AOption) override;
    void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) override;
    ComPtr<IResultat> ModifierRedoublantTableau(std::span<const uint32_t> ATableauEleves, bool ARedoublant, TypeOptionOperationTableau AOption) override;
    void ModifierRegimeEleve(uint32_t ANumeroEleve, uint32_t ANumeroRegimeEleve, bool ASupprimerPrevisionnelAbsenceRepas) override;
    ComPtr<IResultat> ModifierRegimeTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRegimeEleve, bool ASupprimerPrevisionnelAbsenceRepas, TypeOptionOperationTableau AOption) override;
    void ModifierRegimeHebdomadaire(uint32_t ANumeroEleve, const TypeRepasEleve& ARegimeQuotidien, bool ASupprimerPrevisionnelAbsenceRepas) override;
    void ModifierRegimeQuotidien(uint32_t ANumeroEleve, const TypeRepasEleve& ARegimeQuotidien, uint32_t ANumeroJour, bool ASupprimerPrevisionnelAbsenceRepas) override;
    ComPtr<IResultat> ModifierRegimeQuotidienTableau(std::span<const uint32_t> ATableauEleves, const TypeRepasEleve& ARegimeQuotidien, uint32_t ANumeroJour, bool ASupprimerPrevisionnelAbsenceRepas, TypeOptionOperationTableau AOption) override;
    void ModifierRepasDuJour(uint32_t ANumeroEleve, uint32_t ANumeroJour, TypeGenreRepasEleve ARepas, bool APris, bool ASupprimerPrevisionnelAbsenceRepas) override;
    ComPtr<IResultat> ModifierRepasDuJourTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroJour, TypeGenreRepasEleve ARepas, bool APris, bool ASupprimerPrevisionnelAbsenceRepas, TypeOptionOperationTableau AOption) override;
    void ModifierRegimeSortie(uint32_t ANumeroEleve, uint32_t ANumeroRegimeSortie) override;
    ComPtr<IResultat> ModifierRegimeSortieTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRegimeSortie, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierRepasMidiTableau(std::span<const uint32_t> ATableauEleves, bool AAjoutDeRepasMidi, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierRepasSoirTableau(std::span<const uint32_t> ATableauEleves, bool AAjoutDeRepasSoir, TypeOptionOperationTableau AOption) override;
    void ModifierRencontresSepareesDesResponsables(uint32_t ANumeroEleve, bool ARencontresSeparees) override;
    ComPtr<IResultat> ModifierRencontresSepareesDesResponsablesTableau(std::span<const uint32_t> ATableauEleves, bool ARencontresSeparees, TypeOptionOperationTableau AOption) override;
    void ModifierSMSAutorise(uint32_t ANumeroEleve, bool ASMSAutorise) override;
    ComPtr<IResultat> ModifierSMSAutoriseTableau(std::span<const uint32_t> ATableauEleves, bool ASMSAutorise, TypeOptionOperationTableau AOption) override;
    void ModifierSexe(uint32_t ANumeroEleve, bool ASexe) override;
    ComPtr<IResultat> ModifierSexeTableau(std::span<const uint32_t> ATableauEleves, bool ASexe, TypeOptionOperationTableau AOption) override;
    void ModifierStatutEleveScolariteActive(uint32_t ANumeroEleve, uint32_t ANumeroStatutEleve) override;
    ComPtr<IResultat> ModifierStatutEleveScolariteActiveTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroStatutEleve, TypeOptionOperationTableau AOption) override;
    void ModifierStatutEleveScolaritePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroStatutEleve) override;
    ComPtr<IResultat> ModifierStatutEleveScolaritePrecedenteTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroStatutEleve, TypeOptionOperationTableau AOption) override;
    void ModifierVilleNaissance(uint32_t ANumeroEleve, uint32_t ANumeroVille) override;
    ComPtr<IResultat> ModifierVilleNaissanceTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroVille, TypeOptionOperationTableau AOption) override;
    void ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) override;
    void ModifierTelephonePortable(uint32_t ANumeroEleve, const String& ATelephonePortable) override;
    void ReintegrerLesAnciensEleves(std::span<const uint32_t> ATableauElevesHistoriques, TypeOptionOperationTableau AOption) override;
    void ReserverIdPrvSiNonAttribue(uint32_t ANumeroEleve, uint32_t& AIdPrvTrouve) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEleves, bool ASupprimerResponsablesIsoles, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerTous(bool ASupprimerResponsablesIsoles, bool ALaisserDelegues, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerLoginCASTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) override;
    void SupprimerPhoto(uint32_t ANumeroEleve) override;
    ComPtr<IResultat> SupprimerPhotoPourTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) override;
    void TtSurChangementAnneeScolaire(uint32_t ANumeroEleve, bool AConserverLesEleves, bool ATransfererInfosScolariteEleves, bool AReinitialiserOptionsEleves, bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles, const TDateTime& AAnciennePremiereDate, const TDateTime& AAncienneDerniereDate) override;
    ComPtr<IResultat> TtTableauSurChangementAnneeScolaire(std::span<const uint32_t> ATableauEleves, bool AConserverLesEleves, bool ATransfererInfosScolariteEleves, bool AReinitialiserOptionsEleves, bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles, const TDateTime& AAnciennePremiereDate, const TDateTime& AAncienneDerniereDate, TypeOptionOperationTableau AOption) override;
    void TtSurEntreeEtablissement(uint32_t ANumeroEleve, const TDateTime& AAncienneDateEntree, const TDateTime& ADateEntree, bool ARepercuterAuxRessourcesDeLEleve) override;
    void TtSurSortieEtablissement(uint32_t ANumeroEleve, const TDateTime& AAncienneDateSortie, const TDateTime& ADateSortie, bool ARepercuterAuxRessourcesDeLEleve) override;
    void EnleverContraintesDelegue(uint32_t ANumeroEleve, bool ALaisserDelegueDansAnciensConseils, const TDateTime& ADateReference) override;
    void ChangerStatutDelegue(uint32_t ANumeroEleve, bool AEstDelegue, bool ALaisserDelegueDansAnciensConseils, const TDateTime& ADateReference) override;
    ComPtr<IResultat> ChangerStatutDelegueTableau(std::span<const uint32_t> ATableauEleves, bool AEstDelegue, bool ALaisserDelegueDansAnciensConseils, const TDateTime& ADateReference, TypeOptionOperationTableau AOption) override;
    void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroEleve, TypeGenreAuthentifiant AGenreAuthentifiant) override;
    void ModifierAdhesionTransport(uint32_t ANumeroEleve, bool AAdhesionTransportEleve) override;
    ComPtr<IResultat> ModifierAdhesionTransportTableau(std::span<const uint32_t> ATableauEleves, bool AAdhesionTransportEleve, TypeOptionOperationTableau AOption) override;
    void DetacherDeSesResponsables(uint32_t ANumeroEleve, bool ASupprimerResponsableSiSansEleve) override;
    void DetacherDuResponsable(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, bool ASupprimerResponsableSiSansEleve) override;
    void DetacherDeSonResponsableLegal(uint32_t ANumeroEleve, uint32_t AIndiceResponsable, bool ASupprimerResponsableSiSansEleve) override;
    ComPtr<IResultat> DetacherDeSonResponsableLegalTableau(std::span<const uint32_t> ATableauEleves, uint32_t AIndiceResponsable, bool ASupprimerResponsableSiSansEleve, TypeOptionOperationTableau AOption) override;
    void ModifierAccepteCourrier(uint32_t ANumeroEleve, bool AAccepteCourrier) override;
    ComPtr<IResultat> ModifierAccepteCourrierTableau(std::span<const uint32_t> ATableauEleves, bool AAccepteCourrier, TypeOptionOperationTableau AOption) override;
    void ModifierDateEntreeEtablissement(uint32_t ANumeroEleve, const TDateTime& ADateEntreeEtablissement, bool ARepercuterAuxRessourcesDeLEleve) override;
    ComPtr<IResultat> ModifierDateEntreeEtablissementTableau(std::span<const uint32_t> ATableauEleves, const TDateTime& ADateEntreeEtablissement, bool ARepercuterAuxRessourcesDeLEleve, TypeOptionOperationTableau AOption) override;
    void ModifierDateSortieEtablissement(uint32_t ANumeroEleve, const TDateTime& ADateSortieEtablissement, bool ARepercuterAuxRessourcesDeLEleve) override;
    ComPtr<IResultat> ModifierDateSortieEtablissementTableau(std::span<const uint32_t> ATableauEleves, const TDateTime& ADateSortieEtablissement, bool ARepercuterAuxRessourcesDeLEleve, TypeOptionOperationTableau AOption) override;
    void ModifierDateDebutScolariteActive(uint32_t ANumeroEleve, const TDateTime& ADateDebutScolarite) override;
    ComPtr<IResultat> ModifierDateDebutScolariteActiveTableau(std::span<const uint32_t> ATableauEleves, const TDateTime& ADateDebutScolarite, TypeOptionOperationTableau AOption) override;
    void ModifierDateDebutScolaritePrecedente(uint32_t ANumeroEleve, const TDateTime& ADateDebutScolarite) override;
    ComPtr<IResultat> ModifierDateDebutScolaritePrecedenteTableau(std::span<const uint32_t> ATableauEleves, const TDateTime& ADateDebutScolarite, TypeOptionOperationTableau AOption) override;
    void ModifierDateFinScolariteActive(uint32_t ANumeroEleve, const TDateTime& ADateFinScolarite) override;
    ComPtr<IResultat> ModifierDateFinScolariteActiveTableau(std::span<const uint32_t> ATableauEleves, const TDateTime& ADateFinScolarite, TypeOptionOperationTableau AOption) override;
    void ModifierDateFinScolaritePrecedente(uint32_t ANumeroEleve, const TDateTime& ADateFinScolarite) override;
    ComPtr<IResultat> ModifierDateFinScolaritePrecedenteTableau(std::span<const uint32_t> ATableauEleves, const TDateTime& ADateFinScolarite, TypeOptionOperationTableau AOption) override;
    void ModifierIndicatifTelephonique(uint32_t ANumeroEleve, const String& AIndicatif) override;
    void ModifierAdresse1(uint32_t ANumeroEleve, const String& AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroEleve, const String& AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroEleve, const String& AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroEleve, const String& AAdresse4) override;
    void ModifierNumeroChambre(uint32_t ANumeroEleve, const String& ANumeroChambre) override;
    void ModifierDortoir(uint32_t ANumeroEleve, const String& ADortoir) override;
    void ModifierIdentifiantSelf(uint32_t ANumeroEleve, const String& AIdentifiantSelf) override;
    void LireToutesPhotosEleves(const TCardinalDynArray& ANumerosEleves, TFluxSerialisable*& AStream) override;
    void LirePhotoEleve(uint32_t ANumeroEleve, TFluxSerialisable*& AStream) override;

    // Moves the history of the historical pupil of that identity (when there is one) to the
    // pupil, then deletes the historical pupil.
    void RestaurerHistorique(uint32_t AEleve, const String& ANom, const String& APrenom, const TDateTime& ADate);

private:
    TXiEleve* Eleves() const;
    // Reads the pupil (after the default-article check when asked), changes it, writes it.
    void ModifierChamp(uint32_t ANumero, bool AVerifierDefaut, const std::function<void(TypeEleve&)>& AChangement);
    // A setter of the pupil's identity (surname, first name, birth date): the history of a former
    // pupil of the new identity is taken back.
    void ModifierIdentite(uint32_t ANumeroEleve, const std::function<void(TypeEleve&)>& AChangement);
    // The array form of a single setter over the pupils.
    ComPtr<IResultat> Tableau(std::span<const uint32_t> AEleves, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
    void CreerAuthentifiantInitial(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre);
    void AssurerAuthentifiantsInitiaux(TypeEleve& AEleve);
    bool AuthentifiantExiste(uint32_t ANumero) const;
    // The address step of the address setters: the address service's operation on the pupil's
    // address, or a new address from the default record with the field set, which the pupil then
    // designates.
    void ModifierAdresse(uint32_t ANumeroEleve, const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                         const std::function<void(TypeCoordonnees&)>& ANouvelle);
    // The address step of the mobile phone's setters: one part of the phone (its number or its
    // dialling code) set, the other kept.
    void ModifierPartieTelephonePortable(uint32_t ANumeroEleve, String TypeTelephonePortable::*APartie,
                                         const String& AValeur);
    // The pupil's address rewritten from the model, or created; its number put into the pupil.
    void EcrireCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees);
    // The pupil's row of the national diploma (competence level "P3"); 0 when none.
    uint32_t LigneBrevet(uint32_t ANumeroEleve) const;
    uint32_t CreerLigneBrevet(uint32_t ANumeroEleve);

    // The rows of the table that refer to the pupil (through the table's keys), ascending.
    std::vector<uint32_t> Dependants(uint32_t ANumeroEleve, TXiClientServeur_* ATable);
    // The pupil's rows of the table deleted in one array call of their owner's service (I); nobody
    // called when it has none.
    template <class I>
    void SupprimerParTableau(uint32_t ANumeroEleve, TXiClientServeur_* ATable) {
        SupprimerParLeurService<I>(*this, Dependants(ANumeroEleve, ATable));
    }
    // The same, one Supprimer call per row, for owners whose interface has no array form.
    template <class I>
    void SupprimerUnParUn(uint32_t ANumeroEleve, TXiClientServeur_* ATable) {
        const std::vector<uint32_t> lignes = Dependants(ANumeroEleve, ATable);
        if (lignes.empty()) return;
        ComPtr<I> service;
        GetServiceDeListe(GetListeProxiesServices(), service);
        for (uint32_t n : lignes) service->Supprimer(n);
    }
    // A kind of dependant whose owner this server does not serve yet: refused when the pupil has
    // any.
    void AucunDependantNonServi(uint32_t ANumeroEleve, TXiClientServeur_* ATable, const TGUID& AService);
    void SupprimerDependants(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles, bool APurge);
    void PurgerDonneesEleve(uint32_t ANumeroEleve, bool ASupprimerResponsablesIsoles);
    // The guardian deleted, when asked, if the pupil is its only one (an isolated guardian);
    // whether it was.
    bool SupprimerResponsableIsole(uint32_t AResponsable, bool ASupprimerResponsableSiSansEleve);
    void DetacherRencontresDuResponsable(uint32_t ANumeroEleve, uint32_t AResponsable);
    // The forecast meal absences of the pupil, from today (brought into the school year) on, that
    // fall on the grid day and concern a meal the day's set no longer holds.
    void SupprimerPrevisionnelAbsenceRepas(uint32_t ANumeroEleve, uint32_t AJour, const TypeRepasEleve& ARepas);
    // Entry and exit: the marks outside the presence, the dates moved to keep real marks, the
    // class memberships before the entry and after the exit.
    void SupprimerNotesEntreLesDates(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin);
    void AjusterDateEntree(uint32_t ANumeroEleve, TDateTime& AEntree);
    void AjusterDateSortie(uint32_t ANumeroEleve, TDateTime& ASortie);
    TDateTime DebutPremiereClasse(uint32_t ANumeroEleve) const;
    TDateTime FinDerniereClasse(uint32_t ANumeroEleve) const;
    void ProlongerClasse(uint32_t ANumeroEleve, TDateTime AJour, TDateTime ADebut, TDateTime AFin);
    void SortirDesClasses(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin, bool APartiel);
    // The meals planned as missed after the exit day, unplanned through the meal service.
    void DeplanifierRepasApresLaSortie(uint32_t ANumeroEleve, const TDateTime& ASortie);
    void RetirerDesConseilsApresLaSortie(uint32_t ANumeroEleve, const TDateTime& ASortie);
    // The change of school year of one pupil; kept without its schooling carried, it empties the
    // base's GAEV parts when asked (they are when it returns true: the pupil was kept so).
    bool ChangerAnneeScolaire(uint32_t ANumeroEleve, bool AConserverLesEleves, bool ATransfererInfosScolariteEleves,
                              bool AReinitialiserOptionsEleves, bool AIgnorerElevesSortisDEtablissement,
                              bool ASupprimerResponsablesIsoles, const TDateTime& AAnciennePremiereDate,
                              const TDateTime& AAncienneDerniereDate, bool AViderPartiesGaev);
    // Every pupil of a GAEV part of the base removed from it, through the memberships' service.
    void ViderPartiesGaev();
    ComPtr<IResultat> ModifierRepasDeLaSemaineTableau(std::span<const uint32_t> ATableauEleves,
                                                      TypeGenreRepasEleve ARepas, bool AAjout,
                                                      TypeOptionOperationTableau AOption);
};
