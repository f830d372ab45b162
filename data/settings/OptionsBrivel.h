#pragma once
// The process-wide internal options: filled once from constant defaults, read by several
// parts of the system, never stored in a base.

#include "foundation/options/OptionsWrapperRTTI.h"
#include "foundation/rtl/Set.h"

#include <cstdint>

enum TypeParametreGroupeDEleve : uint8_t { PRGE_ConserverRelationGroupeEleve };
TLX_ENUM(TypeParametreGroupeDEleve, PRGE_ConserverRelationGroupeEleve)
using TypeParametresGroupeDEleve = TSet<TypeParametreGroupeDEleve>;

enum TypeActivationVerificateur : uint8_t {
    TAV_ActifSurTouteVerificationBase,
    TAV_ActifEnVerificationManuelle,
    TAV_Inactif
};
TLX_ENUM(TypeActivationVerificateur, TAV_ActifSurTouteVerificationBase, TAV_ActifEnVerificationManuelle,
         TAV_Inactif)

struct TypeOptionsBrivel {
    // Debug mode: more menus and detailed information.
    bool debug = false;
    struct {
        bool changementinterdit = false; // the server's backup settings may not be changed
        bool enminutes = false;          // the backup frequency is counted in minutes
    } sauvegardeserveur;
    // The absence count may leave out half-days on which the pupil is on an internship.
    bool EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
    struct {
        bool Commun = false; // the pupil import shared with the marks product
    } ImportSconet;
    TypeParametresGroupeDEleve GroupesDEleves;
    bool LireOldDomaineCoursVarenta = false;
    bool PasDAbsencesSurSemainesFeriees = false;
    TypeActivationVerificateur VerificateurSuperpositionCours = TAV_ActifEnVerificationManuelle;
    bool FicheEleveCommune = true;
    struct {
        bool aveccommentairedomaine = false; // the XML export adds the weeks as a comment
    } exportxmlversent;
};

// The options of the process (main thread).
TypeOptionsBrivel& OptionsBrivel();

// The option set "Options BRIVEL" over the process's options, loaded from its file at the
// program's start with the other internal sets.
class TOptionsWrapperBrivel : public TOptionsWrapperRTTI<TypeOptionsBrivel> {
    TLX_CLASS(TOptionsWrapperBrivel, TOptionsWrapperRTTI<TypeOptionsBrivel>)
public:
    TOptionsWrapperBrivel();
};

template <>
struct TOptionsDeclarees<TypeOptionsBrivel> {
    using T = TypeOptionsBrivel;
    static constexpr DeclNomOptions NomOptions{u"Options BRIVEL"};
    static constexpr TypeOptionDeclaree Options[] = {
        TLX_OPTION(T, debug, u"active le mode de debug (accès aux menus + infos détaillées)"),
        TLX_OPTION(T, sauvegardeserveur.changementinterdit, u"interdit l'écriture des paramètres de sauvegarde"),
        TLX_OPTION(T, sauvegardeserveur.enminutes, u"fréquence sauvegarde en minutes"),
        TLX_OPTION(T, EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences,
                   u"VARENTA - Paramètre > Abs : activer l'option qui permet de ne pas compter les DJ où l'élève est "
                   u"en stage"),
        TLX_OPTION(T, ImportSconet.Commun, u"Active l'import commun TLX VARENTA"),
        TLX_OPTION_SET(T, GroupesDEleves, TypeParametresGroupeDEleve,
                       u"Options de gestion de la relation directe Groupe Eleve"),
        TLX_OPTION(T, LireOldDomaineCoursVarenta, u"Lire les bases avec DomaineCours brut à l'ancienne"),
        TLX_OPTION(T, PasDAbsencesSurSemainesFeriees, u"Pas d'absences sur semaines completes fériées"),
        TLX_OPTION(T, VerificateurSuperpositionCours, u"Vérification de la suprposition des cours"),
        TLX_OPTION(T, FicheEleveCommune, u"Affichage de la fiche élève commune"),
        TLX_OPTION(T, exportxmlversent.aveccommentairedomaine, u"ajoute en commentaire le domaine en chaine"),
    };
};
