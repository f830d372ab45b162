#pragma once
// The reference to an article of the import kernel as a value: its value-type methods and
// its parameter class, so that typed arrays, fields and parameters hold references like
// integers; and the interfaces of the article filters and visitors, which take one.
//
// A reference is null when either part is: the external index IndiceArticleNul or no table.
// References order by table (an arbitrary but fixed order of the tables), then by external
// index; given a TParametreInteger holding a field number, by the value of that field of
// the two articles instead. A reference is not carried by the binary encoding: it writes no
// byte and reads back as the null reference.

#include "exchange/importdb/TypeDBNoyau.h"
#include "foundation/serialisation/Methodes.h"
#include "foundation/serialisation/ParamClasse.h"

class TCustomChamp;

struct TypeReferenceArticle {
    TypeIndiceArticle IndiceArticle = IndiceArticleNul;
    TObject* TableArticle = nullptr; // a kernel table

    bool operator==(const TypeReferenceArticle&) const = default;
};

inline constexpr TypeReferenceArticle ReferenceArticleNulle{IndiceArticleNul, nullptr};

// True when either part is that of the null reference.
inline bool EstReferenceNulle(const TypeReferenceArticle& AReference) {
    return AReference.IndiceArticle == IndiceArticleNul || !AReference.TableArticle;
}

class TMethodesReferenceArticle : public TMethodes<TypeReferenceArticle> {
    TLX_CLASS(TMethodesReferenceArticle, TMethodes<TypeReferenceArticle>)
public:
    // The null reference, whatever ALiberer says.
    static void Vider(TypeReferenceArticle& AValeur, bool ALiberer);
    static bool EstValeurNulle(const TypeReferenceArticle& AValeur);
    // Without AParam: by table identity, then external index. With AParam (a
    // TParametreInteger, else EInvalidCast): by the field of that number of both articles.
    static TypeResultatComparaison Comparer(const TypeReferenceArticle& AValeur1,
                                            const TypeReferenceArticle& AValeur2, int32_t AMode,
                                            TObject* AParam);
    // The paragraph "Donnee" "TypeReferenceArticle" holding the index's and the table's traces.
    static String Tracer(const TypeReferenceArticle& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    // Nothing is written.
    static void Serialiser(const TypeReferenceArticle& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    // Nothing is read: the null reference.
    static TypeReferenceArticle Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};

// Holds the null reference until given another (also after being read from a stream).
class TParametreReferenceArticle : public _PARAM_Classe<TypeReferenceArticle, TMethodesReferenceArticle> {
    TLX_CLASS(TParametreReferenceArticle, _PARAM_Classe)
public:
    TParametreReferenceArticle(TCreationParametre ACreation, const String& ANom, bool AvecComptageReferences)
        : _PARAM_Classe(ACreation, ANom, AvecComptageReferences) {
        FValeur = ReferenceArticleNulle;
    }
    TParametreReferenceArticle(const String& ANom, TypeReferenceArticle AValeur)
        : _PARAM_Classe(ANom, AValeur) {}
};

// A filter of articles: the deletion rules and the searches of referencing articles give
// it each candidate's reference, then ask whether the reference field is accepted.
struct ICustomFiltreArticle : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{C7BE8C90-9D29-4467-86B7-05086FBEAE9C}");
    virtual void Liberer() = 0;
    virtual void GetReference(TypeReferenceArticle& AReference) = 0;
    virtual void SetReference(const TypeReferenceArticle& AReference) = 0;
    virtual bool Accepter(TCustomChamp* AChamp) = 0;
    // The transient tables' origin fields are not referencing fields for this filter.
    virtual bool IgnorerTransitoires() = 0;
};

// A visitor of articles: Traiter answers True to stop the walk.
struct ICustomTraiterArticle : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{E5D1735D-A929-4D4A-9173-E94E857A14F4}");
    virtual int32_t GetRang() = 0;
    virtual void SetRang(int32_t ARang) = 0;
    virtual void GetReference(TypeReferenceArticle& AReference) = 0;
    virtual void SetReference(const TypeReferenceArticle& AReference) = 0;
    virtual bool Traiter() = 0;
};
