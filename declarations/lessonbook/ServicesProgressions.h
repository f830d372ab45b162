#pragma once
// The declarations of the services of a progression's structure: its folders (with the
// programme file of the program's folder), the folders' father links, the items the folders hold
// and the teachers who share a progression. The progression's own service is declared with the
// lesson book's contents (ServicesContenusCahierDeTexte.h).
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"
#include "tables/homework/Type_GenreElementCDT.h"
#include "tables/homework/Type_OptionTitreContenu.h"

#include <span>
#include <vector>

// One subject of the programme file for a level.
struct TStringMatiereProgramme {
    String Libelle;
    String TitreProgramme;
    String Filiere;
};
TLX_RECORD(TStringMatiereProgramme, Libelle, TitreProgramme, Filiere)
using TStringMatiereProgrammeDynArray = std::vector<TStringMatiereProgramme>;

TLX_SERVICE(IServiceDossierProgression, "{DBFF350A-2A4D-4491-B35C-F3C209CEF4A2}",
    (void, CreerSurModele, (Var, TypeDossierProgression, ADossierProgression), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroProgression), (Const, String, ATitre), (Entree, int32_t, AOrdre),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDePere, (Entree, uint32_t, ANumeroProgression), (Const, String, ATitre),
        (Entree, uint32_t, ANumeroDossierPere), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerParDefaut, (Entree, uint32_t, ANumeroProgression)),
    (void, CopierSurProgression, (Entree, uint32_t, ANumeroDossier), (Entree, uint32_t, ANumeroDossierPere),
        (Entree, uint32_t, ANumeroProgression), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierTitre, (Entree, uint32_t, ANumeroDossierProgression), (Const, String, ATitre)),
    (void, ModifierOrdre, (Entree, uint32_t, ANumeroDossierProgression), (Entree, int32_t, AOrdre),
        (Entree, bool, AGestionContinuiteOrdre)),
    (void, ConvertirDeSousDossierEnDossier, (Entree, uint32_t, ANumeroDossierProgression)),
    (void, ConvertirDeDossierEnSousDossier, (Entree, uint32_t, ANumeroDossierProgression),
        (Entree, uint32_t, ANumeroDossierPere)),
    (void, Supprimer, (Entree, uint32_t, ANumeroDossierProgression), (Const, bool, ASuppressionFichierExterne)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauDossiersProgression),
        (Const, bool, ASuppressionFichierExterne), (Entree, TypeOptionOperationTableau, AOption)),
    (TStringMatiereProgrammeDynArray, ListeMatieres, (Entree, uint32_t, ANumeroNiveau)),
    (TStringDynArray, ListeNiveaux),
    (void, AjouterProgramme, (Entree, uint32_t, ANumeroProgression), (Entree, uint32_t, ANiveau),
        (Const, String, AStrMatiereXML)))
TLX_GETTER_SERVICE_FACULTATIF(DossierProgression)

TLX_SERVICE(IServiceRelationDossierProgression, "{685FDF11-CF9C-4785-B5A0-E2451D4E765A}",
    (void, Creer, (Entree, uint32_t, ANumeroPere), (Entree, uint32_t, ANumeroFils), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierOrdre, (Entree, uint32_t, ANumeroRelationDossierProgression), (Entree, int32_t, AOrdre),
        (Entree, bool, AGestionContinuiteOrdre)),
    (void, ChangerNumeroPere, (Entree, uint32_t, ANumeroRelationDossierProgression),
        (Entree, uint32_t, ANouveauNumeroPere)),
    (void, EchangerOrdre, (Entree, uint32_t, ANumeroRelationSource), (Entree, uint32_t, ANumeroRelationTarget)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationDossierProgression)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsDossierProgression),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationDossierProgression)

TLX_SERVICE(IServiceRelationDossierProgressionElement, "{C18E72F4-3F9F-455B-90F9-087BDD104E35}",
    (void, CreerSurModele, (Var, TypeRelationDossierProgressionElement, ARelationDossierProgressionElement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroDossierProgression), (Entree, TypeGenreElementCDT, AGenreElementCDT),
        (Entree, uint32_t, ANumeroElementCDT), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierOrdre, (Entree, uint32_t, ANumeroRelationDossierProgressionElement), (Entree, int32_t, AOrdre),
        (Entree, bool, AGestionContinuiteOrdre)),
    (void, ModifierPublic, (Entree, uint32_t, ANumeroRelationDossierProgressionElement), (Entree, bool, AEstPublic)),
    (void, ChangerNumeroDossierProgression, (Entree, uint32_t, ANumeroRelationDossierProgressionElement),
        (Entree, uint32_t, ANouveauNumeroDossierProgression)),
    (void, EchangerOrdre, (Entree, uint32_t, ANumeroRelationSource), (Entree, uint32_t, ANumeroRelationTarget)),
    (void, AffecterAuCoursEtDomaine, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANumeroCours),
        (Const, TypeDomaine, ADomaine), (Entree, TDateTime, ADateProchainCours),
        (Entree, TypeOptionTitreContenu, AOptionTitre),
        (Const, std::span<const uint32_t>, ATableauRelationsDossierProgressionElement)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationDossierProgressionElement)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsDossierProgressionElement),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationDossierProgressionElement)

TLX_SERVICE(IServiceRelationProgressionProfesseur, "{3711390F-8D5D-45FC-9C43-71B09CA31120}",
    (void, Creer, (Entree, uint32_t, ANumeroProgression), (Entree, uint32_t, ANumeroProfesseur),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationProgressionProfesseur)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsProgressionProfesseur),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationProgressionProfesseur)
