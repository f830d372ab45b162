#pragma once
// Two school bases for the timetable mergers' tests, each over a file of its own with every
// service of a loaded base: a source filled through its services and tables, merged into a
// destination. The run registers the mergers a test names, and stand-ins for the tables the
// merged rows refer to whose own mergers are not under test (found on a key, else copied).
// The class descriptors of the stored-table test classes are defined in ClassesEssai_test.cpp.

#include "data/valuetypes/OutilDuree.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/GestionCompteurVerrouillage.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/xi/TransactionBase.h"
#include "foundation/serialisation/Resultat.h"
#include "merge/FusionBases.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/tests/BaseEcoleServicesEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A school base in a folder of its own with every service of a loaded base.
struct TBaseBrvFusionEssai : TBaseEcoleServicesEssai {
    template <class T, class X>
    static T Lire(X* ATable, uint32_t ANumero) {
        T record{};
        ATable->LireArticle(ANumero, record);
        return record;
    }
};

// The lock counters the server gives every base it loads, made once for the base: what the
// course services need to place courses on a base in service.
inline void CompteursVerrouillagesEssai(TBaseXiBrv* ABase) {
    if (!GetCompteursVerrouillages(ABase))
        TCompteursVerrouillagesBrivel::Creer(ABase, std::make_unique<TGestionCompteurVerrouillage>(),
                                             std::make_unique<TGestionCompteurVerrouillage>());
}

// A referred table's stand-in: the destination article equal on the index's key, else a copy;
// without an index, always a copy. A source article that Ignorer accepts is left out.
template <class T, class X>
class TFusionAppuiEssai : public TFusionTable<T, X> {
public:
    TFusionAppuiEssai(std::function<TIndexComparaison_*(X*)> AIndex,
                      std::function<bool(const T&)> AIgnorer = {})
        : TFusionTable<T, X>({MF_Fusion, MF_Conversion}), FIndex(std::move(AIndex)),
          FIgnorer(std::move(AIgnorer)) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const T& AArticle, ComPtr<IErreur>& AErreur) override {
        AErreur = nullptr;
        if (FIgnorer && FIgnorer(AArticle)) return;
        if (TIndexComparaison_* index = FIndex ? FIndex(this->FTableDestT) : nullptr)
            this->TrouverOuCreer(index, ANumeroSrc, AArticle, 0, AErreur);
        else
            this->CreerArticleDest(ANumeroSrc, AArticle, AErreur);
    }

private:
    std::function<TIndexComparaison_*(X*)> FIndex;
    std::function<bool(const T&)> FIgnorer;
};

// The run: the mergers the test registers through Ajouter before Fusionner.
class TFusionBasesBrvEssai : public TFusionBases {
public:
    using TFusionBases::TFusionBases;
    void InitialiserFusionsTables() override {}
};

// One merge of ASource into ADestination in the mode, in one transaction of the destination;
// AEnregistrer registers the mergers, AParametres is the run's record (none by default). The
// run's result.
inline ComPtr<IErreur> FusionnerBasesEssai(TBaseBrvFusionEssai& ASource, TBaseBrvFusionEssai& ADestination,
                                           TypeModeFusion AMode,
                                           const std::function<void(TFusionBases&)>& AEnregistrer,
                                           void* AParametres = nullptr) {
    TOutilDuree::Installer();
    auto fusion =
        TFusionBases::Creer<TFusionBasesBrvEssai>(ASource.Couple.Net.get(), ADestination.Couple.Net.get());
    AEnregistrer(*fusion);
    TNetParametresFusion parametres(AMode, AParametres);
    ComPtr<IErreur> resultat;
    ComPtr<ITransactionBase> transaction;
    ADestination.Base()->DebuterTransaction(false, transaction);
    fusion->Fusionner(&parametres, resultat);
    transaction->Valider();
    return resultat;
}

// The base saved, and its file read back in a couple of its own (the base keeps its file
// locked: a copy is read); AErreurs: what the reading reported ("nil" when nothing).
inline std::unique_ptr<TCoupleBrvEssai> EnregistrerEtRelire(TBaseBrvFusionEssai& ABase, String& AErreurs) {
    ABase.Couple.Enregistrer();
    const String copie = ABase.Dossier.Nom("relue.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(ABase.Dossier.Nom("ecole.tlx")));
    auto relue = std::make_unique<TCoupleBrvEssai>();
    try {
        AErreurs = net_essai::Arbre(relue->Lire(copie).get());
    } catch (const Exception& e) {
        AErreurs = e.Message();
    }
    return relue;
}

// A run's errors as text, one a line; empty when it went through.
inline std::string TexteFusionEssai(const ComPtr<IErreur>& AResultat) {
    return AResultat ? ToUtf8(TexteResultats(AResultat.get(), false, u"\n")) : std::string();
}
