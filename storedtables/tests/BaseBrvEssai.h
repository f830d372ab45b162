#pragma once
// What the stored-table tests share: the school base of tables, its net base over a real ".tlx" file, and the couple of both over a
// folder of its own. The class descriptors are defined in CatalogueBrv_test.cpp.

#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "queries/schema/BaseXiBrv.h"
#include "host/InvocateurMultiple.h"
#include "storage/ContexteSerialisationNetBase.h"
#include "storage/FichierParametresBrv.h"
#include "storedtables/catalogue/NetBaseBrv.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/remaining/TableBrv_InformationBase.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <unistd.h>
#include <string>
#include <vector>

// The product's school base, with direct reach to the blocks and tables that have a stored form.
class TBaseXiBrvEssai : public TBaseXiTlx {
    TLX_CLASS(TBaseXiBrvEssai, TBaseXiTlx)
public:
    TBaseXiBrvEssai() : TBaseXiTlx(0) {}

    void CreerParametres() override {
        TBaseXiTlx::CreerParametres();
        AbsenceEleve = ParametresAbsenceEleve();
        Grille = ParametresGrille();
        Annee = ParametresAnnee();
        Configuration = ParametresConfiguration();
        Identite = ParametresIdentite();
        Contact = ParametresContact();
        Libelle = ParametresLibelle();
        Previsionnel = ParametresPrevisionnel();
        Ressources = ParametresRessources();
        Site = ParametresSite();
        Statistiques = ParametresStatistiques();
    }
    void CreerTables() override {
        TBaseXiTlx::CreerTables();
        FichiersExternes = XiFichierExterne();
        Entetes = XiEntete();
        Informations = XiInformationBase();
    }
    std::vector<TParametresBrv*> Blocs() const {
        return {AbsenceEleve, Grille,       Annee,      Configuration, Identite,    Contact,
                Libelle,      Previsionnel, Ressources, Site,          Statistiques};
    }

    TParametresAbsenceEleve* AbsenceEleve = nullptr;
    TParametresGrille* Grille = nullptr;
    TParametresAnnee* Annee = nullptr;
    TParametresConfiguration* Configuration = nullptr;
    TParametresIdentite* Identite = nullptr;
    TParametresContact* Contact = nullptr;
    TParametresLibelle* Libelle = nullptr;
    TParametresPrevisionnel* Previsionnel = nullptr;
    TParametresRessources* Ressources = nullptr;
    TParametresSite* Site = nullptr;
    TParametresStatistiques* Statistiques = nullptr;
    TXiFichierExterne* FichiersExternes = nullptr;
    TXiEntete* Entetes = nullptr;
    TXiInformationBase* Informations = nullptr;
};

class TPersonnalisationBrvEssai : public TObjetInterfacable, public virtual IPersonnalisationNetBase {
    TLX_CLASS(TPersonnalisationBrvEssai, TObjetInterfacable)
    TLX_INTERFACES(IPersonnalisationNetBase)
public:
    TPersonnalisationBrvEssai() : TObjetInterfacable(false) {}

    void GetContexteSerialisation(TNetBase* ANetBase, ComPtr<IContexteSerialisation>& AContexte) override {
        AContexte = ComPtr<IContexteSerialisation>(new TContexteSerialisationNetBase(ANetBase));
    }
    void CreerFichier(TNetBase* ANetBase, ComPtr<IFichierNetBase>& AFichier) override {
        AFichier = ComPtr<IFichierNetBase>(new TNetFichierParametresTlx(ANetBase));
    }
    void GetModesOuverture(TNetBase*, TModesOuvertureFichier& AModes) override { AModes = {2}; }
    void CreerControleurModifications(TGestionnaireInvocateursMultiples*, TNetBase*, IControleBase*,
                                      ComPtr<IControleurModifications>& AControleur) override {
        AControleur = nullptr;
    }
    void GetPatcheurs(TNetBase*, std::vector<ComPtr<IListePatcheursNetBase>>& APatcheurs) override {
        APatcheurs.clear();
    }
    void GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) override {
        AListe = TListeNetFormatterClass::Creer<TListeNetFormatterClassBrv>();
    }
    TVerificateurBase* CreerVerificateur(TBaseXi*) override { return nullptr; }
    void ApresLecture(TNetBase*) override {}
    void ApresCreation(TNetBase*) override {}
    void ApresVidage(TNetBase*) override {}
    void ApresFermeture(TNetBase*) override {}
    void ApresOuverture(TNetBase*) override {}
    void CompleterBaseXi(TNetBase*, TBaseXi*) override {}
    bool RenouvelerIdentifiantSurEnregistrerSous() override { return false; }
    void ApresCorrections(TNetBase*, ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }
};

// The school base's net base for a program of version 22.0.1.11 that reads the files of the
// family's common format (and, with LireAutresProduits, those of this product and of the marks
// product).
class TNetBaseBrvEssai : public TNetBaseBrv {
    TLX_CLASS(TNetBaseBrvEssai, TNetBaseBrv)
public:
    using TNetBaseBrv::TNetBaseBrv;
    void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = TypeVersion({22, 0, 1, 11}, u"TLX"); }
    int32_t VerifierVersionLue(IListeNetFormatterClass* AClasses, int32_t ACode, ComPtr<IResultat>& AResultat,
                               TypeProduitVeltrane AProduit, const TypeVersion& AVersion,
                               TClasseNetFormatter AClasse) override {
        const int32_t reponse = TNetBase::VerifierVersionLue(AClasses, ACode, AResultat, AProduit, AVersion, AClasse);
        const bool produitLu =
            AProduit == PVQ_BRIVEL || (LireAutresProduits && (AProduit == PVQ_TLX || AProduit == PVQ_VARENTA));
        return reponse == 0 && ACode == 1 && produitLu ? 1 : reponse;
    }

    bool LireAutresProduits = false;
};

// A fresh folder, removed at the end: in memory where the system offers it (every commit
// syncs the base file), else under the temporary folder.
struct TDossierBrvEssai {
    TDossierBrvEssai() {
        std::error_code erreur;
        const std::filesystem::path memoire = "/dev/shm";
        const std::filesystem::path racine = std::filesystem::is_directory(memoire, erreur) && ::access("/dev/shm", W_OK) == 0
                                                 ? memoire
                                                 : std::filesystem::temp_directory_path();
        std::string modele = (racine / "tlx-storedtables-XXXXXX").string();
        Chemin = ::mkdtemp(modele.data());
    }
    ~TDossierBrvEssai() {
        std::error_code erreur;
        std::filesystem::remove_all(Chemin, erreur);
    }
    String Nom(const std::string& AFichier) const { return FromUtf8(Chemin + "/" + AFichier); }
    std::string Chemin;
};

// A school base of tables and its net base.
struct TCoupleBrvEssai {
    TCoupleBrvEssai()
        : BaseXi(TBaseXi::Creer<TBaseXiBrvEssai>()),
          Net(TNetBase::Creer<TNetBaseBrvEssai>(0, &Invocateurs, &Personnalisation, TypeModesNetBase{}, BaseXi.get())) {}
    ~TCoupleBrvEssai() {
        if (Net) Net->Fermer(false);
        Net.reset();
    }

    // A new base of the program's version, in a new file.
    void Creer(const String& ANom) {
        Net->InitialiserBaseVide({}, false);
        Net->CreerFichier(ANom, {2}, nullptr);
        Activer();
    }
    ComPtr<IResultat> Lire(const String& ANom) {
        ComPtr<IResultat> resultat;
        Net->LireBase(ANom, {2}, nullptr, resultat);
        Activer();
        return resultat;
    }
    void Enregistrer() {
        ComPtr<IResultat> resultat;
        Net->Enregistrer(nullptr, resultat);
    }
    void Activer() {
        Net->SetJournalActif(true);
        Net->SetCommandesActives(true);
    }
    // ANombre entries added to the base's log, each with the next ident: one entry, the log's
    // default one at first, as ARemplir(i, entry) leaves it from one call to the next. The log's
    // ident counter then stands at the last.
    template <class F>
    void AjouterAuJournal(uint32_t ANombre, F ARemplir) {
        TXiInformationBase& table = *BaseXi->Informations;
        TypeInformationBase ligne;
        table.RemplirArticleDefaut(ligne);
        uint32_t ident = table.CompteurIdent();
        for (uint32_t i = 0; i < ANombre; ++i) {
            ligne.Ident = ++ident;
            ARemplir(i, ligne);
            table.CreerArticleSansControle(ligne);
        }
        table.SetCompteurIdent(ident);
    }

    TPersonnalisationBrvEssai Personnalisation;
    TGestionnaireInvocateursMultiples Invocateurs;
    std::unique_ptr<TBaseXiBrvEssai> BaseXi;
    std::unique_ptr<TNetBaseBrvEssai> Net;
};

// The DATA sections of the stored tables built so far, in the catalogue's order.
inline constexpr const char16_t* cSectionsTablesEssai[] = {
    u"ACTEMEDICAL",
    u"ACTEURDOSSIER", u"AHE", u"ALTERNANCE", u"ANNEEPRECEDENTE", u"AUTHENTIFIANT", u"AUTORISATIONPERSONNEL", u"AUTORISATIONPROFESSEUR", u"AVISCHEFDETABLISSEMENT", u"AVISORIENTATION", u"CALENDRIER", u"CATEGORIECAHIERDETEXTE", u"CIVILITE", u"COMMENTAIREORIENTATION", u"COMPAGNIEASSURANCE", u"CONTENUDECOURS", u"CONTRAINTESCLASSE", u"CONTRAINTESPROFESSEUR", u"CONTRAT", u"CONTROLEDEMIPENSION", u"COPIEGROUPEUTILISATEUR", u"COPIEUTILISATEUR",
    u"DEPARTEMENT",
    u"DISCIPLINEGEP", u"DISCIPLINE", u"DOMAINEPROFESSIONNEL", u"DOSSIERMEDICAL",
    u"ELEVEHISTORIQUE", u"ENTETE", u"BULLETIN", u"ETIQUETTECOURS", u"EXAMENSCOLAIRE", u"FAMILLE",
    u"FICHIEREXTERNE", u"DOCJOINTETABLISSEMENT", u"FILIERE", u"FONCTIONENTREPRISE", u"FONCTIONPERSONNEL", u"FONCTIONPROF", u"GENREETABLISSEMENT", u"GRADE",
    u"INFOMEDICALE",
    u"INFORMATIONBASE", u"INTERNETALIMENT", u"INTERNETCATEGORIE", u"INTERNETENUMERE", u"INTERNETLISTEREPONSE", u"INTERNETREPAS", u"INTERNETRELATIONREPASALIMENT", u"JOURFERIE", u"LIBELLECOURS", u"LIENPARENTE", u"LIEUDOSSIER", u"LV1", u"MAILTYPE", u"MAQUETTERELEVE", u"MEDIA", u"MEFSTAT4GEP", u"MEFGEP", u"MENTION", u"METIER", u"MODALITEAFFECTATION", u"MODALITEGEP", u"MODALITE", u"MODALITESERVICE", u"MODELEORIENTATION", u"MOTIFABSENCERESSOURCE", u"MOTIFDESORTIE", u"MUTUELLE", u"NATURE", u"NATURESUPPORT", u"NIVEAU", u"CLASSEHISTORIQUE", u"CLASSEPREV", u"MEF", u"NIVEAUDACQUISITION", u"OBJETDOSSIER", u"OBSERVATION", u"OPTION", u"ORIENTATION", u"PALIER", u"PAYS", u"PERIODECALENDRIER", u"PERIODENOTATION", u"PERSONNELHISTORIQUE", u"PILIERDECOMPETENCE", u"ELEMENTPILIERDECOMPETENCE", u"COMPETENCE", u"METAMATIERE", u"MATIERE", u"ALIGNEMENTPREVISIONNEL", u"ALIGNEMENTMATIEREPREVISIONNEL", u"PONDERATION", u"PERIODEPERSONNALISEE", u"PROFESSEURHISTORIQUE", u"PROFESSION", u"PROGRESSION", u"DOSSIERPROGRESSION", u"RELATIONDOSSIERPROGRESSION", u"PROVENANCE", u"PUBLICATIONSURINTERNET", u"RAISONNONCOTISATIONMUTUELLE", u"RAPPORTDIMPORT", u"REGIMEELEVE", u"REGIMESORTIE", u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", u"RELATIONCLASSEPREVMEF", u"RELATIONDOSSIERINFOMEDICAL", u"RELATIONEXAMENSCOLAIREMETAMATIERE", u"RELATIONITEMNIVEAU", u"RELATIONMATIEREMEF", u"RELATIONRELATIONSMATIEREMEF", u"RELATIONNIVEAUMETAMATIERE", u"RELATIONNIVEAUPERIODENOTATION", u"RELATIONORIENTATIONNIVEAU", u"RELATIONPALIERPILIERDECOMPETENCE", u"RELATIONSOUSITEMNIVEAU", u"SECTEURDACTIVITE", u"SEQUENCE", u"SEQUENCEABSENCE", u"SEQUENCEGRILLE", u"SERVICEPREVISIONNEL", u"RELATIONSERVICESPREVISIONNELS", u"COURSPREVISIONNEL", u"RELATIONSERVICEPREVISIONNELMATIEREMEF", u"SESSIONCONSEIL", u"HORAIRESESSION", u"SESSIONRENCONTRE", u"SIGNATURE", u"SITE", u"COURS", u"RELATIONCOURS", u"COURSGENANTSESSION", u"SALLE", u"RELATIONSALLES", u"SITUATION", u"RELATIONPROFESSIONSITUATION", u"SOURCEIMPORTAUTO", u"SOUSFAMILLE", u"SOUSITEM", u"SOUSMATIERE", u"SPECIALITE", u"RELATIONSPECIALITEOPTION", u"STATSPAGEINTERNET", u"STATUT", u"STATUTELEVE", u"STRUCTURECLASSEPREV", u"RELATIONSTRUCTURESERVICECLASSEPREV", u"STRUCTUREPRV", u"RELATIONDISCIPLINESTRUCTUREPRV", u"RELATIONSTRUCTUREMATIEREMEF", u"SUJETDESTAGE", u"SURMATIERE", u"SYMPTOMEMEDICAL", u"TRAJETSITE", u"TRAVAILAFAIRE", u"RELATIONDOSSIERPROGRESSIONELEMENT", u"TYPEDESTAGE", u"SESSIONDESTAGE", u"DATESSESSION", u"SESSIONDESTAGEHISTORIQUE", u"VILLE", u"COORDONNEES", u"INSPECTEURPEDAGOGIQUE", u"PERSONNEL", u"PROFESSEUR", u"BASESPROFESSEURS", u"DOCUMENTJOINT", u"EVALUATIONHISTORIQUE", u"FAMILLEGENERIQUE", u"APPRECIATIONGENERIQUE", u"INTERNETEVENEMENT", u"INTERNETINFOSDIVERSES", u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT", u"MODELETRAVAILAFAIRE", u"POLEDISCIPLINAIRE", u"PRECISIONDROIT", u"PROFESSEURPREVISIONNEL", u"RELATIONPROFESSEURPREVISIONNEL", u"QUESTIONNAIRE", u"RELATIONDOCUMENTJOINTTAF", u"RELATIONINSPECTEURDISCIPLINE", u"RELATIONOBSERVATIONPROFESSEUR", u"RELATIONPROFAHE", u"RELATIONPROFMATIERE", u"RELATIONPROFMETAMATIERE", u"RELATIONPROFNIVEAU", u"RELATIONPROFPOLEDISCIPLINAIRE", u"RELATIONPROFSINCOMPATIBLES", u"RELATIONPROGRESSIONPROFESSEUR", u"RELATIONREMPLACANTMATIERE", u"RELATIONSESSIONRENCONTREPROFSALLE", u"REPORTPUNITION", u"RESPONSABLE", u"SIEGESOCIAL", u"ENTREPRISE", u"MAITREDESTAGE", u"OFFREDESTAGE", u"RELATIONENTREPRISEMETIER", u"SIMULATION", u"STRUCTUREACCUEIL", u"ZONE", u"ETABLISSEMENT", u"ETABLISSEMENTBASE", u"GROUPEGEP", u"MATIEREGEP", u"PROFESSEURGEP", u"DIVISIONGEP", u"CLASSE", u"CONTRAINTEMATIERECLASSE", u"ELEVEGEP", u"ELEVE", u"CONVOCATIONVIESCOLAIRE", u"DISPENSE", u"DOSSIER", u"HISTORIQUE", u"HORSEQUIPEPEDAGOGIQUERESTREINTE", u"INDISPONIBILITEPARTICIPANTCONSEIL", u"INTERNETREPONSEQUEST", u"JEUCOEFFICIENT", u"COEFFICIENTGENERAL", u"LETTRETYPE", u"LETTREENVOYEE", u"NOTEEXAMEN", u"ORIENTATIONELEVE", u"PARTITION", u"PARTIEDECLASSE", u"ABSENCERESSOURCE", u"GROUPE", u"CORRESPONDANCE", u"INTERNETRELATIONACTUALITEPUBLIC", u"INTERNETRELATIONEVENEMENTPUBLIC", u"MODIFICATIONRESSOURCE", u"PASSAGEINFIRMERIE", u"PREFSOPTIM", u"PRIORITERESSOURCEGROUPEDESALLES", u"PUBLICATION", u"RELATIONABSENCERESSOURCEPROF", u"RELATIONACTEMEDICALPASSAGEINFIRMERIE", u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", u"RELATIONCLASSEMATIERE", u"RELATIONCLASSEMEF", u"RELATIONCLASSEPILIERDECOMPETENCE", u"RELATIONCLASSESESSIONRENCONTRE", u"RELATIONCLASSESIMULATION", u"RELATIONDIVISIONMEFGEP", u"RELATIONELEVEJEUCOEFFICIENT", u"RELATIONELEVERESPONSABLE", u"RELATIONETABLISSEMENTLV1", u"RELATIONFAMILLE", u"RELATIONGROUPECOMPOSANTE", u"RELATIONCOURSRESSOURCE", u"ANNULATIONCOURS", u"CAHIERDETEXTE", u"CONSEILDECLASSE", u"CONVOCATIONCONSEIL", u"DISPONIBILITE", u"INDISPONIBILITECONSEIL", u"DEMANDEREMPLACEMENT", u"MEMOCOURS", u"RELATIONCAHIERDETEXTEELEMENT", u"RELATIONCOURSETIQUETTE", u"RELATIONCOURSSUBSTITUT", u"RELATIONGROUPEDIVISIONGEP", u"RELATIONGROUPEELEVEGEP", u"RELATIONITEMNIVEAUPERSONNEL", u"RELATIONITEMNIVEAUPROFESSEUR", u"RELATIONMATIEREELEVE", u"RELATIONMATIEREELEVEGEP", u"RELATIONMATIEREMATIEREGEP", u"RELATIONMATIEREMEFGEP", u"RELATIONMETAMATIEREELEVE", u"RELATIONOPTIONETABLISSEMENT", u"RELATIONORIENTATIONETABLISSEMENT", u"RELATIONPARTIESDECLASSE", u"RELATIONPERIODENOTATIONCLASSE", u"RELATIONPERIODENOTATIONELEVE", u"RELATIONPERSONNELRESSOURCE", u"RELATIONPROFESSEURETABLISSEMENTVS", u"RELATIONPROFESSEURPROFESSEURGEP", u"RELATIONQUESTIONNAIREREPONDANT", u"RELATIONRESSOURCEELEVE", u"RELATIONSESSIONDESTAGERESSOURCE", u"RELATIONSOUSITEMNIVEAUPERSONNEL", u"RELATIONSOUSITEMNIVEAUPROFESSEUR", u"RELATIONSPECIALITEETABLISSEMENT", u"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE", u"RELATIONTRAVAILAFAIREELEVE", u"RENCONTRE", u"DISPONIBILITERENCONTRE", u"RELATIONRENCONTREMATIERE", u"RELATIONRENCONTRERESPONSABLE", u"SAISIEPRECISION", u"SERVICE", u"APPRECIATION", u"APPRECIATIONANNUELLE", u"DEVOIR", u"EVALUATION", u"RELATIONDEVOIRSERVICE", u"NOTEDELEVE", u"MASQUENOTE", u"RELATIONELEVEPILIERDECOMPETENCE", u"INFOSBREVETELEVE", u"RELATIONELEVECOMPETENCE", u"RELATIONELEVEELEMENTPILIER", u"RELATIONELEVESOUSITEM", u"RELATIONEVALUATIONSOUSITEM", u"RELATIONEVALUATIONELEVE", u"RELATIONPERIODENOTATIONSERVICE", u"ECTSELEVE", u"RELATIONELEVESERVICE", u"RELATIONQUESTIONNAIREEXPLOITANT", u"SERVICEGEP", u"RELATIONCOURSSERVICEGEP", u"SMSTYPE", u"ABSENCEREPAS",
    u"COMMUNICATION",
    u"MOTIFABSENCEELEVE", u"ABSENCEELEVE", u"ABSENCEINTERNAT",
    u"MOTIFRETARD", u"ABSENCEFORMATGEP", u"NATUREPUNITION", u"NATURESANCTION", u"PUNITION", u"OBSERVATIONPROFESSEURELEVE",
    u"PROGRAMMATIONPUNITION", u"RETARD", u"CONVOCATIONVIESCOLAIREEVENEMENT", u"SANCTION", u"ELEMENTDOSSIER",
    u"RELATIONSANCTIONSANCTIONSPRECEDENTES", u"SMSENVOYE", u"STAGE", u"DATESSTAGE", u"RELATIONSTAGEMAITREDESTAGE", u"RELATIONSTAGEPERIODENOTATION", u"RELATIONSTAGEPROFESSEUR", u"STATSUTILISATEURINTERNET", u"SUIVIABSENCERETARD", u"SUIVISTAGE",
    u"VIOLATION",
    u"RELATIONVIOLATIONCOURS", u"VISACAHIERDETEXTE"};

// The sections of a saved base without journal: the parameters, the tables but those left out,
// the notifications.
inline std::vector<String> SectionsBaseEssai(std::initializer_list<const char16_t*> ASans = {}) {
    std::vector<String> noms{u"PARAMETRES", u"PARAMBASE"};
    for (const char16_t* table : cSectionsTablesEssai)
        if (std::none_of(ASans.begin(), ASans.end(), [&](const char16_t* s) { return String(s) == table; }))
            noms.push_back(table);
    noms.push_back(u"NOTIFICATIONS");
    return noms;
}
