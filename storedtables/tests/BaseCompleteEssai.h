#pragma once
// The whole school base of the tests: values other than the defaults in every parameter block
// and rows in the stored tables, those of the tables' own fixtures included. Shared by the
// whole-base test and the fuzz target of base files, whose seed it is.

#include "data/settings/Images.h"
#include "foundation/rtl/DateTime.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/BasesCahierDeTexteEssai.h"
#include "storedtables/tests/BasesComplementairesEssai.h"
#include "storedtables/tests/BasesCompetencesEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesCourriersEssai.h"
#include "storedtables/tests/BasesElevesEssai.h"
#include "storedtables/tests/BasesDisponibilitesEssai.h"
#include "storedtables/tests/BasesEvaluationsEssai.h"
#include "storedtables/tests/BasesFamillesCoursEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/BasesLiensNotationEssai.h"
#include "storedtables/tests/BasesModificationsRessourcesEssai.h"
#include "storedtables/tests/BasesNotationEssai.h"
#include "storedtables/tests/BasesOrientationEssai.h"
#include "storedtables/tests/BasesPrevisionnelEssai.h"
#include "storedtables/tests/BasesReferencesEssai.h"
#include "storedtables/tests/BasesRelationsCoursEssai.h"
#include "storedtables/tests/BasesRelationsRessourcesEssai.h"
#include "storedtables/tests/BasesRelationsStructuresEssai.h"
#include "storedtables/tests/BasesRencontresEssai.h"
#include "storedtables/tests/BasesRestantesEssai.h"
#include "storedtables/tests/BasesStagesEssai.h"
#include "storedtables/tests/BasesStructuresEssai.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "storedtables/tests/BasesWebEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

// Rows in the stored tables of the timetable, with rows deleted before others so that the
// numbers of the base read back differ from these: its references must follow the idents.
inline void RemplirTablesHoraireCatalogueEssai(TBaseXiBrvEssai& B) {
    TXiSite& sites = *B.XiSite();
    TypeSite site{0, OCS_Utilisateur, u"Annexe", 0x112233};
    const uint32_t annexe = sites.CreerArticle(site);
    site = {0, OCS_Utilisateur, u"Gymnase", 0x445566};
    const uint32_t gymnase = sites.CreerArticle(site);
    sites.Supprimer(annexe);
    TXiSalle& salles = *B.XiSalle();
    TypeSalle salle;
    salles.RemplirArticleDefaut(salle);
    salle.Nom = u"Salle de sport";
    salle.NombreDOccurences = 3;
    salle.Capacite = 90;
    salle.NumeroSite = gymnase;
    salle.Infos = u"Vestiaires";
    salle.EmailResponsable = u"eps@lycée.nl";
    salles.CreerArticle(salle);

    TXiMetaMatiere& groupes = *B.XiMetaMatiere();
    TypeMetaMatiere groupe;
    groupes.RemplirArticleDefaut(groupe);
    groupe.Libelle = u"Option";
    const uint32_t option = groupes.CreerArticle(groupe);
    groupe.Libelle = u"Ateliers";
    groupe.LibelleLong = u"Ateliers du soir";
    groupe.CouleurMeta = 0x0000FF;
    const uint32_t ateliers = groupes.CreerArticle(groupe);
    groupes.Supprimer(option);
    TXiMatiere& matieres = *B.XiMatiere();
    TypeMatiere matiere;
    matieres.RemplirArticleDefaut(matiere);
    matiere.Code = u"THEA";
    matiere.Libelle = u"Théâtre";
    matiere.LibelleLong = u"Atelier théâtre";
    matiere.NumeroMetaMatiere = ateliers;
    matiere.EffectifParGroupe = 12;
    matiere.EstSpecialite = true;
    matieres.CreerArticle(matiere);
    matiere.Code = u"ALL";
    matiere.Libelle = u"Allemand";
    matiere.NumeroMetaMatiere = groupes.ChercherParOrigine(OCMM_Pre_LV2);
    matiere.EstSpecialite = false;
    matiere.EstLVE = true;
    matieres.CreerArticle(matiere);

    TXiAlternance& alternances = *B.XiAlternance();
    TypeAlternance alternance;
    alternances.RemplirArticleDefaut(alternance);
    alternance.Code = u"T1";
    alternance.OrigineCreation = OCA_PreSiTrim_T1;
    alternance.Numerateur = 12;
    alternance.DomaineAlternance.AjouterIntervalle(36, 48);
    alternances.CreerArticle(alternance);
    TXiCalendrier& calendriers = *B.XiCalendrier();
    TypeCalendrier calendrier{0, u"Trimestres", TypeModeleCalendrier::Trimestriel, 1};
    calendriers.CreerArticle(calendrier);
    calendrier = {0, u"Semaines", TypeModeleCalendrier::Hebdomadaire, 2};
    calendriers.CreerArticle(calendrier);
    TXiContraintesProfesseur& contraintes = *B.XiContraintesProfesseur();
    TypeContraintesProfesseur contrainte;
    contraintes.RemplirArticleDefaut(contrainte);
    contrainte.MaxHeuresParJour = 6;
    contrainte.JoursLibresGarantis = 1;
    contrainte.JoursConcernesDemiPension = {1, 3};
    contraintes.CreerArticle(contrainte);
}

// A base with values other than the defaults in every block and rows in every stored table.
inline void RemplirBaseCatalogueEssai(TBaseXiBrvEssai& B) {
    B.AbsenceEleve->SetDureeRetardDefaut(17);
    B.AbsenceEleve->SetSeuilDJAlerteFamille(9);
    B.Grille->SetJourneeContinue(true);
    B.Grille->SetAvecHeuresPleinesApresMidi(true);
    B.Grille->SetPlaceDemiJourneeAbsence(5);
    B.Annee->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3), EncodeDate(2025, 9, 1));
    B.Annee->SetAnneeScolaire(u"2025-2026");
    B.Annee->SetCouleurFrequence(QZ2, 0x123456);
    B.Configuration->SetCommentaireBase(u"Lycée d'essai");
    B.Configuration->SetTailleMinMotDePasse(12);
    B.Configuration->SetDeconnexionAutomatique(true, 45);
    TJPEGImage cachet;
    cachet.Remplir(4, 3, 0x00FF00);
    B.Identite->SetJPEGCachet(cachet);
    B.Contact->SetIndicatifTelephonique(u"+31");
    B.Libelle->SetLibelleSemaineA(u"Semaine A");
    B.Libelle->SetStrSequence(0, u"M1");
    B.Previsionnel->SetTotalDGH(TypeDuree(123.5));
    TypeNommagePartie parties = B.Ressources->NommagePartie();
    parties.FPrefixeStd = u"Gr";
    B.Ressources->SetNommageParties(parties);
    B.Site->SetMaxChangementsEleves(2);
    B.Statistiques->SetCompterTrousAutourDPProf(true);
    B.Statistiques->SetCompterTrousAutourDPClasse(false);

    TypeFichierExterne f1{0, 1, u"photos/eleve1.jpg", 1234, u"0123456789ABCDEF0123456789ABCDEF"};
    TypeFichierExterne f2{0, 6, u"docs/a.pdf", 0, u""};
    B.FichiersExternes->CreerArticle(f1);
    B.FichiersExternes->CreerArticle(f2);
    TypeEnteteCP entete;
    B.Entetes->RemplirArticleDefaut(entete);
    entete.Libelle = u"Second";
    entete.Logo = {1, 2, 3};
    B.Entetes->CreerArticle(entete);
    TypeInformationBase information;
    B.Informations->RemplirArticleDefaut(information);
    information.Date = EncodeDate(2025, 8, 30);
    information.Operation = IBO_CreationPROECO;
    information.ComplementInfo = u"Création";
    information.BaseInfo = TypeInfoBaseVersion::DepuisVersion({22, 0, 1, 11});
    B.Informations->CreerArticle(information);
    RemplirTablesHoraireCatalogueEssai(B);
    // The rows the tables' own tests make. The web's first: it drops the first pupil it makes by
    // its ident.
    web_essai::RemplirWebEssai(B);
    courriers_essai::RemplirCourriersEssai(B);
    liens_notation_essai::RemplirLiensNotationEssai(B);
    disponibilites_essai::RemplirDisponibilitesEssai(B);
    liens_essai::RemplirLiensEssai(B);
    familles_essai::RemplirFamillesCoursEssai(B);
    orientation_essai::RemplirOrientationEssai(B);
    rencontres_essai::RemplirRencontresEssai(B);
    complementaires_essai::RemplirComplementairesEssai(B);
    restantes_essai::RemplirRestantesEssai(B);
    competences_essai::RemplirCompetencesEssai(B);
    competences_essai::RemplirLiensProfesseursEssai(B);
    stages_essai::RemplirStagesEssai(B);
    cdt_essai::RemplirCahierDeTexteEssai(B);
    vie_scolaire_essai::RemplirVieScolaireEssai(B);
    const vie_scolaire_essai::TypeDisciplineEssai discipline = vie_scolaire_essai::RemplirDisciplineEssai(B);
    vie_scolaire_essai::RemplirDossierEssai(B, discipline.Fonds.Eleve);
    const vie_scolaire_essai::TypeLiensVieScolaireEssai liens = vie_scolaire_essai::RemplirLiensVieScolaireEssai(B);
    vie_scolaire_essai::RemplirCommunicationsEssai(B, discipline.Fonds.Eleve, liens.Eleve);
    eleves_essai::RemplirElevesEssai(B);
    notation_essai::RemplirNotationEssai(B);
    notation_essai::RemplirNotesEssai(B);
    conseils_essai::RemplirConseilsFamilles(B);
    evaluations_essai::RemplirEvaluationsEssai(B);
    references_essai::RemplirJoursFeriesEssai(B);
    references_essai::RemplirSequencesEssai(B);
    relations_cours_essai::RemplirRelationsCoursEssai(B);
    relations_structures_essai::RemplirComposantesEssai(B);
    modifications_essai::RemplirModificationEssai(B);
    modifications_essai::RemplirDemandeEssai(B);
    structures_essai::RemplirStructuresEssai(B);
    // The links of teachers, courses and establishments, import reports, rights, the resources'
    // links and preferences, class parts sharing pupils.
    liens_essai::RemplirLiensParIdentEssai(B);
    restantes_essai::RemplirRapportDImportEssai(B);
    notation_essai::RemplirPrecisionDroitEssai(B);
    relations_ressources_essai::RemplirPrefsOptimEssai(B);
    relations_ressources_essai::RemplirRelationsRessourcesEssai(B);
    structures_essai::RemplirLiensPartiesEssai(B);
    // Next year's forecast, the records of past years, and the administration's services, groups
    // and MEF with what they name.
    previsionnel_essai::RemplirPrevisionnelEssai(B);
    previsionnel_essai::RemplirStructuresPrevEssai(B);
    previsionnel_essai::RemplirClassesPrevEssai(B);
    previsionnel_essai::RemplirPersonnelHistoriqueEssai(B);
    const previsionnel_essai::TypeProfesseursAnnexesEssai professeurs =
        previsionnel_essai::RemplirProfesseursAnnexesEssai(B);
    previsionnel_essai::LierProfesseurPrevEssai(B, professeurs.ProfesseurPrev);
    previsionnel_essai::RemplirLiensMEFPrevEssai(B);
    complementaires_essai::RemplirServicesGEPEssai(B);
    complementaires_essai::RemplirGroupesDivisionsGEPEssai(B);
    complementaires_essai::RemplirMEFGEPEssai(B);
    // A sub-subject of a subject of its own.
    TypeSousMatiere oral{0, liens_essai::MatiereLiens(B, u"ESP"), u"Oral"};
    B.XiSousMatiere()->CreerArticle(oral);
}
