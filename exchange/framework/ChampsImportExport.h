#pragma once
// Import and export fields and correspondences. The data of one kind of record is a tree of
// named fields; a composite field (one with sub-fields) is a group. An import correspondence
// maps source columns onto import fields; each field turns its column's text into a value
// (SetFrom). An export correspondence lists the export fields written as columns; each field
// turns its value into text (GetAs). Values travel as text (vqFormatString).
//
// Paths: the names from the top-level field down, joined by "~" ("Adresse~Ville").
//
// Mandatory rules of a group: with at least one mandatory direct sub-field, every mandatory
// direct sub-field is required; without one, at least one sub-field ("one of").
//
// Error callback codes: 1 a mandatory field or group without value or association; 2 the
// complementary fields of a group missing; 3 a field required by its group without value;
// 11 the correspondence leaves a mandatory field unassociated; 21 a value of a tuple refused;
// 22 writing a tuple failed; 31 mandatory fields of a tuple missing; 32 a tuple refused.
//
// Import locale: one format-settings record shared by every field of the process, set by
// SetLocaleMode (0x400: the user's own settings).

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/rtl/TypeInfo.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class TProprietes;

enum TypeFormatImportExport : uint8_t { vqFormatString, vqFormatDelphi, vqFormatXML };
TLX_ENUM(TypeFormatImportExport, vqFormatString, vqFormatDelphi, vqFormatXML)

// How a multi-valued export field is laid out.
enum TypeFormatExportListe : uint8_t { tfelValeurUnique, tfelUneParColonne, tfelUneParLigne, tfelEnListe };
TLX_ENUM(TypeFormatExportListe, tfelValeurUnique, tfelUneParColonne, tfelUneParLigne, tfelEnListe)

// The options of one import or export, given to every field conversion.
class TOptionsFormatImportExport : public TObject {
    TLX_CLASS(TOptionsFormatImportExport, TObject)
public:
    // Nothing here; descendants keep their settings in a property tree.
    virtual void LireOptions(TProprietes* AProps);
    virtual void EcrireOptions(TProprietes* AProps);

    TypeFormatImportExport FTypeFormat = vqFormatString;
    bool FDureeEnDecimal = false;
    TypeFormatExportListe FOptionListe = tfelValeurUnique;
    char16_t FSeparateurListe = 0;
    bool FFermerApresAction = false;
};

class EExceptionImportExport : public Exception {
    TLX_EXCEPTION(EExceptionImportExport, Exception)
public:
    using Exception::Exception;
};

// A conversion error of a field that was no import error, carried with the field's name.
class EWrappeurExceptionChampImportExport : public EExceptionImportExport {
    TLX_EXCEPTION(EWrappeurExceptionChampImportExport, EExceptionImportExport)
public:
    using EExceptionImportExport::EExceptionImportExport;
    EWrappeurExceptionChampImportExport(const String& AChampSource, const Exception& AExceptionWrappee)
        : EExceptionImportExport(AExceptionWrappee.Message()), FChampSource(AChampSource) {}
    String FChampSource;
};

class EChampExportVide : public EExceptionImportExport {
    TLX_EXCEPTION(EChampExportVide, EExceptionImportExport)
public:
    explicit EChampExportVide(const String& AChampSource);
    String FChampSource;
};

namespace champs_messages {
inline constexpr const char16_t* RS_ChampExportVide = u"*DEBUG* Champ d'export vide : \"%s\"";
inline constexpr const char16_t* RS_DoublonCorrespondance = u"Liste de chaînes ne permettant pas les doublons (%s)";
} // namespace champs_messages

using TypeCodeValidationImportExport = int32_t;
// (code, sender, exception or nil, tuple number, paths of the fields concerned). Empty: none.
using TypeHandlerImportExport = std::function<void(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                   EExceptionImportExport* AExcept, int32_t ANumeroTuple,
                                                   const std::vector<String>& AListeChamps)>;

class TChampImportExport;
using TListeChampsImportExport = std::vector<TChampImportExport*>;
class TIterateurSousChamps;

class TChampImportExport : public TObject {
    TLX_CLASS(TChampImportExport, TObject)
public:
    // A simple field without parent.
    TChampImportExport(const String& ANom, bool AObligatoire);
    // A composite: the sub-fields in order, each given this field as parent (owned).
    TChampImportExport(const String& ANom, bool AObligatoire, std::initializer_list<TChampImportExport*> ASousChamps);
    ~TChampImportExport() override;
    TChampImportExport(const TChampImportExport&) = delete;
    TChampImportExport& operator=(const TChampImportExport&) = delete;

    virtual bool ValeurEstRenseignee() { return true; }
    // Prepares the field (and its sub-fields) for a run.
    virtual void Initialiser(TOptionsFormatImportExport* AFormat);
    // Resets the value before each tuple (and those of the sub-fields).
    virtual void InitialiserValeur();
    virtual bool AutoriseAssociationMultiple() { return false; }
    // In an export with one column per value, this composite is replaced by its sub-fields.
    virtual bool EstCompositeRemplacable() { return false; }

    const String& Nom() const { return FNom; }
    TChampImportExport* PereComposite() const { return FPereComposite; }
    bool EstObligatoire() const { return FEstObligatoire; }
    String GetPath() const;
    // The number of simple fields below (1 for a simple field).
    int32_t GetNbChamps() const;
    bool EstComposite() const { return !FSousChamps.empty(); }
    bool AUnFilsDirectObligatoire() const;
    TListeChampsImportExport GetListeSousChamps() const { return FSousChamps; }
    std::unique_ptr<TIterateurSousChamps> GetIterateur() const;
    // The descendant of "~"-separated names (case-insensitive, the last of equal siblings); the
    // field itself for an empty text; nil when a name is not found.
    TChampImportExport* GetSousChamp(const String& ASousNoms);
    // A field without parent is appended; one with a parent brings its chain of ancestors.
    void AddSousChamp(TChampImportExport* ASousChamp);
    void DeleteTousLesSousChamps();
    void DetacherSousChamp();
    // Mandatory fields of the tuple have values.
    bool ObligationsValeursValidees(const TypeHandlerImportExport& AHandlerErreur);
    bool VerificationDependances(const TypeHandlerImportExport& AHandlerErreur, int32_t ANumTuple);
    // A mandatory simple field whose parent is absent or mandatory: an empty value has no remedy.
    bool EstObligatoireStrict() const;
    // The obligation check with a predicate on simple fields.
    bool ValiderObligations(const std::function<bool(TChampImportExport*)>& APredicat,
                            const TypeHandlerImportExport& AHandlerErreur);

    // The import locale: every field of the process converts with it.
    static constexpr int32_t LocaleUtilisateur = 0x400; // the user's own settings
    static void SetLocaleMode(int32_t ALCID);
    static const TFormatSettings& FormatImport();

protected:
    String FNom;
    TChampImportExport* FPereComposite = nullptr;
    bool FEstObligatoire;
    TListeChampsImportExport FSousChamps;

private:
    bool ValeurPresente(TChampImportExport* AChamp, const std::function<bool(TChampImportExport*)>& APredicat);
    bool CollecterChampsManquants(TChampImportExport* AChamp, std::vector<String>& AManquants);
};

class TChampImport : public TChampImportExport {
    TLX_CLASS(TChampImport, TChampImportExport)
public:
    using TChampImportExport::TChampImportExport;
    // Stores the value read; with AAutoCorrection a bad value is corrected instead of refused.
    virtual void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection);
    virtual String StrValeur() { return {}; }
    // A value never to be written out as read (a login, a password).
    virtual bool EstSecret() { return false; }
};

class TChampExport : public TChampImportExport {
    TLX_CLASS(TChampExport, TChampImportExport)
public:
    TChampExport(const String& ANom, const String& ANomColonne, bool AObligatoire)
        : TChampImportExport(ANom, AObligatoire), FNomColonne(ANomColonne) {}
    // The value in the form the options ask for; nothing here.
    virtual void GetAs(String& AVal, TOptionsFormatImportExport* AFormat);
    virtual String GetNomColonne() { return FNomColonne; }
    // Free text, which a spreadsheet could take for a formula (see TCibleExportTxt).
    virtual bool EstTexteLibre() { return false; }

protected:
    String FNomColonne;
};

// The simple fields under a list of fields, depth first.
class TIterateurSousChamps {
public:
    explicit TIterateurSousChamps(TListeChampsImportExport ASousChamps) : FSousChamps(std::move(ASousChamps)) {}
    bool MoveNext();
    TChampImportExport* GetCurrent() const;

private:
    TListeChampsImportExport FSousChamps;
    std::unique_ptr<TIterateurSousChamps> FIterComposite;
    int32_t FIdxCourant = -1;
};

// Entries (name, field or none).
class TCorrespondanceImportExport : public TObject {
    TLX_CLASS(TCorrespondanceImportExport, TObject)
public:
    void Vider() {
        FListe.clear();
        ++FGeneration;
    }
    // An entry holds the field, or one of its descendants.
    bool ConcerneChamp(TChampImportExport* AChamp) const;
    bool RequiertChamp(TChampImportExport* AChamp) const;
    bool ChampEstManquant(TChampImportExport* AChamp) const;
    // The entries under ProprieteColonnes, in their order: one sub-tree "_0", "_1"... per entry
    // holding its name ("Colonne") and the field's name ("Champ", empty without field). A
    // column's name is any text a file's header holds ("Adr. 1", "Tél.", "DernierFichier"),
    // never a property's name. (Earlier formats held one string property per entry, named
    // after it: TImportExport::ChargerCorrespondance reads both.)
    void Sauvegarder(TProprietes* AProprietes) const;
    static constexpr const char16_t* ProprieteColonnes = u"Colonnes";
    // Asked many times a line, mostly of fields no entry holds: the entries' fields are gathered
    // once while the entries stay, with a mask of their bits that turns most others away at once.
    bool EstAssocie(TChampImportExport* AChamp) const {
        if (!AChamp) return false;
        if (FGenerationAssocies != FGeneration || FChampsDonnesAssocies != FChampsDonnes) RassemblerAssocies();
        return (FMasqueAssocies & BitAssocie(AChamp)) && ChercherAssocie(AChamp);
    }

protected:
    std::vector<std::pair<String, TChampImportExport*>> FListe;
    uint64_t FGeneration = 0; // moves whenever entries are added or removed
    uint64_t FChampsDonnes = 0; // moves whenever an entry is given a field

private:
    static uint64_t BitAssocie(const TChampImportExport* AChamp) {
        return uint64_t(1) << (uint64_t(reinterpret_cast<uintptr_t>(AChamp)) * 0x9E3779B97F4A7C15ULL >> 58);
    }
    void RassemblerAssocies() const;
    bool ChercherAssocie(TChampImportExport* AChamp) const;

    mutable std::vector<TChampImportExport*> FAssocies; // the entries' fields, sorted
    mutable uint64_t FMasqueAssocies = 0;
    mutable uint64_t FGenerationAssocies = UINT64_MAX;
    mutable uint64_t FChampsDonnesAssocies = 0;
};

class TCorrespondanceImport : public TCorrespondanceImportExport {
    TLX_CLASS(TCorrespondanceImport, TCorrespondanceImportExport)
public:
    explicit TCorrespondanceImport(bool AAutoCorrection) : FAutoCorrection(AAutoCorrection) {}

    // The column known and given the field (none: ignored). A field that allows no multiple
    // association leaves the entry that held it.
    void Associer(const String& AChampSource, TChampImportExport* AChamp);
    TChampImport* GetAssocie(const String& AChampSource) const;
    TChampImport* GetAssocie(int32_t APosition) const;
    String GetChampSource(int32_t APosition) const;
    int32_t NbChampsSources() const { return int32_t(FListe.size()); }
    int32_t NbChampsAssocies() const;
    String ChampSourceOf(TChampImportExport* AChamp) const;
    void ChangerChampSource(const String& AOldChampSource, const String& ANewChampSource);
    // The column's text given to its field; False when it has none. A conversion error that is
    // no import error comes back wrapped with the column's name.
    bool NotifierDonneeImport(const String& AChampSource, TOptionsFormatImportExport* AFormat, const String& AData);
    bool AutoCorrection() const { return FAutoCorrection; }
    void SetAutoCorrection(bool AValeur) { FAutoCorrection = AValeur; }
    // The name of the field a saved mapping gave the column when this import declares no such
    // field (the column is then ignored); empty otherwise. Read again with each saved mapping.
    String ChampAbsentDe(const String& AChampSource) const;
    void NoterChampAbsent(const String& AChampSource, const String& ANomChamp);
    void OublierChampsAbsents() { FChampsAbsents.clear(); }

private:
    // Entries stay sorted by name, without regard to case; -1 when absent. A name given as it
    // was entered is found without comparing texts in the locale.
    int32_t Indice(const String& ANom) const;
    void Inserer(const String& ANom, TChampImportExport* AChamp);

    bool FAutoCorrection;
    std::unordered_map<String, String> FChampsAbsents; // by column name in capitals
    mutable std::unordered_map<String, int32_t> FIndexExact;
    mutable uint64_t FGenerationIndex = UINT64_MAX;
};

class TCorrespondanceExport : public TCorrespondanceImportExport {
    TLX_CLASS(TCorrespondanceExport, TCorrespondanceImportExport)
public:
    explicit TCorrespondanceExport(const String& ANomRacine) : FNomRacine(ANomRacine) {}

    // Moves the field to the end (ignored for none).
    void AjouterChampAExporter(TChampExport* AChamp);
    void SupprimerChampAExporter(TChampExport* AChamp);
    int32_t NbChampsExport() const { return int32_t(FListe.size()); }
    // Initialises the fields; with one column per value, the last replaceable composite is
    // replaced by its sub-fields under their paths.
    void InitialiserArbre(TOptionsFormatImportExport* AFormat);
    void InitialiserParcoursArbre() { FIdxSousChamp = 0; }
    bool GetNextNomColonne(TChampExport*& AChamp, String& ANomColonne);
    bool GetNextDonneeExport(TOptionsFormatImportExport* AFormat, TChampExport*& AChamp, String& AData);
    void FinaliserParcoursArbre() {}
    const String& NomRacine() const { return FNomRacine; }

private:
    String FNomRacine;
    int32_t FIdxSousChamp = 0;
};
