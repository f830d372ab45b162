#pragma once
// The stored form of the settings of a base. Each settings object (a TParametresBase of one
// area) has a parameter block: it writes the settings into the PARAM section of the base file
// and reads them back, keeps copies for the rollback of transactions, and turns every change
// of a setting into a parameter command, journalled and broadcast like the changes of rows.
//
//   block in the PARAM section:  string tag | content (the area's own layout, canaries
//                                between its groups of fields: Cardinal 0xFFEFCDAB)
//
// The blocks of a base live in the datum "PARAMBASE", the base's first DATA section, whose own
// content is empty: the file object writes and reads the blocks in the PARAM section. Changing
// a setting (the setter protocol of data/xi/ParametresBase.h):
//
//   AvantModification   the block is written into a backup in every open transaction level
//                       that has none yet ("INFOSTRANSPARAMBASE"); a rollback reads it back
//   EnregistrerModification  a TCommandeModificationParametreBase (tag, index, parameters)
//                       goes to the net base's current transaction, unless the journal is off

#include "data/persistence/NetDonnee.h"
#include "data/xi/ParametresBase.h"
#include "data/xi/TransactionXi.h"
#include "foundation/product/TypesProduit.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

class TBaseXi;
class TBinaryFormatter;
class TDictionnaireConvertisseurs;
class TNetBase;
struct IFormatter;

// The net base's side of a change of settings: TNetBaseTrans answers it.
struct IGestionNetModifParametreBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{F3CFB414-BA89-4C0E-84D2-4A1BF1FAA7A9}");
    virtual void NotifierModificationParametreBase(const String& ATag, uint32_t AIndex,
                                                   std::span<const ComPtr<ICustomParametre>> AParametres,
                                                   bool AForcer) = 0;
};

class TNetParametresBase : public TObjetInterfacable, public virtual IPersistanceParametresBase {
    TLX_CLASS(TNetParametresBase, TObjetInterfacable)
    TLX_INTERFACES(IPersistanceParametresBase)
public:
    static constexpr uint32_t cCanary = 0xFFEFCDAB;

    // Owned by the dictionary of its datum. Unless the net base is a working copy
    // (SansPersistance), a block with a settings object becomes that object's persistence.
    TNetParametresBase(TNetBase* ANetBase, const String& ATag, TParametresBase* AParametres);
    ~TNetParametresBase() override;

    // The tag read and checked, then the content; the tag written, then the content.
    virtual void Lire(IFormatter* AFormateur);
    virtual void Ecrire(IFormatter* AFormateur);
    // Stored in a datum of its own, not in the PARAM section: reading that section puts the
    // block's settings back to their defaults, and its datum, read after, sets what it holds.
    virtual bool StockeHorsSection() const { return false; }

    // IPersistanceParametresBase.
    void AvantModification() override;
    void EnregistrerModification(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres) override {
        NotifierModification(AIndex, AParametres, false);
    }
    bool SansEnregistrement() override { return ModificationHorsJournal(); }
    // The force flag: the command is made even while the journal is off.
    void EnregistrerModificationForcee(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres) override {
        NotifierModification(AIndex, AParametres, true);
    }

    // Hands the change to the net base with the block's tag; with AForcer the command is
    // written even when the journal is off.
    void NotifierModification(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres, bool AForcer);
    // True when the change will be neither journalled nor broadcast: no net base, its journal
    // is off, or it is reading its file. A change of a loaded base whose journal is off marks
    // the base modified, so that its next whole write keeps it.
    bool ModificationHorsJournal();
    String GetNomFichier() const;
    bool EstBaseChargee() const;

    static void EcrireCanary(IFormatter* AFormateur);
    // EExceptionLectureFichier "Canary non vérifié (décalage ?)" for any other value.
    static void LireCanary(IFormatter* AFormateur);

    const String& Tag() const { return FTag; }
    TParametresBase* Parametres() const { return FParametres; }
    TNetBase* NetBase() const { return FNetBase; }
    TDictionnaireConvertisseurs* Convertisseurs() const;

protected:
    // The tag read is compared with the block's, ignoring case; EExceptionLectureFichier "Nom
    // de paramètres de base incorrect (décalage ?)" otherwise.
    void VerifierTag(const String& ALu) const;

    // Reads of the block layouts: a value the stream does not hold whole raises EReadError.
    static bool LireBooleen(IFormatter* AFormateur);
    static uint8_t LireOctet(IFormatter* AFormateur);
    static int8_t LireShortInt(IFormatter* AFormateur);
    static uint16_t LireWord(IFormatter* AFormateur);
    static int32_t LireInteger(IFormatter* AFormateur);
    static uint32_t LireCardinal(IFormatter* AFormateur);
    static int64_t LireInt64(IFormatter* AFormateur);
    static double LireReal(IFormatter* AFormateur);
    static TDateTime LireDateTime(IFormatter* AFormateur);
    static String LireChaine(IFormatter* AFormateur);
    static void LireOctets(IFormatter* AFormateur, void* AOctets, int32_t ATaille);
    // A Cardinal count followed by that many bytes; the count is checked against the bytes
    // left before anything is allocated.
    static TBytes LireOctetsComptes(IFormatter* AFormateur);
    static void EcrireOctetsComptes(IFormatter* AFormateur, const TBytes& AOctets);

private:
    TNetBase* FNetBase;
    String FTag;
    TParametresBase* FParametres;
    bool FLie = false;
};

// The blocks of the school base: old tags of the marks product are mapped before the check.
class TNetParametresBaseBrivel : public TNetParametresBase {
    TLX_CLASS(TNetParametresBaseBrivel, TNetParametresBase)
public:
    TNetParametresBaseBrivel(TNetBase* ANetBase, TBaseXi* ABaseXi, const String& ATag, TParametresBase* AParametres)
        : TNetParametresBase(ANetBase, ATag, AParametres), FBaseXi(ABaseXi) {}

    void Lire(IFormatter* AFormateur) override;
    // The tag as the base being read names it now (each row of the table of old tags in turn).
    String TraduireTag(const String& ALu) const;

    TBaseXi* BaseXi() const { return FBaseXi; }

protected:
    // The version and writing product of the base being read.
    TypeVersion VersionBase() const;
    TypeProduitVeltrane ProduitBase() const;
    bool VersionInferieureA(std::initializer_list<uint8_t> ASeuil) const;

private:
    TBaseXi* FBaseXi;
};

// The blocks of a base by tag, in the order they were added; owns them.
class TDictionnaireNetParametresBase {
public:
    // A second block with the same tag is refused (EInvalidOperation).
    void AjouterNetParametresBase(TNetParametresBase* ABloc);
    // Nil when none.
    TNetParametresBase* GetParametre(const String& ATag) const;
    const std::vector<std::unique_ptr<TNetParametresBase>>& Blocs() const { return FBlocs; }

private:
    std::vector<std::unique_ptr<TNetParametresBase>> FBlocs;
};

// The datum "PARAMBASE": empty content; applies the parameter commands of the journal and of
// the broadcast.
class TNetDonneeParametresBase : public TCustomNetDonnee {
    TLX_CLASS(TNetDonneeParametresBase, TCustomNetDonnee)
public:
    static constexpr const char16_t* cNom = u"PARAMBASE";

    explicit TNetDonneeParametresBase(TNetBase* ANetBase);

    // A nil block is ignored.
    void AjouterNetParametresBase(TNetParametresBase* ABloc);
    // The block of the command's tag applies its index and parameters to its settings; an
    // unknown tag or a block without settings is ignored.
    void TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override;

    TDictionnaireNetParametresBase& Dictionnaire() { return FDictionnaire; }

private:
    TDictionnaireNetParametresBase FDictionnaire;
};

// The school base's datum: stored from 16.0.0.0 in bases of the timetabling product, from
// 11.0.0.0 in those of the marks product, always in the others.
class TNetDonneeParametresBaseBrv : public TNetDonneeParametresBase {
    TLX_CLASS(TNetDonneeParametresBaseBrv, TNetDonneeParametresBase)
public:
    explicit TNetDonneeParametresBaseBrv(TNetBase* ANetBase);
};

// The rollback of the settings in one transaction level: each block's stored form as it was
// before its first change in the level.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
    TLX_CLASS(TInfosRollbackParametresBase, TInfosTransactionSupplementaire)
public:
    static constexpr const char16_t* cNom = u"INFOSTRANSPARAMBASE";

    explicit TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictionnaire);
    ~TInfosRollbackParametresBase() override;

    // The first state of a level is the one kept; a block that cannot be written keeps no
    // backup (the change goes on without one).
    void AddBackupSiNecessaire(TNetParametresBase* ABloc);
    // Every backed-up block reads its backup back, in the order they were taken.
    void Rollback(bool AEtaitSimulation) override;

    bool ASauvegarde(const String& ATag) const;

private:
    TDictionnaireNetParametresBase* FDictParametres;
    std::vector<std::pair<String, std::unique_ptr<TBinaryFormatter>>> FAssociationNomParametreStreamBackup;
};

// The settings object of a class among a base's (nil when the base has none).
template <class T>
T* ParametresDeClasse(TBaseXi* ABaseXi);
TParametresBase* ParametresDeClasse(TBaseXi* ABaseXi, TClass AClasse);
template <class T>
T* ParametresDeClasse(TBaseXi* ABaseXi) {
    return static_cast<T*>(ParametresDeClasse(ABaseXi, ClassOf<T>()));
}

// A change of a setting of that base that reaches neither its journal nor its clients (the
// journal off, or the base tracking no commands while its server is stopped): the base counts
// as modified until its next whole write.
void SignalerModificationHorsJournal(TNetBase* ANetBase);

namespace net_parametres_messages {
inline constexpr const char16_t* STagIncorrect = u"Nom de paramètres de base incorrect (décalage ?)";
inline constexpr const char16_t* SCanaryNonVerifie = u"Canary non vérifié (décalage ?)";
inline constexpr const char16_t* STagEnDouble = u"Bloc de paramètres %s déclaré deux fois";
} // namespace net_parametres_messages
