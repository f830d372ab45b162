#pragma once
// The declarations of the services of pupil files with their elements, actors, places and
// objects, and of medical information and symptoms.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/text/TypesAffichage.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/schoollife/TableBrv_ActeurDossier.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"

#include <span>

TLX_SERVICE(IServiceActeurDossier, "{A3202AF9-B3A2-46DE-B27C-C99654522E27}",
    (void, Creer, (Var, TypeActeurDossier, AActeurDossier), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroActeurDossier), (Var, TypeActeurDossier, AActeurDossier)),
    (void, Supprimer, (Entree, uint32_t, ANumeroActeurDossier)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauActeursDossier),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ActeurDossier)

TLX_SERVICE(IServiceDossier, "{70B7DADC-4393-4490-9E4E-6F97F42F1737}",
    (void, CreerSurModele, (Var, TypeDossier, ADossier), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerPourElementDeGenre, (Entree, TypeGenreElementDossier, AGenreElementDossier),
        (Entree, uint32_t, ANumeroElementDossier), (Entree, uint32_t, ANumeroObjetDossier),
        (Entree, uint32_t, ANumeroProfesseur), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroDossier), (Var, TypeDossier, ADossier)),
    (void, ModifierPublicationWeb, (Entree, uint32_t, ANumeroDossier), (Entree, bool, AEstPublie),
        (Entree, bool, APublierLesElementsDuDossier)),
    (void, ModifierObjetDossier, (Entree, uint32_t, ANumeroDossier), (Entree, uint32_t, ANumeroObjetDossier)),
    (ComPtr<IResultat>, ModifierObjetDossierTableau, (Const, std::span<const uint32_t>, ATableauDossiers),
        (Entree, uint32_t, ANumeroObjetDossier), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierPersonnel, (Entree, uint32_t, ANumeroDossier), (Entree, uint32_t, ANumeroPersonnel)),
    (void, ModifierProfesseur, (Entree, uint32_t, ANumeroDossier), (Entree, uint32_t, ANumeroProfesseur)),
    (void, ModifierLieu, (Entree, uint32_t, ANumeroDossier), (Entree, uint32_t, ANumeroLieuDossier)),
    (void, ModifierVictime, (Entree, uint32_t, ANumeroDossier), (Entree, uint32_t, ANumeroVictime)),
    (void, ModifierTemoin, (Entree, uint32_t, ANumeroDossier), (Entree, uint32_t, ANumeroTemoin)),
    (void, ModifierDeploye, (Entree, uint32_t, ANumeroDossier), (Entree, bool, ADeploye)),
    (ComPtr<IResultat>, ModifierDeployeTableau, (Const, std::span<const uint32_t>, ATableauDossiers),
        (Entree, bool, ADeploye), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroDossier)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauDossiers),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, SupprimerDossiersComportementDePlusDUnAn))
TLX_GETTER_SERVICE(Dossier)

TLX_SERVICE(IServiceElementDossier, "{7102C89D-EEA8-4A78-8D7F-471ECD0D6EC7}",
    (void, CreerSurModele, (Var, TypeElementDossier, AElementDossier), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierPublicationWeb, (Entree, uint32_t, ANumeroElementDossier), (Entree, bool, AEstPublie)),
    (ComPtr<IResultat>, ModifierPublicationWebTableau, (Const, std::span<const uint32_t>, ATableauElementsDossier),
        (Entree, bool, AEstPublie), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroElementDossier)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauElementsDossier),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ElementDossier)

TLX_SERVICE(IServiceLieuDossier, "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}",
    (void, CreerSurModele, (Var, TypeLieuDossier, ALieuDossier), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, TypeGenreLieuDossier, AGenreLieu), (Const, String, ANom),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroLieuDossier), (Var, TypeLieuDossier, ALieuDossier)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroLieuDossier), (Const, String, ANom)),
    (void, Supprimer, (Entree, uint32_t, ANumeroLieuDossier)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauLieuxDossier),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(LieuDossier)

TLX_SERVICE(IServiceObjetDossier, "{050F5373-3098-415C-9F3D-7C7CD9092C4D}",
    (void, Creer, (Var, TypeObjetDossier, AObjetDossier), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroObjetDossier), (Var, TypeObjetDossier, AObjetDossier)),
    (void, ModifierCouleur, (Entree, uint32_t, ANumeroObjetDossier), (Entree, TColor, AColor)),
    (void, Supprimer, (Entree, uint32_t, ANumeroObjetDossier)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauObjetsDossier),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ObjetDossier)

TLX_SERVICE(IServiceInfoMedicale, "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}",
    (void, CreerSurModele, (Var, TypeInfoMedicale, AInfoMedicale), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, TypeGenreInfoMedicale, ATypeInfo), (Const, String, ALibelle),
        (Entree, bool, AAlimentaire), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroInfoMedicale), (Const, String, ALibelle)),
    (void, ModifierOrigineCreation, (Entree, uint32_t, ANumeroInfoMedicale),
        (Entree, TypeOrigineCreationInfoMedicale, AOrigineCreation)),
    (void, ModifierAlimentaire, (Entree, uint32_t, ANumeroInfoMedicale), (Entree, bool, AAlimentaire)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInfoMedicale)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauInfosMedicales),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(InfoMedicale)

TLX_SERVICE(IServiceSymptomeMedical, "{6E72DC35-A7FD-40B7-BFE2-AE23A242A4DD}",
    (void, CreerSurModele, (Var, TypeSymptomeMedical, ASymptomeMedical), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroSymptomeMedical), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSymptomeMedical)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSymptomesMedicals),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SymptomeMedical)
