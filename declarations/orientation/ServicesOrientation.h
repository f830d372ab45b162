#pragma once
// The declarations of the services of the pupils' orientation: options, orientations and their
// links to levels, what other establishments offer (first languages, options, orientations,
// specialities), pupils' wishes, opinions and decisions, comments, natures of decisions, templates of the orientation statistics, sectors of
// activity.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/orientation/TableBrv_ModeleOrientation.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/internships/TableBrv_CommentaireOrientation.h"
#include "tables/orientation/TableBrv_RelationOptionEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/orientation/TableBrv_RelationSpeEtablissement.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/references/TableBrv_LV1.h"
#include "tables/references/TableBrv_RelationEtablissementLV1.h"
#include "tables/orientation/TableBrv_SecteurDActivite.h"
#include "tables/orientation/Type_Orientation.h"

#include <span>

TLX_SERVICE(IServiceOption, "{594F6BB7-4E53-4A37-A738-6BE65148A60A}",
    (void, Creer, (Const, String, AOpt1), (Const, String, AOpt2), (Const, String, AOpt3),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroOption), (Var, TypeOption, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroOption)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauOptions),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Option)

TLX_SERVICE(IServiceNature, "{5762A400-627A-49CC-BC84-5D4EE2112B87}",
    (void, CreerSurModele, (Var, TypeNature, ANature), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroNature), (Var, TypeNature, ANature)),
    (void, Supprimer, (Entree, uint32_t, ANumeroNature)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauNatures),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Nature)

TLX_SERVICE(IServiceModeleOrientation, "{97485690-254D-423B-A2D9-1746E99BFC70}",
    (void, CreerSurModele, (Var, TypeModeleOrientation, AModeleOrientation), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroModeleOrientation), (Var, TypeModeleOrientation, AModeleOrientation)),
    (void, Supprimer, (Entree, uint32_t, ANumeroModeleOrientation)))
TLX_GETTER_SERVICE(ModeleOrientation)

TLX_SERVICE(IServiceOrientation, "{A30E0AF4-866A-45CA-9A09-21F69F4C0D9D}",
    (void, Creer, (Const, String, ALibelle), (Entree, TypeCycle, ACycle), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroOrientation), (Var, TypeOrientation, AOrientation)),
    (void, Supprimer, (Entree, uint32_t, ANumeroOrientation), (Entree, bool, AForcerSiParDefaut)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauAbsences),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Orientation)

TLX_SERVICE(IServiceRelationOrientationNiveau, "{5650693F-D055-4DB6-A604-268DDE2B32B3}",
    (void, Creer, (Entree, uint32_t, ANumeroOrientation), (Entree, uint32_t, ANumeroNiveau),
        (Entree, uint32_t, ANumeroNature), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroRelationOrientationNiveau),
        (Var, TypeRelationOrientationNiveau, ARelation)),
    (void, ModifierNature, (Entree, uint32_t, ANumeroRelationOrientationNiveau), (Entree, uint32_t, ANumeroNature)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationOrientationNiveau)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationOrientationNiveau),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationOrientationNiveau)

TLX_SERVICE(IServiceSecteurDActivite, "{AA732514-208E-491F-8848-ADBF23DB116F}",
    (void, CreerSurModele, (Var, TypeSecteurDActivite, ASecteurDActivite), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroSecteurDActivite), (Var, TypeSecteurDActivite, ASecteurDActivite)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSecteurDActivite)))
TLX_GETTER_SERVICE(SecteurDActivite)

// The first modern languages establishments offer.
TLX_SERVICE(IServiceLV1, "{C95C0A5F-9F8D-4735-8B3A-07C71CC6FD39}",
    (void, CreerSurModele, (Var, TypeLV1, ALV1), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroLV1), (Var, TypeLV1, ALV1)),
    (void, Supprimer, (Entree, uint32_t, ANumeroLV1)))
TLX_GETTER_SERVICE(LV1)

// What other establishments offer, for the pupils' orientation: one link per establishment and
// first language, speciality-option pair, orientation or speciality.
TLX_SERVICE(IServiceRelationEtablissementLV1, "{651FFA45-4B0D-498C-82B9-15E57C283CF1}",
    (void, CreerSurModele, (Var, TypeRelationEtablissementLV1, ARelationEtablissementLV1),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroEtablissementAccueil), (Entree, uint32_t, ANumeroLV1),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationEtablissementLV1)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationEtablissementLV1),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationEtablissementLV1)

TLX_SERVICE(IServiceRelationOptionEtablissement, "{DC2E63F0-1165-4B8C-A7D8-08AFE7495B04}",
    (void, Creer, (Entree, uint32_t, ANumeroRelationSpecialiteOption), (Entree, uint32_t, ANumeroEtablissement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationOptionEtablissement)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationOptionEtablissement),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationOptionEtablissement)

TLX_SERVICE(IServiceRelationOrientationEtablissement, "{5E4B68B5-02CE-4DD7-8E29-81C6702F7731}",
    (void, CreerSurModele, (Var, TypeRelationOrientationEtablissement, ARelation), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroOrientation), (Entree, uint32_t, ANumeroEtablissement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationOrientationEtablissement)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationOrientationEtablissement),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationOrientationEtablissement)

TLX_SERVICE(IServiceRelationSpecialiteEtablissement, "{466BCA5D-84DE-4D32-81ED-9DCF591D79B1}",
    (void, Creer, (Entree, uint32_t, ANumeroSpecialite), (Entree, uint32_t, ANumeroEtablissementAccueil),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationSpecialiteEtablissement)))
TLX_GETTER_SERVICE(RelationSpecialiteEtablissement)

TLX_SERVICE(IServiceSpecialite, "{467A8837-B8BB-4319-B946-892B8937073B}",
    (void, CreerSurModele, (Var, TypeSpecialite, ASpecialite), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Entree, uint32_t, ANumeroOrientation), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroSpecialite), (Var, TypeSpecialite, ASpecialite)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSpecialite)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSpecialite),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Specialite)

TLX_SERVICE(IServiceOrientationEleve, "{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}",
    (void, CreerSurModele, (Var, TypeOrientationEleve, AOrientationEleve), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, TypeGenreOrientation, AGenreOrientation),
        (Entree, uint32_t, AOrdre), (Entree, TypeOrigineSaisieOrientation, AOrigineSaisie),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroOrientationEleve), (Var, TypeOrientationEleve, AOrientationEleve)),
    (void, ModifierZone, (Entree, uint32_t, ANumeroOrientationEleve), (Entree, uint32_t, ANumeroZone)),
    (ComPtr<IResultat>, ReporterOrientationTableauElevesDeType1VersType2,
        (Const, std::span<const uint32_t>, ATableauEleves), (Entree, TypeGenreOrientation, AType1),
        (Entree, TypeGenreOrientation, AType2), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroOrientationEleve)))
TLX_GETTER_SERVICE(OrientationEleve)

TLX_SERVICE(IServiceCommentaireOrientation, "{E43D61AA-715A-49CB-AACC-4733643B7699}",
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroCommentaireOrientation), (Const, String, ALibelle)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroCommentaireOrientation),
        (Var, TypeCommentaireOrientation, ACommentaireOrientation)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCommentaireOrientation)))
TLX_GETTER_SERVICE(CommentaireOrientation)
