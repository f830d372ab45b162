#pragma once
// The process-wide internal options: filled once from constant defaults, read by several
// parts of the system, never stored in a base.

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
