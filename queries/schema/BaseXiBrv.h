#pragma once
// The school base of the product family: a base of tables whose creation steps build, in the
// fixed orders of the schema's lists (SchemaBrv.h), its settings blocks, its tables, its
// genre associations, its query objects and its display-query objects. Each object is owned
// by the base's lists and also reached directly through its accessor (null while its class is
// not built). TBaseXiTlx is this product's base.
//
//     std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
//     base->XiEntete()->...;  base->ParametresGrille()->...;
//
// Emptying the base (ApresVidage) puts every settings block back to its defaults, on the
// default grid of a new base.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/xi/BaseXi.h"
#include "queries/schema/SchemaBrv.h"

class TParametresAbsenceEleve;
class TParametresAnnee;
class TParametresBrevet;
class TParametresCalculateur;
class TParametresConfiguration;
class TParametresContact;
class TParametresDEP;
class TParametresExportNotanet;
class TParametresGEP;
class TParametresGrille;
class TParametresIdentite;
class TParametresImpression;
class TParametresKelvora;
class TParametresLibelle;
class TParametresMonoposte;
class TParametresNotation;
class TParametresPrevisionnel;
class TParametresPropriete;
class TParametresRessources;
class TParametresSite;
class TParametresStatistiques;
class TParametresTachesAuto;
class TRequetesInspecteur;
class TRequetesSalle;
class TRequetesSite;
class TRequetesStatsUtilisateurInternet;
class TRequetesSuppressionArticleKelvora;
class TXiAlternance;
class TXiAuthentifiant;
class TXiAutorisationPersonnel;
class TXiAutorisationProfesseur;
class TXiCalendrier;
class TXiCivilite;
class TXiClasse;
class TXiCompagnieAssurance;
class TXiContraintesClasse;
class TXiContraintesProfesseur;
class TXiContrat;
class TXiCoordonnees;
class TXiCoordonneesMemoire;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiDepartement;
class TXiDiscipline;
class TXiDisciplineGEP;
class TXiDivisionGEP;
class TXiEleveGEP;
class TXiEntete;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiEtiquetteCours;
class TXiExamenScolaire;
class TXiFichierExterne;
class TXiFiliere;
class TXiFonctionProf;
class TXiGenreEtablissement;
class TXiGrade;
class TXiGroupeGEP;
class TXiInformationBase;
class TXiInspecteurPedagogique;
class TXiLibelleCours;
class TXiLienParente;
class TXiMEF;
class TXiMEFGEP;
class TXiMEFStat4GEP;
class TXiMatiere;
class TXiMatiereGEP;
class TXiMetaMatiere;
class TXiModalite;
class TXiModaliteAffectation;
class TXiModaliteGEP;
class TXiModaliteService;
class TXiMotifDeSortie;
class TXiMutuelle;
class TXiNatureSupport;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiPartition;
class TXiPays;
class TXiPeriodeCalendrier;
class TXiPilierDeCompetence;
class TXiPonderation;
class TXiPrecisionDroit;
class TXiProfesseur;
class TXiProfesseurGEP;
class TXiProfession;
class TXiProvenance;
class TXiRaisonNonCotisationMutuelle;
class TXiRapportDImport;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiRelationGroupeDivisionGEP;
class TXiRelationGroupeEleveGEP;
class TXiRelationInspecteurDiscipline;
class TXiRelationPartiesDeClasse;
class TXiRelationSalles;
class TXiResponsableGEP;
class TXiSalle;
class TXiSite;
class TXiSituation;
class TXiSousMatiere;
class TXiStatsUtilisateurInternet;
class TXiStatut;
class TXiStatutEleve;
class TXiSurMatiere;
class TXiVille;
class TXiZone;

class TBaseXiBrv : public TBaseXi {
    TLX_CLASS(TBaseXiBrv, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    void CreerParametres() override;
    void CreerTables() override;
    void DeclarerAssociationsGenres() override;
    void CreerRequetes() override;
    void CreerRequetesVisu() override;
    void ClassesTablesOrphelines(std::vector<TClass>& AClasses) override;
    void ApresVidage() override;

    // The table the genre association gives for the value; nil when none.
    TXiClientServeur_* GetTableRessource(TypeGenreRessource AGenre) const;
    TXiClientServeur_* GetTableArticleDispo(TypeGenreArticleDispo AGenre) const;

    // Settings blocks.
    TParametresAbsenceEleve* ParametresAbsenceEleve() const { return FParametresAbsenceEleve; }
    TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }
    TParametresBrevet* ParametresBrevet() const { return FParametresBrevet; }
    TParametresCalculateur* ParametresCalculateur() const { return FParametresCalculateur; }
    TParametresConfiguration* ParametresConfiguration() const { return FParametresConfiguration; }
    TParametresContact* ParametresContact() const { return FParametresContact; }
    TParametresDEP* ParametresDEP() const { return FParametresDEP; }
    TParametresExportNotanet* ParametresExportNotanet() const { return FParametresExportNotanet; }
    TParametresGEP* ParametresGEP() const { return FParametresGEP; }
    TParametresGrille* ParametresGrille() const { return FParametresGrille; }
    TParametresIdentite* ParametresIdentite() const { return FParametresIdentite; }
    TParametresImpression* ParametresImpression() const { return FParametresImpression; }
    TParametresKelvora* ParametresKelvora() const { return FParametresKelvora; }
    TParametresLibelle* ParametresLibelle() const { return FParametresLibelle; }
    TParametresMonoposte* ParametresMonoposte() const { return FParametresMonoposte; }
    TParametresNotation* ParametresNotation() const { return FParametresNotation; }
    TParametresPrevisionnel* ParametresPrevisionnel() const { return FParametresPrevisionnel; }
    TParametresPropriete* ParametresPropriete() const { return FParametresPropriete; }
    TParametresRessources* ParametresRessources() const { return FParametresRessources; }
    TParametresSite* ParametresSite() const { return FParametresSite; }
    TParametresStatistiques* ParametresStatistiques() const { return FParametresStatistiques; }
    TParametresTachesAuto* ParametresTachesAuto() const { return FParametresTachesAuto; }

    // Tables.
    TXiAlternance* XiAlternance() const { return FXiAlternance; }
    TXiAuthentifiant* XiAuthentifiant() const { return FXiAuthentifiant; }
    TXiAutorisationPersonnel* XiAutorisationPersonnel() const { return FXiAutorisationPersonnel; }
    TXiAutorisationProfesseur* XiAutorisationProfesseur() const { return FXiAutorisationProfesseur; }
    TXiCalendrier* XiCalendrier() const { return FXiCalendrier; }
    TXiCivilite* XiCivilite() const { return FXiCivilite; }
    TXiClasse* XiClasse() const { return FXiClasse; }
    TXiCompagnieAssurance* XiCompagnieAssurance() const { return FXiCompagnieAssurance; }
    TXiContraintesClasse* XiContraintesClasse() const { return FXiContraintesClasse; }
    TXiContraintesProfesseur* XiContraintesProfesseur() const { return FXiContraintesProfesseur; }
    TXiContrat* XiContrat() const { return FXiContrat; }
    TXiCoordonnees* XiCoordonnees() const { return FXiCoordonnees; }
    TXiCoordonneesMemoire* XiCoordonneesMemoire() const { return FXiCoordonneesMemoire; }
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur() const { return FXiCopieGroupeUtilisateur; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const { return FXiCopieUtilisateur; }
    TXiDepartement* XiDepartement() const { return FXiDepartement; }
    TXiDiscipline* XiDiscipline() const { return FXiDiscipline; }
    TXiDisciplineGEP* XiDisciplineGEP() const { return FXiDisciplineGEP; }
    TXiDivisionGEP* XiDivisionGEP() const { return FXiDivisionGEP; }
    TXiEleveGEP* XiEleveGEP() const { return FXiEleveGEP; }
    TXiEntete* XiEntete() const { return FXiEntete; }
    TXiEtablissement* XiEtablissement() const { return FXiEtablissement; }
    TXiEtablissementBase* XiEtablissementBase() const { return FXiEtablissementBase; }
    TXiEtiquetteCours* XiEtiquetteCours() const { return FXiEtiquetteCours; }
    TXiExamenScolaire* XiExamenScolaire() const { return FXiExamenScolaire; }
    TXiFichierExterne* XiFichierExterne() const { return FXiFichierExterne; }
    TXiFiliere* XiFiliere() const { return FXiFiliere; }
    TXiFonctionProf* XiFonctionProf() const { return FXiFonctionProf; }
    TXiGenreEtablissement* XiGenreEtablissement() const { return FXiGenreEtablissement; }
    TXiGrade* XiGrade() const { return FXiGrade; }
    TXiGroupeGEP* XiGroupeGEP() const { return FXiGroupeGEP; }
    TXiInformationBase* XiInformationBase() const { return FXiInformationBase; }
    TXiInspecteurPedagogique* XiInspecteurPedagogique() const { return FXiInspecteurPedagogique; }
    TXiLibelleCours* XiLibelleCours() const { return FXiLibelleCours; }
    TXiLienParente* XiLienParente() const { return FXiLienParente; }
    TXiMEF* XiMEF() const { return FXiMEF; }
    TXiMEFGEP* XiMEFGEP() const { return FXiMEFGEP; }
    TXiMEFStat4GEP* XiMEFStat4GEP() const { return FXiMEFStat4GEP; }
    TXiMatiere* XiMatiere() const { return FXiMatiere; }
    TXiMatiereGEP* XiMatiereGEP() const { return FXiMatiereGEP; }
    TXiMetaMatiere* XiMetaMatiere() const { return FXiMetaMatiere; }
    TXiModalite* XiModalite() const { return FXiModalite; }
    TXiModaliteAffectation* XiModaliteAffectation() const { return FXiModaliteAffectation; }
    TXiModaliteGEP* XiModaliteGEP() const { return FXiModaliteGEP; }
    TXiModaliteService* XiModaliteService() const { return FXiModaliteService; }
    TXiMotifDeSortie* XiMotifDeSortie() const { return FXiMotifDeSortie; }
    TXiMutuelle* XiMutuelle() const { return FXiMutuelle; }
    TXiNatureSupport* XiNatureSupport() const { return FXiNatureSupport; }
    TXiNiveau* XiNiveau() const { return FXiNiveau; }
    TXiPartieDeClasse* XiPartieDeClasse() const { return FXiPartieDeClasse; }
    TXiPartition* XiPartition() const { return FXiPartition; }
    TXiPays* XiPays() const { return FXiPays; }
    TXiPeriodeCalendrier* XiPeriodeCalendrier() const { return FXiPeriodeCalendrier; }
    TXiPilierDeCompetence* XiPilierDeCompetence() const { return FXiPilierDeCompetence; }
    TXiPonderation* XiPonderation() const { return FXiPonderation; }
    TXiPrecisionDroit* XiPrecisionDroit() const { return FXiPrecisionDroit; }
    TXiProfesseur* XiProfesseur() const { return FXiProfesseur; }
    TXiProfesseurGEP* XiProfesseurGEP() const { return FXiProfesseurGEP; }
    TXiProfession* XiProfession() const { return FXiProfession; }
    TXiProvenance* XiProvenance() const { return FXiProvenance; }
    TXiRaisonNonCotisationMutuelle* XiRaisonNonCotisationMutuelle() const { return FXiRaisonNonCotisationMutuelle; }
    TXiRapportDImport* XiRapportDImport() const { return FXiRapportDImport; }
    TXiRegimeEleve* XiRegimeEleve() const { return FXiRegimeEleve; }
    TXiRegimeSortie* XiRegimeSortie() const { return FXiRegimeSortie; }
    TXiRelationAlternancePeriodeCalendrierCalendrier* XiRelationAlternancePeriodeCalendrierCalendrier() const {
        return FXiRelationAlternancePeriodeCalendrierCalendrier;
    }
    TXiRelationGroupeDivisionGEP* XiRelationGroupeDivisionGEP() const { return FXiRelationGroupeDivisionGEP; }
    TXiRelationGroupeEleveGEP* XiRelationGroupeEleveGEP() const { return FXiRelationGroupeEleveGEP; }
    TXiRelationInspecteurDiscipline* XiRelationInspecteurDiscipline() const { return FXiRelationInspecteurDiscipline; }
    TXiRelationPartiesDeClasse* XiRelationPartiesDeClasse() const { return FXiRelationPartiesDeClasse; }
    TXiRelationSalles* XiRelationSalles() const { return FXiRelationSalles; }
    TXiResponsableGEP* XiResponsableGEP() const { return FXiResponsableGEP; }
    TXiSalle* XiSalle() const { return FXiSalle; }
    TXiSite* XiSite() const { return FXiSite; }
    TXiSituation* XiSituation() const { return FXiSituation; }
    TXiSousMatiere* XiSousMatiere() const { return FXiSousMatiere; }
    TXiStatsUtilisateurInternet* XiStatsUtilisateurInternet() const { return FXiStatsUtilisateurInternet; }
    TXiStatut* XiStatut() const { return FXiStatut; }
    TXiStatutEleve* XiStatutEleve() const { return FXiStatutEleve; }
    TXiSurMatiere* XiSurMatiere() const { return FXiSurMatiere; }
    TXiVille* XiVille() const { return FXiVille; }
    TXiZone* XiZone() const { return FXiZone; }

    // Query objects.
    TRequetesInspecteur* RequetesInspecteur() const { return FRequetesInspecteur; }
    TRequetesSalle* RequetesSalle() const { return FRequetesSalle; }
    TRequetesSite* RequetesSite() const { return FRequetesSite; }
    TRequetesStatsUtilisateurInternet* RequetesStatsUtilisateurInternet() const {
        return FRequetesStatsUtilisateurInternet;
    }
    TRequetesSuppressionArticleKelvora* RequetesSuppressionArticleKelvora() const {
        return FRequetesSuppressionArticleKelvora;
    }

protected:
    // Creates and registers the query objects of a list, in its order.
    void CreerRequetesDe(std::span<const TEntreeRequetes> AEntrees);

private:
    friend struct TCreateursBrv;

    TParametresAbsenceEleve* FParametresAbsenceEleve = nullptr;
    TParametresAnnee* FParametresAnnee = nullptr;
    TParametresBrevet* FParametresBrevet = nullptr;
    TParametresCalculateur* FParametresCalculateur = nullptr;
    TParametresConfiguration* FParametresConfiguration = nullptr;
    TParametresContact* FParametresContact = nullptr;
    TParametresDEP* FParametresDEP = nullptr;
    TParametresExportNotanet* FParametresExportNotanet = nullptr;
    TParametresGEP* FParametresGEP = nullptr;
    TParametresGrille* FParametresGrille = nullptr;
    TParametresIdentite* FParametresIdentite = nullptr;
    TParametresImpression* FParametresImpression = nullptr;
    TParametresKelvora* FParametresKelvora = nullptr;
    TParametresLibelle* FParametresLibelle = nullptr;
    TParametresMonoposte* FParametresMonoposte = nullptr;
    TParametresNotation* FParametresNotation = nullptr;
    TParametresPrevisionnel* FParametresPrevisionnel = nullptr;
    TParametresPropriete* FParametresPropriete = nullptr;
    TParametresRessources* FParametresRessources = nullptr;
    TParametresSite* FParametresSite = nullptr;
    TParametresStatistiques* FParametresStatistiques = nullptr;
    TParametresTachesAuto* FParametresTachesAuto = nullptr;

    TXiAlternance* FXiAlternance = nullptr;
    TXiAuthentifiant* FXiAuthentifiant = nullptr;
    TXiAutorisationPersonnel* FXiAutorisationPersonnel = nullptr;
    TXiAutorisationProfesseur* FXiAutorisationProfesseur = nullptr;
    TXiCalendrier* FXiCalendrier = nullptr;
    TXiCivilite* FXiCivilite = nullptr;
    TXiClasse* FXiClasse = nullptr;
    TXiCompagnieAssurance* FXiCompagnieAssurance = nullptr;
    TXiContraintesClasse* FXiContraintesClasse = nullptr;
    TXiContraintesProfesseur* FXiContraintesProfesseur = nullptr;
    TXiContrat* FXiContrat = nullptr;
    TXiCoordonnees* FXiCoordonnees = nullptr;
    TXiCoordonneesMemoire* FXiCoordonneesMemoire = nullptr;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur = nullptr;
    TXiCopieUtilisateur* FXiCopieUtilisateur = nullptr;
    TXiDepartement* FXiDepartement = nullptr;
    TXiDiscipline* FXiDiscipline = nullptr;
    TXiDisciplineGEP* FXiDisciplineGEP = nullptr;
    TXiDivisionGEP* FXiDivisionGEP = nullptr;
    TXiEleveGEP* FXiEleveGEP = nullptr;
    TXiEntete* FXiEntete = nullptr;
    TXiEtablissement* FXiEtablissement = nullptr;
    TXiEtablissementBase* FXiEtablissementBase = nullptr;
    TXiEtiquetteCours* FXiEtiquetteCours = nullptr;
    TXiExamenScolaire* FXiExamenScolaire = nullptr;
    TXiFichierExterne* FXiFichierExterne = nullptr;
    TXiFiliere* FXiFiliere = nullptr;
    TXiFonctionProf* FXiFonctionProf = nullptr;
    TXiGenreEtablissement* FXiGenreEtablissement = nullptr;
    TXiGrade* FXiGrade = nullptr;
    TXiGroupeGEP* FXiGroupeGEP = nullptr;
    TXiInformationBase* FXiInformationBase = nullptr;
    TXiInspecteurPedagogique* FXiInspecteurPedagogique = nullptr;
    TXiLibelleCours* FXiLibelleCours = nullptr;
    TXiLienParente* FXiLienParente = nullptr;
    TXiMEF* FXiMEF = nullptr;
    TXiMEFGEP* FXiMEFGEP = nullptr;
    TXiMEFStat4GEP* FXiMEFStat4GEP = nullptr;
    TXiMatiere* FXiMatiere = nullptr;
    TXiMatiereGEP* FXiMatiereGEP = nullptr;
    TXiMetaMatiere* FXiMetaMatiere = nullptr;
    TXiModalite* FXiModalite = nullptr;
    TXiModaliteAffectation* FXiModaliteAffectation = nullptr;
    TXiModaliteGEP* FXiModaliteGEP = nullptr;
    TXiModaliteService* FXiModaliteService = nullptr;
    TXiMotifDeSortie* FXiMotifDeSortie = nullptr;
    TXiMutuelle* FXiMutuelle = nullptr;
    TXiNatureSupport* FXiNatureSupport = nullptr;
    TXiNiveau* FXiNiveau = nullptr;
    TXiPartieDeClasse* FXiPartieDeClasse = nullptr;
    TXiPartition* FXiPartition = nullptr;
    TXiPays* FXiPays = nullptr;
    TXiPeriodeCalendrier* FXiPeriodeCalendrier = nullptr;
    TXiPilierDeCompetence* FXiPilierDeCompetence = nullptr;
    TXiPonderation* FXiPonderation = nullptr;
    TXiPrecisionDroit* FXiPrecisionDroit = nullptr;
    TXiProfesseur* FXiProfesseur = nullptr;
    TXiProfesseurGEP* FXiProfesseurGEP = nullptr;
    TXiProfession* FXiProfession = nullptr;
    TXiProvenance* FXiProvenance = nullptr;
    TXiRaisonNonCotisationMutuelle* FXiRaisonNonCotisationMutuelle = nullptr;
    TXiRapportDImport* FXiRapportDImport = nullptr;
    TXiRegimeEleve* FXiRegimeEleve = nullptr;
    TXiRegimeSortie* FXiRegimeSortie = nullptr;
    TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelationAlternancePeriodeCalendrierCalendrier = nullptr;
    TXiRelationGroupeDivisionGEP* FXiRelationGroupeDivisionGEP = nullptr;
    TXiRelationGroupeEleveGEP* FXiRelationGroupeEleveGEP = nullptr;
    TXiRelationInspecteurDiscipline* FXiRelationInspecteurDiscipline = nullptr;
    TXiRelationPartiesDeClasse* FXiRelationPartiesDeClasse = nullptr;
    TXiRelationSalles* FXiRelationSalles = nullptr;
    TXiResponsableGEP* FXiResponsableGEP = nullptr;
    TXiSalle* FXiSalle = nullptr;
    TXiSite* FXiSite = nullptr;
    TXiSituation* FXiSituation = nullptr;
    TXiSousMatiere* FXiSousMatiere = nullptr;
    TXiStatsUtilisateurInternet* FXiStatsUtilisateurInternet = nullptr;
    TXiStatut* FXiStatut = nullptr;
    TXiStatutEleve* FXiStatutEleve = nullptr;
    TXiSurMatiere* FXiSurMatiere = nullptr;
    TXiVille* FXiVille = nullptr;
    TXiZone* FXiZone = nullptr;

    TRequetesInspecteur* FRequetesInspecteur = nullptr;
    TRequetesSalle* FRequetesSalle = nullptr;
    TRequetesSite* FRequetesSite = nullptr;
    TRequetesStatsUtilisateurInternet* FRequetesStatsUtilisateurInternet = nullptr;
    TRequetesSuppressionArticleKelvora* FRequetesSuppressionArticleKelvora = nullptr;
};

class TBaseXiTlx : public TBaseXiBrv {
    TLX_CLASS(TBaseXiTlx, TBaseXiBrv)
public:
    using TBaseXiBrv::TBaseXiBrv;

    // The family's display-query objects, then this product's own.
    void CreerRequetesVisu() override;
};
