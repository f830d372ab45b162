#pragma once
// The declarations of the services of parents' meeting sessions and of the links around the
// meetings: the classes of a session, the teachers' rooms in it, and the guardians who attend a
// meeting. GUIDs and operation order are the wire contract: an invocation carries the
// operation's position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"

#include <span>

TLX_SERVICE(IServiceSessionRencontre, "{EF55A9AC-C24C-49E5-AA3A-9D9017953FA7}",
    (void, CreerSurModele, (Var, TypeSessionRencontre, ASessionRencontre), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Entree, TDateTime, AJour), (Entree, uint32_t, ADebutSession),
        (Entree, uint32_t, ADuree), (Entree, uint32_t, ADureeRencontre), (Entree, uint32_t, ANumeroPeriodeCalendrier),
        (Entree, bool, AAvecCoursExceptionnels), (Entree, bool, ADoublerDureeRencontreParDefaut),
        (Entree, TypeGenreChoixMatiereRencontre, AChoixMatiereRencontre),
        (Entree, TypeGenreChoixClasseRencontre, AChoixClasseRencontre), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroSessionRencontre), (Const, String, ALibelle)),
    (void, ModifierJour, (Entree, uint32_t, ANumeroSessionRencontre), (Entree, TDateTime, AJour)),
    (void, ModifierDebut, (Entree, uint32_t, ANumeroSessionRencontre), (Entree, uint32_t, ADebutSession)),
    (void, ModifierDuree, (Entree, uint32_t, ANumeroSessionRencontre), (Entree, uint32_t, ADuree)),
    (void, ModifierPeriodeCalendrier, (Entree, uint32_t, ANumeroSessionRencontre),
        (Entree, uint32_t, ANumeroPeriodeCalendrier)),
    (ComPtr<IResultat>, ModifierPeriodeCalendrierTableau, (Const, std::span<const uint32_t>, ATableauSessionsRencontre),
        (Entree, uint32_t, ANumeroPeriodeCalendrier), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDureeRencontre, (Entree, uint32_t, ANumeroSessionRencontre), (Entree, uint32_t, ADuree)),
    (void, ModifierDureeInterRencontresProfesseurs, (Entree, uint32_t, ANumeroSessionRencontre),
        (Entree, uint32_t, ADureeInterRencontresProfesseurs)),
    (void, ModifierDureeInterRencontresResponsables, (Entree, uint32_t, ANumeroSessionRencontre),
        (Entree, uint32_t, ADureeInterRencontresResponsables)),
    (void, ModifierDoublerDureeRencontreParDefaut, (Entree, uint32_t, ANumeroSessionRencontre),
        (Entree, bool, ADoublerDureeRencontreParDefaut)),
    (void, ModifierAvecCoursExceptionnels, (Entree, uint32_t, ANumeroSessionRencontre),
        (Entree, bool, AAvecCoursExceptionnels)),
    (void, ModifierChoixMatiereRencontre, (Entree, uint32_t, ANumeroSessionRencontre),
        (Entree, TypeGenreChoixMatiereRencontre, AChoixMatiereRencontre)),
    (void, ModifierChoixClasseRencontre, (Entree, uint32_t, ANumeroSessionRencontre),
        (Entree, TypeGenreChoixClasseRencontre, AChoixClasseRencontre)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSessionRencontre)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSessionsRencontre),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SessionRencontre)

TLX_SERVICE(IServiceRelationClasseSessionRencontre, "{C358259E-BC7C-46A3-B2B7-5A7005B48076}",
    (ComPtr<IResultat>, CreerTableauEtActualiserRencontres, (Const, std::span<const uint32_t>, AClasses),
        (Entree, uint32_t, ANumeroSession), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Creer, (Entree, uint32_t, ANumeroClasse), (Entree, uint32_t, ANumeroSession),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CreerEtActualiserRencontres, (Entree, uint32_t, ANumeroClasse), (Entree, uint32_t, ANumeroSession),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationClasseSessionRencontre)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsClasseSessionRencontre),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationClasseSessionRencontre)

TLX_SERVICE(IServiceRelationSessionRencontreProfSalle, "{F67406AD-C152-49B5-B608-6522E4F97182}",
    (void, Creer, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANumeroSalle),
        (Entree, uint32_t, ANumeroSessionRencontre), (Sortie, uint32_t, ANumeroCree)),
    (void, AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero, (Entree, uint32_t, ANumeroProfesseur),
        (Entree, uint32_t, ANumeroSession), (Entree, uint32_t, ANumeroSalle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSalle, (Entree, uint32_t, ANumeroRelationSessionRencontreProfSalle),
        (Entree, uint32_t, ANumeroSalle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationSessionRencontreProfSalle)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauMachs),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationSessionRencontreProfSalle)

TLX_SERVICE(IServiceRelationRencontreResponsable, "{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}",
    (void, Creer, (Entree, uint32_t, ANumeroRencontre), (Entree, uint32_t, ANumeroResponsable),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierResponsable, (Entree, uint32_t, ANumeroRelationRencontreResponsable),
        (Entree, uint32_t, ANumeroResponsable)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationRencontreResponsable)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsRencontreResponsable),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationRencontreResponsable)
