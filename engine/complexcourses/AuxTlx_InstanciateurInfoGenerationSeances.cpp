#include "engine/complexcourses/AuxTlx_InstanciateurInfoGenerationSeances.h"

namespace {
[[noreturn]] void AFaire() { throw Exception(u"génération : pas encore écrit"); }
} // namespace

TInfoGenerationFromPrecisions::TInfoGenerationFromPrecisions(TBaseXiBrv*, const TPrecisionsCoursComplexe&,
                                                             TypeModeRepartitionCours) {
    AFaire();
}
TypeInfoPartie InfoPartieDePartieGeneree(const TGroupeDePrecision::TypePartieGeneree&) { AFaire(); }
bool VerifierInfoGeneration(TBaseXiBrv*, const TInfoGenerationSeances&) { AFaire(); }
bool GenererSeances(TBaseXiBrv*, const TInfoGenerationSeances&, TPrecisionsCoursComplexe&) { AFaire(); }
uint32_t ChercherGroupeFinal(TBaseXiBrv*, uint32_t, const String&, uint32_t) { AFaire(); }
bool SeanceAGroupeFinal(TBaseXiBrv*, uint32_t, const TypeDomaine&) { AFaire(); }
uint32_t GroupeFinalDeSeance(TBaseXiBrv*, uint32_t, const TypeDomaine&) { AFaire(); }
