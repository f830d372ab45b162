#pragma once
// The product's internal options, "Options Tlx": developer switches and tuning of the
// timetable engine, the displays and the exchanges, read directly by the code that uses them.

#include "foundation/options/OptionsWrapperRTTI.h"

enum TypeParamAmeliorationOptim : uint8_t { TjsUtiliserGenantsIndirect };
TLX_ENUM(TypeParamAmeliorationOptim, TjsUtiliserGenantsIndirect)
using TypeParamsAmeliorationOptim = TSet<TypeParamAmeliorationOptim>;

enum TypeParametreGAEV : uint8_t {
    OGAEV_AfficherPartitionEleve,
    OGAEV_AfficherPartieEleve,
    OGAEV_AfficherGroupeEleve,
    OGAEV_AfficherPartitionPourChangementClasse,
    OGAEV_AfficherPartiePourChangementClasse,
    OGAEV_ChoixSemainesAffectationElevesDansFiche,
    OGAEV_IgnorerCoursGAEVRencontres,
    OGAEV_SymboleGAEVRessourcesFicheCours,
    OGAEV_SymboleGAEVFicheCours,
    OGAEV_ForcerAffichageCoursSimpleGAEV
};
TLX_ENUM(TypeParametreGAEV, OGAEV_AfficherPartitionEleve, OGAEV_AfficherPartieEleve,
         OGAEV_AfficherGroupeEleve, OGAEV_AfficherPartitionPourChangementClasse,
         OGAEV_AfficherPartiePourChangementClasse, OGAEV_ChoixSemainesAffectationElevesDansFiche,
         OGAEV_IgnorerCoursGAEVRencontres, OGAEV_SymboleGAEVRessourcesFicheCours, OGAEV_SymboleGAEVFicheCours,
         OGAEV_ForcerAffichageCoursSimpleGAEV)
using TypeParametresGAEV = TSet<TypeParametreGAEV>;

// The defaults are the member initialisers.
struct TypeOptionsVeltrane {
    bool debug = false;
    bool menu_debug_calcul = false;
    bool creation_bloc_locale = true;
    struct {
        bool actif = false;
    } trace;
    struct {
        bool numero_cours = false;
        bool place_cours = false;
        bool valeur_place_cours = false;
        bool violations_cours = false;
        bool plusieurs_conseils = false;
        bool nouvelaffichage_CoursNonAssuresPourCours = false;
        bool NouvelleSelectionRessourceSubstitut = true;
    } affichage;
    struct {
        bool activer_surdiagnostics = false;
        bool tracer_lundi_neweval = false;
        bool forcer_mode_automatique = false;
        bool optimiser_cousins_peres_homogenes = true;
        bool optimiser_parties_fantomes = true;
    } evaluateur;
    struct {
        uint32_t timeout_placement = 30000;   // ms
        uint32_t timeout_resoluteur = 300000; // ms
        uint32_t passes_resoluteur = 2;
        uint32_t delai_max_reevaluation = 50;
    } placementauto;
    struct {
        TypeParamsAmeliorationOptim parametres_amelioration{TjsUtiliserGenantsIndirect};
        uint32_t duree_max = 0;              // seconds
        uint32_t periode_actualisation = 60; // seconds
    } optimisation;
    struct {
        uint32_t limite_calculs = 500;
    } multicalcul;
    struct {
        int32_t limite_nb_passes = 0;
    } resoluteur;
    struct {
        bool quibo = false;
        bool FicheCoursSurListeAbsence = true;
        bool desactiver_sauvegarde_forcee = false;
        bool SansTestTop = true;
        bool AvecChoixLogin = true;
        TypeParametresGAEV Ulo_GAEV{OGAEV_IgnorerCoursGAEVRencontres, OGAEV_SymboleGAEVFicheCours,
                                    OGAEV_ForcerAffichageCoursSimpleGAEV};
    } dev;
    struct {
        bool AffectationAutoElevesSurGenerationManuelle = true;
    } groupe;
    struct {
        bool tracecadre = false;
        bool infos_fiche = false;
    } impression;
    struct {
        bool avec_messagebox_confirmation = false;
        bool avec_arrangement_final_salles = true;
        bool ventiler_salles = false;
        bool attirer_salles_domaine_voisin = true;
        bool priorite_lot_duree_globale = false;
    } repartitionsalles;
    struct {
        bool sans_en_monoposte = true;
    } GestionUtilisateurs;
    struct {
        bool SimulerGenererGroupesDesOuvertureFiche = true;
        int32_t LimiteNbPartiesCompletantPartition = 2;
        bool RestreindreModeStdPermutable = true;
        bool AdapterUtilisationMatieresGeneriques = true;
    } CoursComplexes;
    struct {
        bool classe_reel = false;
    } Permanence;
    struct {
        bool actif = false;
    } PilotageServeur;
    struct {
        bool guiplus = false;
        bool trace = false;
        bool tmp = false;
    } zarn;
    struct {
        bool ModeExclusifAnticipe = true;
    } ImportEmploi;
    struct {
        String URL = u"https://%s.netsynchro.example";
        String CheminSupp = u"/netsync/api/flux";
        String CheminExport = u"/envoi/async";
        String CheminImport = u"/recup/async";
        String CheminTache = u"/tache/";
    } NetSynchro;
};

// The product's options, holding the defaults until the option file is loaded.
extern TypeOptionsVeltrane OptionsVeltrane;

class TOptionsWrapperTlx : public TOptionsWrapperRTTI<TypeOptionsVeltrane> {
    TLX_CLASS(TOptionsWrapperTlx, TOptionsWrapperRTTI<TypeOptionsVeltrane>)
public:
    TOptionsWrapperTlx();
};

template <>
struct TOptionsDeclarees<TypeOptionsVeltrane> {
    using T = TypeOptionsVeltrane;
    static constexpr DeclNomOptions NomOptions{u"Options Tlx"};
    static constexpr TypeOptionDeclaree Options[] = {
        TLX_OPTION(T, debug, u"active le mode de debug (accès aux menus + infos détaillées)"),
        TLX_OPTION(T, menu_debug_calcul, u"affiche le menu \"Debug Calcul\""),
        TLX_OPTION(T, creation_bloc_locale,
                   u"utilise des cours locaux pour création cours manuels sur la grille"),
        TLX_OPTION(T, trace.actif, u"activation des traces"),
        TLX_OPTION(T, affichage.numero_cours, u"affiche le numéro des cours"),
        TLX_OPTION(T, affichage.place_cours, u"affiche le numéro de place dans la fiche cours"),
        TLX_OPTION(T, affichage.valeur_place_cours, u"affiche la valeur place dans la fiche cours"),
        TLX_OPTION(T, affichage.violations_cours, u"affiche les numéros de violations dans la fiche cours"),
        TLX_OPTION(
            T, affichage.plusieurs_conseils,
            u"(option italienne) si true, on peut créer plusieurs conseils pour une classe au sein d'une "
            u"même session"),
        TLX_OPTION(T, affichage.nouvelaffichage_CoursNonAssuresPourCours,
                   u"Nouvel affichage cours non assures pour cours"),
        TLX_OPTION(T, affichage.NouvelleSelectionRessourceSubstitut,
                   u"nouvelle fiche de sélection des ressources dans l'emploi du temps hebdomadaire"),
        TLX_OPTION(T, evaluateur.activer_surdiagnostics, u"activation des surdiagnostics"),
        TLX_OPTION(T, evaluateur.tracer_lundi_neweval, u"tracer nouvelles évaluations lundi matin"),
        TLX_OPTION(T, evaluateur.forcer_mode_automatique,
                   u"Force les évaluations en mode automatique, pour tests interactifs"),
        TLX_OPTION(T, evaluateur.optimiser_cousins_peres_homogenes,
                   u"Optimise la recherche des cousins pour cours pères homogènes"),
        TLX_OPTION(T, evaluateur.optimiser_parties_fantomes,
                   u"Optimise la gestion des parties fantômes du cours à évaluer"),
        TLX_OPTION(T, placementauto.timeout_placement, u"timeout placement d'un cours (en ms)"),
        TLX_OPTION(T, placementauto.timeout_resoluteur, u"timeout résoluteur intégré (en ms)"),
        TLX_OPTION(T, placementauto.passes_resoluteur, u"nb passes résoluteur intégré"),
        TLX_OPTION(T, placementauto.delai_max_reevaluation, u"délai maximum avant réévaluation"),
        TLX_OPTION_SET(T, optimisation.parametres_amelioration, TypeParamsAmeliorationOptim,
                       u"paramètres expérimentaux pour l'amélioration"),
        TLX_OPTION(T, optimisation.duree_max, u"durée max optimisation (en secondes)"),
        TLX_OPTION(T, optimisation.periode_actualisation, u"période actualisation graphe (en secondes)"),
        TLX_OPTION(T, multicalcul.limite_calculs, u"nombre max de calculs du multicalcul"),
        TLX_OPTION(T, resoluteur.limite_nb_passes, u"force une limite au nb de passes si > 0"),
        TLX_OPTION(T, dev.quibo, u"debug Quibolt"),
        TLX_OPTION(T, dev.FicheCoursSurListeAbsence,
                   u"Afficher la fiche cours sur la sélection dans la liste des absences"),
        TLX_OPTION(T, dev.desactiver_sauvegarde_forcee, u"désactive sauvegarde forcée à l'ouverture de base"),
        TLX_OPTION(T, dev.SansTestTop,
                   u"(absence de) test du TOP des ressources pour l'evaluation des cours"),
        TLX_OPTION(T, dev.AvecChoixLogin, u"Mode login choix possible"),
        TLX_OPTION_SET(T, dev.Ulo_GAEV, TypeParametresGAEV, u"Paremetres de développement GAEV"),
        TLX_OPTION(T, groupe.AffectationAutoElevesSurGenerationManuelle,
                   u"activer affectation automatique des élèves sur parties générées manuellement"),
        TLX_OPTION(T, impression.tracecadre, u"debug impression"),
        TLX_OPTION(T, impression.infos_fiche, u"afficher parametres ouverture fiche"),
        TLX_OPTION(T, repartitionsalles.avec_messagebox_confirmation,
                   u"messages de confirmation pour debuggage fin"),
        TLX_OPTION(T, repartitionsalles.avec_arrangement_final_salles,
                   u"passe finale pour occuper les prioritaires libres"),
        TLX_OPTION(T, repartitionsalles.ventiler_salles,
                   u"utiliser les salles libres de préférence (sans doute obsolète)"),
        TLX_OPTION(T, repartitionsalles.attirer_salles_domaine_voisin,
                   u"algo réutilisant même salle entre cours fractionnés"),
        TLX_OPTION(T, repartitionsalles.priorite_lot_duree_globale,
                   u"traite les lots par durée * semaines au lieu de durée puis semaines"),
        TLX_OPTION(T, GestionUtilisateurs.sans_en_monoposte, u"enlève profils/mdp/login en monoposte"),
        TLX_OPTION(T, CoursComplexes.SimulerGenererGroupesDesOuvertureFiche,
                   u"Montrer dès l'ouverture les noms de groupes qui seraient générés"),
        TLX_OPTION(T, CoursComplexes.LimiteNbPartiesCompletantPartition,
                   u"Ne pas réutiliser une partition s'il faut y créer plus de N nouvelles parties"),
        TLX_OPTION(T, CoursComplexes.RestreindreModeStdPermutable,
                   u"Restreindre la répartition StdPermutable au cas 3 profs 2 classes"),
        TLX_OPTION(T, CoursComplexes.AdapterUtilisationMatieresGeneriques,
                   u"Ignorer les matières générique pour répartir un cours n'en ayant pas"),
        TLX_OPTION(T, Permanence.classe_reel,
                   u"Affiche permanence classe réelle (sans prendre en compte les élèves "),
        TLX_OPTION(T, PilotageServeur.actif, u"Pilotage du serveur depuis le client"),
        TLX_OPTION(T, zarn.guiplus, u"débride ou complète certaines GUI"),
        TLX_OPTION(T, zarn.trace, u"traces dans le journal"),
        TLX_OPTION(T, zarn.tmp, u"debug tmp, code d'aide au debug/inspection"),
        TLX_OPTION(
            T, ImportEmploi.ModeExclusifAnticipe,
            u"Passe en mode exclusif avant de demander le ficher. Mal placé, mais patch contre un test "
            u"dans la lecture de base."),
        TLX_OPTION(T, NetSynchro.URL, u"URL d'import ou d'export NetSynchro"),
        TLX_OPTION(T, NetSynchro.CheminSupp, u"Chemin supplémentaire du flux commun import et export"),
        TLX_OPTION(T, NetSynchro.CheminExport, u"Chemin supplémentaire spécifique à l'export"),
        TLX_OPTION(T, NetSynchro.CheminImport, u"Chemin supplémentaire spécifique à l'import"),
        TLX_OPTION(T, NetSynchro.CheminTache,
                   u"Chemin supplémentaire spécifique à l'interrogation de l'etat d'une tâche"),
    };
};
