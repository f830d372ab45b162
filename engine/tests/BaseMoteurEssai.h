#pragma once
// A school base (VieScolaireEssai: ten places a day, Monday to Friday, the 2025-2026 year, with
// its helpers that add classes, parts and courses) put in service as the current base, so that
// the engine's BaseXiMoteur finds it.

#include "data/persistence/ListeNetBases.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/eleves/tests/VieScolaireEssai.h"

// The list of open bases: one base, at the current number.
class TListeBasesMoteurEssai : public TObjetInterfacable, public virtual IListeNetBases {
    TLX_CLASS(TListeBasesMoteurEssai, TObjetInterfacable)
    TLX_INTERFACES(IListeNetBases)
public:
    explicit TListeBasesMoteurEssai(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {}
    TBaseXi* GetBaseXi(int32_t ANumeroBase) override { return ANumeroBase == Numero ? FBase : nullptr; }
    int32_t GetValeurInstanciateur() override { return 0; }
    IInstanciateurBase* GetInstanciateur() override { return nullptr; }
    TPublisherListeBases* GetPublisher() override { return nullptr; }
    TNetBase* CreerBase(int32_t, IInstanciateurBase*) override { return nullptr; }
    TNetBase* GetNetBase(int32_t) override { return nullptr; }
    void SupprimerBase(int32_t) override {}
    int32_t IndiceDeNetBase(TNetBase*) override { return -1; }
    bool NetBaseExiste(int32_t) override { return false; }
    bool NetBaseChargee(int32_t) override { return false; }
    bool NetBaseModifiee(int32_t) override { return false; }
    String NomCourtNetBase(int32_t) override { return {}; }
    String NomAffichageNetBase(int32_t) override { return {}; }
    String RepertoireNetBase(int32_t) override { return {}; }
    int32_t PremierNumeroLibre() override { return 0; }
    void Vider() override {}

    static constexpr int32_t Numero = 5;

private:
    TBaseXi* FBase;
};
inline TLX_CLASS_IMPL(TListeBasesMoteurEssai)

class BaseMoteurEssai : public VieScolaireEssai {
protected:
    void SetUp() override {
        VieScolaireEssai::SetUp();
        FListe = std::make_unique<TListeBasesMoteurEssai>(B);
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, FListe.get());
        EmpilerNumeroBaseCourante();
        SetNumeroBaseCourante(TListeBasesMoteurEssai::Numero);
    }
    void TearDown() override {
        DepilerNumeroBaseCourante();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    }

    std::unique_ptr<TListeBasesMoteurEssai> FListe;
};
