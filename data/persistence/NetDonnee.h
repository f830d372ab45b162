#pragma once
// Net data blocks: the serialisable form of one named data block of a base (a table, the
// base parameters...). The base file places the blocks; a block receives a formatter
// positioned on its own content and writes or reads it in fixed steps:
//
//     write: PreparerEcriture -> EcrireEntete -> EcrireDonnees -> TerminerEcriture
//     read:  TraitementComplementaire -> LireEntete -> LireDonnees -> TraiterPostLecture
//
// Every step returns a result; the non-empty ones are gathered under one error, raised after
// the last step (EExceptionSerializationNetDonnee / EExceptionDeserializationNetDonnee).

#include "foundation/product/Version.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Resultat.h"

#include <vector>

class TCommandeModification;
class TCustomNetDonnee;

// What a block reads of its net base. The net base answers it.
struct IInfosNetBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}");
    virtual TypeVersion GetVersionEcriture() = 0;
    virtual TypeVersion GetVersion() = 0;
    virtual TypeVersion GetVersionProgramme() = 0;
    // The first 32 flags of the mode set.
    virtual uint32_t GetModes() = 0;
    virtual int32_t GetNumeroBase() = 0;
    virtual bool GetCreerArticlesInitiaux() = 0;
};

// Flags of the net base's mode set that the blocks test.
namespace etats_netbase {
inline constexpr int32_t LectureDonnees = 0;       // the data and journal of a file are read
inline constexpr int32_t SansArticlesInitiaux = 7; // no initial articles after reading
inline constexpr int32_t SansPersistance = 9;      // no persistence handler on the tables
} // namespace etats_netbase

// The base's blocks by name: answered by the object that the serialisation context of a base
// holds under "NetBase", through which commands read back find their block.
struct INetDonneesParNom : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{D35F744D-FA16-4013-BDFA-8696FD91D278}");
    // Null when the base has no block of that name.
    virtual TCustomNetDonnee* GetNetDonneeParNom(const String& ANom) = 0;
};

// Partial sending: while it is on, a block writes only the part chosen for sending.
struct INetEnvoiPartiel : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{D24D24BA-8F95-4751-A6A6-D09F1124B084}");
    virtual void DebuterEnvoiPartiel() = 0;
    virtual void TerminerEnvoiPartiel() = 0;
    virtual bool GetEnvoiPartiel() = 0;
    // Nothing when unchanged; otherwise DebuterEnvoiPartiel for True, TerminerEnvoiPartiel for
    // False.
    virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

// A subscriber to the destruction of a block: a function and its data.
struct TOnDeleteCustomNetDonnee {
    void (*Code)(void* ADonnees, TCustomNetDonnee* ANetDonnee) = nullptr;
    void* Donnees = nullptr;

    void operator()(TCustomNetDonnee* ANetDonnee) const { Code(Donnees, ANetDonnee); }
    bool operator==(const TOnDeleteCustomNetDonnee&) const = default;
};

class TCustomNetDonnee : public TObjetSerialisable, public virtual INetEnvoiPartiel {
    TLX_CLASS(TCustomNetDonnee, TObjetSerialisable)
    TLX_INTERFACES(INetEnvoiPartiel)
public:
    // ANetBase (not owned, may be null) is the owning net base; its IInfosNetBase is kept.
    TCustomNetDonnee(TObject* ANetBase, const String& ANom);
    ~TCustomNetDonnee() override;
    // The subscribers to the destruction are called while the block is still whole.
    void BeforeDestruction() override;

    // The write steps, then the read steps.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DebuterEnvoiPartiel() override {}
    void TerminerEnvoiPartiel() override {}
    virtual void LireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat);
    virtual void LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat);
    // Readers of older layouts override it.
    virtual void TraitementComplementaire(ComPtr<IResultat>& AResultat);
    virtual void TraiterPostLecture(ComPtr<IResultat>& AResultat);
    virtual void EcrireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat);
    virtual void EcrireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat);
    virtual void PreparerEcriture(ComPtr<IResultat>& AResultat);
    virtual void TerminerEcriture(ComPtr<IResultat>& AResultat);
    virtual void TraitementAnnexe1(ComPtr<IResultat>& AResultat);
    virtual void TraitementAnnexe2(ComPtr<IResultat>& AResultat);
    // Empty; a net table gives the class name of its table.
    virtual String GetNomDeLaClasse();
    // Applies a command read from the journal or from another process; nothing here.
    virtual void TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat);
    // Left out of the file being written: a datum that has nothing to keep, so that a base
    // which never used it is written as before (a reader finds it absent). False here.
    virtual bool OmiseALEcriture() const { return false; }

    bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
    void SetEnvoiPartiel(bool AValeur) override;

    void AjouterOnDelete(TOnDeleteCustomNetDonnee AAbonne);
    void EnleverOnDelete(TOnDeleteCustomNetDonnee AAbonne);

    const String& NomDonnee() const { return FNomDonnee; }
    TObject* NetBase() const { return FNetBase; }
    IInfosNetBase* InfosNetBase() const { return FInfosNetBase; }
    // The base's mode set holds the flag (etats_netbase); False without a base.
    bool EtatInclus(int32_t AEtat) const;
    // The version from which base files hold this layout.
    const TypeVersion& Version() const { return FVersion; }
    void SetVersion(TypeVersion AVersion) { FVersion = std::move(AVersion); }

private:
    String FNomDonnee;
    TObject* FNetBase;
    IInfosNetBase* FInfosNetBase = nullptr; // the base's, not counted
    TypeVersion FVersion;
    bool FEnvoiPartiel = false;
    std::vector<TOnDeleteCustomNetDonnee> FOnDelete;
};

namespace netdonnee_messages {
inline constexpr const char16_t* SErreurSerialisation = u"Erreur de sérialisation NetDonnee %s";
inline constexpr const char16_t* SErreurDeserialisation = u"Erreur de désérialisation NetDonnee %s";
} // namespace netdonnee_messages
