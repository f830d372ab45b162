#include "data/valuetypes/EnumerationsCours.h"

TypeVerrou EtatCoursEnVerrou(TypeEtatCours AEtat) {
    return AEtat == Impose ? VerrouilleMemePlace : NonVerrouille;
}

TypeModeRepartition ModeRepartitionCoursEnModeRepartition(TypeModeRepartitionCours AMode) {
    switch (AMode) {
    case rModeRepartitionQuelconque:
        return TypeModeRepartition::Personnalise;
    case rModeRepartitionStd:
        return TypeModeRepartition::Simple;
    case rModeRepartitionQuinzaines:
        return TypeModeRepartition::SimpleQ;
    case rModeRepartitionAlternance:
        return TypeModeRepartition::Alterne;
    case rModeRepartitionAlternanceQuinzaines:
        return TypeModeRepartition::AlterneQ;
    case rModeRepartitionStdPermutable:
        return TypeModeRepartition::SimplePermutable;
    case rModeRepartitionQuinzainesClasses:
        return TypeModeRepartition::QuinzainesClasses;
    default:
        return TypeModeRepartition::Aucun;
    }
}

TypeOriginesCreationEtiquetteCours OriginesPredefiniesEtiquetteCours() {
    return TypeOriginesCreationEtiquetteCours::Range(OCEC_Pre_AbsProfMotifAdmn, OCEC_Pre_ChangementSalle);
}

bool EstOriginePredefinieEtiquetteCours(uint32_t AOrdinal) {
    return AOrdinal <= 31 && OriginesPredefiniesEtiquetteCours().Contains(TypeOrigineCreationEtiquetteCours(AOrdinal));
}
