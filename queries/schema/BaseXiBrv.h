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
class TXiCompagnieAssurance;
class TXiContraintesProfesseur;
class TXiContrat;
class TXiCoordonnees;
class TXiCoordonneesMemoire;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiDepartement;
class TXiDiscipline;
class TXiEntete;
class TXiFichierExterne;
class TXiInformationBase;
class TXiInspecteurPedagogique;
class TXiMatiere;
class TXiMetaMatiere;
class TXiModaliteAffectation;
class TXiModaliteService;
class TXiNatureSupport;
class TXiPays;
class TXiPeriodeCalendrier;
class TXiPilierDeCompetence;
class TXiPrecisionDroit;
class TXiRapportDImport;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiRelationInspecteurDiscipline;
class TXiRelationSalles;
class TXiSalle;
class TXiSite;
class TXiSousMatiere;
class TXiStatsUtilisateurInternet;
class TXiSurMatiere;
class TXiVille;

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
    TXiCompagnieAssurance* XiCompagnieAssurance() const { return FXiCompagnieAssurance; }
    TXiContraintesProfesseur* XiContraintesProfesseur() const { return FXiContraintesProfesseur; }
    TXiContrat* XiContrat() const { return FXiContrat; }
    TXiCoordonnees* XiCoordonnees() const { return FXiCoordonnees; }
    TXiCoordonneesMemoire* XiCoordonneesMemoire() const { return FXiCoordonneesMemoire; }
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur() const { return FXiCopieGroupeUtilisateur; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const { return FXiCopieUtilisateur; }
    TXiDepartement* XiDepartement() const { return FXiDepartement; }
    TXiDiscipline* XiDiscipline() const { return FXiDiscipline; }
    TXiEntete* XiEntete() const { return FXiEntete; }
    TXiFichierExterne* XiFichierExterne() const { return FXiFichierExterne; }
    TXiInformationBase* XiInformationBase() const { return FXiInformationBase; }
    TXiInspecteurPedagogique* XiInspecteurPedagogique() const { return FXiInspecteurPedagogique; }
    TXiMatiere* XiMatiere() const { return FXiMatiere; }
    TXiMetaMatiere* XiMetaMatiere() const { return FXiMetaMatiere; }
    TXiModaliteAffectation* XiModaliteAffectation() const { return FXiModaliteAffectation; }
    TXiModaliteService* XiModaliteService() const { return FXiModaliteService; }
    TXiNatureSupport* XiNatureSupport() const { return FXiNatureSupport; }
    TXiPays* XiPays() const { return FXiPays; }
    TXiPeriodeCalendrier* XiPeriodeCalendrier() const { return FXiPeriodeCalendrier; }
    TXiPilierDeCompetence* XiPilierDeCompetence() const { return FXiPilierDeCompetence; }
    TXiPrecisionDroit* XiPrecisionDroit() const { return FXiPrecisionDroit; }
    TXiRapportDImport* XiRapportDImport() const { return FXiRapportDImport; }
    TXiRelationAlternancePeriodeCalendrierCalendrier* XiRelationAlternancePeriodeCalendrierCalendrier() const {
        return FXiRelationAlternancePeriodeCalendrierCalendrier;
    }
    TXiRelationInspecteurDiscipline* XiRelationInspecteurDiscipline() const {
        return FXiRelationInspecteurDiscipline;
    }
    TXiRelationSalles* XiRelationSalles() const { return FXiRelationSalles; }
    TXiSalle* XiSalle() const { return FXiSalle; }
    TXiSite* XiSite() const { return FXiSite; }
    TXiSousMatiere* XiSousMatiere() const { return FXiSousMatiere; }
    TXiStatsUtilisateurInternet* XiStatsUtilisateurInternet() const { return FXiStatsUtilisateurInternet; }
    TXiSurMatiere* XiSurMatiere() const { return FXiSurMatiere; }
    TXiVille* XiVille() const { return FXiVille; }

    // Query objects.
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
    TXiCompagnieAssurance* FXiCompagnieAssurance = nullptr;
    TXiContraintesProfesseur* FXiContraintesProfesseur = nullptr;
    TXiContrat* FXiContrat = nullptr;
    TXiCoordonnees* FXiCoordonnees = nullptr;
    TXiCoordonneesMemoire* FXiCoordonneesMemoire = nullptr;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur = nullptr;
    TXiCopieUtilisateur* FXiCopieUtilisateur = nullptr;
    TXiDepartement* FXiDepartement = nullptr;
    TXiDiscipline* FXiDiscipline = nullptr;
    TXiEntete* FXiEntete = nullptr;
    TXiFichierExterne* FXiFichierExterne = nullptr;
    TXiInformationBase* FXiInformationBase = nullptr;
    TXiInspecteurPedagogique* FXiInspecteurPedagogique = nullptr;
    TXiMatiere* FXiMatiere = nullptr;
    TXiMetaMatiere* FXiMetaMatiere = nullptr;
    TXiModaliteAffectation* FXiModaliteAffectation = nullptr;
    TXiModaliteService* FXiModaliteService = nullptr;
    TXiNatureSupport* FXiNatureSupport = nullptr;
    TXiPays* FXiPays = nullptr;
    TXiPeriodeCalendrier* FXiPeriodeCalendrier = nullptr;
    TXiPilierDeCompetence* FXiPilierDeCompetence = nullptr;
    TXiPrecisionDroit* FXiPrecisionDroit = nullptr;
    TXiRapportDImport* FXiRapportDImport = nullptr;
    TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelationAlternancePeriodeCalendrierCalendrier = nullptr;
    TXiRelationInspecteurDiscipline* FXiRelationInspecteurDiscipline = nullptr;
    TXiRelationSalles* FXiRelationSalles = nullptr;
    TXiSalle* FXiSalle = nullptr;
    TXiSite* FXiSite = nullptr;
    TXiSousMatiere* FXiSousMatiere = nullptr;
    TXiStatsUtilisateurInternet* FXiStatsUtilisateurInternet = nullptr;
    TXiSurMatiere* FXiSurMatiere = nullptr;
    TXiVille* FXiVille = nullptr;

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
