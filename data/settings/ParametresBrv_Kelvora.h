#pragma once
// What a school base keeps of its exchanges with the teacher-side product: the ident counters
// of the base of origin and the deleted articles per table. The block lives in memory only:
// it has no tag, publishes nothing and takes no incoming change.

#include "data/settings/ParametresBrv.h"
#include "data/settings/ParametresBrv_ArticlesSupprimes.h"
#include "data/settings/ParametresBrv_CompteurIdentBaseDOrigine.h"

#include <memory>

class TParametresKelvora : public TParametresBrv {
    TLX_CLASS(TParametresKelvora, TParametresBrv)
public:
    TParametresKelvora()
        : FCompteurIdentBaseDOrigine(std::make_unique<TCompteurIdentBaseDOrigine>()),
          FArticlesSupprimes(std::make_unique<TArticlesSupprimes>()) {}

    String Etiquette() const override { return String(); }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    // Both containers emptied.
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t, TDictionnaireParametres&) override {}

    TCompteurIdentBaseDOrigine* GetCompteurIdentBaseDOrigine() const { return FCompteurIdentBaseDOrigine.get(); }
    TArticlesSupprimes* ArticlesSupprimes() const { return FArticlesSupprimes.get(); }

private:
    std::unique_ptr<TCompteurIdentBaseDOrigine> FCompteurIdentBaseDOrigine;
    std::unique_ptr<TArticlesSupprimes> FArticlesSupprimes;
};
