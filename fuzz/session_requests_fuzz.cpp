// A complex course's session-generation request as a client sends it to the server
// (IServiceCoursComplexe.CreerSeancesCours): its bytes read with every count bounded by what is
// left, then every number and position checked against a small school base, as the server's
// proxy does before the service creates anything.

#include "engine/complexcourses/WinWrapperGenerationSeancesCoursComplexe.h"
#include "engine/tests/RequeteGenerationSeancesEssai.h"
#include "fuzz/CibleFuzz.h"
#include "queries/schema/tests/SchemaEssai.h"

#include <memory>

namespace {

// A base holding the articles the valid request names, made once for the run.
struct TBaseRequetes {
    TBaseRequetes() : Base(BaseInitialiseeEssai()), Valide(RequeteGenerationSeancesValide(Base.get())) {}
    std::unique_ptr<TBaseXiTlx> Base;
    TypeRequeteCreerSeancesCours Valide;
};

TBaseRequetes& BaseRequetes() {
    static TBaseRequetes base;
    return base;
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(session_requests)(const uint8_t* AData, size_t ATaille) {
    TBaseRequetes& base = BaseRequetes();
    try {
        TypeRequeteCreerSeancesCours requete;
        LireRequeteCreerSeancesCours(TBytes(AData, AData + ATaille), requete);
        VerifierRequeteCreerSeancesCours(base.Base.get(), requete);
    } catch (const Exception&) {
    }
    return 0;
}

// The valid request over the base, the fixed one, and the valid one with empty arrays.
void TLX_FUZZ_GRAINES(session_requests)(std::vector<TGraine>& AGraines) {
    TBaseRequetes& base = BaseRequetes();
    AGraines.push_back({"valide", OctetsRequeteCreerSeancesCours(base.Valide)});
    AGraines.push_back({"fixe", OctetsRequeteCreerSeancesCours(RequeteGenerationSeancesFixe())});
    TypeRequeteCreerSeancesCours vide;
    vide.NoCoursRacine = base.Valide.NoCoursRacine;
    AGraines.push_back({"vide", OctetsRequeteCreerSeancesCours(vide)});
}
