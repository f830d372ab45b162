#pragma once
// What a staff member may do in each connection mode: one section of rights per mode, in its
// stored layout (packed, a Boolean is one byte), and the older sections of bases of earlier
// versions with their conversions (see AutorisationsEnseignant.h for the conventions).
//
// The staff rights have an absence record of their own, unrelated to the teachers' one of the
// same name: the staff records live in the namespace AutorisationsPersonnel.

#include "foundation/rtl/Set.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeModeConnectionPersonnel : uint8_t { MCP_Varenta, MCP_Net };
TLX_ENUM(TypeModeConnectionPersonnel, MCP_Varenta, MCP_Net)

namespace AutorisationsPersonnel {

#pragma pack(push, 1)

struct TypeAutorisationAbsence {
    bool AutoriserSaisie_Absence;
    bool ModifierMotifs_Absence;
    bool AutoriserSaisie_AbsenceRepas;
    bool AutoriserSaisie_AbsenceInternat;
    bool ConsulterAbsence;
    bool AutoriserSaisie_Suivi;
    bool AutoriserSaisie_FeuilleAppel;
    bool SaisieSimplifiee_FeuilleAppel;
    bool AutoriserEnvoi_Courrier;
    bool AutoriserEnvoi_SMS;
    bool ConsulterDispense;
    bool AutoriserSaisie_Dispense;
    bool AutoriserSaisieDecompteRepasAPreparer;
    bool AutoriserSaisieAbsencesDemiPension;
};

struct TypeAutorisationEleve {
    bool ConsulterTrombinoscope; // the pupils' photo board
};

struct TypeAutorisationPunitionPersonnel {
    bool ConsulterRetenuesEtTIG;
};

struct TypeAutorisationVieEtablissement {
    bool ConsulterActualites;
    bool SaisirActualites;
    bool ConsulterAgenda;
    bool UniquementMesEvenements;
    bool AutoriserSaisieAgendas;
    bool ConsulterMenus;
};

struct TypeAutorisationCompetencePersonnel {
    bool AccesCompetences;
    bool AccesPilier1;
    bool AccesPilier2;
    bool AccesPilier3;
    bool AccesPilier4;
    bool AccesPilier5;
    bool AccesPilier6;
    bool AccesPilier7;
    bool AccesPilierPerso;
    bool SaisirEvaluations;
    bool ValiderItems;
    bool ValiderCompetences;
};

struct TypeAutorisationInfosPersonnel {
    bool ModifierFichePersonnel;
    bool EstAutoriseAEnvoyerMailEtablissement;
    bool EstAutoriseATelechargerClient;
};

// The rights of one connection mode.
struct TypeRubriqueAutorisation {
    bool SaisieAutorisee;
    TypeAutorisationAbsence AutAbsence;
    TypeAutorisationEleve AutEleve;
    TypeAutorisationPunitionPersonnel AutPunition;
    TypeAutorisationVieEtablissement AutVieEtablissement;
    TypeAutorisationCompetencePersonnel AutCompetence;
    TypeAutorisationInfosPersonnel AutInfos;
};

// Older layouts -------------------------------------------------------------------------------

// The eight stored rights copied; the others False.
struct TypeNetAutorisationAbsenceAvant21 {
    bool AutoriserSaisie_Absence;
    bool ModifierMotifs_Absence;
    bool AutoriserSaisie_AbsenceRepas;
    bool AutoriserSaisie_AbsenceInternat;
    bool AutoriserSaisie_FeuilleAppel;
    bool SaisieSimplifiee_FeuilleAppel;
    bool AutoriserEnvoi_Courrier;
    bool AutoriserEnvoi_SMS;
    TypeAutorisationAbsence Convert() const;
};

struct TypeNetAutorisationVieEtablissementAvant21 {
    bool ConsulterActualites;
    bool ConsulterAgenda;
    bool ConsulterMenus;
    TypeAutorisationVieEtablissement Convert() const;
};

// Every older section converts with the photo board open.
struct TypeNetRubriqueAutorisationAvant22 {
    bool SaisieAutorisee;
    TypeAutorisationAbsence AutAbsence;
    TypeAutorisationPunitionPersonnel AutPunition;
    TypeAutorisationVieEtablissement AutVieEtablissement;
    TypeAutorisationCompetencePersonnel AutCompetence;
    TypeAutorisationInfosPersonnel AutInfos;
    TypeRubriqueAutorisation Convert() const;
};

struct TypeNETRubriqueAutorisationAvant21 {
    bool SaisieAutorisee;
    TypeNetAutorisationAbsenceAvant21 AutAbsence;
    TypeNetAutorisationVieEtablissementAvant21 AutVieEtablissement;
    TypeAutorisationCompetencePersonnel AutCompetence;
    TypeRubriqueAutorisation Convert() const;
};

// As the layout before 21, every competence right False.
struct TypeNetRubriqueAutorisationAvantBrivel {
    bool SaisieAutorisee;
    TypeNetAutorisationAbsenceAvant21 AutAbsence;
    TypeNetAutorisationVieEtablissementAvant21 AutVieEtablissement;
    TypeRubriqueAutorisation Convert() const;
};

#pragma pack(pop)

static_assert(sizeof(TypeAutorisationAbsence) == 14 && sizeof(TypeAutorisationVieEtablissement) == 6 &&
              sizeof(TypeAutorisationCompetencePersonnel) == 12 && sizeof(TypeAutorisationInfosPersonnel) == 3 &&
              sizeof(TypeRubriqueAutorisation) == 38);
static_assert(sizeof(TypeNetAutorisationAbsenceAvant21) == 8 &&
              sizeof(TypeNetAutorisationVieEtablissementAvant21) == 3 &&
              sizeof(TypeNetRubriqueAutorisationAvant22) == 37 && sizeof(TypeNETRubriqueAutorisationAvant21) == 24 &&
              sizeof(TypeNetRubriqueAutorisationAvantBrivel) == 12);

} // namespace AutorisationsPersonnel

using AutorisationsPersonnel::TypeRubriqueAutorisation;

// One section per connection mode, MCP_Varenta first.
using TypeModeAutorisationPersonnel = TTableauIndexe<TypeModeConnectionPersonnel, TypeRubriqueAutorisation>;
static_assert(sizeof(TypeModeAutorisationPersonnel) == 76);

TLX_RECORD(AutorisationsPersonnel::TypeAutorisationAbsence, AutoriserSaisie_Absence, ModifierMotifs_Absence,
           AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat, ConsulterAbsence, AutoriserSaisie_Suivi,
           AutoriserSaisie_FeuilleAppel, SaisieSimplifiee_FeuilleAppel, AutoriserEnvoi_Courrier,
           AutoriserEnvoi_SMS, ConsulterDispense, AutoriserSaisie_Dispense, AutoriserSaisieDecompteRepasAPreparer,
           AutoriserSaisieAbsencesDemiPension)
TLX_RECORD(AutorisationsPersonnel::TypeAutorisationEleve, ConsulterTrombinoscope)
TLX_RECORD(AutorisationsPersonnel::TypeAutorisationPunitionPersonnel, ConsulterRetenuesEtTIG)
TLX_RECORD(AutorisationsPersonnel::TypeAutorisationVieEtablissement, ConsulterActualites, SaisirActualites,
           ConsulterAgenda, UniquementMesEvenements, AutoriserSaisieAgendas, ConsulterMenus)
TLX_RECORD(AutorisationsPersonnel::TypeAutorisationCompetencePersonnel, AccesCompetences, AccesPilier1,
           AccesPilier2, AccesPilier3, AccesPilier4, AccesPilier5, AccesPilier6, AccesPilier7, AccesPilierPerso,
           SaisirEvaluations, ValiderItems, ValiderCompetences)
TLX_RECORD(AutorisationsPersonnel::TypeAutorisationInfosPersonnel, ModifierFichePersonnel,
           EstAutoriseAEnvoyerMailEtablissement, EstAutoriseATelechargerClient)
TLX_RECORD(AutorisationsPersonnel::TypeRubriqueAutorisation, SaisieAutorisee, AutAbsence, AutEleve, AutPunition,
           AutVieEtablissement, AutCompetence, AutInfos)
