#pragma once
// The declarations of the attached documents: a teacher's documents (filed under lesson contents
// and homework) and the establishment's (attached to the web space's news and events), each a web
// address or a file of the external store, with the read of a document's file that a client may
// make while another connection holds the base in exclusive mode.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/settings/FluxSerialisable.h"
#include "data/valuetypes/LienExterne.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "queries/schema/TypesSchema.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/homework/Type_GenreElementCDT.h"

#include <span>

TLX_SERVICE(IServiceDocumentJoint, "{0B3ACFAB-2DF0-4805-AE59-B9DCFF021167}",
    (void, Creer, (Entree, uint32_t, ANumeroProfesseur), (Const, String, AAdressePhysique),
        (Const, String, ALibellePublie), (Entree, TypeNatureLienExterne, ANatureDocument),
        (Entree, uint32_t, ANumeroFichierExterne), (Entree, uint32_t, ANumeroTAF), (Entree, uint32_t, ANumeroCahier),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CreerPieceJointe, (Entree, uint32_t, ANumeroProfesseur), (Const, String, AAdressePhysique),
        (Const, String, ALibellePublie), (Const, TFluxSerialisable*, AStream),
        (Entree, TypeNatureLienExterne, ANatureDocument), (Entree, uint32_t, ANumeroTAF),
        (Entree, uint32_t, ANumeroCahier), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerAvecElement, (Entree, uint32_t, ANumeroProfesseur), (Const, String, AAdressePhysique),
        (Const, String, ALibellePublie), (Const, TFluxSerialisable*, AStream),
        (Entree, TypeNatureLienExterne, ANatureDocument), (Entree, TypeGenreElementCDT, AGenreElementCDT),
        (Var, uint32_t, ANumeroContenuCours), (Var, uint32_t, ANumeroTravailAFaire),
        (Const, TypeClasseurEdition, AClasseur), (Sortie, uint32_t, ANumeroCahierDeTexteCree),
        (Sortie, uint32_t, ANumeroDossierProgressionCree), (Sortie, uint32_t, ANumeroCree)),
    (void, AjouterAElement, (Entree, uint32_t, ANumeroDocumentJoint), (Entree, TypeGenreElementCDT, AGenreElementCDT),
        (Var, uint32_t, ANumeroContenuCours), (Var, uint32_t, ANumeroTravailAFaire),
        (Const, TypeClasseurEdition, AClasseur), (Sortie, uint32_t, ANumeroCahierDeTexteCree),
        (Sortie, uint32_t, ANumeroDossierProgressionCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroDocumentJoint), (Const, String, AAdressePhysique),
        (Const, TFluxSerialisable*, AStream)),
    (void, ModifierLibellePublie, (Entree, uint32_t, ANumeroDocumentJoint), (Const, String, ALibellePublie)),
    (void, Supprimer, (Entree, uint32_t, ANumeroDocumentJoint), (Entree, bool, ASuppressionFichierExterne),
        (Const, bool, ASuppressionElementCDT)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauDocumentJoint),
        (Entree, bool, ASuppressionFichierExterne), (Const, bool, ASuppressionElementCDT),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(DocumentJoint)

TLX_SERVICE(IServiceDocumentJointServeur, "{4F8719F6-7C34-4F8E-B097-EB615D057844}",
    (ComPtr<IResultat>, RecupererSurLeClient, (Entree, uint32_t, ANumeroDocumentJoint),
        (Sortie, TFluxSerialisable*, AStream)))
TLX_GETTER_SERVICE(DocumentJointServeur)

TLX_SERVICE(IServiceDocJointEtablissement, "{88485277-A4C9-4FD6-BBB4-6D61A391C49C}",
    (void, Creer, (Const, TypeLienExterne, ALienExterne), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerPieceJointe, (Const, String, AAdressePhysique), (Const, String, ALibellePublie),
        (Const, TFluxSerialisable*, AStream), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroDocJointEtablissement), (Const, String, AAdressePhysique),
        (Const, TFluxSerialisable*, AStream)),
    (void, ModifierLibellePublie, (Entree, uint32_t, ANumeroDocJointEtablissement), (Const, String, ALibellePublie)),
    (void, Supprimer, (Entree, uint32_t, ANumeroDocJointEtablissement)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableau),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(DocJointEtablissement)

TLX_SERVICE(IServiceDocJointEtablissementServeur, "{68644148-24D3-4918-AFC5-9287F2DDABC3}",
    (ComPtr<IResultat>, RecupererSurLeClient, (Entree, uint32_t, ANumeroDocJointEtablissement),
        (Sortie, TFluxSerialisable*, AStream)))
TLX_GETTER_SERVICE(DocJointEtablissementServeur)
