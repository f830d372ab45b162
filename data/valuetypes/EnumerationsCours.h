#pragma once
// The small closed lists of courses: status, state, lock, the spreading over weeks, the
// election modality of a subject, the kinds of articles that carry availabilities, the
// standing of teachers, and the predefined course labels. Ordinals are what records store
// and formatters write.

#include "foundation/rtl/Set.h"

#include <cstdint>

enum TypeStatutCours : uint8_t {
    EnseignementNormal,
    ConseilDeClasse,
    EnseignementRemplacement,
    EnseignementAnnule,
    EnseignementPermanence
};
TLX_ENUM(TypeStatutCours, EnseignementNormal, ConseilDeClasse, EnseignementRemplacement, EnseignementAnnule,
         EnseignementPermanence)
using TypeEnsembleStatut = TSet<TypeStatutCours>;

enum TypeEtatCours : uint8_t { EnEchec, Impose, Pose, APoser };
TLX_ENUM(TypeEtatCours, EnEchec, Impose, Pose, APoser)

enum TypeVerrou : uint8_t { NonVerrouille, VerrouilleMemePlace };
TLX_ENUM(TypeVerrou, NonVerrouille, VerrouilleMemePlace)

// The kind of article an availability row belongs to.
enum TypeGenreArticleDispo : uint8_t { GA_Professeur, GA_Classe, GA_Salle, GA_Cours };
TLX_ENUM(TypeGenreArticleDispo, GA_Professeur, GA_Classe, GA_Salle, GA_Cours)

enum TypeModaliteDElection : uint8_t { SansModalite, Sans, Obligatoire, Facultative, Normale, Extra };
TLX_ENUM(TypeModaliteDElection, SansModalite, Sans, Obligatoire, Facultative, Normale, Extra)

// The status of an absence reason for one kind of resource.
enum TypeStatutMotif : uint8_t { SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve };
TLX_ENUM(TypeStatutMotif, SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve)

// Scoped: its first value shares its name with that of TypeGenreNotation.
enum class TypeModeRepartition : uint8_t {
    Aucun,
    Simple,
    Alterne,
    SimpleQ,
    AlterneQ,
    Personnalise,
    QUnProf,
    AUnProf,
    SimplePermutable,
    QuinzainesClasses
};
TLX_ENUM(TypeModeRepartition, TypeModeRepartition::Aucun, TypeModeRepartition::Simple, TypeModeRepartition::Alterne,
         TypeModeRepartition::SimpleQ, TypeModeRepartition::AlterneQ, TypeModeRepartition::Personnalise,
         TypeModeRepartition::QUnProf, TypeModeRepartition::AUnProf, TypeModeRepartition::SimplePermutable,
         TypeModeRepartition::QuinzainesClasses)

enum TypeModeRepartitionCours : uint8_t {
    rModeRepartitionQuelconque,
    rModeRepartitionStd,
    rModeRepartitionQuinzaines,
    rModeRepartitionAlternance,
    rModeRepartitionAlternanceQuinzaines,
    rModeRepartitionStdPermutable,
    rModeRepartitionQuinzainesClasses
};
TLX_ENUM(TypeModeRepartitionCours, rModeRepartitionQuelconque, rModeRepartitionStd, rModeRepartitionQuinzaines,
         rModeRepartitionAlternance, rModeRepartitionAlternanceQuinzaines, rModeRepartitionStdPermutable,
         rModeRepartitionQuinzainesClasses)
using TypeModesRepartitionCours = TSet<TypeModeRepartitionCours>;

enum TypeGenreAnnee : uint8_t { IA_EnCours, IA_Precedente };
TLX_ENUM(TypeGenreAnnee, IA_EnCours, IA_Precedente)

// The standing of a teacher row: main, secondary, frozen.
enum TypeSupport : uint8_t { Principal, Secondaire, Gele };
TLX_ENUM(TypeSupport, Principal, Secondaire, Gele)

enum TypeOrigineCreationEtiquetteCours : uint8_t {
    OCEC_Utilisateur,
    OCEC_Pre_AbsProfMotifAdmn,
    OCEC_Pre_AbsProfMotifPerso,
    OCEC_Pre_AbsProfMotifAcc,
    OCEC_Pre_AbsenceClasse,
    OCEC_Pre_AnnuleParConseil,
    OCEC_Pre_Annule,
    OCEC_Pre_Deplace,
    OCEC_Pre_Exceptionnel,
    OCEC_Pre_Maintenu,
    OCEC_Pre_Modifie,
    OCEC_Pre_Permanence,
    OCEC_Pre_Remplacement,
    OCEC_Pre_ATraiter,
    OCEC_Pre_Reporte,
    OCEC_Pre_Report,
    OCEC_Pre_ReservationSalle,
    OCEC_Pre_ChangementSalle
};
TLX_ENUM(TypeOrigineCreationEtiquetteCours, OCEC_Utilisateur, OCEC_Pre_AbsProfMotifAdmn, OCEC_Pre_AbsProfMotifPerso,
         OCEC_Pre_AbsProfMotifAcc, OCEC_Pre_AbsenceClasse, OCEC_Pre_AnnuleParConseil, OCEC_Pre_Annule,
         OCEC_Pre_Deplace, OCEC_Pre_Exceptionnel, OCEC_Pre_Maintenu, OCEC_Pre_Modifie, OCEC_Pre_Permanence,
         OCEC_Pre_Remplacement, OCEC_Pre_ATraiter, OCEC_Pre_Reporte, OCEC_Pre_Report, OCEC_Pre_ReservationSalle,
         OCEC_Pre_ChangementSalle)
using TypeOriginesCreationEtiquetteCours = TSet<TypeOrigineCreationEtiquetteCours>;

// Impose gives VerrouilleMemePlace, every other state NonVerrouille.
TypeVerrou EtatCoursEnVerrou(TypeEtatCours AEtat);
// Any ordinal outside the table gives Aucun.
TypeModeRepartition ModeRepartitionCoursEnModeRepartition(TypeModeRepartitionCours AMode);
// Every label origin but OCEC_Utilisateur.
TypeOriginesCreationEtiquetteCours OriginesPredefiniesEtiquetteCours();
// Whether a stored origin ordinal names a predefined label (an ordinal above 31 never does).
bool EstOriginePredefinieEtiquetteCours(uint32_t AOrdinal);
