#include "declarations/ErreursServicesCours.h"

TLX_CLASS_IMPL(ERessourceRefuseeDansCours)
TLX_CLASS_IMPL(EDomaineRefusePourCours)
TLX_CLASS_IMPL(ENommageRessource)
TLX_CLASS_IMPL(ERepartitionCoursComplexe)
TLX_CLASS_IMPL(EErreurPoseSubstitut)
TLX_CLASS_IMPL(EErreurPoseSubstitutHorsDomaineCours)
TLX_CLASS_IMPL(EErreurPoseSubstitutSansRessource)
TLX_CLASS_IMPL(EErreurDatesIncoherentes)
TLX_CLASS_IMPL(EErreurSansClasse)
TLX_CLASS_IMPL(EErreurClasse)

namespace {

// Readable by class name from a reply.
struct TDeclarationErreursServicesCours {
    TDeclarationErreursServicesCours() {
        for (TClasseExceptionSerialisable c :
             {&ERessourceRefuseeDansCours::ClassInfo, &EDomaineRefusePourCours::ClassInfo,
              &ENommageRessource::ClassInfo, &ERepartitionCoursComplexe::ClassInfo, &EErreurPoseSubstitut::ClassInfo,
              &EErreurPoseSubstitutHorsDomaineCours::ClassInfo, &EErreurPoseSubstitutSansRessource::ClassInfo,
              &EErreurDatesIncoherentes::ClassInfo, &EErreurSansClasse::ClassInfo, &EErreurClasse::ClassInfo})
            c->DeclarerMetaInfoClasse();
    }
} g_declarationErreursServicesCours;

} // namespace
