#pragma once
// The authorisation profiles of teachers: what the teachers of a profile may do in the
// teacher-side product, in the teacher mode of the client programs and on the web, their
// functional rights in this product, their automatic disconnection and the web tabs shown to
// them. Two profiles are predefined; they are then neither modified nor deleted.

#include "data/valuetypes/AutorisationsEnseignant.h"
#include "foundation/rtl/Set.h"
#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationAutorisationProfesseur : uint8_t { OCAPr_Utilisateur, OCAPr_Pre_Profil1, OCAPr_Pre_Profil2 };
TLX_ENUM(TypeOrigineCreationAutorisationProfesseur, OCAPr_Utilisateur, OCAPr_Pre_Profil1, OCAPr_Pre_Profil2)

// The tabs of the web space.
enum TypeGenreOngletInternet : uint8_t {
    Onglet_General_Racine, _Onglet_General_Accueil, Onglet_General_VieEtablissement, Onglet_General_Notes,
    Onglet_General_Bulletins, Onglet_General_VieScolaire, Onglet_General_MesDonnees, Onglet_Accueil,
    Onglet_Actualites, Onglet_Agenda, Onglet_Menus, Onglet_Vacances, Onglet_Releve, Onglet_Bulletin,
    Onglet_Orientation, Onglet_Saisie_Orientation, Onglet_EmploiDuTemps, Onglet_CahierDeTexte, Onglet_Remplacements,
    Onglet_Absences, Onglet_Dossier, Onglet_Compte, Onglet_CompteEleve, Onglet_Saisie_Notes,
    _Onglet_Saisie_Notes_Groupe, Onglet_Saisie_AppreciationsBulletin, _Onglet_Saisie_AppreciationsBulletin_Groupe,
    Onglet_Saisie_AppreciationsGenerales, Onglet_Saisie_CahierDeTextes, Onglet_Saisie_Absences,
    Onglet_Saisie_AppreciationsReleve, _Onglet_Saisie_AppreciationsReleve_Groupe, Onglet_General_Options_Generales,
    Onglet_Telecharger_Varenta_Client, Onglet_FicheBrevet, Onglet_CompteGadget, Onglet_InfoMedicale,
    Onglet_EquipePedagogique, Onglet_GraphiqueResultat, Onglet_General_Resultats, Onglet_General_Orientations,
    Onglet_ConseilDeClasse, Onglet_Saisie_AppreciationDeFinDeStage, Onglet_General_DansLaClasse,
    Onglet_SuiviPluriannuel, Onglet_Competences_Releve, Onglet_InfoScolarite, Onglet_CahierDeTextes_Contenu,
    Onglet_CahierDeTextes_TravailAFaire, Onglet_InfosPerso, Onglet_B2I_ParEleve, Onglet_B2I_ParPilier,
    Onglet_General_Stage, Onglet_Saisie_AppreciationsBrevet_ParDiscipline, Onglet_Envoi_Email_Etablissement,
    Onglet_General_Competences, Onglet_Evaluation, Onglet_General_Brevet, Onglet_General_EquipePedagogique,
    Onglet_General_MesClasses, Onglet_EmploiDuTempsClasse, Onglet_General_CahierDeTextes,
    Onglet_CahierDeTextesClasse, Onglet_FicheScolaire, Onglet_ResultatClasses, Onglet_ListeEvaluation,
    Onglet_ListePersonnelEtablissement, Onglet_ListeEvaluationHistorique, Onglet_Punitions, Onglet_Entreprise,
    Onglet_Competences_Grille, Onglet_CahierDeTexte_Progression, Onglet_Dispenses, Onglet_AbsencesEtRetards,
    Onglet_SuivisAbsenceRetard, Onglet_Affectation_Progression, Onglet_Recapitulatif_Absences,
    Onglet_TrombinoscopeClasse, Onglet_Saisie_CarnetCorrespondance
};
TLX_ENUM(TypeGenreOngletInternet, Onglet_General_Racine, _Onglet_General_Accueil, Onglet_General_VieEtablissement,
         Onglet_General_Notes, Onglet_General_Bulletins, Onglet_General_VieScolaire, Onglet_General_MesDonnees,
         Onglet_Accueil, Onglet_Actualites, Onglet_Agenda, Onglet_Menus, Onglet_Vacances, Onglet_Releve,
         Onglet_Bulletin, Onglet_Orientation, Onglet_Saisie_Orientation, Onglet_EmploiDuTemps, Onglet_CahierDeTexte,
         Onglet_Remplacements, Onglet_Absences, Onglet_Dossier, Onglet_Compte, Onglet_CompteEleve,
         Onglet_Saisie_Notes, _Onglet_Saisie_Notes_Groupe, Onglet_Saisie_AppreciationsBulletin,
         _Onglet_Saisie_AppreciationsBulletin_Groupe, Onglet_Saisie_AppreciationsGenerales,
         Onglet_Saisie_CahierDeTextes, Onglet_Saisie_Absences, Onglet_Saisie_AppreciationsReleve,
         _Onglet_Saisie_AppreciationsReleve_Groupe, Onglet_General_Options_Generales,
         Onglet_Telecharger_Varenta_Client, Onglet_FicheBrevet, Onglet_CompteGadget, Onglet_InfoMedicale,
         Onglet_EquipePedagogique, Onglet_GraphiqueResultat, Onglet_General_Resultats, Onglet_General_Orientations,
         Onglet_ConseilDeClasse, Onglet_Saisie_AppreciationDeFinDeStage, Onglet_General_DansLaClasse,
         Onglet_SuiviPluriannuel, Onglet_Competences_Releve, Onglet_InfoScolarite, Onglet_CahierDeTextes_Contenu,
         Onglet_CahierDeTextes_TravailAFaire, Onglet_InfosPerso, Onglet_B2I_ParEleve, Onglet_B2I_ParPilier,
         Onglet_General_Stage, Onglet_Saisie_AppreciationsBrevet_ParDiscipline, Onglet_Envoi_Email_Etablissement,
         Onglet_General_Competences, Onglet_Evaluation, Onglet_General_Brevet, Onglet_General_EquipePedagogique,
         Onglet_General_MesClasses, Onglet_EmploiDuTempsClasse, Onglet_General_CahierDeTextes,
         Onglet_CahierDeTextesClasse, Onglet_FicheScolaire, Onglet_ResultatClasses, Onglet_ListeEvaluation,
         Onglet_ListePersonnelEtablissement, Onglet_ListeEvaluationHistorique, Onglet_Punitions, Onglet_Entreprise,
         Onglet_Competences_Grille, Onglet_CahierDeTexte_Progression, Onglet_Dispenses, Onglet_AbsencesEtRetards,
         Onglet_SuivisAbsenceRetard, Onglet_Affectation_Progression, Onglet_Recapitulatif_Absences,
         Onglet_TrombinoscopeClasse, Onglet_Saisie_CarnetCorrespondance)
using TypeGenresOngletInternet = TSet<TypeGenreOngletInternet>;

struct TypeAutorisationProfesseur {
    uint32_t Ident;
    TypeOrigineCreationAutorisationProfesseur OrigineCreation;
    String Libelle;
    TypeAutorisationKelvora AutKelvora;               // in the teacher-side product
    TypeAutorisationModeEnseignant AutModeEnseignant; // in the teacher mode of the client programs
    TypeAutorisationModeEnseignant AutInternet;       // in the teachers' web space
    TBytes AutTlx;                                    // functional rights in this product (memory format)
    bool DeconnexionAuto;                             // after DelaiDeconnexion of inactivity
    uint32_t DelaiDeconnexion;
    TypeGenresOngletInternet OngletsPublies;
};
TLX_RECORD(TypeAutorisationProfesseur, Ident, OrigineCreation, Libelle, AutKelvora, AutModeEnseignant, AutInternet,
           AutTlx, DeconnexionAuto, DelaiDeconnexion, OngletsPublies)

class TXiAutorisationProfesseur_Base : public TXiClientServeur<TypeAutorisationProfesseur> {
    TLX_CLASS(TXiAutorisationProfesseur_Base, TXiClientServeur<TypeAutorisationProfesseur>)
public:
    TXiAutorisationProfesseur_Base();

    TIndexComparaison<TypeAutorisationProfesseur>* IndexLibelle; // unique
    TIndexComparaison<TypeAutorisationProfesseur>* IndexOrigine; // the predefined profiles alone
};

class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base {
    TLX_CLASS(TXiAutorisationProfesseur, TXiAutorisationProfesseur_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeAutorisationProfesseur& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // A profile made by a user; the functional rights are the teachers' defaults given by the
    // rights converter of the service locator (none when it is not registered).
    void RemplirArticleDefaut(TypeAutorisationProfesseur& ARecord) override;
    // Only an existing profile made by a user.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }

    // The predefined profile of that origin; 0 for OCAPr_Utilisateur or when none.
    uint32_t ChercherParOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine);
    uint32_t NumeroProfil1() { return ChercherParOrigine(OCAPr_Pre_Profil1); }
    // The profile of that label (ignoring case); 0 when none.
    uint32_t ChercherParLibelle(const String& ALibelle);

    // The label of each predefined origin ("Profil 1", "Profil 2"); empty for the user's.
    static String LibelleOrigineCreation(TypeOrigineCreationAutorisationProfesseur AOrigine);
    // A predefined profile as a new base makes it: the table's defaults with its origin, its
    // label, the timetable rights of its number and the rights it gives (none other).
    TypeAutorisationProfesseur ProfilPredefini(TypeOrigineCreationAutorisationProfesseur AOrigine);
    // Finds or makes both predefined profiles: by origin, else a profile of the label (then
    // given the origin, also when only looking), else (unless only looking) ProfilPredefini.
    // A profile that cannot be made or marked leaves the other settled.
    void TrouverOuCreerPredefinis(bool ARechercheSeule);
};
