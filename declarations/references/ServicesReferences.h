#pragma once
// The declarations of the services of the reference lists.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first; after the parent's operations for a derived service).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/remaining/TableBrv_AnneePrecedente.h"
#include "tables/timetable/TableBrv_NatureSupport.h"

#include <span>

TLX_SERVICE(IServiceAnneePrecedente, "{11853BDC-4D2D-44EC-B721-749E2E9F857D}",
    (void, CreerSurModele, (Var, TypeAnneePrecedente, AAnneePrecedente), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroAnneePrecedente)))
TLX_GETTER_SERVICE(AnneePrecedente)

TLX_SERVICE(IServiceCivilite, "{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}",
    (void, CreerSurModele, (Var, TypeCivilite, ACivilite), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ANomCivilite), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom,
        (Entree, uint32_t, ANumeroCivilite), (Const, String, ANom)),
    (void, ModifierOrigineCreation,
        (Entree, uint32_t, ANumeroCivilite),
        (Entree, TypeOrigineCreationCivilite, AOrigineCreation)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroCivilite)))
TLX_GETTER_SERVICE(Civilite)

TLX_SERVICE(IServiceContrat, "{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}",
    (void, CreerSurModele, (Var, TypeContrat, AContrat), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ACode), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroContrat)))
TLX_GETTER_SERVICE(Contrat)

TLX_SERVICE(IServiceDepartement, "{16BA345A-69ED-4D14-A3E9-47898F34C081}",
    (void, CreerSurModele, (Var, TypeDepartement, ADepartement), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ACode), (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier,
        (Entree, uint32_t, ANumeroDepartement), (Var, TypeDepartement, ADepartement)),
    (void, ModifierCode,
        (Entree, uint32_t, ANumeroDepartement), (Const, String, ACode)),
    (void, ModifierLibelle,
        (Entree, uint32_t, ANumeroDepartement), (Const, String, ALibelle)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroDepartement)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauDepartements), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Departement)

TLX_SERVICE(IServiceFonctionProf, "{03824899-2966-4E65-B15C-9917DF15E18D}",
    (void, CreerSurModele, (Var, TypeFonctionProf, AFonctionProf), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Entree, TypeOrigineCreationFonctionProf, AOrigineCreation), (Const, String, ALibelle),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroFonctionProf),
        (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroFonctionProf)))
TLX_GETTER_SERVICE(FonctionProf)

TLX_SERVICE(IServiceGenreEtablissement, "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}",
    (void, CreerSurModele, (Var, TypeGenreEtablissement, AGenreEtablissement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroGenreEtablissement),
        (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroGenreEtablissement)))
TLX_GETTER_SERVICE(GenreEtablissement)

TLX_SERVICE(IServiceGrade, "{971DCD28-F38C-49A1-A3D3-57EF0189B288}",
    (void, CreerSurModele, (Var, TypeGrade, AGrade), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle,
        (Entree, uint32_t, ANumeroGrade), (Const, String, ALibelle)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroGrade)))
TLX_GETTER_SERVICE(Grade)

TLX_SERVICE(IServiceLienParente, "{DA0AB2AD-A7F9-479C-ACAA-5C64D64FDB38}",
    (void, CreerSurModele, (Var, TypeLienParente, ALienParente), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelleLong), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelleLong,
        (Entree, uint32_t, ANumeroLienParente), (Const, String, ALibelleLong)),
    (void, ModifierLibelleCourt,
        (Entree, uint32_t, ANumeroLienParente), (Const, String, ALibelleCourt)),
    (void, ModifierCodeSconet,
        (Entree, uint32_t, ANumeroLienParente), (Const, String, ACodeSconet)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroLienParente)))
TLX_GETTER_SERVICE(LienParente)

TLX_SERVICE(IServiceModaliteAffectation, "{C490E145-746A-427C-9ED0-6C5414A72562}",
    (void, CreerSurModele, (Var, TypeModaliteAffectation, AModaliteAffectation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroModaliteAffectation),
        (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroModaliteAffectation)))
TLX_GETTER_SERVICE(ModaliteAffectation)

TLX_SERVICE(IServiceModaliteService, "{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}",
    (void, CreerSurModele, (Var, TypeModaliteService, AModaliteService),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroModaliteService),
        (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroModaliteService)))
TLX_GETTER_SERVICE(ModaliteService)

TLX_SERVICE(IServiceNatureSupport, "{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}",
    (void, CreerSurModele, (Var, TypeNatureSupport, ANatureSupport),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroNatureSupport),
        (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroNatureSupport)))
TLX_GETTER_SERVICE(NatureSupport)

TLX_SERVICE(IServicePays, "{BFF072CB-2955-48A7-AFD6-1235532C2133}",
    (void, Creer, (Const, String, ANom), (Const, String, ANationalite), (Const, String, ACode),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroPays), (Const, String, ANom)),
    (void, ModifierNationalite, (Entree, uint32_t, ANumeroPays), (Const, String, ANationalite)),
    (void, ModifierCode, (Entree, uint32_t, ANumeroPays), (Const, String, ACode)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPays)))
TLX_GETTER_SERVICE(Pays)

TLX_SERVICE(IServiceProfession, "{ECBA8CB8-65D7-4AE7-8FA6-DB45B9BC98E7}",
    (void, CreerSurModele, (Var, TypeProfession, AProfession), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelleLong), (Const, String, ACodeSconet),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelleLong, (Entree, uint32_t, ANumeroProfession),
        (Const, String, ALibelleLong)),
    (void, ModifierLibelleCourt, (Entree, uint32_t, ANumeroProfession),
        (Const, String, ALibelleCourt)),
    (void, ModifierCodeSconet, (Entree, uint32_t, ANumeroProfession),
        (Const, String, ACodeSconet)),
    (void, Supprimer, (Entree, uint32_t, ANumeroProfession)))
TLX_GETTER_SERVICE(Profession)

TLX_SERVICE(IServiceSituation, "{B651A87C-3CB6-4DE4-93E2-0FCE97EE2BC5}",
    (void, CreerSurModele, (Var, TypeSituation, ASituation), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelleLong), (Const, String, ALibelleCourt),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelleLong, (Entree, uint32_t, ANumeroSituation),
        (Const, String, ALibelleLong)),
    (void, ModifierLibelleCourt, (Entree, uint32_t, ANumeroSituation),
        (Const, String, ALibelleCourt)),
    (void, ModifierCodeSconet, (Entree, uint32_t, ANumeroSituation),
        (Const, String, ACodeSconet)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSituation)))
TLX_GETTER_SERVICE(Situation)

TLX_SERVICE(IServiceStatut, "{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}",
    (void, CreerSurModele, (Var, TypeStatut, AStatut), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelle), (Entree, TypeStatutProfesseur, AStatut),
        (Entree, TypeOrigineCreationStatutProfesseur, AOrigineCreation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroStatut),
        (Const, String, ALibelle)),
    (void, ModifierStatut, (Entree, uint32_t, ANumeroStatut),
        (Entree, TypeStatutProfesseur, AStatut)),
    (void, Supprimer, (Entree, uint32_t, ANumeroStatut)))
TLX_GETTER_SERVICE(Statut)

TLX_SERVICE(IServiceStatutEleve, "{E5567429-7AEF-40D5-9D95-527099B0D7CB}",
    (void, CreerSurModele, (Var, TypeStatutEleve, AStatutEleve), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelleLong), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelleLong,
        (Entree, uint32_t, ANumeroStatutEleve), (Const, String, ALibelleLong)),
    (void, ModifierLibelleCourt,
        (Entree, uint32_t, ANumeroStatutEleve), (Const, String, ALibelleCourt)),
    (void, ModifierCodeSconet,
        (Entree, uint32_t, ANumeroStatutEleve), (Const, String, ACodeSconet)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroStatutEleve)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauStatutsEleve), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(StatutEleve)

TLX_SERVICE(IServiceVille, "{EBB30121-CDF0-490C-B863-C402429402F1}",
    (void, CreerSurModele, (Var, TypeVille, AVille), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelle), (Entree, uint32_t, ANumeroDepartement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroVille),
        (Const, String, ALibelle)),
    (void, ModifierDepartement, (Entree, uint32_t, ANumeroVille),
        (Entree, uint32_t, ANumeroDepartement)),
    (void, ModifierCodeCommuneInsee, (Entree, uint32_t, ANumeroVille),
        (Const, String, ACodeCommuneInsee)),
    (void, Supprimer, (Entree, uint32_t, ANumeroVille)))
TLX_GETTER_SERVICE(Ville)

TLX_SERVICE(IServiceZone, "{2C25FF07-E67B-4C56-B771-2F43F28226A3}",
    (void, CreerSurModele, (Var, TypeZone, AZone), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier,
        (Entree, uint32_t, ANumeroZone), (Var, TypeZone, AZone)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroZone), (Entree, bool, AForcerSiParDefaut)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauZones), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Zone)
