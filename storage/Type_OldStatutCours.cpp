#include "storage/Type_OldStatutCours.h"

TypeStatutCours StatutCoursDepuisOldStatut(TypeOldStatutCours AStatut) {
    switch (AStatut) {
    case CoursAnnule:
        return EnseignementAnnule;
    case CoursRemplacement:
        return EnseignementRemplacement;
    case CoursPermanence:
        return EnseignementPermanence;
    default:
        return EnseignementNormal;
    }
}
