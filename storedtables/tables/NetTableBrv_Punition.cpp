#include "storedtables/tables/NetTableBrv_Punition.h"

#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/schoollife/TableBrv_StructureAccueil.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TNetPunition)
TLX_CLASS_IMPL(TNetPunitionAvant22_0_0)
TLX_CLASS_IMPL(TNetPunitionVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetProgrammationPunition)
TLX_CLASS_IMPL(TNetProgrammationPunitionVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetReportPunition)
TLX_CLASS_IMPL(TNetSanction)
TLX_CLASS_IMPL(TNetSanctionBrivelAvant22_0_0)
TLX_CLASS_IMPL(TNetSanctionVRTAvantBrivel)
TLX_CLASS_IMPL(TNetSanctionVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetConvocationVieScolaire)
TLX_CLASS_IMPL(TNetConvocationVieScolaireEvenement)
TLX_CLASS_IMPL(TConvertisseurPunitionVrtAvant22_0_0)

namespace {

constexpr const char16_t* SIndividuInexistantDiscipline = u"Individu inexistant";
constexpr const char16_t* SRessourceInexistanteConvocation = u"Ressource inexistante";
constexpr const char16_t* SGenreConvocationInexistant =
    u"La convocation à la Vie Scolaire est d'un genre inexistant";
constexpr const char16_t* SAgentVrtEnPersonnel = u"AgentVrtEnPersonnel";

TBaseXiBrv* BaseDiscipline(TNetXi* ANet) {
    return BaseXiBrvDe(ANet->BaseXi());
}

// Reads and writes the references of one net table against the school base's tables.
struct TypeRefs {
    TNetXi* Net;
    TBaseXiBrv* B;
    ComPtr<IResultat>& E;
    uint32_t Lire(TXiClientServeur_* T, uint32_t AIdent, bool AObligatoire) {
        return LireReference(Net, T, AIdent, AObligatoire, E);
    }
    uint32_t Ecrire(TXiClientServeur_* T, uint32_t ANumero, bool AObligatoire) {
        return EcrireReference(Net, T, ANumero, AObligatoire, E);
    }
};
#define TLX_TABLE_BASE(Acces) (R.B ? static_cast<TXiClientServeur_*>(R.B->Acces()) : nullptr)

// The person table of a sanction's or convocation's individual; nil when the genre has none.
TXiClientServeur_* TableIndividu(TBaseXiBrv* B, TypeGenreIndividu AGenre) {
    if (!B) return nullptr;
    switch (AGenre) {
    case tGI_Inspecteur:
        return B->XiInspecteurPedagogique();
    case tGI_Personnel:
        return B->XiPersonnel();
    case tGI_Professeur:
        return B->XiProfesseur();
    case tGI_ProfesseurHistorique:
        return B->XiProfesseurHistorique();
    case tGI_PersonnelHistorique:
        return B->XiPersonnelHistorique();
    default:
        return nullptr;
    }
}

// The table of a convocation event's element; nil for behaviour, which has no table.
TXiClientServeur_* TableEvenement(TBaseXiBrv* B, TypeGenreConvocationVieScolaire AGenre) {
    if (!B) return nullptr;
    switch (AGenre) {
    case CVS_Retard:
        return B->XiRetard();
    case CVS_Absence:
        return B->XiAbsenceEleve();
    case CVS_Observation:
        return B->XiObservationProfesseurEleve();
    case CVS_Punition:
        return B->XiPunition();
    default:
        return nullptr;
    }
}

// The punishment's fields that every layout holds, the requester on the staff given as its
// stored ident (already translated for the oldest layout).
template <class S>
void PunitionVersArticle(TNetXi* ANet, const S& AStocke, uint32_t AIdentPersonnel, TypePunition& AArticle,
                         ComPtr<IResultat>& AErreur) {
    TypeRefs R{ANet, BaseDiscipline(ANet), AErreur};
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = R.Lire(TLX_TABLE_BASE(XiEleve), AStocke.IdentEleve, true);
    AArticle.NumeroNaturePunition =
        R.Lire(TLX_TABLE_BASE(XiNaturePunition), AStocke.IdentNaturePunition, true);
    AArticle.DateDemande = AStocke.DateDemande;
    AArticle.PlaceDemandee = AStocke.PlaceDemandee;
    AArticle.NumeroPersonnelDemandeur = R.Lire(TLX_TABLE_BASE(XiPersonnel), AIdentPersonnel, false);
    AArticle.NumeroProfesseurDemandeur =
        R.Lire(TLX_TABLE_BASE(XiProfesseur), AStocke.IdentProfesseurDemandeur, false);
    AArticle.NumeroObjetDossier = R.Lire(TLX_TABLE_BASE(XiObjetDossier), AStocke.IdentObjetDossier, false);
    AArticle.Circonstance = AStocke.Circonstance;
    AArticle.CommentaireDemande = AStocke.CommentaireDemande;
    AArticle.NumeroLettreType = R.Lire(TLX_TABLE_BASE(XiLettreType), AStocke.IdentLettreType, false);
    AArticle.NumeroSMSType = R.Lire(TLX_TABLE_BASE(XiSMSType), AStocke.IdentSMSType, false);
    AArticle.LettreEnvoyee = AStocke.LettreEnvoyee;
    AArticle.SMSEnvoye = AStocke.SMSEnvoye;
    AArticle.NumeroMatiere = R.Lire(TLX_TABLE_BASE(XiMatiere), AStocke.IdentMatiere, false);
    AArticle.DureePunition = AStocke.DureePunition;
    AArticle.RetenueMultiple = AStocke.RetenueMultiple;
}

// The older punishments: noted for the completion of their date or place, published on the web
// when they have a file object.
template <class S>
void PunitionAncienneVersArticle(TNetXi* ANet, const S& AStocke, uint32_t AIdentPersonnel,
                                 TypePunition& AArticle, ComPtr<IResultat>& AErreur) {
    if (TDictionnaireConvertisseurs* dictionnaire = ANet->DictionnaireConvertisseurs())
        if (auto* convertisseur = dynamic_cast<TConvertisseurPunitionVrtAvant22_0_0*>(
                dictionnaire->Get(TConvertisseurPunitionVrtAvant22_0_0::Nom)))
            convertisseur->NoterPunition(AStocke.Ident);
    PunitionVersArticle(ANet, AStocke, AIdentPersonnel, AArticle, AErreur);
    AArticle.PublicationWeb = AArticle.NumeroObjetDossier != 0;
}

template <class S>
void ProgrammationVersArticle(TNetXi* ANet, const S& AStocke, uint32_t AIdentPersonnel,
                              TypeProgrammationPunition& AArticle, ComPtr<IResultat>& AErreur) {
    TypeRefs R{ANet, BaseDiscipline(ANet), AErreur};
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroPunition = R.Lire(TLX_TABLE_BASE(XiPunition), AStocke.IdentPunition, true);
    AArticle.DateExecution = AStocke.DateExecution;
    AArticle.PlaceExecution = AStocke.PlaceExecution;
    AArticle.DureeExecution = AStocke.DureeExecution;
    AArticle.NumeroLieuDossier = R.Lire(TLX_TABLE_BASE(XiLieuDossier), AStocke.IdentLieuDossier, false);
    AArticle.NumeroPersonnelSurveillant = R.Lire(TLX_TABLE_BASE(XiPersonnel), AIdentPersonnel, false);
    AArticle.NumeroProfesseurSurveillant =
        R.Lire(TLX_TABLE_BASE(XiProfesseur), AStocke.IdentProfesseurSurveillant, false);
    AArticle.DateRealisation = AStocke.DateRealisation;
    AArticle.Etat = AStocke.Etat <= uint32_t(TE_Non) ? Type3Etats(AStocke.Etat) : TE_Inconnu;
    AArticle.Commentaire = AStocke.Commentaire;
}

// A duration of the older sanctions counted in days, in single precision.
float JoursSanction(float ADuree, TypeGenreDureeSanction AGenre) {
    switch (AGenre) {
    case DS_Jour:
        return ADuree;
    case DS_Semaine:
        return ADuree * 7.0f;
    case DS_Mois:
        return ADuree * 30.0f;
    default:
        return 0.0f;
    }
}

template <class S>
void SanctionAncienneVersArticle(TNetXi* ANet, const S& AStocke, uint32_t AIdentPersonnel,
                                 const String& ACommentaire, TypeSanction& AArticle,
                                 ComPtr<IResultat>& AErreur) {
    TypeRefs R{ANet, BaseDiscipline(ANet), AErreur};
    AArticle.Ident = AStocke.Ident;
    AArticle.DateDemande = AStocke.DateDemande;
    AArticle.DateEffective = AStocke.DateDemande;
    AArticle.GenreIndividu = tGI_Administratif;
    AArticle.NumeroIndividu = 0;
    AArticle.NumeroObjetDossier = R.Lire(TLX_TABLE_BASE(XiObjetDossier), AStocke.IdentObjetDossier, true);
    AArticle.NumeroNatureSanction =
        R.Lire(TLX_TABLE_BASE(XiNatureSanction), AStocke.IdentNatureSanction, true);
    AArticle.NumeroEleve = R.Lire(TLX_TABLE_BASE(XiEleve), AStocke.IdentEleve, true);
    AArticle.NumeroPersonnel = R.Lire(TLX_TABLE_BASE(XiPersonnel), AIdentPersonnel, false);
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
    AArticle.Commentaire = ACommentaire;
    AArticle.NombreDeJours = JoursSanction(AStocke.Duree, AStocke.GenreDuree);
    AArticle.DemiJourneeDebut = AStocke.DemiJourneeDebut;
    AArticle.NumeroLettreType = R.Lire(TLX_TABLE_BASE(XiLettreType), AStocke.IdentLettreType, false);
    AArticle.NumeroSMSType = R.Lire(TLX_TABLE_BASE(XiSMSType), AStocke.IdentSMSType, false);
    AArticle.LettreEnvoyee = AStocke.LettreEnvoyee;
    AArticle.SMSEnvoye = AStocke.SMSEnvoye;
}

// A sanction of the marks product before 20 whose pupil gave no article: the pupil went to the
// past years (the sanction is dropped and noted by the pupils' separator) or is unknown (the
// sanction is kept without pupil, without error).
template <class S>
void SanctionEleveHistorique(TNetXi* ANet, const S& AStocke, TypeSanction& AArticle,
                             ComPtr<IResultat>& AErreur) {
    if (AArticle.NumeroEleve != 0) return;
    TDictionnaireConvertisseurs* dictionnaire = ANet->DictionnaireConvertisseurs();
    auto* separateur = dictionnaire ? dynamic_cast<TConvertisseurEleveHistorique*>(
                                          dictionnaire->Get(convertisseurs_historique::SSeparationEleve))
                                    : nullptr;
    if (!separateur) return;
    AErreur = nullptr;
    if (separateur->TranslaterAvecIndicateur(AStocke.IdentEleve).Indicateur) {
        separateur->AjouterSanction(AStocke.Ident);
        AbandonnerLectureArticle(AErreur);
    }
}

} // namespace

// Punishments

void TNetPunition::StockeVersArticle(const TypeNetPunition& AStocke, TypePunition& AArticle, uint8_t,
                                     ComPtr<IResultat>& AErreur) {
    PunitionVersArticle(Net(), AStocke, AStocke.IdentPersonnelDemandeur, AArticle, AErreur);
    AArticle.HorsCours = AStocke.HorsCours;
    AArticle.PublicationWeb = AStocke.PublicationWeb;
}

void TNetPunition::ArticleVersStocke(const TypePunition& AArticle, TypeNetPunition& AStocke, uint8_t,
                                     uint32_t, ComPtr<IResultat>& AErreur) {
    TypeRefs R{Net(), BaseDiscipline(Net()), AErreur};
    AStocke = TypeNetPunition{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = R.Ecrire(TLX_TABLE_BASE(XiEleve), AArticle.NumeroEleve, true);
    AStocke.IdentNaturePunition =
        R.Ecrire(TLX_TABLE_BASE(XiNaturePunition), AArticle.NumeroNaturePunition, true);
    AStocke.DateDemande = AArticle.DateDemande;
    AStocke.PlaceDemandee = AArticle.PlaceDemandee;
    AStocke.HorsCours = AArticle.HorsCours;
    AStocke.IdentPersonnelDemandeur =
        R.Ecrire(TLX_TABLE_BASE(XiPersonnel), AArticle.NumeroPersonnelDemandeur, false);
    AStocke.IdentProfesseurDemandeur =
        R.Ecrire(TLX_TABLE_BASE(XiProfesseur), AArticle.NumeroProfesseurDemandeur, false);
    AStocke.IdentObjetDossier = R.Ecrire(TLX_TABLE_BASE(XiObjetDossier), AArticle.NumeroObjetDossier, false);
    AStocke.Circonstance = AArticle.Circonstance;
    AStocke.CommentaireDemande = AArticle.CommentaireDemande;
    AStocke.IdentLettreType = R.Ecrire(TLX_TABLE_BASE(XiLettreType), AArticle.NumeroLettreType, false);
    AStocke.IdentSMSType = R.Ecrire(TLX_TABLE_BASE(XiSMSType), AArticle.NumeroSMSType, false);
    AStocke.LettreEnvoyee = AArticle.LettreEnvoyee;
    AStocke.SMSEnvoye = AArticle.SMSEnvoye;
    AStocke.PublicationWeb = AArticle.PublicationWeb;
    AStocke.IdentMatiere = R.Ecrire(TLX_TABLE_BASE(XiMatiere), AArticle.NumeroMatiere, false);
    AStocke.DureePunition = AArticle.DureePunition;
    AStocke.RetenueMultiple = AArticle.RetenueMultiple;
}

void TNetPunitionAvant22_0_0::StockeVersArticle(const TypeNetPunitionAvant22_0_0& AStocke,
                                                TypePunition& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    PunitionAncienneVersArticle(Net(), AStocke, AStocke.IdentPersonnelDemandeur, AArticle, AErreur);
}

void TNetPunitionVRTAvant12_0_0::StockeVersArticle(const TypeNetPunitionVRTAvant12_0_0& AStocke,
                                                   TypePunition& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    PunitionAncienneVersArticle(Net(), AStocke,
                                TranslaterLecture(Net(), SAgentVrtEnPersonnel, AStocke.IdentAgentDemandeur),
                                AArticle, AErreur);
}

// Sessions and postponements

void TNetProgrammationPunition::StockeVersArticle(const TypeNetProgrammationPunition& AStocke,
                                                  TypeProgrammationPunition& AArticle, uint8_t,
                                                  ComPtr<IResultat>& AErreur) {
    ProgrammationVersArticle(Net(), AStocke, AStocke.IdentPersonnelSurveillant, AArticle, AErreur);
    TypeRefs R{Net(), BaseDiscipline(Net()), AErreur};
    AArticle.NumeroReportPunition =
        R.Lire(TLX_TABLE_BASE(XiReportPunition), AStocke.IdentReportPunition, false);
}

void TNetProgrammationPunition::ArticleVersStocke(const TypeProgrammationPunition& AArticle,
                                                  TypeNetProgrammationPunition& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>& AErreur) {
    TypeRefs R{Net(), BaseDiscipline(Net()), AErreur};
    AStocke = TypeNetProgrammationPunition{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentPunition = R.Ecrire(TLX_TABLE_BASE(XiPunition), AArticle.NumeroPunition, true);
    AStocke.DateExecution = AArticle.DateExecution;
    AStocke.PlaceExecution = AArticle.PlaceExecution;
    AStocke.DureeExecution = AArticle.DureeExecution;
    AStocke.IdentLieuDossier = R.Ecrire(TLX_TABLE_BASE(XiLieuDossier), AArticle.NumeroLieuDossier, false);
    AStocke.IdentPersonnelSurveillant =
        R.Ecrire(TLX_TABLE_BASE(XiPersonnel), AArticle.NumeroPersonnelSurveillant, false);
    AStocke.IdentProfesseurSurveillant =
        R.Ecrire(TLX_TABLE_BASE(XiProfesseur), AArticle.NumeroProfesseurSurveillant, false);
    AStocke.DateRealisation = AArticle.DateRealisation;
    AStocke.Etat = uint32_t(AArticle.Etat);
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.IdentReportPunition =
        R.Ecrire(TLX_TABLE_BASE(XiReportPunition), AArticle.NumeroReportPunition, false);
}

void TNetProgrammationPunitionVRTAvant12_0_0::StockeVersArticle(
    const TypeNetProgrammationPunitionVRTAvant12_0_0& AStocke, TypeProgrammationPunition& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    ProgrammationVersArticle(Net(), AStocke,
                             TranslaterLecture(Net(), SAgentVrtEnPersonnel, AStocke.IdentAgentSurveillant),
                             AArticle, AErreur);
    AArticle.NumeroReportPunition = 0;
    if (double(AStocke.DateReport) <= 0) return;
    // The postponement is made from its date through the table's checked creation; a failure
    // leaves the session without postponement.
    TBaseXiBrv* base = BaseDiscipline(Net());
    if (!base || !base->XiReportPunition()) return;
    try {
        TypeReportPunition report;
        base->XiReportPunition()->RemplirArticleDefaut(report);
        report.DateReport = AStocke.DateReport;
        AArticle.NumeroReportPunition = base->XiReportPunition()->CreerArticle(report);
    } catch (const Exception&) {
        AArticle.NumeroReportPunition = 0;
    }
}

void TNetReportPunition::StockeVersArticle(const TypeNetReportPunition& AStocke, TypeReportPunition& AArticle,
                                           uint8_t, ComPtr<IResultat>& AErreur) {
    TypeRefs R{Net(), BaseDiscipline(Net()), AErreur};
    AArticle.Ident = AStocke.Ident;
    AArticle.DateReport = AStocke.DateReport;
    AArticle.PlaceReport = AStocke.PlaceReport;
    AArticle.NumeroLieuDossier = R.Lire(TLX_TABLE_BASE(XiLieuDossier), AStocke.IdentLieuDossier, false);
    AArticle.NumeroPersonnelSurveillant =
        R.Lire(TLX_TABLE_BASE(XiPersonnel), AStocke.IdentPersonnelSurveillant, false);
    AArticle.NumeroProfesseurSurveillant =
        R.Lire(TLX_TABLE_BASE(XiProfesseur), AStocke.IdentProfesseurSurveillant, false);
    AArticle.Etat = AStocke.Etat;
}

void TNetReportPunition::ArticleVersStocke(const TypeReportPunition& AArticle, TypeNetReportPunition& AStocke,
                                           uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    TypeRefs R{Net(), BaseDiscipline(Net()), AErreur};
    AStocke = TypeNetReportPunition{};
    AStocke.Ident = AArticle.Ident;
    AStocke.DateReport = AArticle.DateReport;
    AStocke.PlaceReport = AArticle.PlaceReport;
    AStocke.IdentLieuDossier = R.Ecrire(TLX_TABLE_BASE(XiLieuDossier), AArticle.NumeroLieuDossier, false);
    AStocke.IdentPersonnelSurveillant =
        R.Ecrire(TLX_TABLE_BASE(XiPersonnel), AArticle.NumeroPersonnelSurveillant, false);
    AStocke.IdentProfesseurSurveillant =
        R.Ecrire(TLX_TABLE_BASE(XiProfesseur), AArticle.NumeroProfesseurSurveillant, false);
    AStocke.Etat = AArticle.Etat;
}

// Sanctions

void TNetSanction::StockeVersArticle(const TypeNetSanction& AStocke, TypeSanction& AArticle, uint8_t,
                                     ComPtr<IResultat>& AErreur) {
    TypeRefs R{Net(), BaseDiscipline(Net()), AErreur};
    AArticle.Ident = AStocke.Ident;
    AArticle.DateDemande = AStocke.DateDemande;
    AArticle.DateEffective = AStocke.DateEffective;
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = 0;
    if (AStocke.GenreIndividu == tGI_Personnel || AStocke.GenreIndividu == tGI_Professeur)
        AArticle.NumeroIndividu =
            R.Lire(TableIndividu(R.B, AStocke.GenreIndividu), AStocke.IdentIndividu, true);
    else if (AStocke.GenreIndividu != tGI_Administratif)
        ErreurDeserialisationNet(Net(), AErreur, SIndividuInexistantDiscipline);
    AArticle.NumeroObjetDossier = R.Lire(TLX_TABLE_BASE(XiObjetDossier), AStocke.IdentObjetDossier, true);
    AArticle.NumeroNatureSanction =
        R.Lire(TLX_TABLE_BASE(XiNatureSanction), AStocke.IdentNatureSanction, true);
    AArticle.NumeroEleve = R.Lire(TLX_TABLE_BASE(XiEleve), AStocke.IdentEleve, true);
    AArticle.NumeroPersonnel = R.Lire(TLX_TABLE_BASE(XiPersonnel), AStocke.IdentPersonnel, false);
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.NombreDeJours = AStocke.NombreDeJours;
    AArticle.DemiJourneeDebut = AStocke.DemiJourneeDebut;
    AArticle.NumeroLettreType = R.Lire(TLX_TABLE_BASE(XiLettreType), AStocke.IdentLettreType, false);
    AArticle.NumeroSMSType = R.Lire(TLX_TABLE_BASE(XiSMSType), AStocke.IdentSMSType, false);
    AArticle.LettreEnvoyee = AStocke.LettreEnvoyee;
    AArticle.SMSEnvoye = AStocke.SMSEnvoye;
    AArticle.Sursis = AStocke.Sursis;
    AArticle.DureeSursis = AStocke.DureeSursis;
    AArticle.DateDeFinDeSursis = AStocke.DateDeFinDeSursis;
    AArticle.Circonstances = AStocke.Circonstances;
    AArticle.NumeroStructureAccueil =
        R.Lire(TLX_TABLE_BASE(XiStructureAccueil), AStocke.IdentStructureAccueil, false);
}

void TNetSanction::ArticleVersStocke(const TypeSanction& AArticle, TypeNetSanction& AStocke, uint8_t,
                                     uint32_t, ComPtr<IResultat>& AErreur) {
    TypeRefs R{Net(), BaseDiscipline(Net()), AErreur};
    AStocke = TypeNetSanction{};
    AStocke.Ident = AArticle.Ident;
    AStocke.DateDemande = AArticle.DateDemande;
    AStocke.DateEffective = AArticle.DateEffective;
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    if (AArticle.GenreIndividu == tGI_Personnel || AArticle.GenreIndividu == tGI_Professeur)
        AStocke.IdentIndividu =
            R.Ecrire(TableIndividu(R.B, AArticle.GenreIndividu), AArticle.NumeroIndividu, true);
    else if (AArticle.GenreIndividu != tGI_Administratif)
        ErreurSerialisationNet(Net(), AErreur, SIndividuInexistantDiscipline);
    AStocke.IdentObjetDossier = R.Ecrire(TLX_TABLE_BASE(XiObjetDossier), AArticle.NumeroObjetDossier, true);
    AStocke.IdentNatureSanction =
        R.Ecrire(TLX_TABLE_BASE(XiNatureSanction), AArticle.NumeroNatureSanction, true);
    AStocke.IdentEleve = R.Ecrire(TLX_TABLE_BASE(XiEleve), AArticle.NumeroEleve, true);
    AStocke.IdentPersonnel = R.Ecrire(TLX_TABLE_BASE(XiPersonnel), AArticle.NumeroPersonnel, false);
    AStocke.DateDebut = AArticle.DateDebut;
    AStocke.DateFin = AArticle.DateFin;
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.NombreDeJours = AArticle.NombreDeJours;
    AStocke.DemiJourneeDebut = AArticle.DemiJourneeDebut;
    AStocke.IdentLettreType = R.Ecrire(TLX_TABLE_BASE(XiLettreType), AArticle.NumeroLettreType, false);
    AStocke.IdentSMSType = R.Ecrire(TLX_TABLE_BASE(XiSMSType), AArticle.NumeroSMSType, false);
    AStocke.LettreEnvoyee = AArticle.LettreEnvoyee;
    AStocke.SMSEnvoye = AArticle.SMSEnvoye;
    AStocke.Sursis = AArticle.Sursis;
    AStocke.DureeSursis = AArticle.DureeSursis;
    AStocke.DateDeFinDeSursis = AArticle.DateDeFinDeSursis;
    AStocke.Circonstances = AArticle.Circonstances;
    AStocke.IdentStructureAccueil =
        R.Ecrire(TLX_TABLE_BASE(XiStructureAccueil), AArticle.NumeroStructureAccueil, false);
}

void TNetSanctionBrivelAvant22_0_0::StockeVersArticle(const TypeNetSanctionBrivelAvant22_0_0& AStocke,
                                                      TypeSanction& AArticle, uint8_t,
                                                      ComPtr<IResultat>& AErreur) {
    SanctionAncienneVersArticle(Net(), AStocke, AStocke.IdentPersonnel, AStocke.Commentaire, AArticle,
                                AErreur);
}

void TNetSanctionVRTAvantBrivel::StockeVersArticle(const TypeNetSanctionVRTAvantBrivel& AStocke,
                                                   TypeSanction& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    SanctionAncienneVersArticle(Net(), AStocke, AStocke.IdentPersonnel, TexteStocke(AStocke.Commentaire),
                                AArticle, AErreur);
    SanctionEleveHistorique(Net(), AStocke, AArticle, AErreur);
}

void TNetSanctionVRTAvant12_0_0::StockeVersArticle(const TypeNetSanctionVRTAvant12_0_0& AStocke,
                                                   TypeSanction& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    SanctionAncienneVersArticle(Net(), AStocke,
                                TranslaterLecture(Net(), SAgentVrtEnPersonnel, AStocke.IdentAgent),
                                TexteStocke(AStocke.Commentaire), AArticle, AErreur);
    SanctionEleveHistorique(Net(), AStocke, AArticle, AErreur);
}

// Convocations and their events

void TNetConvocationVieScolaire::StockeVersArticle(const TypeNetConvocationVieScolaire& AStocke,
                                                   TypeConvocationVieScolaire& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    TypeRefs R{Net(), BaseDiscipline(Net()), AErreur};
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = R.Lire(TLX_TABLE_BASE(XiEleve), AStocke.IdentEleve, true);
    AArticle.NumeroObjetDossier = R.Lire(TLX_TABLE_BASE(XiObjetDossier), AStocke.IdentObjetDossier, false);
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = 0;
    if (uint8_t(AStocke.GenreIndividu) > uint8_t(tGI_PersonnelHistorique))
        ErreurDeserialisationNet(Net(), AErreur, SRessourceInexistanteConvocation);
    else if (AStocke.GenreIndividu != tGI_Administratif)
        AArticle.NumeroIndividu =
            R.Lire(TableIndividu(R.B, AStocke.GenreIndividu), AStocke.IdentIndividu, false);
    // An administrative individual has no table: no individual, whatever ident it stored.
    AArticle.DTConvocation = AStocke.DTConvocation;
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.EstReglee = AStocke.EstReglee;
}

void TNetConvocationVieScolaire::ArticleVersStocke(const TypeConvocationVieScolaire& AArticle,
                                                   TypeNetConvocationVieScolaire& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    TypeRefs R{Net(), BaseDiscipline(Net()), AErreur};
    AStocke = TypeNetConvocationVieScolaire{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = R.Ecrire(TLX_TABLE_BASE(XiEleve), AArticle.NumeroEleve, true);
    AStocke.IdentObjetDossier = R.Ecrire(TLX_TABLE_BASE(XiObjetDossier), AArticle.NumeroObjetDossier, false);
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    if (uint8_t(AArticle.GenreIndividu) > uint8_t(tGI_PersonnelHistorique))
        ErreurSerialisationNet(Net(), AErreur, SRessourceInexistanteConvocation);
    else if (AArticle.GenreIndividu != tGI_Administratif)
        AStocke.IdentIndividu =
            R.Ecrire(TableIndividu(R.B, AArticle.GenreIndividu), AArticle.NumeroIndividu, false);
    AStocke.DTConvocation = AArticle.DTConvocation;
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.EstReglee = AArticle.EstReglee;
}

void TNetConvocationVieScolaireEvenement::StockeVersArticle(
    const TypeNetConvocationVieScolaireEvenement& AStocke, TypeConvocationVieScolaireEvenement& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    TypeRefs R{Net(), BaseDiscipline(Net()), AErreur};
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroConvocationVS =
        R.Lire(TLX_TABLE_BASE(XiConvocationVieScolaire), AStocke.IdentConvocationVS, true);
    AArticle.GenreConvocationVS = AStocke.GenreConvocationVS;
    AArticle.NumeroGenreVS = 0;
    // Behaviour has no table: its event keeps no element, without error.
    if (uint8_t(AStocke.GenreConvocationVS) > uint8_t(CVS_Comportement))
        ErreurDeserialisationNet(Net(), AErreur, SGenreConvocationInexistant);
    else if (AStocke.GenreConvocationVS != CVS_Comportement)
        AArticle.NumeroGenreVS =
            R.Lire(TableEvenement(R.B, AStocke.GenreConvocationVS), AStocke.IdentGenreVS, true);
}

void TNetConvocationVieScolaireEvenement::ArticleVersStocke(
    const TypeConvocationVieScolaireEvenement& AArticle, TypeNetConvocationVieScolaireEvenement& AStocke,
    uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    TypeRefs R{Net(), BaseDiscipline(Net()), AErreur};
    AStocke = TypeNetConvocationVieScolaireEvenement{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentConvocationVS =
        R.Ecrire(TLX_TABLE_BASE(XiConvocationVieScolaire), AArticle.NumeroConvocationVS, true);
    AStocke.GenreConvocationVS = AArticle.GenreConvocationVS;
    if (uint8_t(AArticle.GenreConvocationVS) > uint8_t(CVS_Comportement))
        ErreurSerialisationNet(Net(), AErreur, SGenreConvocationInexistant);
    else if (AArticle.GenreConvocationVS != CVS_Comportement)
        AStocke.IdentGenreVS =
            R.Ecrire(TableEvenement(R.B, AArticle.GenreConvocationVS), AArticle.NumeroGenreVS, true);
}

void TConvertisseurPunitionVrtAvant22_0_0::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* base = BaseXiBrvDe(FBaseXi);
    TXiPunition* punitions = base ? base->XiPunition() : nullptr;
    TRequetesPlaces* places = base ? base->RequetesPlaces() : nullptr;
    if (!punitions || !places || !base->ParametresAnnee()) return;
    const int32_t derniere = places->PlaceDeLaDateHeure(base->ParametresAnnee()->DerniereDate());
    auto horsAnnee = [&](int64_t APlace) { return APlace < 0 || APlace > derniere; };
    try {
        for (uint32_t ident : FPunitions) {
            const uint32_t numero = punitions->NumeroDeIdent(ident);
            TypePunition punition;
            if (numero == 0 || !punitions->TryLireArticle(numero, punition)) continue;
            if (punition.PlaceDemandee == 0 && double(punition.DateDemande) > 0) {
                const int32_t place = places->PlaceDeLaDateHeure(punition.DateDemande);
                punition.PlaceDemandee = horsAnnee(place) ? 0 : uint32_t(place);
                if (horsAnnee(place)) punition.HorsCours = true;
            } else if (punition.PlaceDemandee != 0 && double(punition.DateDemande) == 0) {
                if (horsAnnee(punition.PlaceDemandee)) {
                    punition.PlaceDemandee = 0;
                    punition.HorsCours = true;
                }
                punition.DateDemande = places->DateHeurePlace(int32_t(punition.PlaceDemandee), false);
            } else {
                continue;
            }
            punitions->ModifierArticle(numero, punition);
        }
    } catch (const Exception& e) {
        AResultat = NouvelleErreur(e.Message());
    }
}

// Factories

TNetXi* TInstanciateurPunition::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const bool produitConnu =
        base.Produit == PVQ_BRIVEL || base.Produit == PVQ_TLX || base.Produit == PVQ_VARENTA;
    TClasseNetXi classe = &TNetPunition::ClassInfo;
    if (produitConnu && base.Avant({12}))
        classe = &TNetPunitionVRTAvant12_0_0::ClassInfo;
    else if (produitConnu && base.Avant({22}))
        classe = &TNetPunitionAvant22_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiPunition>(), u"PUNITION",
                                  base.VersionMinimale({22, 0, 0, 0}, {22, 0, 0, 0}, {}));
    if (net && base.ProduitAvant(PVQ_VARENTA, {22}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurPunitionVrtAvant22_0_0::Nom,
                                               new TConvertisseurPunitionVrtAvant22_0_0(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurProgrammationPunition::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12})
                                    ? &TNetProgrammationPunitionVRTAvant12_0_0::ClassInfo
                                    : &TNetProgrammationPunition::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiProgrammationPunition>(), u"PROGRAMMATIONPUNITION",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}

TNetXi* TInstanciateurReportPunition::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetReportPunition::ClassInfo, ClassOf<TXiReportPunition>(),
                           u"REPORTPUNITION",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}

TNetXi* TInstanciateurSanction::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetSanction::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetSanctionVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetSanctionVRTAvantBrivel::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetSanctionBrivelAvant22_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSanction>(), u"SANCTION",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurConvocationVieScolaire::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetConvocationVieScolaire::ClassInfo,
                           ClassOf<TXiConvocationVieScolaire>(), u"CONVOCATIONVIESCOLAIRE",
                           std::vector<uint8_t>{22, 0, 0, 0});
}

TNetXi* TInstanciateurConvocationVieScolaireEvenement::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetConvocationVieScolaireEvenement::ClassInfo,
                           ClassOf<TXiConvocationVieScolaireEvenement>(), u"CONVOCATIONVIESCOLAIREEVENEMENT",
                           std::vector<uint8_t>{22, 0, 0, 0});
}
