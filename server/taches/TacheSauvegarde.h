#pragma once
// The scheduled task behind every job that writes something out of the base (backup, archive,
// working copy, compaction, automatic exports): its work is to call, in turn, every savable
// object registered with it. A block counter holds the work back while the base must not be
// written; a run that falls due while blocked waits, and in window mode a retry timer tries
// it again every 10 seconds until the block is lifted.
//
//   Sauvegarder:  blocked ─▶ (window mode) retry timer on, nothing else
//                 free    ─▶ retry timer off, one more cycle, each savable in turn; their
//                            errors gathered under "Erreur de Sauvegarde" and handed to
//                            TraiterErreurSauvegarde; an exception of a savable ends the cycle

#include "server/taches/TachePlanifiee.h"

#include <vector>

struct ISauvegardable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{4387CE47-7CEF-4FB0-A376-91D92DF5A671}");
    virtual TObject* GetObjet() = 0;
    virtual void Sauvegarder(ComPtr<IErreur>& AErreur) = 0;
};

struct ITachePlanifieeSauvegarde : virtual ITachePlanifiee {
    static constexpr TGUID IID = TGUID::Parse("{8A85139F-A79C-44A6-822C-35EC495268D9}");
    virtual bool PossedeSauvegardables() = 0;
};

class TTacheSauvegarde : public TCustomTachePlanifiee, public virtual ITachePlanifieeSauvegarde {
    TLX_CLASS(TTacheSauvegarde, TCustomTachePlanifiee)
    TLX_INTERFACES(ITachePlanifieeSauvegarde)
public:
    static constexpr uint32_t IntervalleRelanceMs = 10000;

    TTacheSauvegarde(TGestionnaireInvocateursMultiples* AGestionnaire, bool AModeService);
    ~TTacheSauvegarde() override;

    // Window mode: switching off also stops the retry timer.
    void SetActive(bool AValeur) override;
    // The cycle; its errors go to TraiterErreurSauvegarde, AErreur stays nil.
    void Traiter(ComPtr<IErreur>& AErreur) override;

    virtual void TraiterErreurSauvegarde(IErreur* AErreur);
    // Called when the task becomes blocked or free.
    virtual void EtatBlocageChange();
    virtual bool PeutSauvegarder();
    bool PossedeSauvegardables() override;
    // For a caller that holds one block: lifts it for the time of a pending cycle (service
    // mode: a due run; window mode: the cycle the retry timer waits to run), then takes it
    // again. Nothing when the task is not blocked.
    virtual void SauvegarderSiEnAttente();

    // The save cycle, also the retry timer's work. False when a savable failed (what it was to
    // write out of the base is not there); a cycle held back by a block is no failure.
    bool Sauvegarder();

    // True when appended (a savable is held once).
    bool AjouterSauvegardable(ISauvegardable* ASauvegardable);
    // True when it was there.
    bool EnleverSauvegardable(ISauvegardable* ASauvegardable);
    // True adds a block, false lifts one (the count never goes below 0).
    void Bloquer(bool ABloquer);
    bool EstBloquee() const { return FBlocages != 0; }
    int32_t NombreSauvegardes() const { return FNombreSauvegardes; }
    void SetNombreSauvegardes(int32_t AValeur) { FNombreSauvegardes = AValeur; }
    // Window mode only; nil in service mode.
    TMinuterie* MinuterieRelance() const { return FTimerRelance.get(); }

    // The error's message and, when it has children, a blank line, "Détail :" and one line per
    // child.
    static void TexteErreur(IErreur* AErreur, String& ATexte);

private:
    void SurRelance(TMinuterie* ASender);
    std::vector<ComPtr<ISauvegardable>>::iterator ChercherSauvegardable(ISauvegardable* ASauvegardable);

    int32_t FBlocages = 0;
    std::vector<ComPtr<ISauvegardable>> FSauvegardables;
    int32_t FNombreSauvegardes = 0;
    std::unique_ptr<TMinuterie> FTimerRelance;
};

namespace tache_sauvegarde_messages {
inline constexpr const char16_t* SErreurSauvegarde = u"Erreur de Sauvegarde";
} // namespace tache_sauvegarde_messages
