// The catalogues of the school base, in their fixed order. An entry without factory is a
// stored form not built yet: switching it on is giving it its factory.

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Brevet.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_DEP.h"
#include "data/settings/ParametresBrv_ExportNotanet.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/ParametresBrv_ImportTexte.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/settings/ParametresBrv_Notation.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Propriete.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "storage/parametres/NetParametresBrv.h"
#include "storage/parametres/NetParametresImportTexte.h"
#include "storedtables/conversion/ConvertisseursBasePostLecture.h"
#include "storedtables/catalogue/NetBaseBrv.h"
#include "storedtables/tables/NetTableBrv_AHE.h"
#include "storedtables/tables/NetTableBrv_AbsenceFormatGEP.h"
#include "storedtables/tables/NetTableBrv_AbsencesVieScolaire.h"
#include "storedtables/tables/NetTableBrv_Alternance.h"
#include "storedtables/tables/NetTableBrv_AnneePrecedente.h"
#include "storedtables/tables/NetTableBrv_Appreciations.h"
#include "storedtables/tables/NetTableBrv_Authentifiant.h"
#include "storedtables/tables/NetTableBrv_AutorisationPersonnel.h"
#include "storedtables/tables/NetTableBrv_AutorisationProfesseur.h"
#include "storedtables/tables/NetTableBrv_Brevet.h"
#include "storedtables/tables/NetTableBrv_Bulletin.h"
#include "storedtables/tables/NetTableBrv_CahierDeTexte.h"
#include "storedtables/tables/NetTableBrv_Calendrier.h"
#include "storedtables/tables/NetTableBrv_Classe.h"
#include "storedtables/tables/NetTableBrv_ClassePrev.h"
#include "storedtables/tables/NetTableBrv_ContraintesProfesseur.h"
#include "storedtables/tables/NetTableBrv_ContrainteMatiereClasse.h"
#include "storedtables/tables/NetTableBrv_Communication.h"
#include "storedtables/tables/NetTableBrv_Competence.h"
#include "storedtables/tables/NetTableBrv_ConseilDeClasse.h"
#include "storedtables/tables/NetTableBrv_Correspondance.h"
#include "storedtables/tables/NetTableBrv_CopieUtilisateur.h"
#include "storedtables/tables/NetTableBrv_Cours.h"
#include "storedtables/tables/NetTableBrv_CoursGenantSession.h"
#include "storedtables/tables/NetTableBrv_Discipline.h"
#include "storedtables/tables/NetTableBrv_DocumentJoint.h"
#include "storedtables/tables/NetTableBrv_Dossier.h"
#include "storedtables/tables/NetTableBrv_DisponibiliteRencontre.h"
#include "storedtables/tables/NetTableBrv_Disponibilite.h"
#include "storedtables/tables/NetTableBrv_Eleve.h"
#include "storedtables/tables/NetTableBrv_ECTSEleve.h"
#include "storedtables/tables/NetTableBrv_Entete.h"
#include "storedtables/tables/NetTableBrv_Entreprise.h"
#include "storedtables/tables/NetTableBrv_Etablissement.h"
#include "storedtables/tables/NetTableBrv_Evaluation.h"
#include "storedtables/tables/NetTableBrv_EvaluationsEleves.h"
#include "storedtables/tables/NetTableBrv_ExamenScolaire.h"
#include "storedtables/tables/NetTableBrv_Famille.h"
#include "storedtables/tables/NetTableBrv_FamilleElements.h"
#include "storedtables/tables/NetTableBrv_FichierExterne.h"
#include "storedtables/tables/NetTableBrv_FonctionPersonnel.h"
#include "storedtables/tables/NetTableBrv_Groupe.h"
#include "storedtables/tables/NetTableBrv_Historique.h"
#include "storedtables/tables/NetTableBrv_HorairesLiensRencontre.h"
#include "storedtables/tables/NetTableBrv_IndisponibiliteConseil.h"
#include "storedtables/tables/NetTableBrv_InformationBase.h"
#include "storedtables/tables/NetTableBrv_Internet.h"
#include "storedtables/tables/NetTableBrv_JourFerie.h"
#include "storedtables/tables/NetTableBrv_LettreEnvoyee.h"
#include "storedtables/tables/NetTableBrv_LecturesTlxAnciennes.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"
#include "storedtables/tables/NetTableBrv_ParticipantsConseilAnciens.h"
#include "storedtables/tables/NetTableBrv_LettreType.h"
#include "storedtables/tables/NetTableBrv_LibelleCours.h"
#include "storedtables/tables/NetTableBrv_LiensGEP.h"
#include "storedtables/tables/NetTableBrv_LV1.h"
#include "storedtables/tables/NetTableBrv_MailSMS.h"
#include "storedtables/tables/NetTableBrv_LiensNotation.h"
#include "storedtables/tables/NetTableBrv_LiensNotationEleve.h"
#include "storedtables/tables/NetTableBrv_Lieux.h"
#include "storedtables/tables/NetTableBrv_MaitreDeStage.h"
#include "storedtables/tables/NetTableBrv_MatiereGEP.h"
#include "storedtables/tables/NetTableBrv_Listes.h"
#include "storedtables/tables/NetTableBrv_ListesEleves.h"
#include "storedtables/tables/NetTableBrv_Matiere.h"
#include "storedtables/tables/NetTableBrv_MetaMatiere.h"
#include "storedtables/tables/NetTableBrv_Modalite.h"
#include "storedtables/tables/NetTableBrv_ModeleTravailAFaire.h"
#include "storedtables/tables/NetTableBrv_ModificationRessource.h"
#include "storedtables/tables/NetTableBrv_MotifsVieScolaire.h"
#include "storedtables/tables/NetTableBrv_Nature.h"
#include "storedtables/tables/NetTableBrv_Niveau.h"
#include "storedtables/tables/NetTableBrv_Notes.h"
#include "storedtables/tables/NetTableBrv_Orientation.h"
#include "storedtables/tables/NetTableBrv_OrientationEleve.h"
#include "storedtables/tables/NetTableBrv_Partition.h"
#include "storedtables/tables/NetTableBrv_PeriodeNotation.h"
#include "storedtables/tables/NetTableBrv_Personnel.h"
#include "storedtables/tables/NetTableBrv_PersonnelAnnexes.h"
#include "storedtables/tables/NetTableBrv_PoleDisciplinaire.h"
#include "storedtables/tables/NetTableBrv_Ponderation.h"
#include "storedtables/tables/NetTableBrv_PrecisionDroit.h"
#include "storedtables/tables/NetTableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "storedtables/tables/NetTableBrv_Previsionnel.h"
#include "storedtables/tables/NetTableBrv_Professeur.h"
#include "storedtables/tables/NetTableBrv_Publication.h"
#include "storedtables/tables/NetTableBrv_Punition.h"
#include "storedtables/tables/NetTableBrv_ProfesseursAnnexes.h"
#include "storedtables/tables/NetTableBrv_Questionnaire.h"
#include "storedtables/tables/NetTableBrv_RapportDImport.h"
#include "storedtables/tables/NetTableBrv_RelationAlternance.h"
#include "storedtables/tables/NetTableBrv_RelationCours.h"
#include "storedtables/tables/NetTableBrv_RelationsClasses.h"
#include "storedtables/tables/NetTableBrv_RelationGroupeDivisionGEP.h"
#include "storedtables/tables/NetTableBrv_RelationMatiereMEF.h"
#include "storedtables/tables/NetTableBrv_RelationsOrientation.h"
#include "storedtables/tables/NetTableBrv_RelationsStage.h"
#include "storedtables/tables/NetTableBrv_RelationsCahierDeTexte.h"
#include "storedtables/tables/NetTableBrv_RelationsCompetence.h"
#include "storedtables/tables/NetTableBrv_RelationsEleves.h"
#include "storedtables/tables/NetTableBrv_RelationsElevesVrtAnciennes.h"
#include "storedtables/tables/NetTableBrv_RelationsRessources.h"
#include "storedtables/tables/NetTableBrv_RelationsProfesseur.h"
#include "storedtables/tables/NetTableBrv_RelationsSousItem.h"
#include "storedtables/tables/NetTableBrv_RelationsStructures.h"
#include "storedtables/tables/NetTableBrv_RelationsVieScolaire.h"
#include "storedtables/tables/NetTableBrv_Rencontre.h"
#include "storedtables/tables/NetTableBrv_SaisiePrecision.h"
#include "storedtables/tables/NetTableBrv_Salle.h"
#include "storedtables/tables/NetTableBrv_Sante.h"
#include "storedtables/tables/NetTableBrv_Sequences.h"
#include "storedtables/tables/NetTableBrv_Service.h"
#include "storedtables/tables/NetTableBrv_SessionConseil.h"
#include "storedtables/tables/NetTableBrv_Simulation.h"
#include "storedtables/tables/NetTableBrv_Site.h"
#include "storedtables/tables/NetTableBrv_SousFamille.h"
#include "storedtables/tables/NetTableBrv_Stage.h"
#include "storedtables/tables/NetTableBrv_StructuresPrev.h"
#include "storedtables/tables/NetTableBrv_TrajetSite.h"
#include "storedtables/tables/NetTableBrv_Violation.h"

namespace {

// A block over the base's settings object of its class; nil when the base has none.
template <class TBloc, class TParametres>
TNetParametresBase* CreerBlocCatalogueBrv(TNetBase* ANetBase, TBaseXi* ABaseXi) {
    TParametres* parametres = ParametresDeClasse<TParametres>(ABaseXi);
    return parametres ? new TBloc(ANetBase, ABaseXi, parametres) : nullptr;
}

bool ToujoursCatalogueBrv(TypeProduitVeltrane, const TypeVersion&) {
    return true;
}
bool VarentaAvant12_0_0_11(TypeProduitVeltrane AProduit, const TypeVersion& AVersion) {
    return AProduit == PVQ_VARENTA && AVersion < TypeVersion{12, 0, 0, 11};
}
bool VarentaAvant22(TypeProduitVeltrane AProduit, const TypeVersion& AVersion) {
    return AProduit == PVQ_VARENTA && AVersion < TypeVersion{22};
}
bool Avant22_0_0_0(TypeProduitVeltrane, const TypeVersion& AVersion) {
    return AVersion < TypeVersion{22, 0, 0, 0};
}

// The parameter blocks, in the order they are created and added to "PARAMBASE".
constexpr TNetBaseBrv::TypeFabriqueParametres cCatalogueParametresBrv[] = {
    {u"ABS", &CreerBlocCatalogueBrv<TNetParametresAbsenceEleve, TParametresAbsenceEleve>},
    {u"BRE", &CreerBlocCatalogueBrv<TNetParametresBrevet, TParametresBrevet>},
    {u"CTCT", &CreerBlocCatalogueBrv<TNetParametresContact, TParametresContact>},
    {u"DEP", &CreerBlocCatalogueBrv<TNetParametresDEP, TParametresDEP>},
    {u"EXP", &CreerBlocCatalogueBrv<TNetParametresExportNotanet, TParametresExportNotanet>},
    {u"PGEP", &CreerBlocCatalogueBrv<TNetParametresGEP, TParametresGEP>},
    {u"GRL", &CreerBlocCatalogueBrv<TNetParametresGrille, TParametresGrille>},
    {u"ANNEE", &CreerBlocCatalogueBrv<TNetParametresAnnee, TParametresAnnee>},
    {u"CALC", &CreerBlocCatalogueBrv<TNetParametresCalculateur, TParametresCalculateur>},
    {u"PCF", &CreerBlocCatalogueBrv<TNetParametresConfiguration, TParametresConfiguration>},
    {u"PID", &CreerBlocCatalogueBrv<TNetParametresIdentite, TParametresIdentite>},
    {u"IMP", &CreerBlocCatalogueBrv<TNetParametresImpression, TParametresImpression>},
    {u"LIBL", &CreerBlocCatalogueBrv<TNetParametresLibelle, TParametresLibelle>},
    {u"MON", &CreerBlocCatalogueBrv<TNetParametresMonoposte, TParametresMonoposte>},
    {u"NOT", &CreerBlocCatalogueBrv<TNetParametresNotation, TParametresNotation>},
    {u"PRV", &CreerBlocCatalogueBrv<TNetParametresPrevisionnel, TParametresPrevisionnel>},
    {u"PROP", &CreerBlocCatalogueBrv<TNetParametresPropriete, TParametresPropriete>},
    {u"RESS", &CreerBlocCatalogueBrv<TNetParametresRessources, TParametresRessources>},
    {u"SIT", &CreerBlocCatalogueBrv<TNetParametresSite, TParametresSite>},
    {u"STAT", &CreerBlocCatalogueBrv<TNetParametresStatistiques, TParametresStatistiques>},
    {u"PTA", &CreerBlocCatalogueBrv<TNetParametresTachesAuto, TParametresTachesAuto>},
    {u"IMPTXT", &CreerBlocCatalogueBrv<TNetParametresImportTexte, TParametresImportTexte>},
};

// The table factories, in the order of registration (the order of the DATA sections).
constexpr TNetBaseBrv::TypeFabriqueTable cCatalogueTablesBrv[] = {
    {u"ACTEMEDICAL", &TInstanciateurActeMedical::Instancier},
    {u"ACTEURDOSSIER", &TInstanciateurActeurDossier::Instancier},
    {u"AHE", &TInstanciateurAHE::Instancier},
    {u"ALTERNANCE", &TInstanciateurAlternance::Instancier},
    {u"ANNEEPRECEDENTE", &TInstanciateurAnneePrecedente::Instancier},
    {u"AUTHENTIFIANT", &TInstanciateurAuthentifiant::Instancier},
    {u"AUTORISATIONPERSONNEL", &TInstanciateurAutorisationPersonnel::Instancier},
    {u"AUTORISATIONPROFESSEUR", &TInstanciateurAutorisationProfesseur::Instancier},
    {u"AVISCHEFDETABLISSEMENT", &TInstanciateurAvisChefDEtablissement::Instancier},
    {u"AVISORIENTATION", &TInstanciateurAvisOrientation::Instancier},
    {u"CALENDRIER", &TInstanciateurCalendrier::Instancier},
    {u"CATEGORIECAHIERDETEXTE", &TInstanciateurCategorieCahierDeTexte::Instancier},
    {u"CIVILITE", &TInstanciateurCivilite::Instancier},
    {u"COMMENTAIREORIENTATION", &TInstanciateurCommentaireOrientation::Instancier},
    {u"COMPAGNIEASSURANCE", &TInstanciateurCompagnieAssurance::Instancier},
    {u"CONTENUDECOURS", &TInstanciateurContenuDeCours::Instancier},
    {u"CONTRAINTESCLASSE", &TInstanciateurContraintesClasse::Instancier},
    {u"CONTRAINTESPROFESSEUR", &TInstanciateurContraintesProfesseur::Instancier},
    {u"CONTRAT", &TInstanciateurContrat::Instancier},
    {u"CONTROLEDEMIPENSION", &TInstanciateurControleDemiPension::Instancier},
    {u"COPIEGROUPEUTILISATEUR", &TInstanciateurCopieGroupeUtilisateur::Instancier},
    {u"COPIEUTILISATEUR", &TInstanciateurCopieUtilisateur::Instancier},
    {u"DEPARTEMENT", &TInstanciateurDepartement::Instancier},
    {u"DISCIPLINEGEP", &TInstanciateurDisciplineGEP::Instancier},
    {u"DISCIPLINE", &TInstanciateurDiscipline::Instancier},
    {u"DOMAINEPROFESSIONNEL", &TInstanciateurDomaineProfessionnel::Instancier},
    {u"DOSSIERMEDICAL", &TInstanciateurDossierMedical::Instancier},
    {u"ELEVEHISTORIQUE", &TInstanciateurEleveHistorique::Instancier},
    {u"ENTETE", &TInstanciateurEntete::Instancier},
    {u"BULLETIN", &TInstanciateurBulletin::Instancier},
    {u"ETIQUETTECOURS", &TInstanciateurEtiquetteCours::Instancier},
    {u"EXAMENSCOLAIRE", &TInstanciateurExamenScolaire::Instancier},
    {u"FAMILLE", &TInstanciateurFamille::Instancier},
    {u"FICHIEREXTERNE", &TInstanciateurFichierExterne::Instancier},
    {u"DOCJOINTETABLISSEMENT", &TInstanciateurDocJointEtablissement::Instancier},
    {u"FILIERE", &TInstanciateurFiliere::Instancier},
    {u"FONCTIONENTREPRISE", &TInstanciateurFonctionEntreprise::Instancier},
    {u"FONCTIONPERSONNEL", &TInstanciateurFonctionPersonnel::Instancier},
    {u"FONCTIONPROF", &TInstanciateurFonctionProf::Instancier},
    {u"GENREETABLISSEMENT", &TInstanciateurGenreEtablissement::Instancier},
    {u"GRADE", &TInstanciateurGrade::Instancier},
    {u"INFOMEDICALE", &TInstanciateurInfoMedicale::Instancier},
    {u"INFORMATIONBASE", &TInstanciateurInformationBase::Instancier},
    {u"INTERNETALIMENT", &TInstanciateurInternetAliment::Instancier},
    {u"INTERNETCATEGORIE", &TInstanciateurInternetCategorie::Instancier},
    {u"INTERNETENUMERE", &TInstanciateurInternetEnumere::Instancier},
    {u"INTERNETLISTEREPONSE", &TInstanciateurInternetListeReponse::Instancier},
    {u"INTERNETREPAS", &TInstanciateurInternetRepas::Instancier},
    {u"INTERNETRELATIONREPASALIMENT", &TInstanciateurInternetRelationRepasAliment::Instancier},
    {u"JOURFERIE", &TInstanciateurJourFerie::Instancier},
    {u"LIBELLECOURS", &TInstanciateurLibelleCours::Instancier},
    {u"LIENPARENTE", &TInstanciateurLienParente::Instancier},
    {u"LIEUDOSSIER", &TInstanciateurLieuDossier::Instancier},
    {u"RAZEVER", nullptr},
    {u"LV1", &TInstanciateurLV1::Instancier},
    {u"MAILTYPE", &TInstanciateurMailType::Instancier},
    {u"MAQUETTERELEVE", &TInstanciateurMaquetteReleve::Instancier},
    {u"MEDIA", &TInstanciateurMedia::Instancier},
    {u"MEFSTAT4GEP", &TInstanciateurMEFStat4GEP::Instancier},
    {u"MEFGEP", &TInstanciateurMEFGEP::Instancier},
    {u"MENTION", &TInstanciateurMention::Instancier},
    {u"METIER", &TInstanciateurMetier::Instancier},
    {u"MODALITEAFFECTATION", &TInstanciateurModaliteAffectation::Instancier},
    {u"MODALITEGEP", &TInstanciateurModaliteGEP::Instancier},
    {u"MODALITE", &TInstanciateurModalite::Instancier},
    {u"MODALITESERVICE", &TInstanciateurModaliteService::Instancier},
    {u"MODELEORIENTATION", &TInstanciateurModeleOrientation::Instancier},
    {u"MOTIFABSENCERESSOURCE", &TInstanciateurMotifAbsenceRessource::Instancier},
    {u"MOTIFDESORTIE", &TInstanciateurMotifDeSortie::Instancier},
    {u"MUTUELLE", &TInstanciateurMutuelle::Instancier},
    {u"NATURE", &TInstanciateurNature::Instancier},
    {u"NATURESUPPORT", &TInstanciateurNatureSupport::Instancier},
    {u"NIVEAU", &TInstanciateurNiveau::Instancier},
    {u"CLASSEHISTORIQUE", &TInstanciateurClasseHistorique::Instancier},
    {u"CLASSEPREV", &TInstanciateurClassePrev::Instancier},
    {u"MEF", &TInstanciateurMEF::Instancier},
    {u"NIVEAUDACQUISITION", &TInstanciateurNiveauDAcquisition::Instancier},
    {u"OBJETDOSSIER", &TInstanciateurObjetDossier::Instancier},
    {u"OBSERVATION", &TInstanciateurObservation::Instancier},
    {u"OPTION", &TInstanciateurOption::Instancier},
    {u"ORIENTATION", &TInstanciateurOrientation::Instancier},
    {u"PALIER", &TInstanciateurPalier::Instancier},
    {u"PAYS", &TInstanciateurPays::Instancier},
    {u"PERIODECALENDRIER", &TInstanciateurPeriodeCalendrier::Instancier},
    {u"PERIODENOTATION", &TInstanciateurPeriodeNotation::Instancier},
    {u"PERSONNELHISTORIQUE", &TInstanciateurPersonnelHistorique::Instancier},
    {u"PILIERDECOMPETENCE", &TInstanciateurPilierDeCompetence::Instancier},
    {u"ELEMENTPILIERDECOMPETENCE", &TInstanciateurElementPilierDeCompetence::Instancier},
    {u"COMPETENCE", &TInstanciateurCompetence::Instancier},
    {u"METAMATIERE", &TInstanciateurMetaMatiere::Instancier},
    {u"MATIERE", &TInstanciateurMatiere::Instancier},
    {u"ALIGNEMENTPREVISIONNEL", &TInstanciateurAlignementPrevisionnel::Instancier},
    {u"ALIGNEMENTMATIEREPREVISIONNEL", &TInstanciateurAlignementMatierePrevisionnel::Instancier},
    {u"PONDERATION", &TInstanciateurPonderation::Instancier},
    {u"PERIODEPERSONNALISEE", &TInstanciateurPreselectionSemaine::Instancier},
    {u"PROFESSEURHISTORIQUE", &TInstanciateurProfesseurHistorique::Instancier},
    {u"PROFESSION", &TInstanciateurProfession::Instancier},
    {u"PROGRESSION", &TInstanciateurProgression::Instancier},
    {u"DOSSIERPROGRESSION", &TInstanciateurDossierProgression::Instancier},
    {u"RELATIONDOSSIERPROGRESSION", &TInstanciateurRelationDossierProgression::Instancier},
    {u"PROVENANCE", &TInstanciateurProvenance::Instancier},
    {u"PUBLICATIONSURINTERNET", &TInstanciateurPublicationSurInternet::Instancier},
    {u"RAISONNONCOTISATIONMUTUELLE", &TInstanciateurRaisonNonCotisationMutuelle::Instancier},
    {u"RAPPORTDIMPORT", &TInstanciateurRapportDImport::Instancier},
    {u"REGIMEELEVE", &TInstanciateurRegimeEleve::Instancier},
    {u"REGIMESORTIE", &TInstanciateurRegimeSortie::Instancier},
    {u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", &TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier},
    {u"RELATIONCLASSEPREVMEF", &TInstanciateurRelationClassePrevMef::Instancier},
    {u"RELATIONDOSSIERINFOMEDICAL", &TInstanciateurRelationDossierInfoMedical::Instancier},
    {u"RELATIONEXAMENSCOLAIREMETAMATIERE", &TInstanciateurRelationExamenScolaireMetaMatiere::Instancier},
    {u"RELATIONITEMNIVEAU", &TInstanciateurRelationItemNiveau::Instancier},
    {u"RELATIONMATIEREMEF", &TInstanciateurRelationMatiereMEF::Instancier},
    {u"RELATIONRELATIONSMATIEREMEF", &TInstanciateurRelationRelationsMatiereMEF::Instancier},
    {u"RELATIONNIVEAUMETAMATIERE", &TInstanciateurRelationNiveauMetaMatiere::Instancier},
    {u"RELATIONNIVEAUPERIODENOTATION", &TInstanciateurRelationNiveauPeriodeNotation::Instancier},
    {u"RELATIONORIENTATIONNIVEAU", &TInstanciateurRelationOrientationNiveau::Instancier},
    {u"RELATIONPALIERPILIERDECOMPETENCE", &TInstanciateurRelationPalierPilierDeCompetence::Instancier},
    {u"RELATIONSOUSITEMNIVEAU", &TInstanciateurRelationSousItemNiveau::Instancier},
    {u"SECTEURDACTIVITE", &TInstanciateurSecteurDActivite::Instancier},
    {u"SEQUENCE", &TInstanciateurSequence::Instancier},
    {u"SEQUENCEABSENCE", &TInstanciateurSequenceAbsence::Instancier},
    {u"SEQUENCEGRILLE", &TInstanciateurSequenceGrille::Instancier},
    {u"SERVICEPREVISIONNEL", &TInstanciateurServicePrevisionnel::Instancier},
    {u"RELATIONSERVICESPREVISIONNELS", &TInstanciateurRelationServicesPrevisionnels::Instancier},
    {u"COURSPREVISIONNEL", &TInstanciateurCoursPrevisionnel::Instancier},
    {u"RELATIONSERVICEPREVISIONNELMATIEREMEF", &TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier},
    {u"SESSIONCONSEIL", &TInstanciateurSessionConseil::Instancier},
    {u"HORAIRESESSION", &TInstanciateurHoraireSession::Instancier},
    {u"SESSIONRENCONTRE", &TInstanciateurSessionRencontre::Instancier},
    {u"SIGNATURE", &TInstanciateurSignature::Instancier},
    {u"SITE", &TInstanciateurSite::Instancier},
    {u"COURS", &TInstanciateurCours::Instancier},
    {u"RELATIONCOURS", &TInstanciateurRelationCours::Instancier},
    {u"COURSGENANTSESSION", &TInstanciateurCoursGenantSession::Instancier},
    {u"SALLE", &TInstanciateurSalle::Instancier},
    {u"RELATIONSALLES", &TInstanciateurRelationSalles::Instancier},
    {u"SITUATION", &TInstanciateurSituation::Instancier},
    {u"RELATIONPROFESSIONSITUATION", &TInstanciateurRelationProfessionSituation::Instancier},
    {u"SOURCEIMPORTAUTO", &TInstanciateurSourceImportAuto::Instancier},
    {u"SOUSFAMILLE", &TInstanciateurSousFamille::Instancier},
    {u"SOUSITEM", &TInstanciateurSousItem::Instancier},
    {u"SOUSMATIERE", &TInstanciateurSousMatiere::Instancier},
    {u"SPECIALITE", &TInstanciateurSpecialite::Instancier},
    {u"RELATIONSPECIALITEOPTION", &TInstanciateurRelationSpecialiteOption::Instancier},
    {u"STATSPAGEINTERNET", &TInstanciateurStatsPageInternet::Instancier},
    {u"STATUT", &TInstanciateurStatut::Instancier},
    {u"STATUTELEVE", &TInstanciateurStatutEleve::Instancier},
    {u"STRUCTURECLASSEPREV", &TInstanciateurStructureClassePrev::Instancier},
    {u"RELATIONSTRUCTURESERVICECLASSEPREV", &TInstanciateurRelationStructureServiceClassePrev::Instancier},
    {u"STRUCTUREPRV", &TInstanciateurStructurePRV::Instancier},
    {u"RELATIONDISCIPLINESTRUCTUREPRV", &TInstanciateurRelationDisciplineStructurePRV::Instancier},
    {u"RELATIONSTRUCTUREMATIEREMEF", &TInstanciateurRelationStructureMatiereMEF::Instancier},
    {u"SUJETDESTAGE", &TInstanciateurSujetDeStage::Instancier},
    {u"SURMATIERE", &TInstanciateurSurMatiere::Instancier},
    {u"SYMPTOMEMEDICAL", &TInstanciateurSymptomeMedical::Instancier},
    {u"TRAJETSITE", &TInstanciateurTrajetSite::Instancier},
    {u"TRAVAILAFAIRE", &TInstanciateurTravailAFaire::Instancier},
    {u"RELATIONDOSSIERPROGRESSIONELEMENT", &TInstanciateurRelationDossierProgressionElement::Instancier},
    {u"TYPEDESTAGE", &TInstanciateurTypeDeStage::Instancier},
    {u"SESSIONDESTAGE", &TInstanciateurSessionDeStage::Instancier},
    {u"DATESSESSION", &TInstanciateurDatesSession::Instancier},
    {u"SESSIONDESTAGEHISTORIQUE", &TInstanciateurSessionDeStageHistorique::Instancier},
    {u"VILLE", &TInstanciateurVille::Instancier},
    {u"COORDONNEES", &TInstanciateurCoordonnees::Instancier},
    {u"INSPECTEURPEDAGOGIQUE", &TInstanciateurInspecteurPedagogique::Instancier},
    {u"PERSONNEL", &TInstanciateurPersonnel::Instancier},
    {u"PROFESSEUR", &TInstanciateurProfesseur::Instancier},
    {u"BASESPROFESSEURS", &TInstanciateurBasesProfesseurs::Instancier},
    {u"DOCUMENTJOINT", &TInstanciateurDocumentJoint::Instancier},
    {u"EVALUATIONHISTORIQUE", &TInstanciateurEvaluationHistorique::Instancier},
    {u"FAMILLEGENERIQUE", &TInstanciateurFamilleGenerique::Instancier},
    {u"APPRECIATIONGENERIQUE", &TInstanciateurAppreciationGenerique::Instancier},
    {u"INTERNETEVENEMENT", &TInstanciateurInternetEvenement::Instancier},
    {u"INTERNETINFOSDIVERSES", &TInstanciateurInternetInfosDiverses::Instancier},
    {u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", &TInstanciateurInternetRelationActualiteDocJointEtablissement::Instancier},
    {u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT", &TInstanciateurInternetRelationEvenementDocJointEtablissement::Instancier},
    {u"MODELETRAVAILAFAIRE", &TInstanciateurModeleTravailAFaire::Instancier},
    {u"POLEDISCIPLINAIRE", &TInstanciateurPoleDisciplinaire::Instancier},
    {u"PRECISIONDROIT", &TInstanciateurPrecisionDroit::Instancier},
    {u"PROFESSEURPREVISIONNEL", &TInstanciateurProfesseurPrevisionnel::Instancier},
    {u"RELATIONPROFESSEURPREVISIONNEL", &TInstanciateurRelationProfesseurPrevisionnel::Instancier},
    {u"QUESTIONNAIRE", &TInstanciateurQuestionnaire::Instancier},
    {u"RELATIONDOCUMENTJOINTTAF", &TInstanciateurRelationDocumentJointTAF::Instancier},
    {u"RELATIONINSPECTEURDISCIPLINE", &TInstanciateurRelationInspecteurDiscipline::Instancier},
    {u"RELATIONOBSERVATIONPROFESSEUR", &TInstanciateurRelationObservationProfesseur::Instancier},
    {u"RELATIONPROFAHE", &TInstanciateurRelationProfAHE::Instancier},
    {u"RELATIONPROFMATIERE", &TInstanciateurRelationProfMatiere::Instancier},
    {u"RELATIONPROFMETAMATIERE", &TInstanciateurRelationProfMetaMatiere::Instancier},
    {u"RELATIONPROFNIVEAU", &TInstanciateurRelationProfNiveau::Instancier},
    {u"RELATIONPROFPOLEDISCIPLINAIRE", &TInstanciateurRelationProfPoleDisciplinaire::Instancier},
    {u"RELATIONPROFSINCOMPATIBLES", &TInstanciateurRelationProfsIncompatibles::Instancier},
    {u"RELATIONPROGRESSIONPROFESSEUR", &TInstanciateurRelationProgressionProfesseur::Instancier},
    {u"RELATIONREMPLACANTMATIERE", &TInstanciateurRelationRemplacantMatiere::Instancier},
    {u"RELATIONSESSIONRENCONTREPROFSALLE", &TInstanciateurRelationSessionRencontreProfSalle::Instancier},
    {u"REPORTPUNITION", &TInstanciateurReportPunition::Instancier},
    {u"RESPONSABLE", &TInstanciateurResponsable::Instancier},
    {u"SIEGESOCIAL", &TInstanciateurSiegeSocial::Instancier},
    {u"ENTREPRISE", &TInstanciateurEntreprise::Instancier},
    {u"MAITREDESTAGE", &TInstanciateurMaitreDeStage::Instancier},
    {u"OFFREDESTAGE", &TInstanciateurOffreDeStage::Instancier},
    {u"RELATIONENTREPRISEMETIER", &TInstanciateurRelationEntrepriseMetier::Instancier},
    {u"SIMULATION", &TInstanciateurSimulation::Instancier},
    {u"STRUCTUREACCUEIL", &TInstanciateurStructureAccueil::Instancier},
    {u"ZONE", &TInstanciateurZone::Instancier},
    {u"ETABLISSEMENT", &TInstanciateurEtablissement::Instancier},
    {u"ETABLISSEMENTBASE", &TInstanciateurEtablissementBase::Instancier},
    {u"GROUPEGEP", &TInstanciateurGroupeGEP::Instancier},
    {u"MATIEREGEP", &TInstanciateurMatiereGEP::Instancier},
    {u"PROFESSEURGEP", &TInstanciateurProfesseurGEP::Instancier},
    {u"DIVISIONGEP", &TInstanciateurDivisionGEP::Instancier},
    {u"CLASSE", &TInstanciateurClasse::Instancier},
    {u"CONTRAINTEMATIERECLASSE", &TInstanciateurContrainteMatiereClasse::Instancier},
    {u"ELEVEGEP", &TInstanciateurEleveGEP::Instancier},
    {u"ELEVE", &TInstanciateurEleve::Instancier},
    {u"CONVOCATIONVIESCOLAIRE", &TInstanciateurConvocationVieScolaire::Instancier},
    {u"DISPENSE", &TInstanciateurDispense::Instancier},
    {u"DOSSIER", &TInstanciateurDossier::Instancier},
    {u"HISTORIQUE", &TInstanciateurHistorique::Instancier},
    {u"HORSEQUIPEPEDAGOGIQUERESTREINTE", &TInstanciateurHorsEquipePedagogiqueRestreinte::Instancier},
    {u"INDISPONIBILITEPARTICIPANTCONSEIL", &TInstanciateurIndisponibiliteParticipantConseil::Instancier},
    {u"INTERNETREPONSEQUEST", &TInstanciateurInternetReponseQuest::Instancier},
    {u"JEUCOEFFICIENT", &TInstanciateurJeuCoefficient::Instancier},
    {u"COEFFICIENTGENERAL", &TInstanciateurCoefficientGeneral::Instancier},
    {u"LETTRETYPE", &TInstanciateurLettreType::Instancier},
    {u"LETTREENVOYEE", &TInstanciateurLettreEnvoyee::Instancier},
    {u"NOTEEXAMEN", &TInstanciateurNoteExamen::Instancier},
    {u"ORIENTATIONELEVE", &TInstanciateurOrientationEleve::Instancier},
    {u"PARTITION", &TInstanciateurPartition::Instancier},
    {u"PARTIEDECLASSE", &TInstanciateurPartieDeClasse::Instancier},
    {u"ABSENCERESSOURCE", &TInstanciateurAbsenceRessource::Instancier},
    {u"GROUPE", &TInstanciateurGroupe::Instancier},
    {u"CORRESPONDANCE", &TInstanciateurCorrespondance::Instancier},
    {u"INTERNETRELATIONACTUALITEPUBLIC", &TInstanciateurInternetRelationActualitePublic::Instancier},
    {u"INTERNETRELATIONEVENEMENTPUBLIC", &TInstanciateurInternetRelationEvenementPublic::Instancier},
    {u"MODIFICATIONRESSOURCE", &TInstanciateurModificationRessource::Instancier},
    {u"PASSAGEINFIRMERIE", &TInstanciateurPassageInfirmerie::Instancier},
    {u"PREFSOPTIM", &TInstanciateurPrefsOptim::Instancier},
    {u"PRIORITERESSOURCEGROUPEDESALLES", &TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier},
    {u"PUBLICATION", &TInstanciateurPublication::Instancier},
    {u"RELATIONABSENCERESSOURCEPROF", &TInstanciateurRelationAbsenceRessourceProf::Instancier},
    {u"RELATIONACTEMEDICALPASSAGEINFIRMERIE", &TInstanciateurRelationActeMedicalPassageInfirmerie::Instancier},
    {u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", &TInstanciateurRelationAssouplissementMatiereRessource::Instancier},
    {u"RELATIONCLASSEMATIERE", &TInstanciateurRelationClasseMatiere::Instancier},
    {u"RELATIONCLASSEMEF", &TInstanciateurRelationClasseMEF::Instancier},
    {u"RELATIONCLASSEPILIERDECOMPETENCE", &TInstanciateurRelationClassePilierDeCompetence::Instancier},
    {u"RELATIONCLASSESESSIONRENCONTRE", &TInstanciateurRelationClasseSessionRencontre::Instancier},
    {u"RELATIONCLASSESIMULATION", &TInstanciateurRelationClasseSimulation::Instancier},
    {u"RELATIONDIVISIONMEFGEP", &TInstanciateurRelationDivisionMEFGEP::Instancier},
    {u"RELATIONELEVEJEUCOEFFICIENT", &TInstanciateurRelationEleveJeuCoefficient::Instancier},
    {u"RELATIONELEVERESPONSABLE", &TInstanciateurRelationEleveResponsable::Instancier},
    {u"RELATIONETABLISSEMENTLV1", &TInstanciateurRelationEtablissementLV1::Instancier},
    {u"RELATIONFAMILLE", &TInstanciateurRelationFamille::Instancier},
    {u"RELATIONGROUPECOMPOSANTE", &TInstanciateurRelationGroupeComposante::Instancier},
    {u"RELATIONCOURSRESSOURCE", &TInstanciateurRelationCoursRessource::Instancier},
    {u"ANNULATIONCOURS", &TInstanciateurAnnulationCours::Instancier},
    {u"CAHIERDETEXTE", &TInstanciateurCahierDeTexte::Instancier},
    {u"CONSEILDECLASSE", &TInstanciateurConseilDeClasse::Instancier},
    {u"CONVOCATIONCONSEIL", &TInstanciateurConvocationConseil::Instancier},
    {u"DISPONIBILITE", &TInstanciateurDisponibilite::Instancier},
    {u"INDISPONIBILITECONSEIL", &TInstanciateurIndisponibiliteConseil::Instancier},
    {u"DEMANDEREMPLACEMENT", &TInstanciateurInfosDemandeRemplacement::Instancier},
    {u"MEMOCOURS", &TInstanciateurMemoCours::Instancier},
    {u"RELATIONCAHIERDETEXTEELEMENT", &TInstanciateurRelationCahierDeTexteElement::Instancier},
    {u"RELATIONCOURSETIQUETTE", &TInstanciateurRelationCoursEtiquette::Instancier},
    {u"RELATIONCOURSSUBSTITUT", &TInstanciateurRelationCoursSubstitut::Instancier},
    {u"RELATIONGROUPEDIVISIONGEP", &TInstanciateurRelationGroupeDivisionGEP::Instancier},
    {u"RELATIONGROUPEELEVEGEP", &TInstanciateurRelationGroupeEleveGEP::Instancier},
    {u"RELATIONITEMNIVEAUPERSONNEL", &TInstanciateurRelationItemNiveauPersonnel::Instancier},
    {u"RELATIONITEMNIVEAUPROFESSEUR", &TInstanciateurRelationItemNiveauProfesseur::Instancier},
    {u"RELATIONMATIEREELEVE", &TInstanciateurRelationMatiereEleve::Instancier},
    {u"RELATIONMATIEREELEVEGEP", &TInstanciateurRelationMatiereEleveGEP::Instancier},
    {u"RELATIONMATIEREMATIEREGEP", &TInstanciateurRelationMatiereMatiereGEP::Instancier},
    {u"RELATIONMATIEREMEFGEP", &TInstanciateurRelationMatiereMEFGEP::Instancier},
    {u"RELATIONMETAMATIEREELEVE", &TInstanciateurRelationMetaMatiereEleve::Instancier},
    {u"RELATIONOPTIONETABLISSEMENT", &TInstanciateurRelationOptionEtablissement::Instancier},
    {u"RELATIONORIENTATIONETABLISSEMENT", &TInstanciateurRelationOrientationEtablissement::Instancier},
    {u"RELATIONPARTIESDECLASSE", &TInstanciateurRelationPartiesDeClasse::Instancier},
    {u"RELATIONPERIODENOTATIONCLASSE", &TInstanciateurRelationPeriodeNotationClasse::Instancier},
    {u"RELATIONPERIODENOTATIONELEVE", &TInstanciateurRelationPeriodeNotationEleve::Instancier},
    {u"RELATIONPERSONNELRESSOURCE", &TInstanciateurRelationPersonnelRessource::Instancier},
    {u"RELATIONPROFESSEURETABLISSEMENTVS", &TInstanciateurRelationProfesseurEtablissementVS::Instancier},
    {u"RELATIONPROFESSEURPROFESSEURGEP", &TInstanciateurRelationProfesseurProfesseurGEP::Instancier},
    {u"RELATIONQUESTIONNAIREREPONDANT", &TInstanciateurRelationQuestionnaireRepondant::Instancier},
    {u"RELATIONRESSOURCEELEVE", &TInstanciateurRelationRessourceEleve::Instancier},
    {u"RELATIONSESSIONDESTAGERESSOURCE", &TInstanciateurRelationSessionDeStageRessource::Instancier},
    {u"RELATIONSOUSITEMNIVEAUPERSONNEL", &TInstanciateurRelationSousItemNiveauPersonnel::Instancier},
    {u"RELATIONSOUSITEMNIVEAUPROFESSEUR", &TInstanciateurRelationSousItemNiveauProfesseur::Instancier},
    {u"RELATIONSPECIALITEETABLISSEMENT", &TInstanciateurRelationSpecialiteEtablissement::Instancier},
    {u"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE", &TInstanciateurRelationSymptomeMedicalPassageInfirmerie::Instancier},
    {u"RELATIONTRAVAILAFAIREELEVE", &TInstanciateurRelationTravailAFaireEleve::Instancier},
    {u"RENCONTRE", &TInstanciateurRencontre::Instancier},
    {u"DISPONIBILITERENCONTRE", &TInstanciateurDisponibiliteRencontre::Instancier},
    {u"RELATIONRENCONTREMATIERE", &TInstanciateurRelationRencontreMatiere::Instancier},
    {u"RELATIONRENCONTRERESPONSABLE", &TInstanciateurRelationRencontreResponsable::Instancier},
    {u"SAISIEPRECISION", &TInstanciateurSaisiePrecision::Instancier},
    {u"SERVICE", &TInstanciateurService::Instancier},
    {u"APPRECIATION", &TInstanciateurAppreciation::Instancier},
    {u"APPRECIATIONANNUELLE", &TInstanciateurAppreciationAnnuelle::Instancier},
    {u"DEVOIR", &TInstanciateurDevoir::Instancier},
    {u"EVALUATION", &TInstanciateurEvaluation::Instancier},
    {u"RELATIONDEVOIRSERVICE", &TInstanciateurRelationDevoirService::Instancier},
    {u"NOTEDELEVE", &TInstanciateurNoteDEleve::Instancier},
    {u"MASQUENOTE", &TInstanciateurMasqueNote::Instancier},
    {u"RELATIONELEVEPILIERDECOMPETENCE", &TInstanciateurRelationElevePilierDeCompetence::Instancier},
    {u"INFOSBREVETELEVE", &TInstanciateurInfosBrevetEleve::Instancier},
    {u"RELATIONELEVECOMPETENCE", &TInstanciateurRelationEleveCompetence::Instancier},
    {u"RELATIONELEVEELEMENTPILIER", &TInstanciateurRelationEleveElementPilier::Instancier},
    {u"RELATIONELEVESOUSITEM", &TInstanciateurRelationEleveSousItem::Instancier},
    {u"RELATIONEVALUATIONSOUSITEM", &TInstanciateurRelationEvaluationSousItem::Instancier},
    {u"RELATIONEVALUATIONELEVE", &TInstanciateurRelationEvaluationEleve::Instancier},
    {u"RELATIONPERIODENOTATIONSERVICE", &TInstanciateurRelationPeriodeNotationService::Instancier},
    {u"ECTSELEVE", &TInstanciateurECTSEleve::Instancier},
    {u"RELATIONELEVESERVICE", &TInstanciateurRelationEleveService::Instancier},
    {u"RELATIONQUESTIONNAIREEXPLOITANT", &TInstanciateurRelationQuestionnaireExploitant::Instancier},
    {u"SERVICEGEP", &TInstanciateurServiceGEP::Instancier},
    {u"RELATIONCOURSSERVICEGEP", &TInstanciateurRelationCoursServiceGEP::Instancier},
    {u"SMSTYPE", &TInstanciateurSMSType::Instancier},
    {u"ABSENCEREPAS", &TInstanciateurAbsenceRepas::Instancier},
    {u"COMMUNICATION", &TInstanciateurCommunication::Instancier},
    {u"MOTIFABSENCEELEVE", &TInstanciateurMotifAbsenceEleve::Instancier},
    {u"ABSENCEELEVE", &TInstanciateurAbsenceEleve::Instancier},
    {u"ABSENCEINTERNAT", &TInstanciateurAbsenceInternat::Instancier},
    {u"MOTIFRETARD", &TInstanciateurMotifRetard::Instancier},
    {u"ABSENCEFORMATGEP", &TInstanciateurAbsenceFormatGEP::Instancier},
    {u"NATUREPUNITION", &TInstanciateurNaturePunition::Instancier},
    {u"NATURESANCTION", &TInstanciateurNatureSanction::Instancier},
    {u"PUNITION", &TInstanciateurPunition::Instancier},
    {u"OBSERVATIONPROFESSEURELEVE", &TInstanciateurObservationProfesseurEleve::Instancier},
    {u"PROGRAMMATIONPUNITION", &TInstanciateurProgrammationPunition::Instancier},
    {u"RETARD", &TInstanciateurRetard::Instancier},
    {u"CONVOCATIONVIESCOLAIREEVENEMENT", &TInstanciateurConvocationVieScolaireEvenement::Instancier},
    {u"SANCTION", &TInstanciateurSanction::Instancier},
    {u"ELEMENTDOSSIER", &TInstanciateurElementDossier::Instancier},
    {u"RELATIONSANCTIONSANCTIONSPRECEDENTES", &TInstanciateurRelationSanctionSanctionsPrecedentes::Instancier},
    {u"SMSENVOYE", &TInstanciateurSMSEnvoye::Instancier},
    {u"STAGE", &TInstanciateurStage::Instancier},
    {u"DATESSTAGE", &TInstanciateurDatesStage::Instancier},
    {u"RELATIONSTAGEMAITREDESTAGE", &TInstanciateurRelationStageMaitreDeStage::Instancier},
    {u"RELATIONSTAGEPERIODENOTATION", &TInstanciateurRelationStagePeriodeNotation::Instancier},
    {u"RELATIONSTAGEPROFESSEUR", &TInstanciateurRelationStageProfesseur::Instancier},
    {u"STATSUTILISATEURINTERNET", &TInstanciateurStatsUtilisateurInternet::Instancier},
    {u"SUIVIABSENCERETARD", &TInstanciateurSuiviAbsenceRetard::Instancier},
    {u"SUIVISTAGE", &TInstanciateurSuiviStage::Instancier},
    {u"VIOLATION", &TInstanciateurViolation::Instancier},
    {u"RELATIONVIOLATIONCOURS", &TInstanciateurRelationViolationCours::Instancier},
    {u"VISACAHIERDETEXTE", &TInstanciateurVisaCahierDeTexte::Instancier},
    {u"AGENT", &TInstanciateurAgentAvantBrivel::Instancier},
    {u"AUTREPARTICIPANTCONSEIL", &TInstanciateurAutreParticipantConseilAvantBrivel::Instancier},
    {u"COMMENTAIREORIENTATIONVRTAVANTBRIVEL", &TInstanciateurCommentaireOrientationVrtAvantBrivel::Instancier},
    {u"ETABLISSEMENTTLXAVANTBRIVEL", &TInstanciateurEtablissementTLXAvantBrivel::Instancier},
    {u"ETABLISSEMENTVRTAVANTBRIVEL", &TInstanciateurEtablissementVrtAvantBrivel::Instancier},
    {u"ETABLISSEMENTVSTLXAVANTBRIVEL", &TInstanciateurEtablissementVSTLXAvantBrivel::Instancier},
    {u"FONCTION", &TInstanciateurFonctionVrtAvantBrivel::Instancier},
    {u"INFOSAGENT", &TInstanciateurInfosAgentAvantBrivel::Instancier},
    {u"INFOSPROFESSEUR", &TInstanciateurInfosProfesseurTLXAvantBrivel::Instancier},
    {u"INFOSPROFESSEUR", &TInstanciateurInfosProfesseurVrtAvantBrivel::Instancier},
    {u"LIEUVRTAVANTBRIVEL", &TInstanciateurLieuVrtAvantBrivel::Instancier},
    {u"PRESIDENTCONSEILTLXAVANTBRIVEL", &TInstanciateurPresidentConseilTLXAvantBrivel::Instancier},
    {u"RELATIONCLASSEELEVEVRTAVANTBRIVEL", &TInstanciateurRelationClasseEleveVRTAvantBrivel::Instancier},
    {u"RELATIONGROUPEELEVEVRTAVANTBRIVEL", &TInstanciateurRelationGroupeEleveVRTAvantBrivel::Instancier},
    {u"RESPONSABLESELEVE", &TInstanciateurResponsablesEleveAvantBrivel::Instancier},
    {u"", nullptr}, // 362: the reader of older pupils' telephones, which registers nothing
    {u"TEXTE", &TInstanciateurTexteVrtAvant1200::Instancier},
    {u"ETABLISSEMENTACCUEIL", &TInstanciateurEtablissementAccueil::Instancier},
};

// The converters of older bases, registered by name while such a base is read.
constexpr TNetBaseBrv::TypeFabriqueConvertisseur cCatalogueConvertisseursBrv[] = {
    {u"SuppressionArticlesVidesObsoletes", &ToujoursCatalogueBrv, &TConvertisseurSuppressionArticlesVidesObsoletes::Creer},
    {u"ConvertisseurGestionAbsenceEleveOuverte", &ToujoursCatalogueBrv, &TConvertisseurGestionAbsenceEleveOuverte::Creer},
    {u"SousItemB2ISelonConsignesNov2010", &VarentaAvant12_0_0_11, &TConvertisseurSousItemB2ISelonConsignesNov2010::Creer},
    {u"MiseAJourBrevet2012", &VarentaAvant22, &TConvertisseurMiseAJourBrevet2012::Creer},
    {u"CreerFichiersExternesPourPhotosAvant22_0_0", &Avant22_0_0_0, &TConvertisseurPhotosAvant22_0_0::Creer},
};

} // namespace

std::span<const TNetBaseBrv::TypeFabriqueTable> TNetBaseBrv::CatalogueTables() {
    return cCatalogueTablesBrv;
}

std::span<const TNetBaseBrv::TypeFabriqueParametres> TNetBaseBrv::CatalogueParametres() {
    return cCatalogueParametresBrv;
}

std::span<const TNetBaseBrv::TypeFabriqueConvertisseur> TNetBaseBrv::CatalogueConvertisseurs() {
    return cCatalogueConvertisseursBrv;
}
