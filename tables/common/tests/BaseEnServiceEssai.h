#pragma once
// A base put in service for a test: a list of open bases that holds it alone, at a number,
// registered as the process's list, and that number made the current base number for as long
// as the guard lives.

#include "data/persistence/ListeNetBases.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"

// The list of open bases: one base, at its number.
class TListeBasesEssai : public TObjetInterfacable, public virtual IListeNetBases {
    TLX_CLASS(TListeBasesEssai, TObjetInterfacable)
    TLX_INTERFACES(IListeNetBases)
public:
    TListeBasesEssai(TBaseXi* ABase, int32_t ANumero)
        : TObjetInterfacable(false), FBase(ABase), FNumero(ANumero) {}
    TBaseXi* GetBaseXi(int32_t ANumeroBase) override { return ANumeroBase == FNumero ? FBase : nullptr; }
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

private:
    TBaseXi* FBase;
    int32_t FNumero;
};
inline TLX_CLASS_IMPL(TListeBasesEssai)

// Registers the list and makes its number current; both undone when the guard goes, so the
// next test starts from the process's own state.
class TBaseEnServiceEssai {
public:
    TBaseEnServiceEssai(TBaseXi* ABase, int32_t ANumero) : FListe(ABase, ANumero) {
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, &FListe);
        EmpilerNumeroBaseCourante();
        SetNumeroBaseCourante(ANumero);
    }
    ~TBaseEnServiceEssai() {
        DepilerNumeroBaseCourante();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    }
    TBaseEnServiceEssai(const TBaseEnServiceEssai&) = delete;
    TBaseEnServiceEssai& operator=(const TBaseEnServiceEssai&) = delete;

private:
    TListeBasesEssai FListe;
};
