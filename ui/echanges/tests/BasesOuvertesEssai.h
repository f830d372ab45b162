#pragma once
// The open bases of a window test: the open base at number 0 in a list of open bases registered
// and current for the object's life, a base opened by a run (a merge's source) at the number it
// asks for; and the open base served with every service of a loaded base.

#include "data/persistence/ListeNetBases.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/people/tests/PersonnesEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/common/ServicesBase.h"

#include <memory>

namespace essai_fusion_menu {

// The open bases: the destination at 0, the source the run opens at the number it asks for.
class TListeBasesFusionEssai : public TObjetInterfacable, public virtual IListeNetBases {
    TLX_CLASS(TListeBasesFusionEssai, TObjetInterfacable)
    TLX_INTERFACES(IListeNetBases)
public:
    explicit TListeBasesFusionEssai(TNetBase* ADestination) : TObjetInterfacable(false) { FBases[0] = ADestination; }

    TNetBase* CreerBase(int32_t ANumero, IInstanciateurBase*) override {
        if (ANumero <= 0 || ANumero >= 4) return nullptr;
        FSource = std::make_unique<TCoupleBrvEssai>();
        return FBases[ANumero] = FSource->Net.get();
    }
    void SupprimerBase(int32_t ANumero) override {
        if (ANumero <= 0 || ANumero >= 4 || !FBases[ANumero]) return;
        FBases[ANumero] = nullptr;
        FSource.reset();
    }
    TNetBase* GetNetBase(int32_t ANumero) override { return ANumero >= 0 && ANumero < 4 ? FBases[ANumero] : nullptr; }
    TBaseXi* GetBaseXi(int32_t ANumero) override {
        TNetBase* base = GetNetBase(ANumero);
        return base ? base->BaseXi() : nullptr;
    }
    int32_t IndiceDeNetBase(TNetBase* ANetBase) override {
        for (int32_t i = 0; i < 4; ++i)
            if (ANetBase && FBases[i] == ANetBase) return i;
        return -1;
    }
    bool NetBaseExiste(int32_t ANumero) override { return GetNetBase(ANumero) != nullptr; }
    bool NetBaseChargee(int32_t ANumero) override { return NetBaseExiste(ANumero); }
    int32_t GetValeurInstanciateur() override { return 0; }
    IInstanciateurBase* GetInstanciateur() override { return nullptr; }
    TPublisherListeBases* GetPublisher() override { return nullptr; }
    bool NetBaseModifiee(int32_t) override { return false; }
    String NomCourtNetBase(int32_t ANumero) override { return ANumero == 0 ? String(u"college") : String(u"source"); }
    String NomAffichageNetBase(int32_t) override { return {}; }
    String RepertoireNetBase(int32_t) override { return {}; }
    int32_t PremierNumeroLibre() override { return 1; }
    void Vider() override {}

private:
    TNetBase* FBases[4] = {};
    std::unique_ptr<TCoupleBrvEssai> FSource;
};
inline TLX_CLASS_IMPL(TListeBasesFusionEssai)

// The open base registered and current for the object's life.
struct TOuvertureFusionEssai {
    explicit TOuvertureFusionEssai(TNetBase* ADestination) : Liste(ADestination) {
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, &Liste);
        EmpilerNumeroBaseCourante();
        SetNumeroBaseCourante(0);
    }
    ~TOuvertureFusionEssai() {
        DepilerNumeroBaseCourante();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    }
    TListeBasesFusionEssai Liste;
};

// The open base served with every service of a loaded base.
struct TBaseServieFusionEssai : TBasePersonnesEssai {
    TBaseServieFusionEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
    }
};

} // namespace essai_fusion_menu
