#pragma once
// The display queries of school life, marks, assessments, internships, courses and textbooks
// that answer nothing themselves in this server: each keeps, in its constructor's order, the
// tables, settings blocks and query objects it receives (Recus), and the base keeps it so that
// the display queries built after it can receive it.

#include "queries/frame/CadreRequetes.h"

#include <tuple>

class TParametresAbsenceEleve;
class TParametresAnnee;
class TParametresBrevet;
class TParametresGrille;
class TParametresLibelle;
class TRequetesAbsenceEleve;
class TRequetesAbsenceRepas;
class TRequetesAbsenceRessource;
class TRequetesDispense;
class TRequetesDossierMedicalEleve;
class TRequetesElementDossier;
class TRequetesEleve;
class TRequetesMessage;
class TRequetesPassageInfirmerie;
class TRequetesPlaces;
class TRequetesPunition;
class TRequetesRegimeEleve;
class TRequetesRetard;
class TRequetesSanction;
class TRequetesSessionDeStage;
class TRequetesStage;
class TRequetesVisuAbsenceEleve;
class TRequetesVisuClasse;
class TRequetesVisuCommunication;
class TRequetesVisuCompetence;
class TRequetesVisuConvocationVieScolaire;
class TRequetesVisuDispense;
class TRequetesVisuEleve;
class TRequetesVisuGroupe;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuJour;
class TRequetesVisuPersonnel;
class TRequetesVisuPersonnelHistorique;
class TRequetesVisuProfesseur;
class TRequetesVisuProfesseurHistorique;
class TRequetesVisuPunition;
class TRequetesVisuRetard;
class TRequetesVisuSanction;
class TRequetesVisuServiceNotation;
class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiAbsenceRessource;
class TXiActeMedical;
class TXiAutorisationProfesseur;
class TXiAvisChefDEtablissement;
class TXiCahierDeTexte;
class TXiCategorieCahierDeTexte;
class TXiCommunication;
class TXiCompetence;
class TXiContenuDeCours;
class TXiConvocationVieScolaire;
class TXiConvocationVieScolaireEvenement;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiDatesStage;
class TXiDispense;
class TXiDocumentJoint;
class TXiDossierMedical;
class TXiDossierProgression;
class TXiElementDossier;
class TXiElementPilierDeCompetence;
class TXiEleve;
class TXiEntreprise;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiFonctionEntreprise;
class TXiFonctionPersonnel;
class TXiInfoMedicale;
class TXiInfosBrevetEleve;
class TXiLettreEnvoyee;
class TXiLieuDossier;
class TXiMaitreDeStage;
class TXiMatiere;
class TXiMedia;
class TXiModeleTravailAFaire;
class TXiNaturePunition;
class TXiNatureSanction;
class TXiNiveau;
class TXiNiveauDAcquisition;
class TXiObjetDossier;
class TXiObservation;
class TXiObservationProfesseurEleve;
class TXiPalier;
class TXiPassageInfirmerie;
class TXiPeriodeNotation;
class TXiPersonnel;
class TXiPilierDeCompetence;
class TXiPrecisionDroit;
class TXiProfesseur;
class TXiProgrammationPunition;
class TXiProgression;
class TXiPunition;
class TXiRelationActeMedicalPassageInfirmerie;
class TXiRelationCahierDeTexteElement;
class TXiRelationClassePilierDeCompetence;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEvaluationEleve;
class TXiRelationPalierPilierDeCompetence;
class TXiRelationStageMaitreDeStage;
class TXiRelationStagePeriodeNotation;
class TXiRelationStageProfesseur;
class TXiRelationSymptomeMedicalPassageInfirmerie;
class TXiRetard;
class TXiSanction;
class TXiService;
class TXiSessionDeStage;
class TXiSessionDeStageHistorique;
class TXiSousItem;
class TXiStage;
class TXiStructureAccueil;
class TXiSuiviStage;
class TXiSymptomeMedical;
class TXiTravailAFaire;
class TXiTypeDeStage;
class TXiVisaCahierDeTexte;

class TRequetesVisuAbsenceEleve : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuAbsenceEleve, TRequetesVisu)
public:
    using TRecus =
        std::tuple<TParametresAbsenceEleve*, TParametresAnnee*, TParametresGrille*, TRequetesAbsenceEleve*,
                   TXiAbsenceEleve*, TXiMatiere*, TRequetesPlaces*, TParametresLibelle*, TXiElementDossier*>;
    explicit TRequetesVisuAbsenceEleve(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuAbsenceInternat : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuAbsenceInternat, TRequetesVisu)
public:
    using TRecus = std::tuple<TXiAbsenceInternat*, TRequetesPlaces*>;
    explicit TRequetesVisuAbsenceInternat(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuAbsenceRepas : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuAbsenceRepas, TRequetesVisu)
public:
    using TRecus = std::tuple<TXiAbsenceRepas*, TRequetesAbsenceRepas*, TRequetesPlaces*>;
    explicit TRequetesVisuAbsenceRepas(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuAbsenceRessource : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuAbsenceRessource, TRequetesVisu)
public:
    using TRecus =
        std::tuple<TParametresGrille*, TParametresLibelle*, TXiAbsenceRessource*, TRequetesAbsenceRessource*>;
    explicit TRequetesVisuAbsenceRessource(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuCours : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuCours, TRequetesVisu)
public:
    using TRecus = std::tuple<TParametresLibelle*, TParametresGrille*, TXiCours*>;
    explicit TRequetesVisuCours(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuDossierMedicalEleve : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuDossierMedicalEleve, TRequetesVisu)
public:
    using TRecus = std::tuple<TXiEleve*, TXiDossierMedical*, TXiInfoMedicale*, TRequetesDossierMedicalEleve*>;
    explicit TRequetesVisuDossierMedicalEleve(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuCahierDeTexte : public TRequetesXi {
    TLX_CLASS(TRequetesVisuCahierDeTexte, TRequetesXi)
public:
    using TRecus =
        std::tuple<TXiCahierDeTexte*, TXiCategorieCahierDeTexte*, TXiContenuDeCours*, TXiTravailAFaire*,
                   TXiModeleTravailAFaire*, TXiRelationCahierDeTexteElement*, TXiVisaCahierDeTexte*,
                   TXiDocumentJoint*, TXiProgression*, TXiDossierProgression*, TXiCours*, TXiPersonnel*,
                   TRequetesPlaces*, TRequetesVisuPersonnel*, TRequetesVisuInspecteurPedagogique*>;
    explicit TRequetesVisuCahierDeTexte(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuCommunication : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuCommunication, TRequetesVisu)
public:
    using TRecus = std::tuple<TRequetesMessage*, TRequetesVisuPersonnel*, TXiCommunication*,
                              TXiLettreEnvoyee*, TXiMedia*>;
    explicit TRequetesVisuCommunication(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuPlaces : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuPlaces, TRequetesVisu)
public:
    using TRecus = std::tuple<TRequetesPlaces*, TRequetesVisuJour*, TParametresLibelle*, TParametresGrille*>;
    explicit TRequetesVisuPlaces(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuPrecisionDroit : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuPrecisionDroit, TRequetesVisu)
public:
    using TRecus = std::tuple<TXiPrecisionDroit*, TXiCopieUtilisateur*, TXiCopieGroupeUtilisateur*,
                              TXiProfesseur*, TXiAutorisationProfesseur*, TRequetesVisuProfesseur*>;
    explicit TRequetesVisuPrecisionDroit(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuPunition : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuPunition, TRequetesVisu)
public:
    using TRecus =
        std::tuple<TParametresLibelle*, TParametresGrille*, TRequetesPunition*, TRequetesVisuPersonnel*,
                   TRequetesVisuProfesseur*, TXiFonctionPersonnel*, TXiLieuDossier*, TXiNaturePunition*,
                   TXiProgrammationPunition*, TXiPunition*, TXiMatiere*, TRequetesPlaces*>;
    explicit TRequetesVisuPunition(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuRetard : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuRetard, TRequetesVisu)
public:
    using TRecus =
        std::tuple<TParametresAnnee*, TParametresGrille*, TXiRetard*, TXiMatiere*, TRequetesRetard*>;
    explicit TRequetesVisuRetard(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuSanction : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuSanction, TRequetesVisu)
public:
    using TRecus = std::tuple<TRequetesVisuPersonnel*, TXiNatureSanction*, TXiSanction*, TXiStructureAccueil*,
                              TRequetesSanction*, TRequetesRegimeEleve*, TRequetesVisuProfesseur*>;
    explicit TRequetesVisuSanction(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuCompetence : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuCompetence, TRequetesVisu)
public:
    using TRecus =
        std::tuple<TParametresBrevet*, TXiNiveauDAcquisition*, TXiPalier*, TXiPilierDeCompetence*,
                   TXiRelationPalierPilierDeCompetence*, TXiElementPilierDeCompetence*, TXiCompetence*,
                   TXiSousItem*, TXiRelationClassePilierDeCompetence*, TXiRelationElevePilierDeCompetence*,
                   TXiRelationEleveElementPilier*, TXiRelationEleveCompetence*, TXiEleve*,
                   TXiInfosBrevetEleve*, TRequetesEleve*, TRequetesVisuServiceNotation*>;
    explicit TRequetesVisuCompetence(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuEvaluation : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuEvaluation, TRequetesVisu)
public:
    using TRecus =
        std::tuple<TXiNiveauDAcquisition*, TXiEvaluation*, TXiEvaluationHistorique*,
                   TXiRelationEvaluationEleve*, TXiService*, TXiProfesseur*, TXiMatiere*,
                   TRequetesVisuProfesseur*, TRequetesVisuProfesseurHistorique*, TRequetesVisuPersonnel*,
                   TRequetesVisuPersonnelHistorique*, TRequetesVisuCompetence*, TRequetesVisuClasse*,
                   TRequetesVisuGroupe*, TXiNiveau*>;
    explicit TRequetesVisuEvaluation(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuInfosBrevetEleve : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuInfosBrevetEleve, TRequetesVisu)
public:
    using TRecus =
        std::tuple<TXiInfosBrevetEleve*, TXiAvisChefDEtablissement*, TRequetesVisuServiceNotation*>;
    explicit TRequetesVisuInfosBrevetEleve(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuStage : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuStage, TRequetesVisu)
public:
    using TRecus =
        std::tuple<TRequetesStage*, TXiEntreprise*, TXiFonctionEntreprise*, TXiMaitreDeStage*,
                   TXiSessionDeStage*, TXiStage*, TXiSuiviStage*, TXiObjetDossier*, TXiLieuDossier*,
                   TXiTypeDeStage*, TXiRelationStageMaitreDeStage*, TXiRelationStageProfesseur*,
                   TRequetesMessage*, TRequetesSessionDeStage*, TRequetesVisuProfesseur*, TParametresAnnee*,
                   TRequetesVisuPersonnel*, TXiSessionDeStageHistorique*, TXiPeriodeNotation*,
                   TXiRelationStagePeriodeNotation*, TXiDatesStage*>;
    explicit TRequetesVisuStage(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuConvocationVieScolaire : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuConvocationVieScolaire, TRequetesVisu)
public:
    using TRecus = std::tuple<TParametresLibelle*, TXiConvocationVieScolaire*,
                              TXiConvocationVieScolaireEvenement*, TXiObjetDossier*, TXiObservation*,
                              TXiObservationProfesseurEleve*, TRequetesVisuEleve*, TRequetesVisuRetard*,
                              TRequetesVisuPunition*, TRequetesVisuPersonnel*, TRequetesVisuAbsenceEleve*>;
    explicit TRequetesVisuConvocationVieScolaire(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuDispense : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuDispense, TRequetesVisu)
public:
    using TRecus = std::tuple<TXiDispense*, TXiMatiere*, TRequetesDispense*, TRequetesEleve*,
                              TRequetesVisuClasse*, TRequetesVisuEleve*>;
    explicit TRequetesVisuDispense(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuElementDossier : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuElementDossier, TRequetesVisu)
public:
    using TRecus =
        std::tuple<TRequetesVisuAbsenceEleve*, TRequetesVisuCommunication*,
                   TRequetesVisuConvocationVieScolaire*, TRequetesVisuPunition*, TRequetesVisuRetard*,
                   TRequetesVisuSanction*, TRequetesVisuDispense*, TRequetesElementDossier*,
                   TXiCommunication*, TXiDispense*, TXiElementDossier*, TXiPunition*>;
    explicit TRequetesVisuElementDossier(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};

class TRequetesVisuPassageInfirmerie : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuPassageInfirmerie, TRequetesVisu)
public:
    using TRecus =
        std::tuple<TXiPassageInfirmerie*, TXiActeMedical*, TXiSymptomeMedical*,
                   TXiRelationActeMedicalPassageInfirmerie*, TXiRelationSymptomeMedicalPassageInfirmerie*,
                   TXiMatiere*, TRequetesVisuEleve*, TRequetesPassageInfirmerie*, TParametresLibelle*>;
    explicit TRequetesVisuPassageInfirmerie(const TRecus& ARecus) : FRecus(ARecus) {}
    const TRecus& Recus() const { return FRecus; }

private:
    TRecus FRecus;
};
