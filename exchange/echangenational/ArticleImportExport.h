#pragma once
// The base of every record of the exchange (an establishment, a subject, an individual, a
// service...): an article of the import kernel held in one exchange table of the controller per
// record kind, with what the exchange asks of it: read a field from document text, give a
// field's text for the export document, give and set its key, declare its field tags, take its
// parent from the nesting, check itself before it is stored, tell whether the export writes it,
// and transfer an imported record into the base. TConversionImportExport holds the value forms.
//
// A record class lists its fields with TLX_CHAMPS_ARTICLE, numbered from 0, and describes them
// once (DescriptionChamps: number, value form, kind of a referenced record and how an unknown key
// is taken); Convertir and GetValeurAttribut follow the description unless the class handles a
// field itself. Every operation answers its error through its out parameter and raises nothing.

#include "data/valuetypes/Duree.h"
#include "exchange/echangenational/TypesSTS.h"
#include "exchange/importdb/Article.h"

#include <span>

namespace echange_national {

class TImportExport;
class TListeAssociationsIDChampNomBalise;
class TTableImportExport;

// How a field's text is read and written.
enum TypeValeurSTS : uint8_t {
    VSTS_Texte,
    VSTS_TexteSansBlancsFinaux, // read with its trailing blanks removed
    VSTS_Cardinal,              // a non-negative whole number; unreadable: 4294967295
    VSTS_Entier,                // the same into a signed field: -1
    VSTS_Reel,
    VSTS_Heures,   // a real number of hours; the field holds a duration (fraction of a day)
    VSTS_Booleen,
    VSTS_Date,
    VSTS_Reference,               // the key of a record of Cible; the field holds its number
    VSTS_ReferenceSansBlancsFinaux // the same, trailing blanks removed from the key first
};

struct TDescriptionChampSTS {
    int32_t Numero;
    TypeValeurSTS Genre;
    TypeArticle Cible = AR_AUCUN;
    // An unknown key: status 132 (the record is refused) when grave, else 136 (reported, kept).
    bool Grave = false;
    // An unknown key creates the record (grades and functions).
    bool Creer = false;
    // Bounds of a whole number written (-1: none).
    int64_t Min = -1;
    int64_t Max = -1;
};
using TDescriptionsChampsSTS = std::span<const TDescriptionChampSTS>;

class TConversionImportExport {
public:
    // yyyy-mm-dd (2012-09-04); 0 for an empty or unreadable text.
    static TDateTime ConvertirEnDate(const String& AChaine);
    // A decimal integer not below 0; else -1.
    static int32_t ConvertirEnEntier(const String& AChaine);
    // "." as decimal separator; 0 when unreadable.
    static double ConvertirEnReel(const String& AChaine);
    // "true" or "false" in any case, or a number (0 false); false for anything else.
    static bool ConvertirEnBooleen(const String& AChaine);
    static String ConvertirDeDate(TDateTime ADate);
    // Raised to AMin, lowered to AMax (unsigned comparisons); -1 for either bound is none.
    static String ConvertirDeEntier(uint32_t AEntier, int64_t AMin, int64_t AMax);
    // Empty for 0, else the shortest general notation with ".".
    static String ConvertirDeReel(double AReel);
    static String ConvertirDeBooleen(bool ABoolean) { return ABoolean ? u"true" : u"false"; }
    // "%.2d%.2d" of whole hours and minutes: 90 gives 0130.
    static String DureeDeMinutesEnChaineSTS(int32_t ADureeMinutes);
};

class TArticleImportExport : public TArticleAvecChamp {
    TLX_CLASS(TArticleImportExport, TArticleAvecChamp)
public:
    using TArticleAvecChamp::TArticleAvecChamp;

    // The record's fields as the class reads and writes them.
    virtual TDescriptionsChampsSTS DescriptionChamps() const { return {}; }
    virtual TypeArticle GetTypeArticle() const = 0;

    // The import of a record into the base (every processing but reading an export back).
    virtual void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }
    // A record of an export document read back, mapped onto the base.
    virtual void EtablirCorrespondance(ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }
    // The document text of a field; an unknown number: status 68 "<class>.Convertir : Champ inconnu !".
    virtual void Convertir(int32_t ANumeroChamp, const String& AChaine, ComPtr<IErreurStatut>& AErreur);
    // The text of a field for the export document.
    virtual void GetValeurAttribut(int32_t ANumeroChamp, String& AChaine, ComPtr<IErreurStatut>& AErreur);
    // The key text; empty for a class without key text.
    virtual void GetClePrimaire(String& AChaine) { AChaine.clear(); }
    // Sets the key fields from a key text and gives the number of the table index that finds it
    // (IndiceArticleNul for a class without key).
    virtual void SetClePrimaire(const String& AChaine, int32_t& ANumeroIndex);
    // The field tags for the list's schema and processing.
    virtual void DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) = 0;
    // Takes FArticlePere into the parent field; nothing by default.
    virtual void LierAuParent(ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }
    virtual void VerifierAvantAjout(ComPtr<IErreurStatut>& AErreur) { AErreur = nullptr; }
    virtual bool DoitEtreEcrit(ComPtr<IErreurStatut>& AErreur) {
        AErreur = nullptr;
        return true;
    }
    virtual bool EstValeurParDefautParNumeroChamp(int32_t ANumeroChamp, ComPtr<IErreurStatut>& AErreur);
    // The reader's hooks around the reading of a record's element: before its fields, and after
    // them (the parent taken, the last check) before it is stored.
    virtual void AvantLecture() {}
    virtual void ApresLecture(ComPtr<IErreurStatut>& AErreur);

    // The key of the index of a class's key text, by name (null without).
    virtual const char16_t* NomIndexCle() const { return nullptr; }
    virtual int32_t ChampCle() const { return -1; }

    // The controller's exchange table of that kind; null when it has none.
    TTableImportExport* GetTable(TypeArticle ATypeArticle) const;
    // The translation recorded in the table of that kind.
    bool Translater(TypeArticle ATypeArticle, uint32_t AAncienNumero, uint32_t& ANouveauNumero) const;
    // Records in this record's own table that its number stands for ANumeroBase.
    void AjouterTranslation(uint32_t ANumeroBase);
    // Status 72 "<class> - Erreur lors du transfert vers RavuravoDIR - <summary>".
    void ErreurTransfert(ComPtr<IErreurStatut>& AErreur);
    void ErreurChampInconnu(const char16_t* AFormat, ComPtr<IErreurStatut>& AErreur) const;
    // This record's number in its table; NumeroArticleNul when none.
    uint32_t NumeroEnregistrement() const;
    // The tags asked are those of the import document.
    static bool EnImport(TListeAssociationsIDChampNomBalise* AListe);
    // The enclosing record's number into the field AChamp; status 68 without one.
    void LierAuChamp(int32_t AChamp, ComPtr<IErreurStatut>& AErreur);

    TArticleImportExport* FArticlePere = nullptr;
    TImportExport* FImportExport = nullptr;

protected:
    const TDescriptionChampSTS* Description(int32_t ANumeroChamp) const;
    // The number of the record of that kind whose key is AChaine (the controller's look-up).
    uint32_t LireReference(const String& AChaine, const TDescriptionChampSTS& ADescription,
                           ComPtr<IErreurStatut>& AErreur);
};

} // namespace echange_national
