#pragma once
// The customisation object of a product's base (IPersonnalisationNetBase): what a net base asks
// when it is made and at fixed points of its life. TCustomInstanciateurBase gives the defaults,
// a product's subclass the base itself and its file object. The same object publishes one base
// at a time: the base's own list of service proxies is attached to the local interlocutor
// (identifier 1 of the interlocutor registry), through which incoming service calls reach a base,
// and the interlocutor reads those calls with the base's serialisation context.
//
//   Publier(N), N not nil       N already published: nothing; another published: "Impossible de
//                               publier deux bases", nothing changed; else the interlocutor (when
//                               there is one) gets N's list (with the proxies flag) and N's
//                               context, and N is published
//   Publier(nil)                the published base's list is taken off the interlocutor (with the
//                               flag), its context cleared; nothing is published
//
// A local base is published once it is loaded (ApresOuverture) and unpublished when it closes
// (ApresFermeture).

#include "data/persistence/PersonnalisationNetBase.h"

#include <memory>

class TBaseXi;
class TNetBase;
class TListeProxiesServicesInvocables;
struct IInterlocuteur;

struct IInstanciateurBaseReseau : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{3E8B5C21-7D94-4A6F-B0C3-91F2E6A47D58}");
    // Builds the base of tables and its net base with their companions; ANomServeur names the
    // server of a remote base, empty for a local one.
    virtual void CreerBase(const String& ANomServeur, std::unique_ptr<TBaseXi>& ABaseXi,
                           std::unique_ptr<TNetBase>& ANetBase) = 0;
    virtual TNetBase* GetBasePubliee() = 0;
    virtual void Publier(TNetBase* ANetBase) = 0;
};

class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public virtual IInstanciateurBaseReseau,
                                 public virtual IPersonnalisationNetBase {
    TLX_CLASS(TCustomInstanciateurBase, TObjetInterfacable)
    TLX_INTERFACES(IInstanciateurBaseReseau, IPersonnalisationNetBase)
public:
    // Not counted: its owner frees it after the bases it customises. AAvecProxies: publishing
    // also attaches and detaches the base's service proxies.
    explicit TCustomInstanciateurBase(bool AAvecProxies);

    // IInstanciateurBaseReseau.
    TNetBase* GetBasePubliee() override { return FBasePubliee; }
    void Publier(TNetBase* ANetBase) override;

    // IPersonnalisationNetBase, with the defaults of every product: the net base's context, open
    // mode 2 (read-write, others may read), no controller, patcher, format list or verifier.
    void GetContexteSerialisation(TNetBase* ANetBase, ComPtr<IContexteSerialisation>& AContexte) override;
    void GetModesOuverture(TNetBase* ANetBase, TModesOuvertureFichier& AModes) override;
    void CreerControleurModifications(TGestionnaireInvocateursMultiples* AEvenements, TNetBase* ANetBase,
                                      IControleBase* AControle,
                                      ComPtr<IControleurModifications>& AControleur) override;
    void GetPatcheurs(TNetBase* ANetBase, std::vector<ComPtr<IListePatcheursNetBase>>& APatcheurs) override;
    void GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) override;
    TVerificateurBase* CreerVerificateur(TBaseXi* ABaseXi) override;
    void ApresLecture(TNetBase*) override {}
    void ApresCreation(TNetBase*) override {}
    void ApresVidage(TNetBase*) override {}
    // Unpublishes the base when it is the published one.
    void ApresFermeture(TNetBase* ANetBase) override;
    // Publishes a local base (EstLocale).
    void ApresOuverture(TNetBase* ANetBase) override;
    void CompleterBaseXi(TNetBase*, TBaseXi*) override {}
    bool RenouvelerIdentifiantSurEnregistrerSous() override { return false; }
    void ApresCorrections(TNetBase*, ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }

protected:
    // The interlocutor through which incoming calls reach the published base: the one
    // registered under 1; null when there is none.
    virtual ComPtr<IInterlocuteur> GetInterlocuteurLocal();

private:
    bool FAvecProxies;
    TNetBase* FBasePubliee = nullptr;
    // The list attached to the interlocutor, taken off when the base is unpublished.
    ComPtr<IInterface> FListePubliee;
};
