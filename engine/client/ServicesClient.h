#pragma once
// The client-side helpers over the services of the current base (the call forms are in
// AppelsServices.h and share their failure rule: no exception leaves a helper, its outcome is the
// only trace):
//
//   - named service-call helpers for the operations the client routines use;
//   - record creators: an entity made from its table's flat record, what the service does not
//     carry copied back, the new article made current;
//   - find-or-create helpers: the entity looked up by its key in the table's index and created
//     through its service only when missing; ACree is True only when this call created the article
//     and found it again, so two runs create once.
//
// Finding or creating classes and teachers belongs to the import layer, reached through
// IChercheurRessourcesImport; towns from a place text to its town converter
// (IConvertisseurVilleDepartement). Both are installed by that layer; without them the helpers
// that need them answer 0.

#include "engine/client/AppelsServices.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "foundation/calendar/Domaine.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <cstdint>
#include <span>
#include <vector>

// The week set the client routines work over (the courses of a resource, new alternations):
// the whole year until a routine narrows it.
extern TypeDomaine G_DomaineSemainesClient;
// Narrows it to week 1 alone, or to one given week (the current week of the year).
void DomaineSemainesClientSurPremiereSemaine();
void DomaineSemainesClientSurSemaine(uint32_t ASemaine);
// Narrows it to the current week of the current base's year (nothing without a base).
void DomaineSemainesClientSurSemaineCourante();

// What the import layer lends: a class found by name or created by name; a teacher found by
// name and first name (without a first name and no exact match, the single teacher of that name)
// or created with both. ACree as below.
struct IChercheurRessourcesImport {
    virtual ~IChercheurRessourcesImport() = default;
    virtual uint32_t ChercherOuCreerClasse(const String& ANom, bool& ACree) = 0;
    virtual uint32_t ChercherOuCreerProfesseur(const String& ANom, const String& APrenom, bool& ACree) = 0;
};
// What the import kernel lends: the town and department a place text names, found or created.
struct IConvertisseurVilleDepartement {
    virtual ~IConvertisseurVilleDepartement() = default;
    virtual void ConvertirDepuisLieu(const String& ALieu, uint32_t& ANumeroVille, uint32_t& ANumeroDepartement) = 0;
};
extern IChercheurRessourcesImport* G_ChercheurRessourcesImport;
extern IConvertisseurVilleDepartement* G_ConvertisseurVilleDepartement;

// --- Service-call helpers ------------------------------------------------------------------

uint32_t CreerGroupe(const String& ANom, bool ACreeParTLX, bool AMAJAutoDepuisTLX);
bool SupprimerGroupes(std::span<const uint32_t> AGroupes);
bool ModifierContratGroupe(uint32_t AGroupe, uint32_t AContrat);
bool ModifierContratGroupeCourant(uint32_t AContrat);
uint32_t CreerPartieDeClasse(const String& ANom, uint32_t AClasse, uint32_t APartition, bool AOptionsCreerRelations);
bool SupprimerPartiesDeClasse(std::span<const uint32_t> AParties, bool AGestionParEleve);
uint32_t CreerPartition(const String& ANom, uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGeneration,
                        bool AGAEV);
bool SupprimerPartitions(std::span<const uint32_t> APartitions, bool AGestionParEleve);
bool MettreAJourCouleurDeClasse(uint32_t AClasse);
// Every national pupil marked as not to be processed; True even when the call failed (the
// synchronisation that asks for it goes on either way).
bool MarquerTousElevesGEPANePasTraiter();
uint32_t CreerClasse(const String& ANom);
bool ModifierCalendrierPreferentielClasse(uint32_t AClasse, uint32_t ACalendrier);
uint32_t CreerSalle(const String& ANom);
bool ModifierNombreDOccurencesSalle(uint32_t ASalle, int32_t ANombre);
uint32_t CreerAlternance(TypeOrigineCreationAlternance AOrigine, const String& ACode, uint32_t ANumerateur,
                         TypeChoixFrequencePlace AChoix, const TypeDomaine& ADomaine);
uint32_t CreerProfesseur(const String& ANom, const String& APrenom);
bool ModifierPrenomProfesseur(uint32_t AProfesseur, const String& APrenom);
bool ModifierPrenomProfesseurCourant(const String& APrenom);
bool AjouterUneComposanteAuGroupe(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre,
                                  bool AAutoriserSuppressionSubstituts, bool AMiseAJourServices);

// The checks of variable-membership groups, on the base given: whether the component may join
// the group, and whether the resource may take the place of ARemplacee (0: be added) in the course
// over the weeks. The check's own answer; False when it raised.
bool ComposanteCompatibleAvecGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, TypeGenreRessource AGenre,
                                    uint32_t AComposante);
bool RessourceCompatibleDansCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANouvelle, uint32_t ACours,
                                  uint32_t ARemplacee, const TypeDomaine& ADomaine);

// The weeks wholly on holiday were recomputed: the base's former and present sets (the former
// cleared with AEffacerAncien) go to IServiceGestionFrequences.MajDomainesFrequencesApresModif-
// SemainesFeriees, only when they differ in a week of the year. False when the call failed.
bool MajDomainesFrequencesApresModifSemainesFeriees(TBaseXiBrv* ABase, bool AEffacerAncien,
                                                    bool AAvecRepercussionAlternanceFrequences,
                                                    bool ASupprimerCoursADomaineCoursVide);

// --- Record creators -------------------------------------------------------------------------

// The class from its record and the constraints given; the class made current and the record's
// EstExtrait written into it in the table. Whether the class became current.
bool CreerClasseSurModele(const TypeClasse& AClasse, TypeContraintesClasse& AContraintes);
// The pupil created from its name, first name and birth date, then given the whole record (with
// the logins the creation made, copied into it first), restoring, handling leaving and entering
// the school, without putting it back in a class; made current. Whether it became current.
bool CreerEleveSurModele(TypeEleve& AEleve);
// The teacher from its record (every field the creation takes); the record's EstExtrait written
// into the new article in the table. The new number, 0 when none was made.
uint32_t CreerProfesseurSurModele(const TypeProfesseur& AProfesseur);
// The guardian from its record and contact details; the record's EstExtrait written into the new
// article in the table. The new number, 0 when none was made.
uint32_t CreerResponsableSurModele(const TypeResponsable& AResponsable, TypeCoordonnees& ACoordonnees);
// The same, the guardian then made current: whether it became current (ANumeroCree 0 when the
// creation failed).
bool CreerResponsableSurModeleEtRendreCourant(const TypeResponsable& AResponsable, TypeCoordonnees& ACoordonnees,
                                              uint32_t& ANumeroCree);
// The subject marked as extracted in the table, without a service call; False when it does not exist.
bool MarquerMatiereExtraite(uint32_t AMatiere);
// The discipline of a national discipline: the one that already refers to it, else one created
// with its name (and the reference, so that the next call finds it). 0 when none.
uint32_t CreerDisciplineDepuisDisciplineGEP(uint32_t ADisciplineGEP);

// --- Find-or-create helpers ------------------------------------------------------------------

// A name as the base may hold it, whatever apostrophe it was typed with ("D’Almeida" from a word
// processor, "D'Almeida" from a keyboard): the name itself, then with its typographic apostrophes
// (’ ‘ ʼ) made straight, then with every apostrophe made typographic (’); each once.
std::vector<String> VariantesApostrophes(const String& ANom);
// The name with its typographic apostrophes made straight: two spellings of one name, one text.
String ApostrophesDroites(String ANom);


uint32_t ChercherOuCreerPartition(const String& ANom, uint32_t AClasse, bool& ACree);
uint32_t ChercherOuCreerPartieDeClasse(const String& ANom, uint32_t AClasse, uint32_t APartition, bool& ACree);
// A created group is extracted.
uint32_t ChercherOuCreerGroupe(const String& ANom, bool& ACree);
// The number of the link of the group with the component.
uint32_t ChercherOuCreerComposanteGroupe(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante,
                                         bool& ACree);
// A created class gets the base's first calendar, when it has one, and is extracted.
uint32_t ChercherOuCreerClasseAvecCalendrier(const String& ANom, bool& ACree);
// A created teacher is extracted.
uint32_t ChercherOuCreerProfesseur(const String& ANom, const String& APrenom, bool& ACree);
// "Name/First name", or words tried as name and first name from the shortest name on; a
// civility written before the name ("M. DUPONT", "Mme Martin") is no part of it.
uint32_t ChercherOuCreerProfesseurDepuisTexte(const String& ATexte, bool& ACree);
// A created room is extracted; the double form gives it, or a single room found, two occurrences.
uint32_t ChercherOuCreerSalle(const String& ANom, bool& ACree);
// The room of that name (or written with the other apostrophe); 0 when none.
uint32_t ChercherSalle(const String& ANom);
uint32_t ChercherOuCreerSalleDouble(const String& ANom, bool& ACree);
// The link of the room group AGroupe with the room; 0 unless both exist and differ. A group left
// with more links than occurrences gets as many occurrences as links.
uint32_t ChercherOuCreerRelationSalles(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite, bool& ACree);
// A first site added beside a single one switches the site activation on.
uint32_t ChercherOuCreerSite(const String& ANom, bool& ACree);
uint32_t ChercherOuCreerVille(const String& ALieu, bool& ACree);
// The country of that nationality, else a new one named by it too (empty code).
uint32_t ChercherOuCreerPays(const String& ANationalite, bool& ACree);
uint32_t ChercherOuCreerGrade(const String& ALibelle, bool& ACree);
uint32_t ChercherOuCreerFonctionProf(const String& ALibelle, bool& ACree);
uint32_t ChercherOuCreerStatut(const String& ALibelle, bool& ACree);
uint32_t ChercherOuCreerModaliteAffectation(const String& ALibelle, bool& ACree);
uint32_t ChercherOuCreerModaliteService(const String& ALibelle, bool& ACree);
uint32_t ChercherOuCreerNatureSupport(const String& ALibelle, bool& ACree);
// Found with another description: the description is updated.
uint32_t ChercherOuCreerRegimeSortie(const String& ACode, const String& ADescription, bool& ACree);
// A national code given that differs is updated.
uint32_t ChercherOuCreerMotifDeSortie(const String& ALibelleLong, const String& ACodeSconet, bool& ACree);
uint32_t ChercherOuCreerProvenance(const String& ALibelleLong, const String& ACodeSconet, bool& ACree);
// An empty code gives 0. Created over G_DomaineSemainesClient.
uint32_t ChercherOuCreerAlternance(const String& ACode, uint32_t ANumerateur, bool& ACree);
// The new modality is made current; 0 when it cannot be.
uint32_t ChercherOuCreerModalite(const String& ACode, bool& ACree);
uint32_t ChercherOuCreerPonderation(double ANumerateur, double ADenominateur, bool& ACree);
uint32_t ChercherOuCreerCompagnieAssurance(const String& ANom, bool& ACree);
uint32_t ChercherOuCreerMutuelle(const String& ANom, bool& ACree);
uint32_t ChercherOuCreerRaisonNonCotisationMutuelle(const String& ALibelle, bool& ACree);
