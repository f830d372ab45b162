#pragma once
// The declaration of the service of the teacher base records: the log of each copy of the base
// a teacher took away or brought back (which generation, how it travelled, what was counted).
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/remaining/TableBrv_BasesProfesseurs.h"

#include <span>

TLX_SERVICE(IServiceBasesProfesseurs, "{47BAA4F7-1517-4B44-82EA-9DF3C68B8FC3}",
    (void, CreerBaseKelvoraProfesseurSurModele, (Var, TypeBasesProfesseurs, ABaseKelvoraProfesseur),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CreerInfosBaseProf, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANoGeneration),
        (Entree, TypeVecteurBaseProfesseur, AVecteur), (Entree, TypeGenreImportExport, AGenreAction),
        (Entree, uint32_t, ANbDevoirs), (Entree, uint32_t, ANbNotes), (Entree, uint32_t, ANbAppreciations),
        (Entree, uint32_t, ANbOrientationsEleve), (Const, String, ANomExecuteur), (Entree, TDateTime, ADate),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierInfosBaseProf, (Entree, uint32_t, ANumeroBasesProfesseurs),
        (Var, TypeBasesProfesseurs, ABaseKelvoraProfesseur)),
    (void, SupprimerInfosBaseProf, (Entree, uint32_t, ANumeroBasesProfesseurs)),
    (ComPtr<IResultat>, SupprimerTableauInfosBaseProf, (Const, std::span<const uint32_t>, ATableauBasesProfesseurs),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(BasesProfesseurs)
