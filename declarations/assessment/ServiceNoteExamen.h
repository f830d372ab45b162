#pragma once
// The declaration of the service of pupils' exam marks: one mark per pupil and subject group,
// tied to a grading period or to none. GUID and operation order are the wire contract.

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_NoteExamen.h"

#include <span>

TLX_SERVICE(IServiceNoteExamen, "{FA8A525F-CD6B-43D5-B55D-0B2917D7C9F8}",
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroMetaMatiere),
        (Entree, uint32_t, ANumeroPeriodeNotation), (Entree, uint16_t, ANote), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerSurModele, (Var, TypeNoteExamen, ANoteExamen), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierValeur, (Entree, uint32_t, ANumeroNoteExamen), (Entree, uint16_t, ANote)),
    (void, ModifierValeurSurModele, (Entree, uint32_t, ANumeroNoteExamen), (Var, TypeNoteExamen, ANoteExamen)),
    (void, Supprimer, (Entree, uint32_t, ANumeroNoteExamen)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauNoteExamen),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(NoteExamen)
