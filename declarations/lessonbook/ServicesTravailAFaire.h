#pragma once
// The declarations of the services of homework: the pieces of work to do of the lesson book and
// of progression folders, the pupils' completions and the documents attached to lesson contents
// and homework.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_RelationTravailAFaireEleve.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/homework/Type_GenreElementCDT.h"
#include "tables/pedagogy/TypeCahierDeTexte.h"

#include <span>

TLX_SERVICE(IServiceTravailAFaire, "{E05C4606-9FAF-4D58-8651-AE5C5A9D6E79}",
    (void, Creer, (Const, String, ALibelle), (Entree, TDateTime, ADate), (Entree, TypeGenreTravailAFaire, AGenreTAF),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDeCahierDeTexte, (Entree, uint32_t, ANumeroCahierDeTexte), (Entree, TypeGenreTravailAFaire, AGenreTAF),
        (Const, String, ALibelle), (Entree, TDateTime, ADate), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDeDossierProgression, (Entree, uint32_t, ANumeroDossierProgression),
        (Entree, TypeGenreTravailAFaire, AGenreTAF), (Const, String, ATitre), (Sortie, uint32_t, ANumeroCree)),
    (void, CopierSurCahierDeTexte, (Entree, uint32_t, ANumeroTravail), (Entree, uint32_t, ANumeroCahier),
        (Entree, bool, AActualiserDate), (Entree, bool, ACopierRelationTAFEleve), (Sortie, uint32_t, ANumeroCree)),
    (void, CopierSurDossierProgression, (Entree, uint32_t, ANumeroTravail),
        (Entree, uint32_t, ANumeroDossierProgression), (Sortie, uint32_t, ANumeroCree)),
    (void, AffecterAuCoursEtDomaine, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANumeroElement),
        (Const, TypeCoursDomaine, ATableauCoursDomaine)),
    (void, Modifier, (Entree, uint32_t, ANumeroTravailAFaire), (Var, TypeTravailAFaire, ATravailAFaire)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroTravailAFaire), (Const, String, ALibelle)),
    (void, ModifierDate, (Entree, uint32_t, ANumeroTravailAFaire), (Entree, TDateTime, ADate)),
    (void, ModifierTitre, (Entree, uint32_t, ANumeroTravailAFaire), (Const, String, ATitre)),
    (void, Supprimer, (Entree, uint32_t, ANumeroTravailAFaire), (Entree, bool, ASuppressionFichierExterne)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauTravailAFaire),
        (Entree, bool, ASuppressionFichierExterne), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(TravailAFaire)

TLX_SERVICE(IServiceRelationTravailAFaireEleve, "{51C7C3CB-2CEE-43A2-B261-E9C772B4FC12}",
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroTravailAFaire),
        (Entree, TDateTime, ADateRealisation), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDateRealisation, (Entree, uint32_t, ANumeroRelationTravailAFaireEleve),
        (Entree, TDateTime, ADateRealisation)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationTravailAFaireEleve)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationTravailAFaireEleve)

TLX_SERVICE(IServiceRelationDocumentJointTAF, "{89B996CA-F0A0-46D4-9EB1-1D30C9556461}",
    (void, Creer, (Entree, uint32_t, ANumeroDocumentJoint), (Entree, TypeGenreElementCDT, AGenreElementCDT),
        (Entree, uint32_t, ANumeroElementCDT), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroRelationDocumentJointTAF),
        (Var, TypeRelationDocumentJointTAF, ARelationDocumentJointTAF)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationDocumentJointTAF), (Const, bool, ASuppressionElementCDT)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsDocumentJointTAF),
        (Const, bool, ASuppressionElementCDT), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationDocumentJointTAF)
