#pragma once
// The converters of one read of an older base file: corrections that cannot be made article
// by article while the articles are loaded. They are registered by name when the stored-table
// classes are registered, run after a table is read (post-table converters, by Xi table
// class) or once after the whole base is read (post-read converters), and freed with the
// dictionary at the end of the read.
//
//     dico.AjouterTranslateurCardinal(u"Matieres");
//     dico.AjouterTranslation(u"Matieres", 12, 3);     // old value 12 is now 3
//     dico.Translater(u"Matieres", 12);                // 3; 0 for 0 and for unknown values
//
// Converter exceptions never stop a read: post-table ones are dropped (unless the debug
// switch asks to see them) and post-read ones become errors of the read report.

#include "foundation/collections/ListeDe.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/serialisation/Resultat.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

struct IConvertisseurPostLecture : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}");
    virtual void TraiterPostLecture(ComPtr<IResultat>& AResultat) = 0;
};

struct IConvertisseurPostTable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{49DBCA0E-3D3E-442F-8615-5E4E19E2E3C5}");
    virtual void TraiterPostTable(TClass AClasseXi) = 0;
};

struct ITranslateurCardinal : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}");
    // An old value already translated raises EListError.
    virtual void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) = 0;
    // 0 for 0 and for a value without translation.
    virtual uint32_t Translater(uint32_t AAncienneValeur) = 0;
};

// Owned by the dictionary: no reference counting.
class TTranslateurCardinal : public TObjetInterfacable, public virtual ITranslateurCardinal {
    TLX_CLASS(TTranslateurCardinal, TObjetInterfacable)
    TLX_INTERFACES(ITranslateurCardinal)
public:
    TTranslateurCardinal() : TObjetInterfacable(false) {}

    void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) override;
    uint32_t Translater(uint32_t AAncienneValeur) override;

private:
    std::unordered_map<uint32_t, uint32_t> FTranslations;
};

class TDictionnaireConvertisseurs : public TObject {
    TLX_CLASS(TDictionnaireConvertisseurs, TObject)
public:
    TDictionnaireConvertisseurs() = default;
    ~TDictionnaireConvertisseurs() override;
    TDictionnaireConvertisseurs(const TDictionnaireConvertisseurs&) = delete;
    TDictionnaireConvertisseurs& operator=(const TDictionnaireConvertisseurs&) = delete;

    // The dictionary owns every converter it is given (a converter may be given again). A name
    // already used keeps its first converter; the name still goes to the post-read list when
    // the converter given is one.
    void AjouterConvertisseur(const String& ANom, TObject* AConvertisseur);
    // The converter given (a post-table converter) runs after each table of the classes.
    void AjouterConvertisseurPostTable(const String& ANom, TObject* AConvertisseur,
                                       std::initializer_list<TClass> AClassesXi);
    void AjouterTranslateurCardinal(const String& ANom);
    // A name that is not registered raises EListError; an object that is no translator does
    // nothing; an old value already translated raises EListError.
    void AjouterTranslation(const String& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
    // 0 when the object is no translator, for 0 and for a value without translation; a name
    // that is not registered raises EListError.
    uint32_t Translater(const String& ANom, uint32_t AAncienneValeur);

    // Null when none.
    TObject* Get(const String& ANom) const;
    bool ContainsKey(const String& ANom) const { return FDictionnaire.contains(ANom); }

    // Every post-read converter in registration order; each non-empty result, and each
    // exception as an error, is gathered under the converters' heading.
    void TraiterPostLecture(ComPtr<IResultat>& AResultat);
    // The class's post-table converters in registration order.
    void TraiterPostTable(TClass AClasseXi);

private:
    TObject* Objet(const String& ANom) const;
    void Posseder(TObject* AConvertisseur);

    std::vector<std::unique_ptr<TObject>> FPossedes; // every converter given
    std::unordered_map<String, TObject*> FDictionnaire;
    TypeListeString FListeConvertisseursPostLecture;
    std::map<TClass, std::vector<ComPtr<IConvertisseurPostTable>>> FConvertisseursPostTable;
};

namespace convertisseurs_messages {
inline constexpr const char16_t* STitrePostLecture =
    u"---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture";
} // namespace convertisseurs_messages
