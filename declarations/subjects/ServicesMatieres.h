#pragma once
// The declarations of the services of the subjects, the teaching links and the grading periods.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first; after the parent's operations for a derived service).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/text/TypesAffichage.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_SurMatiere.h"

#include <span>

TLX_SERVICE(IServiceDiscipline, "{1554E518-37DF-4EA4-95D6-C5BE5130A3F4}",
    (void, CreerSurModele, (Var, TypeDiscipline, ADiscipline), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ANom), (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom,
        (Entree, uint32_t, ANumeroDiscipline), (Const, String, ANom)),
    (void, ModifierDisciplineGEP,
        (Entree, uint32_t, ANumeroDiscipline),
        (Entree, uint32_t, ANumeroDisciplineGEP)),
    (ComPtr<IResultat>, ModifierDisciplineGEPTableau,
        (Const, std::span<const uint32_t>, ATableauDisciplines), (Entree, uint32_t, ANumeroDisciplineGEP),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierLibelle,
        (Entree, uint32_t, ANumeroDiscipline),
        (Const, String, ALibelle)),
    (ComPtr<IResultat>, SupprimerNonUtilisees,
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroDiscipline)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauDisciplines), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Discipline)

TLX_SERVICE(IServiceMatiere, "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}",
    (void, CreerSurModele, (Var, TypeMatiere, AMatiere), (Entree, bool, AAvecInitContraintes),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Const, String, ACode),
        (Entree, uint32_t, ANumeroMetaMatiere), (Entree, TColor, ACouleur), (Entree, bool, AAvecSousMatieresParDefaut),
        (Entree, bool, AAvecInitContraintes), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierCode,
        (Entree, uint32_t, ANumeroMatiere), (Const, String, ACode)),
    (void, ModifierLibelle,
        (Entree, uint32_t, ANumeroMatiere), (Const, String, ALibelle)),
    (void, ModifierCodeEtLibelle,
        (Entree, uint32_t, ANumeroMatiere), (Const, String, ACode),
        (Const, String, ALibelle)),
    (void, ModifierLibelleLong, (Entree, uint32_t, ANumeroMatiere),
        (Const, String, ALibelleLong)),
    (void, ModifierCouleur, (Entree, uint32_t, ANumeroMatiere),
        (Entree, TColor, ACouleurMatiere)),
    (ComPtr<IResultat>, ModifierCouleurTableau,
        (Const, std::span<const uint32_t>, ATableauMatieres), (Entree, TColor, ACouleurMatiere),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierEffectifParGroupe,
        (Entree, uint32_t, ANumeroMatiere),
        (Entree, uint32_t, AEffectifParGroupe)),
    (ComPtr<IResultat>, ModifierEffectifParGroupeTableau,
        (Const, std::span<const uint32_t>, ATableauMatieres), (Entree, uint32_t, AEffectifParGroupe),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDiscipline,
        (Entree, uint32_t, ANumeroMatiere),
        (Entree, uint32_t, ANumeroDiscipline)),
    (ComPtr<IResultat>, ModifierDisciplineTableau,
        (Const, std::span<const uint32_t>, ATableauMatieres), (Entree, uint32_t, ANumeroDiscipline),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierMetaMatiere,
        (Entree, uint32_t, ANumeroMatiere),
        (Entree, uint32_t, ANumeroMetaMatiere)),
    (ComPtr<IResultat>, ModifierMetaMatiereTableau,
        (Const, std::span<const uint32_t>, ATableauMatieres), (Entree, uint32_t, ANumeroMetaMatiere),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, AffecterMetaMatiereParDefaut,
        (Entree, uint32_t, ANumeroMatiere), (Entree, TColor, ACouleurAAffecter)),
    (void, ModifierEstSpecialite,
        (Entree, uint32_t, ANumeroMatiere),
        (Entree, bool, AEstSpecialite)),
    (ComPtr<IResultat>, ModifierEstSpecialiteTableau,
        (Const, std::span<const uint32_t>, ATableauMatieres), (Entree, bool, AEstSpecialite),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierEstLVE, (Entree, uint32_t, ANumeroMatiere),
        (Entree, bool, AEstLVE)),
    (ComPtr<IResultat>, ModifierEstLVETableau,
        (Const, std::span<const uint32_t>, ATableauMatieres), (Entree, bool, AEstLVE),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroMatiere)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauMatieres),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerToutes,
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Matiere)

TLX_SERVICE(IServiceMetaMatiere, "{690CA196-816F-42EB-B26A-23D8C6E0844B}",
    (void, CreerSurModele, (Var, TypeMetaMatiere, AMetaMatiere), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelle), (Const, String, ALibelleLong), (Entree, uint32_t, ANumeroPilierDeCompetence),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroMetaMatiere),
        (Var, TypeMetaMatiere, AMetaMatiere), (Entree, bool, AForcerModification)),
    (void, ModifierLibelle,
        (Entree, uint32_t, ANumeroMetaMatiere), (Const, String, ALibelle)),
    (void, ModifierCouleur,
        (Entree, uint32_t, ANumeroMetaMatiere),
        (Entree, TColor, ACouleur)),
    (ComPtr<IResultat>, ModifierCouleurTableau,
        (Const, std::span<const uint32_t>, ATableauMetaMatieres), (Entree, TColor, ACouleur),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierPilierDeCompetence,
        (Entree, uint32_t, ANumeroMetaMatiere), (Entree, uint32_t, ANumeroPilierDeCompetence)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroMetaMatiere)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauMetaMatieres),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerInutilisees,
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(MetaMatiere)

TLX_SERVICE(IServiceModalite, "{30A8D099-E920-47BA-9367-99E1294D2BFB}",
    (void, CreerSurModele, (Var, TypeModalite, AModalite), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Entree, uint32_t, ANumeroModaliteGEP), (Entree, TypeOrigineCreationModalite, AOrigineCreation),
        (Const, String, ACode), (Const, String, ALibelle),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierModaliteGEP, (Entree, uint32_t, ANumeroModalite),
        (Entree, uint32_t, ANumeroModaliteGEP)),
    (ComPtr<IResultat>, ModifierModaliteGEPTableau,
        (Const, std::span<const uint32_t>, ATableauModalites), (Entree, uint32_t, ANumeroModaliteGEP),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierCode, (Entree, uint32_t, ANumeroModalite),
        (Const, String, ACode)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroModalite),
        (Const, String, ALibelle)),
    (void, TraiterCorrespondances),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroModalite)))
TLX_GETTER_SERVICE(Modalite)

TLX_SERVICE(IServicePonderation, "{D9627821-9CAD-48E0-B6F9-CC8A76104839}",
    (void, CreerSurModele, (Var, TypePonderation, APonderation), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Entree, double, ANumerateur), (Entree, double, ADenominateur), (Entree, bool, ADepuisSTSWEB),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNumerateur, (Entree, uint32_t, ANumeroPonderation),
        (Entree, double, ANumerateur)),
    (void, ModifierDenominateur, (Entree, uint32_t, ANumeroPonderation),
        (Entree, double, ADenominateur)),
    (void, ModifierDepuisSTSWEB, (Entree, uint32_t, ANumeroPonderation),
        (Entree, bool, ADepuisSTSWEB)),
    (ComPtr<IResultat>, ModifierDepuisSTSWEBTableau,
        (Const, std::span<const uint32_t>, ATableauPonderations), (Entree, bool, ADepuisSTSWEB),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierNumerateurDenominateur,
        (Entree, uint32_t, ANumeroPonderation), (Entree, double, ANumerateur),
        (Entree, double, ADenominateur)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPonderation)))
TLX_GETTER_SERVICE(Ponderation)

TLX_SERVICE(IServiceRelationStructureMatiereMEF, "{93E9A5B1-D0B6-4D05-B4F2-697FB2806350}",
    (void, Creer, (Entree, uint32_t, ANumeroStructure), (Entree, uint32_t, ANumeroRelation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, DetacherStructure,
        (Entree, uint32_t, ANumeroRelationStructureMatiereMEF)),
    (void, ModifierStructure,
        (Entree, uint32_t, ANumeroRelationStructureMatiereMEF),
        (Entree, uint32_t, ANumeroStructure)),
    (void, ModifierRelationMatiereMEF,
        (Entree, uint32_t, ANumeroRelationStructureMatiereMEF),
        (Entree, uint32_t, ANumeroRelationMatiereMEF)),
    (ComPtr<IResultat>, DetacherStructuresTableau,
        (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroRelationStructureMatiereMEF)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelations), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationStructureMatiereMEF)

TLX_SERVICE(IServiceSousFamille, "{A2F736F8-9D7C-443D-A1F3-B922DAF630D9}",
    (void, Creer, (Const, String, ANom), (Entree, uint32_t, ANumeroFamille),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroSousFamille),
        (Const, String, ANom)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroSousFamille)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauSousFamilles), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SousFamille)

TLX_SERVICE(IServiceSurMatiere, "{8A5C243D-B280-4E1C-B72E-0AA448CEF01C}",
    (void, CreerSurModele, (Var, TypeSurMatiere, ASurMatiere), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroSurMatiere), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSurMatiere)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauSurMatieres), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SurMatiere)

TLX_SERVICE(IServiceSousMatiere, "{9C77A62F-FAA6-44A9-9E11-677820C8A3FC}",
    (void, CreerSurModele, (Var, TypeSousMatiere, ASousMatiere), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDeMatiere, (Entree, uint32_t, ANumeroMatiere), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroMatiereMere), (Const, String, ALibelleSousMatiere),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroSousMatiere), (Var, TypeSousMatiere, ASousMatiere)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroSousMatiere), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSousMatiere)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauSousMatieres), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SousMatiere)

TLX_SERVICE(IServiceRelationMetaMatiereEleve, "{1F9C0BFB-AB67-4F5D-A6FB-7E28DD2C3202}",
    (void, Creer, (Entree, uint32_t, ANumeroMetaMatiere), (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, ANumeroMatiere), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, CreerTableauPourTableauEleve, (Const, std::span<const uint32_t>, ATableauEleves),
        (Entree, uint32_t, ANumeroMetaMatiere), (Entree, uint32_t, ANumeroMatiere),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierMetaMatiere, (Entree, uint32_t, ANumeroRelationMetaMatiereEleve),
        (Entree, uint32_t, ANumeroMetaMatiere)),
    (ComPtr<IResultat>, ModifierMetaMatiereTableau,
        (Const, std::span<const uint32_t>, ATableauRelationMetaMatiereEleve), (Entree, uint32_t, ANumeroMetaMatiere),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierMatiere, (Entree, uint32_t, ANumeroRelationMetaMatiereEleve), (Entree, uint32_t, ANumeroMatiere)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationMetaMatiereEleve)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationMetaMatiereEleve),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationMetaMatiereEleve)

TLX_SERVICE(IServiceRelationNiveauMetaMatiere, "{A6AB9E49-E747-4201-BFB7-3F3F29CF513D}",
    (void, CreerSurModele, (Var, TypeRelationNiveauMetaMatiere, ARelationNiveauMetaMatiere),
        (Sortie, uint32_t, ANumeroCree)),
    (void, AffecterNiveauALaMetaMatiere, (Entree, uint32_t, ANumeroNiveau), (Entree, uint32_t, ANumeroMetaMatiere),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationNiveauMetaMatiere)))
TLX_GETTER_SERVICE(RelationNiveauMetaMatiere)
