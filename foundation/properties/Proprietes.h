#pragma once
// Property trees: named, typed values in which a value may itself be a tree, addressed by
// dotted paths ("affichage.numero_cours"). Option sets, printing and export settings and the
// saved formats of imports travel in them; stores (Sauvegardeur.h) write them to a medium.
//
//     TProprietes p;
//     p.Ajouter(u"affichage.numero_cours", true);      // creates the sub-tree "affichage"
//     p.Affecter(u"limite", 12);                        // adds or replaces
//     int32_t n = p.Get(u"limite", 0);                  // 12; the default when missing
//
// Names are unique within one tree and compare without regard to case in the user's locale;
// entries stay sorted by name, which fixes their positions, the enumeration order and the
// order in which stores write them. A tree owns its entries, and an entry owns its sub-tree
// and its blob. A value holding a sub-tree that an entry already owns is stored as a deep
// copy, so that no sub-tree ever has two owners.
//
// A tree is at most ProfondeurMax levels deep, its own level included: a path names at most
// that many levels, and a value is refused where the path and the value's own sub-tree would
// go deeper. Stores read no deeper, so that whatever a tree holds can be written and read back,
// and no walk of a tree recurses further than that.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Set.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TStream;

TLX_DECLARE_EXCEPTION(EExceptionPropriete, Exception)
TLX_DECLARE_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete)
TLX_DECLARE_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete)
TLX_DECLARE_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete)

namespace proprietes_messages {
inline constexpr const char16_t* RS_TypeMismatch = u"Type mismatch : %d attendu %d trouvé";
inline constexpr const char16_t* RS_SeparateurMalPlace = u"Séparateur \"%s\" mal placé dans \"%s\"";
inline constexpr const char16_t* RS_PathInvalideEcriture =
    u"Path invalide : sous-propriete de type %d et non %d (tvProprietes)";
inline constexpr const char16_t* RS_PathInvalideLecture =
    u"Path invalide : sous-propriété de type %d et non %d (tvProprietes)";
inline constexpr const char16_t* RS_ProprieteNonTrouvee = u"Propriété non trouvée : %s";
inline constexpr const char16_t* RS_IndexHorsLimites = u"Index propriété hors limites (%d)";
inline constexpr const char16_t* RS_TropProfond = u"Path trop profond : %d niveaux dans \"%s\" (au plus %d)";
} // namespace proprietes_messages

class TProprietes : public TObject {
    TLX_CLASS(TProprietes, TObject)
public:
    // The kinds of values; the ordinals appear in error messages.
    enum TypeTypeProp : uint8_t {
        tvInteger,
        tvCardinal,
        tvInt64,
        tvExtended,
        tvString,
        tvBoolean,
        tvProprietes,
        tvSet,
        tvBlob,
        tvTDateTime
    };
    // A set of up to 256 ordinals: element n is bit (n mod 8) of byte (n div 8).
    using TypeByteSet = TSet<uint8_t>;
    enum TypeSensLiaison : uint8_t { sLire, sEcrire };

    class TValeurProp;
    class TEnumerateurProprietes;

    // A tagged value: its kind and one payload. It is built from the native type of each
    // kind; taking it out as another kind raises EExceptionProprieteTypeMismatch. A sub-tree
    // value only points at its tree: storing it hands the tree to the entry (Ajouter...). A
    // blob's bytes are shared and never changed, so that reading one copies nothing.
    class TypeValeurProp {
    public:
        TypeValeurProp() = default; // tvInteger 0
        TypeValeurProp(int32_t AValeur) : FType(tvInteger), FEntier(AValeur) {}
        TypeValeurProp(uint32_t AValeur) : FType(tvCardinal), FEntier(AValeur) {}
        TypeValeurProp(int64_t AValeur) : FType(tvInt64), FEntier(AValeur) {}
        TypeValeurProp(long double AValeur) : FType(tvExtended), FReel(AValeur) {}
        TypeValeurProp(TDateTime AValeur) : FType(tvTDateTime), FReel(AValeur.Valeur) {}
        TypeValeurProp(String AValeur) : FType(tvString), FChaine(std::move(AValeur)) {}
        TypeValeurProp(const char16_t* AValeur) : TypeValeurProp(String(AValeur)) {}
        TypeValeurProp(bool AValeur) : FType(tvBoolean), FEntier(AValeur) {}
        TypeValeurProp(TProprietes* AValeur) : FType(tvProprietes), FProprietes(AValeur) {}
        TypeValeurProp(const TypeByteSet& AValeur) : FType(tvSet), FSet(AValeur) {}
        // Other types would convert silently to one of the above: say which kind is meant.
        template <class T>
        TypeValeurProp(T) = delete;
        static TypeValeurProp Blob(TBytes AOctets);

        TypeTypeProp TypeProp() const { return FType; }
        int32_t AsInteger() const;
        uint32_t AsCardinal() const;
        int64_t AsInt64() const;
        long double AsExtended() const;
        TDateTime AsDateTime() const;
        const String& AsString() const;
        bool AsBoolean() const;
        TProprietes* AsProprietes() const;
        const TypeByteSet& AsSet() const;
        // The blob's bytes (empty for an empty blob).
        const TBytes& AsBlob() const;

        // Same kind and: same bits for integers; reals within 1E-19 relative (at least
        // 1E-19); texts case-sensitive; same bytes for sets and blobs; date-times exactly;
        // the very same tree for sub-trees.
        bool operator==(const TypeValeurProp& o) const;

    private:
        friend class TValeurProp;
        void Verifier(TypeTypeProp AAttendu) const;

        TypeTypeProp FType = tvInteger;
        int64_t FEntier = 0;
        long double FReel = 0;
        String FChaine;
        TProprietes* FProprietes = nullptr;
        TypeByteSet FSet;
        std::shared_ptr<const TBytes> FBlob;
    };

    // The object that holds one entry's value and owns its sub-tree.
    class TValeurProp : public TObject {
    public:
        // Takes the value over; a sub-tree already owned by an entry is copied deep, a null
        // sub-tree becomes an empty one.
        explicit TValeurProp(const TypeValeurProp& AValeur);
        ~TValeurProp() override;
        TValeurProp(const TValeurProp&) = delete;
        TValeurProp& operator=(const TValeurProp&) = delete;

        // A sub-tree holding one entry per element, named "_0", "_1"...
        static std::unique_ptr<TValeurProp> CreateIntegers(const std::vector<int32_t>& AValeurs);
        static std::unique_ptr<TValeurProp> CreateStrings(const TStringDynArray& AValeurs);
        // A set whose first ATaille bytes (1 to 32) come from ASet, the others zero.
        static std::unique_ptr<TValeurProp> CreateSet(int32_t ATaille, const void* ASet);
        static std::unique_ptr<TValeurProp> CreateBlob(const void* ABuffer, int32_t ATaille);
        static std::unique_ptr<TValeurProp> CreateBlobVide();
        // The bytes from the stream's position to its end.
        static std::unique_ptr<TValeurProp> CreateBlobFromStream(TStream& AStream);

        const TypeValeurProp& Valeur() const { return FValeur; }
        // Hands the sub-tree to the caller: this object no longer frees it.
        TProprietes* LibererSousArbre();

    private:
        TypeValeurProp FValeur;
    };

    struct TypeCoupleEnumere {
        String PathProp;
        TypeValeurProp ValeurProp;
    };

    // The leaves, depth-first in entry order; a sub-tree is never an item itself.
    class TEnumerateurProprietes {
    public:
        explicit TEnumerateurProprietes(const TProprietes& AProprietes);
        bool MoveNext();
        const TypeCoupleEnumere& GetCurrent() const { return FCourant; }

    private:
        struct TNiveau {
            const TProprietes* Proprietes;
            int32_t Position;
            String Prefixe;
        };
        std::vector<TNiveau> FPile;
        TypeCoupleEnumere FCourant;
    };

    // The deepest a tree may be, counting its own level.
    static constexpr int32_t ProfondeurMax = 32;
    // The levels a path goes down: its names ("a.b" 2, "a." 1).
    static int32_t NiveauxChemin(StringView APath);
    // The levels of this tree: 1, plus the deepest of its sub-trees.
    int32_t Profondeur() const;

    TProprietes() = default;
    ~TProprietes() override;
    TProprietes(const TProprietes&) = delete;
    TProprietes& operator=(const TProprietes&) = delete;

    void Vider();

    // Stores the value object at the path, creating the missing sub-trees on the way. An
    // existing name is replaced when AModifiable, else refused (EListError, the run time's
    // duplicate text). A misplaced separator anywhere in the path, and a path and a sub-tree
    // value that together go deeper than ProfondeurMax, are refused
    // (EExceptionProprietePathInvalide) before anything is created. On failure the value object
    // is freed.
    void SetValeur(StringView APath, std::unique_ptr<TValeurProp> AValeur, bool AModifiable);

    // Adds; an existing name is refused.
    void Ajouter(StringView APath, const TypeValeurProp& AValeur);
    void AjouterIntegers(StringView APath, const std::vector<int32_t>& AValeurs);
    void AjouterStrings(StringView APath, const TStringDynArray& AValeurs);
    void AjouterSet(StringView APath, const void* ASet, int32_t ATaille);
    void AjouterBlob(StringView APath, const void* ABuffer, int32_t ATaille);
    void AjouterBlob(StringView APath, TStream& AStream);
    // Adds or replaces.
    void Affecter(StringView APath, const TypeValeurProp& AValeur);
    void AffecterIntegers(StringView APath, const std::vector<int32_t>& AValeurs);
    void AffecterStrings(StringView APath, const TStringDynArray& AValeurs);
    void AffecterSet(StringView APath, const void* ASet, int32_t ATaille);
    void AffecterBlob(StringView APath, const void* ABuffer, int32_t ATaille);
    void AffecterBlob(StringView APath, TStream& AStream);

    // sEcrire: Ajouter of the variable's value; sLire: the stored value, when the path is
    // present, goes into the variable (the kind must match).
    void Lier(StringView APath, int32_t& AVariable, TypeSensLiaison ASens);
    void Lier(StringView APath, uint32_t& AVariable, TypeSensLiaison ASens);
    void Lier(StringView APath, int64_t& AVariable, TypeSensLiaison ASens);
    void Lier(StringView APath, long double& AVariable, TypeSensLiaison ASens);
    void Lier(StringView APath, TDateTime& AVariable, TypeSensLiaison ASens);
    void Lier(StringView APath, String& AVariable, TypeSensLiaison ASens);
    void Lier(StringView APath, bool& AVariable, TypeSensLiaison ASens);
    // sEcrire stores a copy of the variable's tree; sLire gives this tree's own sub-tree.
    void Lier(StringView APath, TProprietes*& AVariable, TypeSensLiaison ASens);
    void Lier(StringView APath, std::vector<int32_t>& AVariable, TypeSensLiaison ASens);
    void Lier(StringView APath, TStringDynArray& AVariable, TypeSensLiaison ASens);
    // A one-byte enumeration, stored as its ordinal (tvInteger), read back from its low byte.
    void LierEnum(StringView APath, uint8_t& AVariable, TypeSensLiaison ASens);
    void LierSet(StringView APath, void* ASet, TypeSensLiaison ASens, int32_t ATaille);
    // sEcrire replaces, unlike the other bindings.
    void LierBlob(StringView APath, TStream& AStream, TypeSensLiaison ASens);

    // The stored value (the kind must match), or the default when the path is missing. The
    // sub-tree form answers this tree's own sub-tree.
    template <class T>
    requires(std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> ||
             std::is_same_v<T, long double> || std::is_same_v<T, TDateTime> || std::is_same_v<T, String> ||
             std::is_same_v<T, bool> || std::is_same_v<T, TProprietes*>) T
        Get(StringView APath, const T& ADefaut)
    const {
        T r = ADefaut;
        TypeValeurProp v;
        if (TrouverValeur(APath, v)) Extraire(v, r);
        return r;
    }
    String Get(StringView APath, const char16_t* ADefaut) const { return Get(APath, String(ADefaut)); }
    std::vector<int32_t> GetIntegers(StringView APath, const std::vector<int32_t>& ADefaut) const;
    TStringDynArray GetStrings(StringView APath, const TStringDynArray& ADefaut) const;
    // Copies the first ATaille bytes of the stored set into ASet; false (ASet unchanged) when
    // the path is missing.
    bool GetSet(StringView APath, void* ASet, int32_t ATaille) const;
    // Empty when missing.
    TBytes GetBlob(StringView APath) const;
    // Writes the blob at the stream's position, then rewinds the stream; nothing when missing.
    void BlobToStream(StringView APath, TStream& AStream) const;
    // EExceptionProprieteInexistante when missing.
    TypeValeurProp GetAvecException(StringView APath) const;
    bool TrouverValeur(StringView APath, TypeValeurProp& AValeur) const;
    // False, rather than an error, when the path goes through a value that is no sub-tree.
    bool ProprieteExiste(StringView APath) const;

    // Removes the entry; with ASupprimerPropsVide, a sub-tree left empty by the removal goes
    // too. False when nothing was removed.
    bool Supprimer(StringView APath, bool ASupprimerPropsVide);
    // Takes the sub-tree at the path out of the tree and hands it to the caller; null when
    // the path is missing or holds no sub-tree (the entry is removed all the same).
    std::unique_ptr<TProprietes> DetacherSousPropriete(StringView APath);

    // The entries of the top level (sub-trees count as one).
    int32_t NbProprietes() const { return int32_t(FEntrees.size()); }
    void GetPropNumero(int32_t APosition, String& ANom, TypeValeurProp& AValeur) const;
    TEnumerateurProprietes GetEnumerator() const { return TEnumerateurProprietes(*this); }

    // For each leaf of this tree whose path the source holds: the source's value replaces
    // this tree's, and leaves the source when APurgerSource (with the sub-trees it empties).
    // A sub-tree of the source that stands where this tree has a leaf is copied deep.
    void Update(TProprietes& ASource, bool APurgerSource);
    std::unique_ptr<TProprietes> CreerCopie() const;

private:
    using TEntree = std::pair<String, std::unique_ptr<TValeurProp>>;

    // The position of the name, or of where it would go.
    bool Chercher(StringView ANom, size_t& APosition) const;
    const TValeurProp* Entree(StringView ANom) const;
    static void Extraire(const TypeValeurProp& v, int32_t& r) { r = v.AsInteger(); }
    static void Extraire(const TypeValeurProp& v, uint32_t& r) { r = v.AsCardinal(); }
    static void Extraire(const TypeValeurProp& v, int64_t& r) { r = v.AsInt64(); }
    static void Extraire(const TypeValeurProp& v, long double& r) { r = v.AsExtended(); }
    static void Extraire(const TypeValeurProp& v, TDateTime& r) { r = v.AsDateTime(); }
    static void Extraire(const TypeValeurProp& v, String& r) { r = v.AsString(); }
    static void Extraire(const TypeValeurProp& v, bool& r) { r = v.AsBoolean(); }
    static void Extraire(const TypeValeurProp& v, TProprietes*& r) { r = v.AsProprietes(); }

    std::vector<TEntree> FEntrees;
    // Whether an entry owns this tree.
    bool FDetenu = false;
};
