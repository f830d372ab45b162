#pragma once
// Field descriptors of a record type: the record described once, from its type information
// (TLX_RECORD), as a flat list of fields with their dotted names, their place from the start
// of the record, their size, and the comparer, serialiser and text form of their type
// (SingletonInfosGlobales.h). Indexes, dumps and checks of table rows work from it.
//
// Fields are listed in declaration order, each followed by its own fields when it is a record
// and by its elements when it is a one-dimensional array indexed by a named enumeration
// (array fields indexed by numbers have no element descriptors):
//
//     struct TypeInfos { TDateTime Date; String Nom; };
//     struct TypeLigne { uint32_t Ident; TypeInfos Infos; TTableauIndexe<TypeGenre, bool> Etat; };
//     -> Ident, Infos, Infos.Date, Infos.Nom, Etat, Etat[gA], Etat[gB]
//
// Names are found without regard to case.

#include "foundation/serialisation/SingletonInfosGlobales.h"

#include <cstdint>
#include <memory>
#include <vector>

class TDebugStream;

enum TypeModeFiltreChamps : uint8_t { mfRaw, mfStd };
TLX_ENUM(TypeModeFiltreChamps, mfRaw, mfStd)

class TInfoChamp : public TObject {
    TLX_CLASS(TInfoChamp, TObject)
public:
    // Looks up the type's comparer, serialiser and text form; ASize is -1 for a type without
    // type information.
    TInfoChamp(String ANomChamp, TInfoChamp* AParent, int32_t AOffset, const TTypeInfo* ATypeInfo,
               int32_t ASize);

    const String& NomChamp() const { return FNomChamp; }
    // The enclosing record or array field; null at the top.
    TInfoChamp* Parent() const { return FParent; }
    // From the start of the outermost record.
    int32_t Offset() const { return FOffset; }
    int32_t Size() const { return FSize; }
    const TTypeInfo* GetTypeInfo() const { return FTypeInfo; }
    TTypeKind TypeKind() const { return FTypeKind; }
    TComparateur_ Comparateur() const { return FComparateur; }
    TSerialiseur_ Serialiseur() const { return FSerialiseur; }
    TClassStringReprDecl StringRepr() const { return FStringRepr; }
    // For an array indexed by an enumeration: the names of its values, lowest first.
    const TStringDynArray& ValeursEnum() const { return FValeursEnum; }
    void SetValeursEnum(TStringDynArray AValeurs) { FValeursEnum = std::move(AValeurs); }

    // The field's text in the record at AData: its text form, or a generic text (numbers in
    // decimal, enumerations by name, strings as they are). Never fails: any exception gives
    // "<Invalide, exception dans TInfoChamp.StrContenuChamp>".
    String StrContenuChamp(const void* AData) const;
    // "Nom @8 : tkUString"
    String ToString() const;
    // Whether an enclosing field has a text form (which then shows this one).
    bool Parent_Has_Repr() const;
    // The field's address in the record at ARecord.
    const void* Adresse(const void* ARecord) const { return static_cast<const uint8_t*>(ARecord) + FOffset; }

private:
    String FNomChamp;
    TInfoChamp* FParent;
    int32_t FOffset;
    int32_t FSize;
    const TTypeInfo* FTypeInfo;
    TTypeKind FTypeKind;
    TComparateur_ FComparateur;
    TSerialiseur_ FSerialiseur;
    TClassStringReprDecl FStringRepr;
    TStringDynArray FValeursEnum;
};

using TInfoChampDynArray = std::vector<TInfoChamp*>;

class TInfosChamps : public TObject {
    TLX_CLASS(TInfosChamps, TObject)
public:
    // The descriptors of the record type ARecord (its type information, kind tkRecord).
    explicit TInfosChamps(const TTypeInfo* ARecord);
    ~TInfosChamps() override;
    TInfosChamps(const TInfosChamps&) = delete;
    TInfosChamps& operator=(const TInfosChamps&) = delete;

    // The descriptor of that name, ignoring case ("infosrecuperees[importbaseprofesseur].date");
    // null when there is none.
    TInfoChamp* GetInfoChamp(StringView ANomChamp) const;
    // "Etat[*]" or "Infos[*].Date": one entry per value of the array's enumeration (null where
    // the name so made is unknown); empty when the array is unknown or not indexed by an
    // enumeration. A name without "[*]": its one descriptor, possibly null.
    TInfoChampDynArray GetChamps(StringView ANomChamp) const;
    // Every descriptor, in order.
    TInfoChampDynArray GetListeChamps() const;
    // The descriptors whose bytes differ between the two records, in order; a changed field
    // reports its enclosing record and array fields too.
    TInfoChampDynArray CompareContenus(const void* AContenu1, const void* AContenu2) const;
    // One text per descriptor: "Nom:texte" with the names, "texte" without.
    TStringDynArray StrContenu(const void* AData, bool AAvecNomChamp) const;

    // One entry per descriptor that AFiltre selects: its ToString, its text in AData, or "<>".
    // mfRaw selects every descriptor; mfStd those that show in a dump: not covered by an
    // enclosing text form, and with a text form of their own or not records.
    void AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
    void AjouterStrContenu(const void* AData, TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
    void AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;

    // Each descriptor's ToString followed by "; ".
    String ToString() const;

private:
    void Parcourir(const TTypeInfo* AType, const String& APrefixe, TInfoChamp* AParent, int32_t ABase);
    TInfoChamp* Ajouter(String ANom, TInfoChamp* AParent, int32_t AOffset, const TTypeInfo* AType);

    // By ASCII-lower-cased name, equal names in creation order: a schema describes thousands of
    // fields, and a hashed lower-cased copy of each name cost about fifty bytes a field.
    std::vector<TInfoChamp*> FChampsParNom;
    std::vector<std::unique_ptr<TInfoChamp>> FChamps; // in creation order
};
