#pragma once
// dBase III table files: written entirely in memory as an exported table (no memo file), and
// read record by record.
//
// Layout (integers little-endian): version 0x03; the update date 95-04-28 as YY MM DD, never
// from the clock; record count (4 bytes); header length 34 + 32 per field (2); record length
// 1 + the field widths (2); 20 zeros; one 32-byte descriptor per field (name in ANSI, at most
// 10 characters, zero-filled; type letter at 11; width at 16; decimals at 17); 0x0D 0x00;
// the records (a deletion flag, space when written, then each field at its width); 0x1A.
//
// Written texts: strings padded with spaces and cut to the width, in code page 850 or ANSI as
// the setter asks; numbers in fixed point, right-aligned, cut to the width; dates
// "yyyymmdd" (spaces for a date of 0 or below); logicals "T" or "F". A field not set in a
// record stays spaces. A character the code page cannot hold is written "?" and the value kept
// among the file's losses, which the export's report names (RapportPertesDBase).
//
// Reading bounds what the header claims by what the file holds: descriptors stop at the
// header's end, records at the file's end.

#include "exchange/exports/ExportTable.h"
#include "exchange/exports/FluxImportExport.h"
#include "exchange/exports/MappingStringObject.h"

#include <array>
#include <functional>
#include <memory>

class TEncoding;
class TFichierDBase_;
class TMemoryStream;

// A field read as a kind it does not have.
TLX_DECLARE_EXCEPTION(EDBError, Exception)

enum TypeGenreChampDBase : uint8_t {
    GCDB_Date = 0,
    GCDB_Bool = 1,
    GCDB_Memo = 2,
    GCDB_Chaine = 3,
    GCDB_Num = 4,
    // A type letter this reader does not know: the field only keeps its place.
    GCDB_Inconnu = 255
};

using TDescripteurChampDBase = std::array<uint8_t, 32>;

// One field of a file, held by it and by whoever writes through it: a writer may keep its
// field after the file has gone.
class TInfoChampDBase : public TObjetInterfacable {
    TLX_CLASS(TInfoChampDBase, TObjetInterfacable)
public:
    explicit TInfoChampDBase(TFichierDBase_* AFichier);

    // From a descriptor read from a file: the name is in its first 10 bytes.
    virtual void CreerDepuisDescripteur(const TDescripteurChampDBase& ADescripteur, int32_t AOffset);
    // A new field: its name, type letter, width and decimals go to the descriptor.
    virtual void CreerNouveau(const String& ANom, const String& ADescription, int32_t AOffset, int32_t ADecimales,
                              int32_t ALargeur);
    virtual TypeGenreChampDBase Genre() const { return GCDB_Inconnu; }

    int32_t Offset() const { return FOffset; }
    int32_t Largeur() const { return FDescripteur[16]; }
    const TDescripteurChampDBase& Descripteur() const { return FDescripteur; }
    const String& Nom() const { return FNom; }
    const String& Description() const { return FDescription; }
    // The type letter of a kind; 0 for an unknown one.
    static uint8_t LettreDeGenre(TypeGenreChampDBase AGenre);
    static String NomDeGenre(TypeGenreChampDBase AGenre);

protected:
    // AOctets at the field's place in the current record, padded with spaces, cut to the width.
    void Ecrire(const TBytes& AOctets);
    void EcrireTexte(const String& ATexte, bool AConversion);

    int32_t FOffset = 0;
    TDescripteurChampDBase FDescripteur{};
    String FNom;
    String FDescription;
    TFichierDBase_* FFichier;
};

class TChampDBaseDate : public TInfoChampDBase, public virtual IChampExportDate {
    TLX_CLASS(TChampDBaseDate, TInfoChampDBase)
public:
    using TInfoChampDBase::TInfoChampDBase;
    TypeGenreChampDBase Genre() const override { return GCDB_Date; }
    void SetDate(TDateTime AValeur) override;
    void SetDateHeure(TDateTime AValeur) override;
};

class TChampDBaseBool : public TInfoChampDBase, public virtual IChampExportBool {
    TLX_CLASS(TChampDBaseBool, TInfoChampDBase)
public:
    using TInfoChampDBase::TInfoChampDBase;
    TypeGenreChampDBase Genre() const override { return GCDB_Bool; }
    void SetValeur(bool AValeur) override;
};

class TChampDBaseMemo : public TInfoChampDBase {
    TLX_CLASS(TChampDBaseMemo, TInfoChampDBase)
public:
    using TInfoChampDBase::TInfoChampDBase;
    TypeGenreChampDBase Genre() const override { return GCDB_Memo; }
};

class TChampDBaseChaine : public TInfoChampDBase, public virtual IChampExportChaine {
    TLX_CLASS(TChampDBaseChaine, TInfoChampDBase)
public:
    using TInfoChampDBase::TInfoChampDBase;
    TypeGenreChampDBase Genre() const override { return GCDB_Chaine; }
    void SetValeur(const String& AValeur, bool AConversion) override;
};

class TChampDBaseNum : public TInfoChampDBase, public virtual IChampExportNum {
    TLX_CLASS(TChampDBaseNum, TInfoChampDBase)
public:
    using TInfoChampDBase::TInfoChampDBase;
    TypeGenreChampDBase Genre() const override { return GCDB_Num; }
    void SetValeur(double AValeur) override;
    int32_t Decimales() const { return FDescripteur[17]; }
};

// Code page 850, converting exactly the counts given.
class TEncodageDBase {
public:
    TEncodageDBase();
    ~TEncodageDBase();
    // AOctets receives ANbOctets bytes: the characters' bytes, cut or padded with spaces.
    void CharToBytes(const char16_t* ACaracteres, int32_t ANbCaracteres, int32_t ANbOctets, uint8_t* AOctets) const;
    String BytesToChars(const uint8_t* AOctets, int32_t ANbOctets) const;
    const TEncoding& Encodage() const { return *FEncodage; }

private:
    std::unique_ptr<TEncoding> FEncodage;
};

// A value written with characters its code page could not hold.
struct TypePerteDBase {
    String Champ;
    String Valeur;
};

class TFichierDBase_ : public TObjetInterfacable {
    TLX_CLASS(TFichierDBase_, TObjetInterfacable)
public:
    // The losses a file keeps as examples; all are counted.
    static constexpr size_t cPertesGardees = 20;

    // Counted only when the file is handed out as a flow.
    TFichierDBase_(const String& ANomFichier, bool AAvecComptageReferences);
    ~TFichierDBase_() override;

    int32_t NbChamps() const { return static_cast<int32_t>(FChamps.size()); }
    TInfoChampDBase* Champ(int32_t AIndice) const { return FChamps[static_cast<size_t>(AIndice)].get(); }
    // The field of that name (locale comparison, case-sensitive), null when there is none;
    // answers, found or not, are cached by name.
    TInfoChampDBase* ChampDeNom(const String& ANom);
    uint32_t NbEnregistrements() const;
    uint16_t LongueurEntete() const;
    uint16_t LongueurEnregistrement() const;
    const String& NomFichier() const { return FNomFichier; }
    TBytes& Enregistrement() { return FEnregistrement; }
    const std::array<uint8_t, 32>& Entete() const { return FEntete; }
    const TEncodageDBase& Encodage850() const { return FEncodage; }
    // A value of the field written with a loss.
    void NoterPerte(const String& AChamp, const String& AValeur);
    const std::vector<TypePerteDBase>& Pertes() const { return FPertes; }
    uint32_t NombrePertes() const { return FNombrePertes; }

protected:
    void SetNbEnregistrements(uint32_t ANombre);
    void SetLongueurEntete(uint16_t ALongueur);
    void SetLongueurEnregistrement(uint16_t ALongueur);
    void AjouterChamp(ComPtr<TInfoChampDBase> AChamp);

    std::array<uint8_t, 2> FTerminateur{0x0D, 0x00};
    std::vector<ComPtr<TInfoChampDBase>> FChamps;
    MappingStringObject FCache;
    TEncodageDBase FEncodage;
    TBytes FEnregistrement;
    std::array<uint8_t, 32> FEntete{};
    String FNomFichier;
    std::vector<TypePerteDBase> FPertes;
    uint32_t FNombrePertes = 0;
};

class TFichierDBase;
// Receives each live record in turn; answers True to stop.
using TVisiteurDBase = std::function<bool(TFichierDBase& AFichier)>;

class TFichierDBase : public TFichierDBase_, public virtual IFluxImportExport {
    TLX_CLASS(TFichierDBase, TFichierDBase_)
    TLX_INTERFACES(IFluxImportExport)
public:
    explicit TFichierDBase(const String& ANomFichier, bool AAvecComptageReferences = false);
    ~TFichierDBase() override;

    String GetDescription() override;
    String GetNom() override { return FNomFichier; }
    TStream* GetFlux() override { return FFlux.get(); }
    TDateTime GetDate() override { return 0.0; }

    // Writing.
    template <class C>
    C* NouveauChamp(const String& ANom, const String& ADescription, int32_t ALargeur, int32_t ADecimales);
    void DebuterEcriture();
    void NouvelEnregistrement();
    void EcrireEnregistrement();
    void Terminer();

    // Reading: the header, descriptors and terminator of AFlux (kept by the file), then
    // every live record to AVisiteur. EDBError and conversion errors pass through.
    void Ouvrir(std::unique_ptr<TStream> AFlux);
    void Visiter(const TVisiteurDBase& AVisiteur);

private:
    std::unique_ptr<TStream> FFlux;
};

// A table written as a dBase file; its flow is the file object itself.
class TExportDBase : public TObjetInterfacable, public virtual IExportTable {
    TLX_CLASS(TExportDBase, TObjetInterfacable)
    TLX_INTERFACES(IExportTable)
public:
    explicit TExportDBase(const String& ANomFichier);
    ~TExportDBase() override;

    void AjouterChampDate(const String& ANom, int32_t ALargeur, ComPtr<IChampExportDate>& AChamp,
                          const String& ADescription) override;
    void AjouterChampBool(const String& ANom, int32_t ALargeur, ComPtr<IChampExportBool>& AChamp,
                          const String& ADescription) override;
    void AjouterChampChaine(const String& ANom, int32_t ALargeur, ComPtr<IChampExportChaine>& AChamp,
                            const String& ADescription) override;
    void AjouterChampNum(const String& ANom, int32_t ALargeur, ComPtr<IChampExportNum>& AChamp,
                         const String& ADescription, int32_t ADecimales) override;
    void DebuterEcriture() override;
    void NouvelEnregistrement() override;
    void EcrireEnregistrement() override;
    void Terminer(ComPtr<IFluxImportExport>& AFlux) override;

private:
    TFichierDBase& Fichier();

    ComPtr<IFluxImportExport> FFichier; // null after Terminer
};

// A new table named ANomFichier (for example TLX_MATIERE.DBF): header length 34, record
// length 1.
ComPtr<IExportTable> CreerExportDBase(const String& ANomFichier);

// Visits the live records of a file opened read-only. A file that cannot be opened shows
// an error and is not visited; an EDBError is shown and ends the visit; a conversion error
// is shown and raised again; the file is closed in every case. False when the file could not
// be opened or its reading ended on an EDBError, so that the caller knows it was not all read.
bool LireFichierDBase(const String& ANomFichier, const TVisiteurDBase& AVisiteur);

// The trimmed text of a string field of the current record, from code page 850 when
// AConversion, else from ANSI; empty when the file has no such field; EDBError when the
// field is of another kind.
String GetValeurChaine(TFichierDBase& AFichier, const String& ANomChamp, bool AConversion);

// What the export's report says of the dBase files among the flows that lost characters: per
// file its count and its first values; empty when none did.
String RapportPertesDBase(ICollectionFluxImportExport& AFlux);

inline constexpr const char16_t* RS_DBasePertes =
    u"%s : %d valeur(s) contiennent des caractères que sa page de codes ne peut pas contenir, écrits \"?\" :";
inline constexpr const char16_t* RS_DBasePerte = u"\r\n\t%s = \"%s\"";
inline constexpr const char16_t* RS_DBaseOuvertureImpossible =
    u"Impossible d'ouvrir le fichier %s. Le fichier est peut être utilisé par une autre application.";
inline constexpr const char16_t* RS_DBaseConversionChaine = u"Conversion en chaîne impossible.";
inline constexpr const char16_t* RS_DBaseFichierChamp = u"Fichier : %0:s; Champ = \"%1:s\"";
inline constexpr const char16_t* RS_DBaseDonneesNonConformes = u"Des données du fichier %s sont non conformes.";
