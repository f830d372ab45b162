#pragma once
// What the converters of older bases ask of the base's services when they make or change a row
// of a current table: staff and their functions, addresses, logins, inspectors, council
// convocations, teachers, pupils' guardians, establishments and towns, staff members' classes,
// pupils' competences and pillars, courses, their cancellations and labels, and the whole-base
// clean-ups run after the read. The services live in a layer above this one: it registers the
// operations from a static initialiser, and each converter asks them first.
//
// Every operation answers False when there is none to give: no operations registered (the
// tools reading a base without services) or the base has no such service in its list. The
// converter then keeps its write into the tables. A refusal of the service raises, as the
// service raises it; what the converter does with it is the converter's own rule.

#include "data/valuetypes/GenreRessource.h"
#include "foundation/rtl/DateTime.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <cstdint>
#include <vector>

class TBaseXi;

// The nameless reference rows that bases of early versions held and today's bases do not.
enum TypeArticleVideObsolete : uint8_t { AVO_Civilite, AVO_RegimeEleve, AVO_Discipline, AVO_Niveau };

class IOperationsConversionsAnciennes {
public:
    virtual ~IOperationsConversionsAnciennes() = default;

    // People and what they refer to.
    virtual bool CreerCoordonnees(TBaseXi* ABase, TypeCoordonnees& ACoordonnees, uint32_t& ANumero) = 0;
    virtual bool CreerAuthentifiant(TBaseXi* ABase, TypeAuthentifiant& AAuthentifiant, uint32_t& ANumero) = 0;
    virtual bool CreerFonctionPersonnel(TBaseXi* ABase, const String& ANom, TypeGenreFonctionPersonnel AGenre,
                                        uint32_t& ANumero) = 0;
    virtual bool CreerFonctionPersonnelSurModele(TBaseXi* ABase, TypeFonctionPersonnel& AFonction,
                                                 uint32_t& ANumero) = 0;
    virtual bool CreerFonctionEntreprise(TBaseXi* ABase, const String& ANom, uint32_t& ANumero) = 0;
    // Every field the staff service takes when it makes a member whole.
    virtual bool CreerPersonnel(TBaseXi* ABase, const TypePersonnel& APersonnel, uint32_t& ANumero) = 0;
    // The members given are deleted, each refusal going on to the next.
    virtual bool SupprimerPersonnels(TBaseXi* ABase, const std::vector<uint32_t>& ANumeros) = 0;
    virtual bool ModifierPersonnel(TBaseXi* ABase, uint32_t ANumero, TypePersonnel& APersonnel) = 0;
    virtual bool CreerInspecteur(TBaseXi* ABase, TypeInspecteurPedagogique& AInspecteur,
                                 uint32_t& ANumero) = 0;
    virtual bool CreerInspecteurNomme(TBaseXi* ABase, const String& ANom, const String& APrenom,
                                      uint32_t& ANumero) = 0;
    // With its address too when ACoordonnees is given; the login's date left as it is.
    virtual bool ModifierProfesseurAvecAuthentifiant(TBaseXi* ABase, uint32_t ANumero,
                                                     TypeProfesseur& AProfesseur,
                                                     TypeCoordonnees* ACoordonnees,
                                                     TypeAuthentifiant& AAuthentifiant) = 0;
    virtual bool ModifierProfesseur(TBaseXi* ABase, uint32_t ANumero, TypeProfesseur& AProfesseur) = 0;
    virtual bool ModifierEleve(TBaseXi* ABase, uint32_t ANumero, TypeEleve& AEleve) = 0;
    virtual bool ModifierRencontresSepareesEleve(TBaseXi* ABase, uint32_t ANumero,
                                                 bool ARencontresSeparees) = 0;
    // The link with every flag the guardians' service takes when it makes one whole.
    virtual bool CreerRelationEleveResponsable(TBaseXi* ABase, const TypeRelationEleveResponsable& ARelation,
                                               uint32_t& ANumero) = 0;
    virtual bool CreerConvocationObligatoire(TBaseXi* ABase, uint32_t AConseil,
                                             TypeGenreConvocationConseil AGenre, uint32_t AConvoque,
                                             uint32_t& ANumero) = 0;

    // Establishments and towns.
    virtual bool CreerEtablissement(TBaseXi* ABase, TypeEtablissement& AEtablissement, uint32_t& ANumero) = 0;
    virtual bool CreerEtablissementNomme(TBaseXi* ABase, const String& ANom, const String& ANumeroRNE,
                                         TypeUtilisationsEtablissement AUtilisation, uint32_t& ANumero) = 0;
    virtual bool ModifierCoordonneesEtablissement(TBaseXi* ABase, uint32_t ANumero,
                                                  const TypeCoordonneesEtablissement& ACoordonnees) = 0;
    virtual bool ModifierUtilisationEtablissement(TBaseXi* ABase, uint32_t ANumero,
                                                  TypeUtilisationsEtablissement AUtilisation) = 0;
    virtual bool CreerVille(TBaseXi* ABase, const String& ALibelle, uint32_t ANumeroDepartement,
                            uint32_t& ANumero) = 0;
    virtual bool ModifierDepartementVille(TBaseXi* ABase, uint32_t ANumeroVille, uint32_t ANumeroDepartement) = 0;
    virtual bool ModifierCodeInseeVille(TBaseXi* ABase, uint32_t ANumeroVille, const String& ACode) = 0;
    virtual bool CreerDepartement(TBaseXi* ABase, const String& ACode, const String& ALibelle,
                                  uint32_t& ANumero) = 0;

    // The classes and teachers of past years.
    virtual bool CreerClasseHistorique(TBaseXi* ABase, const String& ANom, uint32_t ANiveau,
                                       uint32_t& ANumero) = 0;
    virtual bool CreerProfesseurHistorique(TBaseXi* ABase, const String& ANom, const String& APrenom,
                                           uint32_t ACivilite, uint32_t& ANumero) = 0;

    // Subjects, the administration's subjects and subject groups.
    virtual bool CreerMatiereGEP(TBaseXi* ABase, TypeMatiereGEP& AMatiereGEP, uint32_t& ANumero) = 0;
    virtual bool CreerRelationMatiereMatiereGEP(TBaseXi* ABase, uint32_t AMatiere, uint32_t AMatiereGEP,
                                                const String& ACode, const String& AMatricule,
                                                uint32_t& ANumero) = 0;
    virtual bool ModifierPilierMetaMatiere(TBaseXi* ABase, uint32_t ANumero, uint32_t APilier) = 0;

    // Courses, their cancellations and labels.
    virtual bool ModifierCoursCorrection(TBaseXi* ABase, uint32_t ANumero, TypeCours& ACours) = 0;
    virtual bool ModifierRelationCoursRessourceCorrection(TBaseXi* ABase, uint32_t ANumero,
                                                          TypeRelationCoursRessource& ARelation) = 0;
    // ANumero 0 when the service made none.
    virtual bool CreerAnnulationCours(TBaseXi* ABase, uint32_t ACours, TypeCauseAnnulationCours ACause,
                                      uint32_t ANumeroCause, const TypeDomaine& ADomaine,
                                      uint32_t& ANumero) = 0;
    // The council label on each week of the set where the course carries no label yet.
    virtual bool EtiqueterCoursPourConseil(TBaseXi* ABase, uint32_t ACours, const TypeDomaine& ADomaine) = 0;
    virtual bool SupprimerEtiquetteCours(TBaseXi* ABase, uint32_t ANumero) = 0;

    // The whole base once read.
    virtual bool SupprimerArticleVide(TBaseXi* ABase, TypeArticleVideObsolete AGenre, uint32_t ANumero) = 0;
    virtual bool ModifierPlaceFinAbsence(TBaseXi* ABase, uint32_t ANumero, uint32_t APlaceFin) = 0;
    virtual bool ModifierDemiJourneesAbsence(TBaseXi* ABase, uint32_t ANumero, uint32_t ADemiJournees) = 0;
    virtual bool ModifierSousItem(TBaseXi* ABase, uint32_t ANumero, TypeSousItem& ASousItem) = 0;
    // Each pupil given, each refusal going on to the next.
    virtual bool ModifierExamenEleves(TBaseXi* ABase, const std::vector<uint32_t>& AEleves,
                                      uint32_t AExamen) = 0;
    virtual bool SupprimerLienExamenMetaMatiere(TBaseXi* ABase, uint32_t ANumero) = 0;
    virtual bool ModifierMetaMatiere(TBaseXi* ABase, uint32_t ANumero, TypeMetaMatiere& AMetaMatiere) = 0;
    virtual bool CreerFichierExterne(TBaseXi* ABase, const String& ACheminRelatif, uint32_t AGenre,
                                     int64_t ATaille, const String& AChecksum, uint32_t& ANumero) = 0;
    // The staff member's resources of that kind become exactly these, each refusal going on to
    // the next.
    virtual bool AffecterRessourcesAuPersonnel(TBaseXi* ABase, const std::vector<uint32_t>& ARessources,
                                               TypeGenreRessource AGenre, uint32_t APersonnel) = 0;
    // Competences and pillars.
    virtual bool ModifierNiveauDAcquisitionRelationEleveCompetence(TBaseXi* ABase, uint32_t ANumero,
                                                                   uint32_t ANiveau) = 0;
    virtual bool ModifierDateEvaluationRelationEleveCompetence(TBaseXi* ABase, uint32_t ANumero,
                                                               TDateTime ADate) = 0;
    virtual bool CreerRelationEleveSousItem(TBaseXi* ABase, const TypeRelationEleveSousItem& ARelation,
                                            uint32_t& ANumero) = 0;
    // With everything that hangs on the pillar.
    virtual bool SupprimerPilierDeCompetence(TBaseXi* ABase, uint32_t ANumero) = 0;
    virtual bool CreerRelationClassePilierDeCompetence(TBaseXi* ABase, uint32_t AClasse, uint32_t APilier,
                                                       uint32_t APalier, uint32_t& ANumero) = 0;
};

// The operations of the layer above (one object for every base, kept by its layer); nil
// unregisters them.
void RecenserOperationsConversionsAnciennes(IOperationsConversionsAnciennes* AOperations);
// The registered operations, nil when none.
IOperationsConversionsAnciennes* OperationsConversionsAnciennes();

// The address made by the addresses' service when the base serves it, else in the table.
uint32_t CreerCoordonneesConverties(TBaseXi* ABase, TXiCoordonnees& ATable, TypeCoordonnees& ACoordonnees);
