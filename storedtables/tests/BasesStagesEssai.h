#pragma once
// Companies, supervisors and internships for the tests and the fuzz seeds: a base filled with
// every table of internships and their links (one row made and deleted first in the tables others
// point into, so that numbers and idents part), and the older bases holding these tables in their
// older layouts (their rows name rows these bases do not hold: what matters is the layouts).

#include "storedtables/tables/NetTableBrv_Entreprise.h"
#include "storedtables/tables/NetTableBrv_LiensNotationEleve.h"
#include "storedtables/tables/NetTableBrv_MaitreDeStage.h"
#include "storedtables/tables/NetTableBrv_RelationsStage.h"
#include "storedtables/tables/NetTableBrv_Stage.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Mention.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"

#include <vector>

namespace stages_essai {

// A row made and deleted first, so that the numbers of a table and the idents it writes part.
template <class T>
uint32_t CreerApresJetable(TXiClientServeur<T>& ATable, const T& ALigne) {
    T jetable = ALigne, ligne = ALigne;
    ATable.Supprimer(ATable.CreerArticle(jetable));
    return ATable.CreerArticle(ligne);
}

// A row given by value made in the table.
template <class T>
uint32_t Creer(TXiClientServeur<T>& ATable, T ALigne) {
    return ATable.CreerArticle(ALigne);
}

inline uint32_t MaitreDeStage(TBaseXiBrvEssai& B, uint32_t AEntreprise, const String& ANom, const String& APrenoms) {
    TypeMaitreDeStage m;
    B.XiMaitreDeStage()->RemplirArticleDefaut(m);
    m.Nom = ANom;
    m.Prenoms = APrenoms;
    m.NumeroEntreprise = AEntreprise;
    m.NumeroAuthentifiant = conseils_essai::Login(B, GConnex_MaitresStages, GAut_Brivel, ANom + APrenoms);
    m.NumeroAuthentifiantENT = conseils_essai::Login(B, GConnex_MaitresStages, GAut_ENT, u"ENT" + ANom + APrenoms);
    return B.XiMaitreDeStage()->CreerArticle(m);
}

inline uint32_t Entreprise(TBaseXiBrvEssai& B, const String& ARaison) {
    TypeEntreprise e;
    B.XiEntreprise()->RemplirArticleDefaut(e);
    e.RaisonSociale = ARaison;
    return B.XiEntreprise()->CreerArticle(e);
}

inline uint32_t ClasseStage(TBaseXiBrvEssai& B, const String& ANom) {
    TypeContraintesClasse contraintes;
    B.XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    TypeClasse classe;
    B.XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = ANom;
    classe.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
    return B.XiClasse()->CreerArticle(classe);
}

// The numbers of the rows RemplirStagesEssai makes.
struct TypeStagesEssai {
    uint32_t Coordonnees = 0, Domaine = 0, Metier = 0, Fonction = 0, Secteur = 0, Siege = 0, Entreprise = 0,
             Structure = 0, Maitre = 0, Genre = 0, Sujet = 0, Offre = 0, Session = 0, Historique = 0, Eleve = 0,
             Stage = 0, Professeur = 0, Suivi = 0, Classe = 0, Periode = 0, Mention = 0,
             Observation = 0;
};

// Every internship table filled in a new base (its predefined kinds and sectors made): a sector
// ranked 17, a company with its head office, a supervisor heading it, an offer, a session and a
// past one, an internship interrupted, its dates, a follow-up by a teacher on a free letter, and
// one link of each kind.
inline TypeStagesEssai RemplirStagesEssai(TBaseXiBrvEssai& A) {
    TypeStagesEssai n;
    TypeCoordonnees adresse;
    A.XiCoordonnees()->RemplirArticleDefaut(adresse);
    adresse.Adresse1 = u"1 rue Haute";
    n.Coordonnees = CreerApresJetable(*A.XiCoordonnees(), adresse);
    n.Domaine = CreerApresJetable(*A.XiDomaineProfessionnel(), TypeDomaineProfessionnel{0, u"Industrie"});
    n.Metier = CreerApresJetable(*A.XiMetier(), TypeMetier{0, u"Soudeur"});
    n.Fonction = CreerApresJetable(*A.XiFonctionEntreprise(), TypeFonctionEntreprise{0, u"Gérant"});
    TypeSecteurDActivite secteur;
    A.XiSecteurDActivite()->RemplirArticleDefaut(secteur);
    secteur.Libelle = u"Chimie";
    secteur.Ordre = 17;
    n.Secteur = CreerApresJetable(*A.XiSecteurDActivite(), secteur);
    n.Siege = CreerApresJetable(*A.XiSiegeSocial(),
                                TypeSiegeSocial{0, u"Siège", n.Coordonnees, u"SIRET", u"URSSAF", 0, u"P-1"});
    TypeEntreprise entreprise;
    A.XiEntreprise()->RemplirArticleDefaut(entreprise);
    entreprise.RaisonSociale = u"Acme";
    entreprise.NumeroDomaineProfessionnel = n.Domaine;
    entreprise.NoAPE = u"APE";
    entreprise.Hebergement = true;
    entreprise.NumeroSiegeSocial = n.Siege;
    n.Entreprise = CreerApresJetable(*A.XiEntreprise(), entreprise);
    n.Structure = Creer(*A.XiStructureAccueil(), TypeStructureAccueil{0, u"Mairie", n.Coordonnees});
    A.XiMaitreDeStage()->Supprimer(MaitreDeStage(A, n.Entreprise, u"Jetable", u""));
    n.Maitre = MaitreDeStage(A, n.Entreprise, u"Claes", u"Eva");
    TypeMaitreDeStage maitre = A.XiMaitreDeStage()->GetArticleExistant(n.Maitre)->Contenu();
    maitre.NumeroFonctionEntreprise = n.Fonction;
    maitre.EstResponsableEntreprise = true;
    maitre.EstMaitreDeStage = false;
    A.XiMaitreDeStage()->ModifierArticle(n.Maitre, maitre);
    n.Genre = A.XiTypeDeStage()->NumeroTypeDeStageParDefaut();
    n.Sujet = CreerApresJetable(*A.XiSujetDeStage(), TypeSujetDeStage{0, u"Accueil"});
    n.Offre = CreerApresJetable(*A.XiOffreDeStage(),
                                TypeOffreDeStage{0, n.Entreprise, n.Genre, n.Sujet, u"Détail", u"Note", 3});
    n.Session = CreerApresJetable(*A.XiSessionDeStage(), TypeSessionDeStage{0, u"Juin", n.Genre});
    n.Historique =
        Creer(*A.XiSessionDeStageHistorique(), TypeSessionDeStageHistorique{0, u"Juin 2019", n.Genre, 2019});
    n.Eleve = conseils_essai::Eleve(A, u"Stevens");
    TypeStage stage;
    A.XiStage()->RemplirArticleDefaut(stage);
    stage.NumeroEleve = n.Eleve;
    stage.NumeroSessionDeStage = n.Session;
    stage.NumeroOffreDeStage = n.Offre;
    stage.NumeroEntreprise = n.Entreprise;
    stage.NumeroSujetDeStage = n.Sujet;
    stage.SujetDetaille = u"Sujet";
    stage.Objectifs = u"Objectifs";
    stage.Commentaire = u"Commentaire";
    stage.SignatureConvention = true;
    stage.DateInterruption = TDateTime(45100.0);
    stage.NumeroSessionStageHistorique = n.Historique;
    n.Stage = CreerApresJetable(*A.XiStage(), stage);
    Creer(*A.XiDatesStage(), TypeDatesStage{0, n.Stage, TDateTime(45000.0), TDateTime(45010.0)});
    TypeObjetDossier objet;
    A.XiObjetDossier()->RemplirArticleDefaut(objet);
    objet.Libelle = u"Visite de stage";
    const uint32_t numeroObjet = A.XiObjetDossier()->CreerArticle(objet);
    auto professeurs = A.XiProfesseur()->begin();
    n.Professeur = *++professeurs;
    TypeSuiviStage suivi;
    A.XiSuiviStage()->RemplirArticleDefaut(suivi);
    suivi.NumeroStage = n.Stage;
    suivi.NumeroObjetDossier = numeroObjet;
    suivi.Date = TDateTime(45005.25);
    suivi.Commentaire = u"Appel";
    suivi.NumeroMaitreDeStage = n.Maitre;
    suivi.GenreIndividu = tGI_Professeur;
    suivi.NumeroIndividu = n.Professeur;
    suivi.NumeroLettreType = cLettreTypeLibreSuiviStage;
    n.Suivi = A.XiSuiviStage()->CreerArticle(suivi);
    Creer(*A.XiRelationStageMaitreDeStage(), TypeRelationStageMaitreDeStage{0, n.Stage, n.Maitre, u"Tuteur", 2});
    Creer(*A.XiRelationStageProfesseur(), TypeRelationStageProfesseur{0, n.Stage, n.Professeur, 1, u"Suivi"});
    n.Classe = ClasseStage(A, u"3S");
    Creer(*A.XiRelationSessionDeStageRessource(), TypeRelationSessionDeStageRessource{0, n.Session, Classe, n.Classe});
    Creer(*A.XiRelationEntrepriseMetier(), TypeRelationEntrepriseMetier{0, n.Entreprise, n.Metier});
    // The marks of the internship's period, the pupil's mention and an observation's author.
    n.Periode = *A.XiPeriodeNotation()->begin();
    Creer(*A.XiRelationStagePeriodeNotation(), TypeRelationStagePeriodeNotation{0, n.Stage, n.Periode});
    n.Mention = *A.XiMention()->begin();
    Creer(*A.XiRelationPeriodeNotationEleve(), TypeRelationPeriodeNotationEleve{0, n.Periode, n.Eleve, n.Mention, u"Bon trimestre"});
    TypeObservation observation;
    A.XiObservation()->RemplirArticleDefaut(observation);
    observation.Libelle = u"Ponctuel en stage";
    n.Observation = A.XiObservation()->CreerArticle(observation);
    Creer(*A.XiRelationObservationProfesseur(), TypeRelationObservationProfesseur{0, n.Observation, tGI_Professeur, n.Professeur});
    return n;
}

} // namespace stages_essai

namespace anciennes_essai {

// The marks product at 19: companies and supervisors keeping their addresses, logins and
// responsible person inside, sessions and internships their dates, sectors and kinds in short
// strings, sessions linked to classes.
inline TypeBaseAncienne BaseStagesVarenta19() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"stages-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                       {19, 0, 0, 0},       {},          {}};
    TypeNetEntrepriseVRTAvantBrivel entreprise{};
    entreprise.Ident = 1;
    entreprise.Raisonsociale = u"Acme";
    entreprise.Adresse1 = u"2 quai";
    entreprise.Ville = u"Gand";
    entreprise.NomResponsable = u"Wouters";
    entreprise.EmailResponsable = u"w@acme.be";
    TypeNetMaitreDeStageVRTAvantBrivel maitre{};
    maitre.Ident = 1;
    maitre.Nom = u"Leroy";
    maitre.IdentEntreprise = 1;
    maitre.NumeroFax = u"09 000";
    TypeNetSecteurDActiviteVrtAvantBrivel secteur{1, {}};
    secteur.Libelle = u"Ens. agricole";
    TypeNetTypeDeStageVRTAvantBrivel genre{1, {}};
    genre.Libelle = u"Ouvrier";
    TypeNetSujetDeStageVRTAvantBrivel sujet{1, {}};
    sujet.Libelle = u"Accueil";
    TypeNetSessionDeStageVRTAvantBrivel session{1, {}, TDateTime(45000.0), TDateTime(45020.0), 1};
    session.Libelle = u"Juin";
    const TypeNetStageVRTAvantBrivel stage{1, 1, 1, 0, 1, TDateTime(45001.0), TDateTime(45005.0), 1, u"Sujet",
                                           ST_Interrompu, true, TDateTime(45003.0)};
    const TypeNetRelationSessionDeStageRessourceVRTAvantBrivel lien{1, 1, 1};
    b.Sections = {
        {"SECTEURDACTIVITE", "TNetSecteurDActiviteVrtAvantBrivel", Section({RecordAncien(secteur)}, true, -1, 1)},
        {"SUJETDESTAGE", "TNetSujetDeStageVRTAvantBrivel", Section({RecordAncien(sujet)}, true, -1, 1)},
        {"TYPEDESTAGE", "TNetTypeDeStageVRTAvantBrivel", Section({RecordAncien(genre)}, true, -1, 1)},
        {"SESSIONDESTAGE", "TNetSessionDeStageVRTAvantBrivel", Section({RecordAncien(session)}, true, -1, 1)},
        {"ENTREPRISE", "TNetEntrepriseVRTAvantBrivel", Section({RecordAncien(entreprise)}, true, -1, 1)},
        {"MAITREDESTAGE", "TNetMaitreDeStageVRTAvantBrivel", Section({RecordAncien(maitre)}, true, -1, 1)},
        {"RELATIONSESSIONDESTAGERESSOURCE", "TNetRelationSessionDeStageRessourceVRTAvantBrivel",
         Section({RecordAncien(lien)}, true, -1, 1)},
        {"STAGE", "TNetStageVRTAvantBrivel", Section({RecordAncien(stage)}, true, -1, 1)},
    };
    return b;
}

// The marks product at 11: short strings, texts as idents of the old text table.
inline TypeBaseAncienne BaseStagesVarenta11() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"stages-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                       {11, 0, 0, 0},       {},          {}};
    TypeNetEntrepriseVRTAvant12_0_0 entreprise{};
    entreprise.Ident = 1;
    entreprise.Raisonsociale = u"Acme";
    entreprise.Ville = u"Gand";
    entreprise.NomResponsable = u"Wouters";
    TypeNetMaitreDeStageVRTAvant12_0_0 maitre{};
    maitre.Ident = 1;
    maitre.Nom = u"Leroy";
    maitre.IdentEntreprise = 1;
    maitre.EMail = u"l@acme.be";
    const TypeNetOffreDeStageVRTAvant12_0_0 offre{1, 1, 1, 1, 7, 8, 2};
    const TypeNetStageVRTAvant12_0_0 stage{1, 1, 0, 1, 1, TDateTime(45001.0), TDateTime(45005.0), 1, 9,
                                           ST_EnCours, false, TDateTime(0)};
    const TypeNetSuiviStageVRTAvant12_0_0 suivi{1, 1, 1, 1, TDateTime(45002.0), 0, 10, 0xFFFFFFFF, 0, 1};
    const TypeNetRelationStageMaitreDeStageVRTAvant12_0_0 tuteur{1, 1, 1, 11};
    b.Sections = {
        {"ENTREPRISE", "TNetEntrepriseVRTAvant12_0_0", Section({RecordAncien(entreprise)}, true, -1, 1)},
        {"MAITREDESTAGE", "TNetMaitreDeStageVRTAvant12_0_0", Section({RecordAncien(maitre)}, true, -1, 1)},
        {"OFFREDESTAGE", "TNetOffreDeStageVRTAvant12_0_0", Section({RecordAncien(offre)}, true, -1, 1)},
        {"STAGE", "TNetStageVRTAvant12_0_0", Section({RecordAncien(stage)}, true, -1, 1)},
        {"RELATIONSTAGEMAITREDESTAGE", "TNetRelationStageMaitreDeStageVRTAvant12_0_0",
         Section({RecordAncien(tuteur)}, true, -1, 1)},
        {"SUIVISTAGE", "TNetSuiviStageVRTAvant12_0_0", Section({RecordAncien(suivi)}, true, -1, 1)},
    };
    return b;
}

// The common format at 20: companies with their responsible person (dropped: no converter),
// internships with a state, follow-ups without person, links without
// order.
inline TypeBaseAncienne BaseStagesBrivel20() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"stages-brivel-20", PVQ_BRIVEL, TNetFormatterBrv22::SignatureFormat,
                       {20, 0, 0, 0},      {},         {}};
    TypeNetEntrepriseVRTAvant22_0_0 entreprise{};
    entreprise.Ident = 1;
    entreprise.Raisonsociale = u"Acme";
    entreprise.NomResponsable = u"Wouters";
    // Only the marks product kept older supervisors: this one is today's.
    const TypeNetMaitreDeStage maitre{1, u"Leroy", u"Paul", true, false, false, true, 1, 2, 0, 0, 0, 1, 0};
    const TypeNetStageBrvAvant22_0_0 stage{1, 1, 0, 0, 1, 1, u"Sujet", ST_Termine, true, TDateTime(45003.0)};
    const TypeNetSuiviStageBrvAvant22_0_0 suivi{1, 1, 1, TDateTime(45002.0), 0, u"Appel", 0xFFFFFFFF, 0, 1};
    const TypeNetRelationStageMaitreDeStageVRTAvant21_0_0 tuteur{1, 1, 1, u"Bien"};
    const TypeNetRelationStageProfesseurVRTAvant21_0_0 professeur{1, 1, 1};
    b.Sections = {
        {"ENTREPRISE", "TNetEntrepriseVRTAvant22_0_0", Section({RecordAncien(entreprise)}, true, -1, 1)},
        {"MAITREDESTAGE", "TNetMaitreDeStage", Section({RecordAncien(maitre)}, true, -1, 1)},
        {"STAGE", "TNetStageBrvAvant22_0_0", Section({RecordAncien(stage)}, true, -1, 1)},
        {"RELATIONSTAGEMAITREDESTAGE", "TNetRelationStageMaitreDeStageVRTAvant21_0_0",
         Section({RecordAncien(tuteur)}, true, -1, 1)},
        {"RELATIONSTAGEPROFESSEUR", "TNetRelationStageProfesseurVRTAvant21_0_0",
         Section({RecordAncien(professeur)}, true, -1, 1)},
        {"SUIVISTAGE", "TNetSuiviStageBrvAvant22_0_0", Section({RecordAncien(suivi)}, true, -1, 1)},
    };
    return b;
}

inline std::vector<TypeBaseAncienne> BasesStagesAnciennes() {
    return {BaseStagesVarenta19(), BaseStagesVarenta11(), BaseStagesBrivel20()};
}

} // namespace anciennes_essai
