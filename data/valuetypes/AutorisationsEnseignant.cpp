#include "data/valuetypes/AutorisationsEnseignant.h"

// Copies the field of that name from the older record a into the new record r.
#define COPIER(...) COPIER_CHAMPS_(__VA_ARGS__)
#define COPIER_CHAMPS_(...) TLX_POUR_CHAQUE(COPIER_UN_, _, __VA_ARGS__)
#define COPIER_UN_(_, Champ) r.Champ = a.Champ;

namespace {

// A sub-record already in its current layout is taken as it is; an older one is converted.
const TypeAutorisationCompetence& Convertir(const TypeAutorisationCompetence& a) {
    return a;
}
const TypeAutorisationStage& Convertir(const TypeAutorisationStage& a) {
    return a;
}
template <class T>
auto Convertir(const T& a) {
    return a.Convert();
}

// What the absence records of both older layouts share.
template <class T>
TypeAutorisationAbsence ConvertirAbsence(const T& a) {
    TypeAutorisationAbsence r{};
    COPIER(AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant, NbSemainesApres, AutoriserSaisie,
           SaisieNbJoursAvant, AccederStatistiqueParClasse, SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte)
    r.SaisieObservation = r.SaisiePassageInfirmerie = r.AfficherSaisieCreneau = r.AfficherSaisieJournee =
        a.AutoriserSaisie;
    return r;
}

// What the internship records share.
template <class T>
TypeAutorisationStage ConvertirStage(const T& a) {
    TypeAutorisationStage r{};
    COPIER(ConsulterStage, SaisieStage, AccesOffreDeStage, SaisieOffreDeStage, AccesEntreprise, SaisieEntreprise,
           AccesMaitreDeStage, SaisieMaitreDeStage)
    r.LimiterConsultEleves = r.LimiterSaisieClasse = a.ConsulterStage;
    return r;
}

template <class T>
TypeAutorisationCompetence ConvertirCompetenceAncienne(const T& a) {
    TypeAutorisationCompetence r{};
    COPIER(SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3, SaisirPilier4, SaisirPilier5,
           SaisirPilier6, SaisirPilier7)
    r.SaisirPilierPerso = r.SaisirEvaluations = a.SaisirCompetences;
    return r;
}

// The fields that every older teacher mode layout holds, and the rules every conversion
// applies.
template <class T>
TypeAutorisationModeEnseignant ConvertirModeCommun(const T& a) {
    TypeAutorisationModeEnseignant r{};
    COPIER(SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation,
           AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesPhotoEleve, AccesHistorique, AccesToutBulletin,
           AccesAgenda, AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique, ImportKelvora,
           DeciderReceptionMailParents, AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral,
           AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables)
    r.AutDossierVieScolaire.AccesDossierVieScolaire = a.AccesDossierVieScolaire;
    r.AutAbsence = Convertir(a.AutAbsence);
    r.AutPunition = Convertir(a.AutPunition);
    r.AutSanction = a.AutSanction;
    r.AutCahierDeTexte = a.AutCahierDeTexte;
    r.AutProfPrincipal = a.AutProfPrincipal;
    r.AutNet = a.AutNet;
    r.AutCompetence = Convertir(a.AutCompetence);
    r.AutStage = Convertir(a.AutStage);
    r.AccesIdentifiantConnexion = true;
    r.AccesVacances = true;
    return r;
}

} // namespace

TypeAutorisationAbsence TypeAutorisationAbsenceVrtAvant22::Convert() const {
    const auto& a = *this;
    TypeAutorisationAbsence r = ConvertirAbsence(a);
    COPIER(SaisieExclusion, SaisieAutrePunition, SaisieAbsenceDemiPension)
    return r;
}

TypeAutorisationAbsence TypeNetAutorisationAbsenceVRTAvant12::Convert() const {
    return ConvertirAbsence(*this);
}

TypeAutorisationPunition TypeNetAutorisationPunitionBrvAvant22::Convert() const {
    const auto& a = *this;
    TypeAutorisationPunition r{};
    COPIER(AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions)
    return r;
}

TypeAutorisationStage TypeNetAutorisationStageTlxAvant20::Convert() const {
    const auto& a = *this;
    TypeAutorisationStage r = ConvertirStage(a);
    COPIER(AccesSession, SaisieSession, SaisieSuivi, PublipostageConvention)
    return r;
}

TypeAutorisationStage TypeNetAutorisationStageVRTAvant20::Convert() const {
    const auto& a = *this;
    TypeAutorisationStage r = ConvertirStage(a);
    COPIER(LimiterConsultClasse, LimiterSaisieEleves, AccesSession, SaisieSession, SaisieSuivi,
           PublipostageConvention, PublipostageAbsence)
    return r;
}

TypeAutorisationStage TypeNetAutorisationStageVRTAvant12::Convert() const {
    return ConvertirStage(*this);
}

TypeAutorisationCompetence TypeNetAutorisationCompetenceTlxAvant20::Convert() const {
    return ConvertirCompetenceAncienne(*this);
}

TypeAutorisationCompetence TypeNetAutorisationCompetenceVRTAvant12::Convert() const {
    return ConvertirCompetenceAncienne(*this);
}

template <class TProfPrincipal>
TypeAutorisationKelvora TypeNetAutorisationKelvoraAncien<TProfPrincipal>::Convert() const {
    const auto& a = *this;
    TypeAutorisationKelvora r{};
    COPIER(SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique, AccesAssistantSaisie,
           AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i)
    r.AutProfPrincipal = a.AutProfPrincipal.Convert();
    return r;
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant22::Convert() const {
    const auto& a = *this;
    TypeAutorisationModeEnseignant r = ConvertirModeCommun(a);
    r.AutDossierVieScolaire.CreerDossierVieScolaire = a.CreerDossierVieScolaire;
    r.AutDossierVieScolaire.ModifierDossierVieScolaire = a.ModifierDossierVieScolaire;
    r.AutDossierVieScolaire.CreerMotifDossierVieScolaire = a.CreerMotifDossierVieScolaire;
    COPIER(SaisieAgenda, UniquementMesEvenements, UniquementPublicDEvenements, ModifToutEvenement,
           AutoriserEnvoieMailEtablissement, AutoriserTelechargementClient, AccesExportICAL, ModifierFicheProf,
           AccesSimulation)
    return r;
}

TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignantAvant21::Convert() const {
    const auto& a = *this;
    TypeAutorisationModeEnseignant r = ConvertirModeCommun(a);
    r.AutDossierVieScolaire.CreerDossierVieScolaire = a.CreerDossierVieScolaire;
    r.AutDossierVieScolaire.ModifierDossierVieScolaire = a.ModifierDossierVieScolaire;
    COPIER(ModifierFicheProf)
    r.AccesExportICAL = true;
    return r;
}

template <class TCompetence, class TStage>
TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignantAvant20<TCompetence, TStage>::Convert() const {
    const auto& a = *this;
    TypeAutorisationModeEnseignant r = ConvertirModeCommun(a);
    COPIER(ModifierFicheProf)
    r.AccesExportICAL = true;
    return r;
}

TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignantVRTAvant12::Convert() const {
    const auto& a = *this;
    TypeAutorisationModeEnseignant r = ConvertirModeCommun(a);
    r.AutCompetence.SaisirPilier4 = a.SaisirB2i;
    r.AccesExportICAL = true;
    return r;
}

template struct TypeNetAutorisationKelvoraAncien<TypeNetAutorisationProfPrincipalTlxAvant20>;
template struct TypeNetAutorisationKelvoraAncien<TypeNetAutorisationProfPrincipalVRTAvant12>;
template struct TypeNetAutorisationModeEnseignantAvant20<TypeNetAutorisationCompetenceTlxAvant20,
                                                         TypeNetAutorisationStageTlxAvant20>;
template struct TypeNetAutorisationModeEnseignantAvant20<TypeAutorisationCompetence,
                                                         TypeNetAutorisationStageVRTAvant20>;

#undef COPIER
#undef COPIER_CHAMPS_
#undef COPIER_UN_
