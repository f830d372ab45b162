#pragma once
// What a net base asks of the product and of the layers built on it: the customisation that
// gives it its file, context, formats, open modes and verifier and that it tells of its life;
// the modification controller; the patchers; the controllers run after a read and before a
// write; and the listeners of open attempts, of commands and of a failed replay.

#include "data/persistence/FichierReseau.h"
#include "data/persistence/NetXi.h"
#include "foundation/product/TypesProduit.h"

#include <vector>

class TBaseXi;
class TGestionnaireInvocateursMultiples;
class TNetBase;
class TVerificateurBase;
struct IContexteSerialisation;
struct IControleBase;
struct IErreur;
struct IFichierNetBase;
struct IListeNetFormatterClass;
struct IProgression;

using TModesOuvertureFichier = std::vector<TModeOuvertureFichier>;

// Tells whether the base has unsaved changes; told of each change made through the tables
// (as their change notifier), reset after a successful write.
struct IControleurModifications : virtual INotificationModificationBase {
    static constexpr TGUID IID = TGUID::Parse("{60201E14-8CFE-4BB4-B48D-4A8D90F5BFB2}");
    virtual void Reinitialiser() = 0;
    virtual bool GetModifiee() = 0;
};

// Corrections of a base just read: AVersion is the version of the file, AConversion tells that
// the base is opened for conversion.
struct IListePatcheursNetBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{BD5E26DF-2A99-4072-BA44-994F44BDC297}");
    virtual void Appliquer(const TypeVersion& AVersion, bool AConversion, ComPtr<IErreur>& AErreur) = 0;
};

// Asked of the customisation, when it offers it, once the data of a read are in the tables and
// before the post-read converters and the patchers: what those corrections call (the base's
// services) is put in place here.
struct IPreparationCorrectionsLecture : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{25EEDA50-A332-428E-8030-A32469D7B468}");
    virtual void AvantCorrections(TNetBase* ANetBase) = 0;
};

// Refuse the base just read, or the write about to be made, by raising.
struct IControleurPostLecture : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{C7FE1FAE-89C2-4D99-A65A-44CC21B744CF}");
    virtual void Controler() = 0;
};

struct IControleurPreEcriture : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{2B34997A-78F0-42AD-97CB-C8D9283DC8A7}");
    virtual void Controler() = 0;
};

// Told of each open attempt of a base file that failed (with the mode tried next, 0 after the
// last) and of the mode finally held.
struct IEcouteurModeOuverture : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{7F5A4F86-2870-427D-A7E8-AA17C3BFA7C0}");
    virtual void EchecOuverture(TModeOuvertureFichier AMode, TModeOuvertureFichier AModeSuivant) = 0;
    virtual void ModeObtenu(TModeOuvertureFichier AMode) = 0;
};

// Compacts a base whose journal only an older version of its product can replay: True when the
// file was rewritten without a journal and may be read again; failures are raised.
struct ICompactageNetBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{F497FBCF-58EB-401D-A373-FE73288DD08A}");
    virtual bool Compacter(const String& ANomFichier, TypeProduitVeltrane AProduit,
                           IProgression* AProgression, const TypeVersion& AVersionEcriture) = 0;
};

// Called after the base wrote itself and when its commands are switched on.
struct IEcouteurCommandes : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{3F1B88AD-15BA-4DCA-A9F0-0B7E801A281D}");
    virtual void TraiterCommandes(TNetBase* ANetBase) = 0;
};

struct IPersonnalisationNetBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{257824CA-5E23-4447-AC65-30AAA4D00987}");
    virtual void GetContexteSerialisation(TNetBase* ANetBase, ComPtr<IContexteSerialisation>& AContexte) = 0;
    virtual void CreerFichier(TNetBase* ANetBase, ComPtr<IFichierNetBase>& AFichier) = 0;
    virtual void GetModesOuverture(TNetBase* ANetBase, TModesOuvertureFichier& AModes) = 0;
    virtual void CreerControleurModifications(TGestionnaireInvocateursMultiples* AEvenements,
                                              TNetBase* ANetBase, IControleBase* AControle,
                                              ComPtr<IControleurModifications>& AControleur) = 0;
    virtual void GetPatcheurs(TNetBase* ANetBase,
                              std::vector<ComPtr<IListePatcheursNetBase>>& APatcheurs) = 0;
    virtual void GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) = 0;
    // The caller owns the verifier; nil for none.
    virtual TVerificateurBase* CreerVerificateur(TBaseXi* ABaseXi) = 0;
    // After the data of a read when the base creates its initial articles (a base read from
    // a stream).
    virtual void ApresLecture(TNetBase* ANetBase) = 0;
    virtual void ApresCreation(TNetBase* ANetBase) = 0;
    virtual void ApresVidage(TNetBase* ANetBase) = 0;
    virtual void ApresFermeture(TNetBase* ANetBase) = 0;
    // Once the base is loaded from its file (read, or created and read back), before the caller
    // gets it; raising fails the open, the base then being closed.
    virtual void ApresOuverture(TNetBase* ANetBase) = 0;
    // Completes the base of tables once it was prepared for a read or a creation.
    virtual void CompleterBaseXi(TNetBase* ANetBase, TBaseXi* ABaseXi) = 0;
    virtual bool RenouvelerIdentifiantSurEnregistrerSous() = 0;
    // Once the patchers have run.
    virtual void ApresCorrections(TNetBase* ANetBase, ComPtr<IResultat>& AResultat) = 0;
};
