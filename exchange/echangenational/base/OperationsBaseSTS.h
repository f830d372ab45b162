#pragma once
// The base side of the exchange's records and processing steps: what each record does to the base
// once read (find or make the matching entity through the base's services and the mirror tables of
// the administration's data), given as plain values, since the records (import kernel articles)
// and the base's tables cannot meet in one unit. Each answers the base article made or found (0
// when it failed: the record then reports its transfer error) unless said otherwise; each change
// goes through a service of the base, so it is one committed command like a client's.

#include "data/valuetypes/Duree.h"
#include "exchange/echangenational/TypesSTS.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"
#include "tables/common/ImportExport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TBaseXiBrv;

namespace echange_national::base_sts {

// Establishment, school year and nomenclatures.
struct TDonneesUAJ {
    String Code, Sigle, DenomPrinc, DenomCompl, CodeNature, CodeCategorie, MentionDistribution, Adresse, Commune,
        CodePostal, BoitePostale, Cedex, Telephone, Statut;
    bool EtablissementSensible = false;
};
// The base establishment of an import for a processing and an UAI code: the principal one to
// build a base; for a further establishment a new one (named ANom) for an UAI not yet in the base;
// for the correspondences the one of that UAI, else the current one. False with the message.
bool EtablissementATraiter(TBaseXiBrv* ABase, const String& ACodeUAI, TypeTraitementGEP ATypeTraitement,
                           String& AMessage, uint32_t AEtablissementCourant, uint32_t& ANumero,
                           const String& ANom = String());
uint32_t EtablissementPrincipal(TBaseXiBrv* ABase);
uint32_t NombreEtablissementsBase(TBaseXiBrv* ABase);
bool EtablissementPrincipalSansRNE(TBaseXiBrv* ABase);
// The establishment's name and kind set (the second establishment's form).
void NommerEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ANom, uint32_t AGenre);
// Every base establishment's construction origin becomes the national system's.
void MarquerOriginesConstruction(TBaseXiBrv* ABase);
// False when the base establishment or its establishment is missing.
bool TransfererUAJ(TBaseXiBrv* ABase, TypeTraitementGEP ATypeTraitement, uint32_t AEtablissementBase,
                   TDateTime ADateFichier, const TDonneesUAJ& AUAJ);
void TransfererAcademie(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ALibelle);
void TransfererAnneeScolaire(TBaseXiBrv* ABase, TypeTraitementGEP ATypeTraitement, uint32_t AEtablissementBase,
                             uint32_t AAnnee, TDateTime ADateDebut);
uint32_t TransfererTypeAHE(TBaseXiBrv* ABase, const String& ACode, const String& ALibelleCourt,
                           const String& ALibelleLong);
uint32_t TransfererCivilite(TBaseXiBrv* ABase, const String& ALibelleCourt);
uint32_t TransfererMEFStat4(TBaseXiBrv* ABase, const String& ACode, bool AIndemnitePP);
uint32_t TransfererModalite(TBaseXiBrv* ABase, const String& ACode, bool ACoEnseignement);
void TransfererTauxPonderation(TBaseXiBrv* ABase, double ATaux);
uint32_t TransfererContrat(TBaseXiBrv* ABase, const String& ACode, const String& ACodeGestion,
                           const String& ALibelleCourt, const String& ALibelleLong);
uint32_t TransfererMatiere(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ACode,
                           const String& ACodeGestion, const String& ALibelleCourt, const String& ALibelleLong);
uint32_t TransfererMEF(TBaseXiBrv* ABase, const String& ACode, const String& AFormation, const String& ASpecialite,
                       const String& ALibelleEdition, const String& ALibelleLong, const String& ACodeMEFStat4);
// AHoraire in hours a week.
uint32_t TransfererProgramme(TBaseXiBrv* ABase, uint32_t AMatiereGEP, uint32_t AMEFGEP, double AHoraire);
uint32_t TransfererFonction(TBaseXiBrv* ABase, const String& ACode);
// The grade also goes to the temporary grade table under the record's number.
uint32_t TransfererGrade(TBaseXiBrv* ABase, const String& ACode, uint32_t ANumeroEnregistrement);
// The label of a base teacher function; empty when none.
String LibelleFonction(TBaseXiBrv* ABase, uint32_t AFonction);

// Individuals.
struct TDonneesIndividu {
    String Id; // the identifier as text
    String NomUsage, NomPatronimique, Prenom, Sexe;
    TDateTime DateNaissance;
    bool Local = false;
    uint32_t Grade = 0;          // the grade record's number (the temporary grade table's key)
    String CodeGrade;            // its code
    uint32_t FonctionBase = 0;   // the base function the function record translates to, 0 for none
};
// The mirror teacher made (temporary teacher information appended when the tables exist).
uint32_t TransfererIndividu(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const TDonneesIndividu& AIndividu);
// The base teacher linked to the establishment's mirror teacher of that identifier; 0 when none.
uint32_t ProfesseurDeIndividu(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& AId);
// The teacher update: AMode bit 1 updates the matching teacher, bit 2 creates a missing one.
// AProfesseur: the teacher matched or made (0 none); AChange: something was written; ACree.
void MettreAJourProfesseur(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const TDonneesIndividu& AIndividu,
                           uint8_t AMode, uint32_t& AProfesseur, bool& AChange, bool& ACree);
// The subjects of the mirror services of the teacher's mirror teachers given to him (the
// subject-teacher links he lacks).
void LierServicesGEPAuProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur);
// A discipline read under an individual: the mirror discipline made when missing; its hours as the
// temporary information's contribution of the mirror teacher (0: none).
void TransfererDisciplineProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseurGEP, const String& ACodeDiscipline,
                                    const String& ALibelle, TypeDuree AHeures);
// The discipline given to a base teacher without one (and without recruitment discipline); true
// when the teacher changed.
bool DisciplineDuProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur, const String& ACodeDiscipline,
                            const String& ALibelle, TypeDuree AHeures);

// Structure.
uint32_t TransfererDivision(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ACode,
                            uint32_t AEffectif, uint32_t AContrat);
uint32_t TransfererGroupe(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ACode, uint32_t AEffectif,
                          uint32_t AContrat);
bool TransfererDivisionAppartenance(TBaseXiBrv* ABase, uint32_t AEtablissementBase, uint32_t AGroupeGEP,
                                    uint32_t ADivisionGEP, const String& ACodeDivision, const String& ACodeGroupe,
                                    uint32_t AEffectif);
bool TransfererMEFAppartenance(TBaseXiBrv* ABase, uint32_t ADivisionGEP, uint32_t AMEFGEP, uint32_t AEffectif);
// A division or group of an export document read back: the base class of its name; the group of
// its name or long label, made when none.
uint32_t ClasseDeNom(TBaseXiBrv* ABase, const String& ACode);
uint32_t GroupeDeNom(TBaseXiBrv* ABase, const String& ACode, const String& ALibelleLong, uint32_t AEffectif);

// Services.
struct TEnseignantService {
    uint32_t ProfesseurGEP = 0; // 0: the individual is not among the individuals
    TypeDuree HeuresAgent;
};
struct TDonneesService {
    bool EstGroupe = false;
    uint32_t MatiereGEP = 0, StructureGEP = 0, ModaliteGEP = 0; // translations; 0 when missing
    TypeDuree Heure;
    bool CoEnseignement = false;
    bool AvecTableEnseignants = true;
    std::vector<TEnseignantService> Enseignants;
};
// The mirror services of a service (one per teacher, or one without teacher); the last made, 0 on
// failure. AMatricule gives each a new number; AAvertissement reports a teacher outside the
// individuals.
uint32_t TransfererService(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const TDonneesService& AService,
                           const std::function<String()>& AMatricule,
                           const std::function<void(const String&)>& AAvertissement);
// The courses of one service; false when none was made.
bool CreerCoursDuService(TBaseXiBrv* ABase, const TDonneesService& AService, uint32_t AServiceGEP);
// One co-teaching course for several services (the first gives duration, classes and modality).
bool CreerCoursCoEnseignement(TBaseXiBrv* ABase, const std::vector<TDonneesService>& AServices,
                              uint32_t AServiceGEP);
// Around the courses' generation: the course path's update mode kept, the default weighting and
// the weekly alternation made current; after it, the overlaps, the statistics and the class-subject
// links brought up to date.
struct TEtatGenerationCours;
std::shared_ptr<TEtatGenerationCours> AvantGenerationCours(TBaseXiBrv* ABase);
void ApresGenerationCours(TBaseXiBrv* ABase, std::shared_ptr<TEtatGenerationCours> AEtat);

// The main teacher of a class: the teacher becomes the class's first or second main teacher
// unless it already is one; false when neither could be done.
bool AffecterProfesseurPrincipal(TBaseXiBrv* ABase, uint32_t AProfesseurGEP, uint32_t ADivisionGEP);

// Processing steps.
// The national-data build of the base (or of the further establishment) from its mirror.
void ConstruireDepuisGEP(TBaseXiBrv* ABase, bool AEtablissementSupplementaire);
void EtablirCorrespondancesGEP(TBaseXiBrv* ABase);
// The forecast structures of every active subject link of a MEF that has a level.
void ConstruireStructuresPrevisionnelles(TBaseXiBrv* ABase);
void ModifierConformiteMEF(TBaseXiBrv* ABase);
// A private principal establishment (under contract): the groups' contract column shown in the
// lists of classes and of groups.
void AfficherColonneContratSiPrive(TBaseXiBrv* ABase);
// Before the correspondences: the establishment's mirror emptied.
void ViderMiroirEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase);
// The establishment processed (the base in service's selection); false when it cannot be chosen.
bool ChoisirEtablissementATraiter(uint32_t AEtablissementBase);
// Before the import: the allowance types' (correspondences) and the weightings' marks of origin
// taken off.
void EffacerOrigineAHE(TBaseXiBrv* ABase);
void EffacerOrigineSTSPonderations(TBaseXiBrv* ABase);
// The teachers' derived data refreshed and the teachers marked modified after their update.
void RafraichirProfesseurs(TBaseXiBrv* ABase, const std::vector<uint32_t>& AProfesseurs);
// The base table a record kind is transferred to, its article count (0 for none).
uint32_t NombreArticlesBase(TBaseXiBrv* ABase, TypeArticle ATypeArticle);
// The number of the base teachers (the teacher update's "update" choice needs three).
uint32_t NombreProfesseurs(TBaseXiBrv* ABase);
// The processing recorded in the base's operations history (the teacher update by its choices).
void EnregistrerOperation(TBaseXiBrv* ABase, TypeImportExport AMode, TypeTraitementGEP ATraitement,
                          uint8_t AModeRecuperation, bool AEnErreur);
// The import's temporary teacher tables, made (any earlier ones freed) and freed.
void CreerTablesTemporaires();
void LibererTablesTemporaires();
// The base's automatic tasks suspended or resumed.
void SuspendreTachesAutomatiques(TBaseXiBrv* ABase, bool ASuspendre);
// AEtape's changes in one transaction of the base, one commit (as an array operation of a service
// makes its rows): the transfer of one table's records. An exception leaving it takes it back.
void EnUneTransaction(TBaseXiBrv* ABase, const std::function<void()>& AEtape);
// The names of the administration's applications ("STSWEB" or "PROECO" at rank 0).
String NomLogicielAdministratif(TypeImportExport AMode);

} // namespace echange_national::base_sts
