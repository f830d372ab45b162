#pragma once
// The compaction of a base file: every period (15 minutes on the server) the task measures the
// file of an open base against the size it had after the last compaction and, past a
// relative or an absolute threshold (130 % of it, or 2 MiB more), asks the base to rewrite its
// file from memory, which drops the journal of appended commands. The rewrite is the base's
// full save: the image made in memory, written to a new file that is synced and renamed over
// the base, so that a failure or a kill leaves the old file whole.
//
// The task is its own and only savable. It runs only while the base is loaded and no
// transaction of it is open (the file would otherwise take changes not yet committed);
// a check held back for that is retried every 10 seconds.

#include "server/taches/TacheSauvegarde.h"

class TNetBase;

class TTacheCompactage : public TTacheSauvegarde, public virtual ISauvegardable {
    TLX_CLASS(TTacheCompactage, TTacheSauvegarde)
    TLX_INTERFACES(ISauvegardable)
public:
    static constexpr int32_t MinutesServeur = 15;
    static constexpr int32_t PourcentageServeur = 130;
    static constexpr int32_t OctetsServeur = 2097152;

    // Window mode; the first check one period from now.
    TTacheCompactage(TGestionnaireInvocateursMultiples* AGestionnaire, int32_t ANumeroBase, int32_t AMinutes,
                     int32_t APourcentage, int32_t AOctets);

    // True: the next check one period from now, the reference measured; false: the reference
    // forgotten.
    void SetActive(bool AValeur) override;
    // Free, active, the base loaded and out of any transaction.
    bool PeutSauvegarder() override;
    // Outside a system service, the error goes to the application's error display.
    void TraiterErreurSauvegarde(IErreur* AErreur) override;

    // ISauvegardable: the check, and the compaction when the file has grown past a threshold.
    using TTacheSauvegarde::Sauvegarder;
    TObject* GetObjet() override { return this; }
    void Sauvegarder(ComPtr<IErreur>& AErreur) override;

    // The size of the open base's file; 0 when there is none or it cannot be measured.
    int64_t TailleBase();
    int64_t TailleReference() const { return FTailleReference; }
    // Whether a file of ATaille bytes is compacted against the reference: more than
    // APourcentage % of it, or more than AOctets above it.
    static bool DoitCompacter(int64_t AReference, int64_t ATaille, int32_t APourcentage, int32_t AOctets);

private:
    TNetBase* NetBase() const;
    // The reference measured again; the trace written when asked.
    void ApresCompactage(bool ATracer, String& ATexte);

    int32_t FPourcentageDeclenchement;
    int32_t FOctetsDeclenchement;
    int32_t FNumeroBase;
    int64_t FTailleReference = 0;
};

namespace tache_compactage_messages {
inline constexpr const char16_t* STitreErreur = u"TTacheSauvegarde.TraiterErreurSauvegarde";
inline constexpr const char16_t* SCategorie = u"Base";
inline constexpr const char16_t* STitreTrace = u"Tâche auto Compactage Base";
inline constexpr const char16_t* SCompactageImpossible = u"Compactage de la base impossible";
} // namespace tache_compactage_messages
