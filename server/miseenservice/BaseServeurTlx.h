#pragma once
// The school bases of the server: the maker of the couple (base of tables, net base) of a base
// number for the list of open bases, and what a net base asks of the product (its file object,
// serialisation context, formats and open modes). The net base's program version is the
// application's.

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/PersonnalisationNetBase.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "host/InvocateurMultiple.h"

class TPersonnalisationBaseServeurTlx : public TObjetInterfacable, public virtual IPersonnalisationNetBase {
    TLX_CLASS(TPersonnalisationBaseServeurTlx, TObjetInterfacable)
    TLX_INTERFACES(IPersonnalisationNetBase)
public:
    TPersonnalisationBaseServeurTlx() : TObjetInterfacable(false) {}

    void GetContexteSerialisation(TNetBase* ANetBase, ComPtr<IContexteSerialisation>& AContexte) override;
    void CreerFichier(TNetBase* ANetBase, ComPtr<IFichierNetBase>& AFichier) override;
    // Read-write, others may read.
    void GetModesOuverture(TNetBase*, TModesOuvertureFichier& AModes) override { AModes = {2}; }
    void CreerControleurModifications(TGestionnaireInvocateursMultiples*, TNetBase*, IControleBase*,
                                      ComPtr<IControleurModifications>& AControleur) override {
        AControleur = nullptr;
    }
    void GetPatcheurs(TNetBase*, std::vector<ComPtr<IListePatcheursNetBase>>& APatcheurs) override { APatcheurs.clear(); }
    void GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) override;
    TVerificateurBase* CreerVerificateur(TBaseXi*) override { return nullptr; }
    void ApresLecture(TNetBase*) override {}
    void ApresCreation(TNetBase*) override {}
    void ApresVidage(TNetBase*) override {}
    void ApresFermeture(TNetBase*) override {}
    void ApresOuverture(TNetBase*) override {}
    void CompleterBaseXi(TNetBase*, TBaseXi*) override {}
    bool RenouvelerIdentifiantSurEnregistrerSous() override { return false; }
    void ApresCorrections(TNetBase*, ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }
};

class TInstanciateurBaseServeurTlx : public TObjetInterfacable, public virtual IInstanciateurBase {
    TLX_CLASS(TInstanciateurBaseServeurTlx, TObjetInterfacable)
    TLX_INTERFACES(IInstanciateurBase)
public:
    // Not counted: the application frees it after the list of open bases.
    explicit TInstanciateurBaseServeurTlx(TGestionnaireInvocateursMultiples* AInvocateurs)
        : TObjetInterfacable(false), FInvocateurs(AInvocateurs) {}
    void CreerCouple(int32_t ANumeroBase, TBaseXi*& ABaseXi, TypeCoupleBaseXiNetBase& ACouple) override;
    int32_t GetValeur() override { return 0; }

private:
    TGestionnaireInvocateursMultiples* FInvocateurs;
    TPersonnalisationBaseServeurTlx FPersonnalisation;
};
